/*
 * Checks the life of scene objects and components: creation, start, update, destruction, pooling,
 * waiting and placement. A small component writes one letter per call into a shared diary, and the
 * tests compare the whole string, so a call too many, too few or out of order shows at once. Work
 * bound to an owner, such as loads, tweens and routines, is checked through counters that must
 * stay at zero.
 */
#include "engine/scene/Scene.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Clock.h"
#include "engine/scene/ObjectPool.h"
#include "support/EngineTest.h"

namespace landlux
{
namespace
{

/// Writes down its calls, one letter each.
struct Diarist : Recyclable
{
    void OnCreate() override { diary += 'C'; }
    void OnStart() override { diary += 'S'; }
    void OnDestroy() override { diary += 'D'; }
    void OnDespawn() override { diary += 'P'; }

    void OnUpdate(float /*deltaTime*/) override
    {
        diary += 'U';
        // Runs after the letter is written, so a callback that destroys the object still leaves
        // its U in the diary.
        onUpdate();
    }

    void StartWaiting() { StartRoutine(WaitASecond()); }

    // Static, so the coroutine touches nothing of the component that started it. It runs up to the
    // wait as soon as it is started, hence the early '<'.
    static Routine WaitASecond()
    {
        diary += '<';
        co_await Wait::Seconds(1);
        diary += '>';
    }

    // Shared and static so that it can still be read once the component is gone. The fixture
    // clears it before each test.
    static inline std::string diary;
    Callback<> onUpdate;
};

class SceneTest : public EngineTest
{
protected:
    SceneTest()
    {
        Diarist::diary.clear();
        TypeRegistry::Get().Add<Diarist>("Diarist");
    }

    Scene& scene = Scene::Get();
};

TEST_F(SceneTest, AnObjectDestroyedInItsOwnCallbackLastsToTheEndOfTheFrame)
{
    const Ref<SceneObject> parent = scene.Create("Parent");
    const Ref<Diarist> diarist = scene.Create("Child", parent).Add<Diarist>();
    diarist->onUpdate = Bind(diarist.Get(), [&] {
        // Destroys the object twice, through its parent and directly, yet the diary may hold just
        // one D. The path must still resolve inside the callback.
        parent->Destroy();
        diarist->Object().Destroy();
        EXPECT_EQ(diarist->Object().Path(), "Parent/Child");
    });

    RunFrames(3);

    EXPECT_EQ(Diarist::diary, "CSUD");
    EXPECT_FALSE(parent || diarist);
    EXPECT_TRUE(scene.All<Diarist>().empty());
}

TEST_F(SceneTest, ALoadATweenAndARoutineAreDroppedWithTheirOwner)
{
    const auto prefab = MakeTemplate(R"({"name": "Late"})");
    Diarist& owner = scene.Create("Owner").Add<Diarist>();
    // Keeps S and U out of the diary. The routine starts all the same.
    owner.SetEnabled(false);
    int calls = 0;
    AssetLoader::Get().SetLatency([] { return 5; });
    AssetLoader::Get().Load(prefab->Address(), AssetKind::Any, Bind(&owner, [&](const LoadResult&) { ++calls; }));
    // The completion has no owner of its own, so it can stay silent only if the tween is dropped
    // together with its target.
    Tweens::Get().Scale(owner.Object(), 0, 1).OnComplete(Unowned([&] { ++calls; }));
    Tweens::Get().Tint({}, {}, 1, Bind(&owner, [](Color) {})).OnComplete(Unowned([&] { ++calls; }));
    owner.StartWaiting();

    owner.Object().Destroy();
    // Longer than the tweens and the wait, which take one second, so anything left alive would
    // have had time to finish.
    RunSeconds(2);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Diarist::diary, "C<D");
    EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(SceneTest, ThePoolReusesAnInstanceAndForgetsOneDestroyedWithItsParent)
{
    const auto prefab = MakeTemplate(R"({"Diarist": {"enabled": false}})");
    ObjectPool& pool = ObjectPool::Get();
    const Ref<Recyclable> spark = pool.Spawn(*prefab);
    spark->Despawn();
    spark->Despawn();
    ASSERT_EQ(&pool.Spawn(*prefab), spark);
    ASSERT_NE(&pool.Spawn(*prefab), spark) << "despawned twice, it must still be handed out once";

    SceneObject& button = scene.Create("Button");
    spark->Object().SetParent(&button);
    button.Destroy();
    RunFrames(1);

    EXPECT_FALSE(spark);
    EXPECT_TRUE(pool.Spawn(*prefab).Object().IsActiveInHierarchy());
    // One C for the spark, one P for two despawns, nothing for its reuse, a C for the second
    // instance, a D with the button, and a C because the pool must build anew instead of handing
    // out the destroyed one.
    EXPECT_EQ(Diarist::diary, "CPCDC");
}

TEST_F(SceneTest, RoutinesWaitInScaledTimeAndAStallCountsAsATenthOfASecond)
{
    Diarist& diarist = scene.Create("Waiter").Add<Diarist>();
    diarist.SetEnabled(false);
    Clock::Get().SetTimeScale(2);
    diarist.StartWaiting();

    // The stall of 60 seconds counts as 0.1, or 0.2 at double speed. The remaining 0.8 takes 0.4
    // real seconds, which run out after the eleventh frame and by the thirteenth.
    engine.Frame(60);
    RunFrames(11);
    EXPECT_EQ(Diarist::diary, "C<");
    RunFrames(2);
    EXPECT_EQ(Diarist::diary, "C<>");
}

TEST_F(SceneTest, AnInactiveParentHidesItsChildrenFromUpdatesAndLookup)
{
    SceneObject& root = Instantiate(R"({"name": "Root", "active": false, "children": [{"name": "A", "Diarist": {}}]})");
    RunFrames(1);
    EXPECT_EQ(scene.Find("A"), nullptr);
    // Creation is reported even under an inactive parent. Start waits until the object becomes
    // active.
    EXPECT_EQ(Diarist::diary, "C");

    root.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(scene.Find("Root/A"), &root.Child(0));
    EXPECT_EQ(Diarist::diary, "CSU");
}

TEST_F(SceneTest, WorldPlacementFollowsTheParentAndClonesKeepTheirOrder)
{
    SceneObject& root = Instantiate(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
        "children": [{"name": "A", "position": [0, 0, 1], "children": [{"name": "Inner"}]}, {"name": "B"}]})");
    SceneObject& clone = root.Require("A").Clone(&root);
    // The turn of 90 degrees takes the local z axis to x, and the scale doubles it: (1, 2, 3) +
    // (2, 0, 0).
    EXPECT_LT(glm::distance(clone.Require("Inner").Position(), Vec3(3, 2, 3)), 1e-5F);

    clone.SetPosition({1, 4, 3});
    // Two above the root in the world is one in its space, because of the scale.
    EXPECT_LT(glm::distance(clone.LocalPosition(), WORLD_UP), 1e-5F);

    clone.SetAsFirstSibling();
    // The order goes from A, B, clone to clone, A, B, and this moves A to the end.
    root.Child(1).SetAsLastSibling();
    EXPECT_EQ(&root.Child(0), &clone);
    EXPECT_EQ(root.Child(1).Name(), "B");
}

} // namespace
} // namespace landlux
