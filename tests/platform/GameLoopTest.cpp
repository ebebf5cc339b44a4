/*
 * Runs the game loop in a real window with GL, then reads colours back at chosen points. The
 * fixture opens the window, writes the assets and builds the room of Showroom.h; a drawing test
 * fills `picture` by Capture or from a saved file, and At, OnCanvas and InWorld look points up in
 * it. They see the last picture taken, so a change to the room needs a new one first.
 */
#include "platform/GameLoop.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/core/Display.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/model/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "platform/Showroom.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace landlux
{
namespace
{

/// Half the canvas's size, so that a unit is half a pixel.
constexpr WindowSize SIZE{960, 540};

// The distance runs over all four channels, with alpha expected as 1, so a single channel may be
// off by 5 steps of 255 but not by 6.
MATCHER_P(Looks, hex, "")
{
    const Color expected = Color::FromHex(hex).value_or(Color{});
    *result_listener << "which is #" << arg.ToHex();
    return glm::distance(Vec4(arg.r, arg.g, arg.b, arg.a), Vec4(expected.r, expected.g, expected.b, 1)) < 0.02F;
}

// A base listed before EngineTest, so that the window is open before the engine's fixture is built
// and closes after that is gone.
struct OpenWindow
{
    Window window{SIZE};
};

class Showroom : protected OpenWindow, public EngineTest
{
protected:
    Showroom()
    {
        for (const char* name : {"UI/Theme.styles", "UI/TMPIcons.json"})
        {
            std::ifstream baked(ExecutableFolder() / AssetLoader::ADDRESS_PREFIX / name);
            assets.Write(name, {std::istreambuf_iterator(baked), {}});
        }
        assets.Write("Block.model", BLOCK_MODEL);
        assets.Write("Floor.model", FLOOR_MODEL);
        assets.Write("Red.mat", R"({"color": "#FF0000"})");
        assets.Write("Lamp.mat", R"({"color": "#000000", "emission": "#00FF00"})");
        room = Instantiate(SHOWROOM);
        RunFrames(1);
    }

    /// `clip` runs from -1 to 1, with y up.
    Color At(Vec2 clip) const
    {
        // y is turned over because rows count from the top. x must stay below 1, which would give
        // the column after the last.
        const glm::ivec2 pixel((Vec2(clip.x, -clip.y) + 1.0F) / 2.0F * Vec2(picture.width, picture.height));
        const std::uint8_t* bytes = &picture.pixels.at(4 * static_cast<std::size_t>(pixel.y * picture.width + pixel.x));
        const Vec4 color = Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0F;
        return {color.r, color.g, color.b, color.a};
    }

    Color OnCanvas(Vec2 units) const { return At(units / Vec2(960, 540)); }

    Color InWorld(Vec3 point) const
    {
        // The aspect must be that of SIZE, 960 / 540 = 16 / 9, or points would land beside what
        // was drawn.
        const Vec4 clip = Camera::Main()->ProjectionMatrix(16.0F / 9) * Camera::Main()->ViewMatrix() * Vec4(point, 1);
        return At(Vec2(clip) / clip.w);
    }

    /// How many points along a line across the picture pass the test.
    template <typename Point, typename Test>
    static int CountAlong(Point from, Point to, Test test)
    {
        int count = 0;
        for (int step = 0; step < 100; ++step)
            count += test(glm::mix(from, to, static_cast<float>(step) / 100)) ? 1 : 0;
        return count;
    }

    GameLoop loop{window, engine};
    Ref<SceneObject> room;
    Bitmap picture;
};

TEST_F(Showroom, DrawsTheWorld)
{
    picture = loop.Capture();
    EXPECT_GT(InWorld({2, 0.5F, -1}).r, 0.4F) << "the first slot's tint";
    EXPECT_EQ(InWorld({2, 0.5F, -1}).g, 0);
    EXPECT_GT(InWorld({0, 2, 1.5F}).r, InWorld({-0.5F, 1, 0.5F}).r + 0.1F) << "the sun reaches the top, not the front";
    // 0.588 and 0.809 are the sine and cosine of 36 degrees: a point at radius 1 from the emitter.
    EXPECT_THAT(InWorld({-3 + 0.588F, 1, -2 + 0.809F}), Looks("#FF00FF")) << "a particle";
    EXPECT_GT(CountAlong(Vec3(-4, 3.15F, 0), Vec3(0, 3.15F, 0), [&](Vec3 at) { return InWorld(at).b < 0.5F; }), 10)
        << "the sign's letters";
    EXPECT_LT(OnCanvas({300, 530}).r, OnCanvas({300, 400}).r) << "the sky deepens upwards";

    // The block reaches x = 3 and is 2 high, so its shadow runs to x = 7, for z from -1 to 1. The
    // neighbour's runs to x = 5, for z from 0.5 to 2.5, so both cover (4, 0, 0.75). The floor ends
    // at x = 5, hence the sky at 6.3.
    const Color shadow = InWorld({4, 0, -0.5F});
    EXPECT_LT(shadow.r, InWorld({4, 0, -3}).r - 0.1F);
    EXPECT_THAT(InWorld({4, 0, 0.75F}), Looks("#" + shadow.ToHex())) << "two shadows are no darker than one";
    EXPECT_THAT(InWorld({6.3F, 0, -0.5F}), Looks("#C0E0FF")) << "no shadow hangs beyond the floor's edge";

    EXPECT_THAT(InWorld({2, 1.5F, -1}), Looks("#000000"));
    room->Require<MeshRenderer>("Block").GetMaterial(1)->EnableKeyword(Material::EMISSION_KEYWORD);
    picture = loop.Capture();
    EXPECT_THAT(InWorld({2, 1.5F, -1}), Looks("#00FF00"));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Showroom, DrawsTheWidgetsIntoAScreenshotWithAndWithoutACamera)
{
    for (const char* name : {"Showroom.png", "ShowroomWithoutCamera.png"})
    {
        SCOPED_TRACE(name);
        loop.SaveScreenshot(ExecutableFolder() / name);
        picture = Sprite(ExecutableFolder() / name).ReadPixels();
        ASSERT_EQ((WindowSize{picture.width, picture.height}), SIZE);
        EXPECT_THAT(OnCanvas({-830, -50}), Looks("#FFC53D")) << "the button";
        // The bar spans x from -900 to -500 and is half full, so the two colours meet at -700.
        EXPECT_THAT(OnCanvas({-750, 40}), Looks("#00FF00")) << "the filled half of the bar";
        EXPECT_THAT(OnCanvas({-650, 40}), Looks("#1F2F52")) << "its empty half";
        EXPECT_THAT(OnCanvas({820, 30}), Looks("#00FFFF")) << "a cell of the grid";
        // The grid's view ends at y = 120 - 125 = -5.
        EXPECT_LT(OnCanvas({820, -40}).g, 0.95F) << "the rest of that cell is clipped";
        EXPECT_NEAR(OnCanvas({700, 400}).b, 0.5, 0.02) << "the sky through the veil";
        EXPECT_THAT(OnCanvas({0, 400}), Looks("#FFFF00")) << "a particle on the canvas";
        EXPECT_GT(CountAlong(Vec2(-760, -48), Vec2(-640, -48), [&](Vec2 at) { return OnCanvas(at).r < 0.5F; }), 10)
            << "the button's letters";
        // Ends the first pass; the second expects the same widgets without a camera.
        room->Require("Camera").SetActive(false);
    }
    EXPECT_THROW(loop.SaveScreenshot(assets.Root() / "no/such/folder.png"), FatalError);
    EXPECT_EQ(WarningCount(), 0);
}

TEST_F(Showroom, MouseAndFirstFingerPressWhereTheButtonIsDrawn)
{
    int clicks = 0;
    room->Require<Button>("Canvas/Card/Button").onClick.AddListener(Unowned([&] { ++clicks; }));
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        EXPECT_TRUE(loop.RunFrame());
    };
    const auto touch = [&](Uint32 type, SDL_FingerID finger, float y) {
        send({.tfinger = {.type = type, .fingerId = finger, .x = 0.135F, .y = y}});
    };
    loop.RunFrame();

    for (const Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT})
    {
        // The button's centre on the canvas, (-700, -50), is pixel (480 - 350, 270 + 25) = (130,
        // 295). A finger gives fractions of the window instead: 0.135 * 960 and 0.546 * 540.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            send({.button = {.type = type, .button = button, .x = 130, .y = 295}});
    }
    EXPECT_EQ(clicks, 1);

    touch(SDL_FINGERDOWN, 1, 0.546F);
    // The second finger comes and goes while the first is down; it must neither click nor spoil
    // the first one's press.
    touch(SDL_FINGERDOWN, 2, 0.1F);
    touch(SDL_FINGERUP, 2, 0.1F);
    touch(SDL_FINGERUP, 1, 0.546F);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Showroom, KeepsToTheFrameRateCapAndEndsOnASignal)
{
    EXPECT_EQ(Display::Get().width, SIZE.width);
    Display::Get().frameRateCap = 10;
    Display::Get().keepAwake = true;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 7; ++frame)
        ASSERT_TRUE(loop.RunFrame());
    // Seven frames at 10 a second have six gaps of 100 ms between them; 500 leaves some slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    // Unhandled, the signal would end the test process.
    std::raise(SIGTERM);
    EXPECT_FALSE(loop.RunFrame());
}

} // namespace
} // namespace landlux
