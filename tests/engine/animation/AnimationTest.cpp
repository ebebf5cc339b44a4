/*
 * Tests motion over time: tweens that move or scale an object, and an animator that goes from
 * state to state. The tests set something in motion, let the engine run for a number of seconds
 * and look at the object in between. Completions and hooks run within those frames, so their
 * effects are visible only after the engine has run.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace landlux
{
namespace
{

using AnimationTest = EngineTest;

TEST_F(AnimationTest, ATweenEasesToItsEndAndItsCompletionMayStartAnother)
{
    SceneObject& object = Scene::Get().Create("Mover");
    // The second tween is started from within the first one's completion, so the tween system must
    // bear a new entry while it is handling a finished one.
    Tweens::Get().LocalMove(object, {8, 0, 0}, 1).OnComplete(Bind(&object, [&] {
        Tweens::Get().LocalMove(object, {0, 0, 0}, 1).SetEase(Ease::Linear);
    }));

    RunSeconds(0.5F);
    // Without a chosen ease the motion slows down toward its end: at half time it has covered 1 -
    // 0.5 * 0.5 = 0.75 of the way, which is 6 of 8.
    EXPECT_NEAR(object.LocalPosition().x, 6, 0.01F);
    RunSeconds(1);
    // Half a second into the linear way back the object is at 4. The wide tolerance allows for the
    // frame in which the second tween starts.
    EXPECT_NEAR(object.LocalPosition().x, 4, 0.3F);
    RunSeconds(1);
    EXPECT_EQ(object.LocalPosition().x, 0);
}

TEST_F(AnimationTest, CompletingRunsTheCompletionOnceAndKillingNever)
{
    SceneObject& object = Scene::Get().Create("Shrinker");
    int completions = 0;
    const Callback<> count = Unowned([&] { ++completions; });
    // This tween is killed at once, so it must neither count nor pull the scale toward 5.
    Tweens::Get().Scale(object, 5, 1).OnComplete(count).Kill();
    const Tween tween = Tweens::Get().Scale(object, 0, 1).OnComplete(count);

    // Complete jumps to the end value and runs the completion. Neither the time that passes
    // afterwards nor a second Complete may run it again.
    tween.Complete();
    RunSeconds(2);
    tween.Complete();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.LocalScale(), Vec3(0));
}

TEST_F(AnimationTest, AnAnimatorRepeatsAStateUntilItsParameterLetsItOn)
{
    struct Arrive : AnimatorHook
    {
        void OnStateEnter(Animator& animator) override { animator.SetBool("Arrived", true); }
    };
    // The hook must be registered before the animator is created, because the JSON refers to it by
    // this name.
    TypeRegistry::Get().Add<Arrive>("Arrive");
    auto& animator = Instantiate(R"({"Animator": {"states": [
        {"name": "Wait", "transitions": [{"to": "Grow", "parameter": "Go"}]},
        {"name": "Grow", "scales": [3], "hook": "Arrive"}]}})")
                         .Require<Animator>();

    // "Go" is not set yet, so three seconds pass without leaving the first state.
    RunSeconds(3);
    EXPECT_EQ(animator.CurrentState(), "Wait");
    animator.SetBool("Go", true);
    RunSeconds(1.1F);
    EXPECT_TRUE(animator.GetBool("Arrived"));
    EXPECT_EQ(animator.Object().LocalScale(), Vec3(3));
}

} // namespace
} // namespace landlux
