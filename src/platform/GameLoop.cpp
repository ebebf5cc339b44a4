/*
 * Runs frames until the input asks to stop. Each frame waits for its turn, measures the time since
 * the last start, pumps events, steps the engine, and lets the audio follow before it draws.
 * `Display` is refreshed right after the events, so the engine's step finds the current window
 * size there. Captures use the same drawing step but don't swap.
 */
#include "platform/GameLoop.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Display.h"
#include "engine/core/FatalError.h"
#include "platform/AudioOutput.h"
#include "platform/InputReader.h"
#include "platform/Window.h"
#include "platform/gl/Renderer.h"

#include <png.h>

#include <thread>

namespace landlux
{

namespace
{

constexpr const char* ICON_ADDRESS = "Assets/Res/Textures/UI/AppIcon.png";

/// For a game without a cap whose screen doesn't hold it back, as when it is minimised.
constexpr int HIGHEST_FRAME_RATE = 240;

} // namespace

GameLoop::GameLoop(Window& window, Engine& engine)
    : _window(window), _engine(engine), _renderer(std::make_unique<Renderer>()),
      _input(std::make_unique<InputReader>(window)), _audio(std::make_unique<AudioOutput>())
{
    if (const auto icon = AssetAs<Sprite>(AssetLoader::Get().LoadNow(ICON_ADDRESS)))
        _window.SetIcon(icon->ReadPixels());
    SyncDisplay();
}

// Defined here because destroying the `unique_ptr` members needs their complete types.
GameLoop::~GameLoop() = default;

void GameLoop::Run()
{
    while (RunFrame())
        continue;
}

std::optional<GameLoop::Seconds> GameLoop::RunFrame()
{
    WaitForFrame();
    const Moment start = std::chrono::steady_clock::now();
    // The first frame has no predecessor and so gets an elapsed time of 0.
    const Seconds elapsed = start - _lastFrame.value_or(start);
    _lastFrame = start;
    if (!PumpEvents())
        return std::nullopt;

    _engine.Frame(static_cast<float>(elapsed.count()));
    _audio->Follow();
    if (!_window.IsMinimised())
    {
        Draw();
        Present();
    }
    // Counts the work of the frame without the wait before it. Even a time of 0 keeps `Run` going,
    // as only an empty optional ends it.
    return std::chrono::steady_clock::now() - start;
}

bool GameLoop::PumpEvents()
{
    const bool goOn = _input->Pump();
    SyncDisplay();
    return goOn;
}

void GameLoop::Draw()
{
    _renderer->Draw(_window.Size());
}

void GameLoop::Present()
{
    _window.Swap();
}

Bitmap GameLoop::Capture()
{
    Draw();
    return Renderer::ReadPixels(_window.Size());
}

void GameLoop::SaveScreenshot(const std::filesystem::path& file)
{
    const Bitmap picture = Capture();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr))
        throw FatalError(file.string() + ": " + image.message);
}

void GameLoop::TimeDrawingPasses()
{
    _renderer->TimePasses();
}

std::vector<PassClock::Cost> GameLoop::DrawingPassCosts() const
{
    return _renderer->PassCosts();
}

void GameLoop::SyncDisplay()
{
    Display& display = Display::Get();
    const WindowSize size = _window.Size();
    display.width = size.width;
    display.height = size.height;
    // Goes the other way from the size: the game sets this wish in `Display`, and the window
    // carries it out.
    _window.KeepScreenAwake(display.keepAwake);
}

void GameLoop::WaitForFrame()
{
    const int cap = Display::Get().frameRateCap;
    const Seconds period(1.0 / (cap > 0 ? cap : HIGHEST_FRAME_RATE));
    const auto step = std::chrono::duration_cast<Moment::duration>(period);

    // One late frame is made up for by the next; a longer stall is written off.
    _nextFrame = std::max(_nextFrame, std::chrono::steady_clock::now() - step);
    std::this_thread::sleep_until(_nextFrame);
    // Counts on from the due time rather than from now, so small delays don't add up. With a step
    // of 20 ms, a frame due at 100 but reached at 130 is moved to 110, starts at once, and makes
    // the next one due at 130.
    _nextFrame += step;
}

} // namespace landlux
