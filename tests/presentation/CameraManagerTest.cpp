/*
 * Follows which virtual camera is in charge, through the intro, the players' views, the dice view
 * and the overview. The tests do not look at the picture but compare priorities, since the enabled
 * camera that ranks highest leads. A last test checks that a die outside its table is brought
 * back.
 */
#include "presentation/CameraManager.h"

#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "foundation/GlobalEventManager.h"
#include "game_support/GameTest.h"
#include "presentation/DiceManager.h"
#include "rules/board/SceneManager.h"

namespace landlux
{
namespace
{

class CameraManagerTest : public GameTest
{
protected:
    static CameraManager& Cameras() { return *CameraManager::Instance; }

    /// The enabled camera with the highest priority.
    static const VirtualCamera* Leader()
    {
        // On equal priority the camera met first keeps the lead, and with none enabled the result
        // is null.
        const VirtualCamera* leader = nullptr;
        for (const VirtualCamera& camera : Scene::Get().All<VirtualCamera>())
        {
            if (camera.IsActiveAndEnabled() && (!leader || camera.Priority() > leader->Priority()))
                leader = &camera;
        }
        return leader;
    }
};

TEST_F(CameraManagerTest, TheIntroHandsTheViewToTheFirstSeat)
{
    PressStart(1, 1);
    // The intro camera still leads at this point and the buttons stay locked; both change only
    // when the first stage begins.
    RunUntil([] { return Cameras().IsCGEnd; }, "the intro's buildings");
    EXPECT_EQ(Leader(), Cameras().CGVirtualCamera);
    EXPECT_FALSE(CanPress("MainUI/LeftFunction/BagBtn"));

    RunUntil([] { return GlobalEventManager::Instance->MCurrStageType == StageType::Stage_1; }, "the first stage");
    EXPECT_EQ(Leader(), Cameras().PlayVirtualCameras[0]);
    EXPECT_GT(Cameras().CGDollyCart->Position(), 0);
    EXPECT_FALSE(Cameras().CGDollyCart->IsEnabled());
    EXPECT_TRUE(CanPress("MainUI/LeftFunction/BagBtn"));
}

TEST_F(CameraManagerTest, TheOverviewCoversWhicheverViewIsChosenUntilItIsSwitchedOff)
{
    StartGame(1, 4);
    Cameras().setCinemaPriority("Player3Camera", true);
    EXPECT_EQ(Leader(), Cameras().PlayVirtualCameras[2]);

    // The same call switches the overview on and off, and returns the new state.
    EXPECT_TRUE(Cameras().ActiveGlobalVirtualCamera());
    // Lowering the third seat's camera shows no effect while the overview leads. It shows once the
    // overview is off: the dice camera takes over instead of that seat's.
    Cameras().setCinemaPriority(3, false);
    EXPECT_EQ(Leader(), Cameras().GlobalVirtualCamera);

    EXPECT_FALSE(Cameras().ActiveGlobalVirtualCamera());
    EXPECT_EQ(Leader(), Cameras().DiceVirtualCamera);
}

using ResetPositionTest = GameTest;

TEST_F(ResetPositionTest, ADieThatLeavesTheTableIsPutBackInsideItsBox)
{
    ReachSetup();
    const auto& box = SceneManager::Instance->DicePlatform->Require<BoxCollider>();
    SceneObject& die = DiceManager::Instance->Object();
    EXPECT_FALSE(box.IsEnabled());

    die.SetPosition({100, 100, -100});
    RunFrames(1);

    const Bounds bounds = box.WorldBounds();
    // Each axis is limited on its own, so (100, 100, -100) ends at the largest x and y and the
    // smallest z. The bounds are read from the box although its collider is disabled.
    EXPECT_EQ(die.Position(), Vec3(bounds.max.x, bounds.max.y, bounds.min.z));
}

} // namespace
} // namespace landlux
