/*
 * Tests which virtual camera leads the view, how the view passes from one to another, how it
 * trails a target and how a cart carries an object along a track. All tests share one small stage
 * built from JSON and change priorities, positions or enabled states on it. The engine then runs
 * frame by frame, and the position of the real camera or of the carried piece is compared with the
 * expected path.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "support/EngineTest.h"

namespace landlux
{

namespace
{

class CameraTest : public EngineTest
{
protected:
    Vec3 Eye() const { return camera.Object().Position(); }

    /// From -1 to 1 across and up the window.
    Vec2 OnScreen(Vec3 point, float aspect = 16.0F / 9) const
    {
        // The matrices give clip coordinates; dividing by w turns them into window coordinates,
        // where 0 is the middle.
        const Vec4 clip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * Vec4(point, 1);
        return Vec2(clip) / clip.w;
    }

    /// Gives the longest way that the eye went in one frame.
    float LongestStride(float seconds)
    {
        float longest = 0;
        // The duration is rounded to whole frames, since a jump can only be seen by comparing the
        // eye before and after every single frame.
        for (long frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames)
        {
            const Vec3 before = Eye();
            RunFrames(1);
            longest = std::max(longest, glm::distance(before, Eye()));
        }
        return longest;
    }

    // The stage must stay declared before the references below, because members are initialised in
    // this order and the others are looked up in it. The cart starts disabled, so that it leaves
    // the piece alone in the camera tests.
    SceneObject& stage = Instantiate(R"({"name": "Stage", "children": [
        {"name": "Eye", "Camera": {"blendSeconds": 1},
         "DollyCart": {"enabled": false, "track": "../Track", "carries": "../Piece", "speed": 3}},
        {"name": "Fixed", "position": [30, 0, -10], "VirtualCamera": {"priority": 20}},
        {"name": "Chase", "VirtualCamera": {"follow": "../Piece", "lookAt": "../Piece", "followOffset": [0, 0, -10],
                                            "damping": [0.5, 0, 0]}},
        {"name": "Piece"},
        {"name": "Track", "position": [0, 7, 0], "DollyTrack": {"waypoints": [[0, 0, 0], [2, 0, 1], [10, 0, 0]]}}]})");
    Camera& camera = stage.Require<Camera>("Eye");
    VirtualCamera& chase = stage.Require<VirtualCamera>("Chase");
    SceneObject& piece = stage.Require("Piece");
};

} // namespace

TEST_F(CameraTest, TheHighestEnabledPriorityLeadsAndChangesNeverJump)
{
    RunFrames(1);
    EXPECT_EQ(Eye(), Vec3(30, 0, -10)) << "the first view is a cut";

    chase.SetPriority(100);
    // Both cameras stand 30 apart, so a cut would show as a stride far above 1.6. After half of
    // the one-second blend the eye is halfway, at 15.
    EXPECT_LT(LongestStride(0.5F), 1.6F);
    EXPECT_NEAR(Eye().x, 15, 0.1F);

    // The leader drops out in the middle of the blend. The way back must start from where the eye
    // is now, not from either camera's place.
    chase.SetEnabled(false);
    EXPECT_LT(LongestStride(1.1F), 1.6F);
    EXPECT_FALSE(camera.IsBlending());
    EXPECT_EQ(Eye(), Vec3(30, 0, -10));
}

TEST_F(CameraTest, TrailsItsTargetAlongTheDampedAxesAndOutlivesIt)
{
    chase.SetPriority(100);
    RunFrames(1);
    piece.SetPosition({10, 4, 0});
    RunSeconds(0.5F);
    // The damping of 0.5 seconds is a time constant: after that time a share of 1 - 1/e, about 63
    // percent, of the way is covered, so x is near 6.32. The y axis has no damping and follows at
    // once.
    EXPECT_NEAR(Eye().x, 10 * (1 - std::exp(-1.0F)), 0.01F);
    EXPECT_EQ(Eye().y, 4);

    RunSeconds(5);
    EXPECT_LT(glm::length(OnScreen(piece.Position())), 0.001F);

    // Without its target the camera must go on working. The eye then settles at the origin, where
    // "Chase" itself stands.
    piece.Destroy();
    RunSeconds(6);
    EXPECT_LT(glm::length(Eye()), 0.01F);
}

TEST_F(CameraTest, NoWindowShapeCutsOffWhatSixteenByNineShows)
{
    RunFrames(1);
    // Seen from the fixed camera the point lies off centre in both directions; at the centre the
    // comparisons would hold for any window shape.
    const Vec3 point{33, 2, 0};
    const Vec2 authored = OnScreen(point);
    EXPECT_GT(authored.x, 0);
    EXPECT_GT(authored.y, 0);
    // A narrower window keeps the width of the view and a wider one keeps its height, so the
    // additional space only ever adds to the picture.
    EXPECT_NEAR(OnScreen(point, 4.0F / 3).x, authored.x, 1e-5F);
    EXPECT_NEAR(OnScreen(point, 20.0F / 9).y, authored.y, 1e-5F);
}

TEST_F(CameraTest, TheCartKeepsItsSpeedBetweenUnevenWaypointsAndStopsAtTheEnd)
{
    auto& cart = stage.Require<DollyCart>("Eye");
    // Setting the position places the piece on the track even while the cart is disabled, but a
    // second of running does not move it on.
    cart.SetPosition(0);
    RunSeconds(1);
    EXPECT_EQ(piece.Position(), Vec3(0, 7, 0));

    cart.SetEnabled(true);
    for (int frame = 0; frame < 90; ++frame)
    {
        const Vec3 before = piece.Position();
        RunFrames(1);
        // The legs between the waypoints are about 2.2 and 8.1 long in a straight line. A cart
        // that gave every leg the same time would change its speed at the middle waypoint.
        ASSERT_NEAR(glm::distance(before, piece.Position()), 3 * FRAME_SECONDS, 0.002F) << frame;
    }
    RunSeconds(2);
    EXPECT_EQ(cart.Position(), stage.Require<DollyTrack>("Track").Length());
    // The track stands at height 7, which is added to its last waypoint.
    EXPECT_LT(glm::distance(piece.Position(), Vec3(10, 7, 0)), 0.001F);
}

} // namespace landlux
