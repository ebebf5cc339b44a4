/*
 * Tests two small widget behaviours on objects built from JSON: an image flip book and a steady
 * spin. The fixture registers the presentation types first, since the JSON names them as
 * components. Time is advanced by hand, and the checks read the resulting sprite or axes.
 */
#include "engine/assets/TypeRegistry.h"
#include "engine/core/FatalError.h"
#include "engine/ui/Image.h"
#include "presentation/PresentationTypes.h"
#include "presentation/UISequAnim.h"
#include "support/EngineTest.h"

namespace landlux
{
namespace
{

class WidgetBehavioursTest : public EngineTest
{
protected:
    WidgetBehavioursTest() { RegisterPresentationTypes(TypeRegistry::Get()); }
};

TEST_F(WidgetBehavioursTest, AFlipBookWaitsForTheCameraWrapsAndResumesWhereItStopped)
{
    SceneObject& button = Instantiate(R"({"name": "Dice", "Image": {"sprite": "Textures/UI/Dice/1.png"}, "UISequAnim": {
        "animSpeed": 1, "Container": ["Textures/UI/Dice/1.png", "Textures/UI/Dice/2.png", "Textures/UI/Dice/3.png"]}})");
    auto& book = button.Require<UISequAnim>();
    // Each call advances the clock before it compares, so the expectations below build on one
    // another and their order matters.
    const auto showsAfter = [&](float seconds, int face) {
        RunSeconds(seconds);
        return button.Require<Image>().GetSprite() == book.GetDiceSpriteByNumber(face);
    };

    EXPECT_TRUE(showsAfter(1.2F, 1));
    book.SetAnimStatus(false, true);
    EXPECT_TRUE(showsAfter(2.3F, 1));
    EXPECT_TRUE(showsAfter(0.4F, 2));
    // Passing true as the first argument holds the book. Face 2 must survive four seconds, and
    // after the release the book goes on to 3 and then wraps to 1.
    book.SetAnimStatus(true, true);
    EXPECT_TRUE(showsAfter(4, 2));
    book.SetAnimStatus(false, false);
    EXPECT_TRUE(showsAfter(1, 3));
    EXPECT_TRUE(showsAfter(1, 1));
}

TEST_F(WidgetBehavioursTest, AFlipBookWithoutFramesIsRefused)
{
    EXPECT_THROW(Instantiate(R"({"name": "Empty", "Image": {}, "UISequAnim": {}})"), FatalError);
}

TEST_F(WidgetBehavioursTest, ASpinTurnsAboutTheObjectsOwnAxis)
{
    const SceneObject& top = Instantiate(
        R"({"name": "Top", "rotation": [0, 0, 90], "RotationSelf": {"rotationY": true, "rotationSpeed": 90}})");
    const Vec3 up = top.Up();
    const Vec3 right = top.Right();

    RunFrames(30);

    // The starting tilt lays the object's up axis on its side, so a spin about the world's
    // vertical would move it. The thirty frames amount to a quarter turn, which brings forward
    // onto the old right.
    EXPECT_LT(glm::distance(top.Up(), up), 1e-3F);
    EXPECT_LT(glm::distance(top.Forward(), right), 1e-3F);
}

} // namespace
} // namespace landlux
