/*
 * Exercises the effect pool: loading a template on first use, handing effects to a callback,
 * returning them after their lifetime and reusing them. Effects are played far from the board and
 * found again by distance, so those of the running game do not disturb the counts. The callback
 * records each spawned object, which lets a test tell a reused effect from a new one.
 */
#include "presentation/EffectManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "presentation/UIRecyclableEffect.h"

namespace landlux
{
namespace
{

using testing::UnorderedElementsAreArray;

constexpr const char* PUFF = "CFX3_Hit_SmokePuff";

class EffectManagerTest : public GameTest
{
protected:
    EffectManagerTest() { ReachSetup(); }

    static EffectManager& Effects() { return *EffectManager::Instance; }

    /// The effects that are out of the pool and stand within a few units of `centre`.
    static std::vector<SceneObject*> EffectsNear(Vec3 centre)
    {
        std::vector<SceneObject*> found;
        for (const UIRecyclableEffect& effect : Scene::Get().All<UIRecyclableEffect>())
        {
            if (effect.IsActiveAndEnabled() && glm::distance(effect.Object().Position(), centre) < 5)
                found.push_back(&effect.Object());
        }
        return found;
    }

    const Vec3 farAway{500, 0, 0};
    std::vector<Ref<SceneObject>> spawned;
    PlayEffectCallback keep = Unowned([this](SceneObject& effect) { spawned.emplace_back(effect); });
};

TEST_F(EffectManagerTest, AnEffectWaitsForItsTemplateOnceAndIsReusedWithAFreshLifetime)
{
    Effects().PlayWorldEffect(PUFF, {farAway}, keep);
    // The template is still loading, so the callback has not run yet.
    EXPECT_TRUE(spawned.empty());
    RunFrames(2);
    ASSERT_THAT(EffectsNear(farAway), testing::ElementsAre(spawned.at(0).Get()));
    const float lifetime = spawned[0]->Require<UIRecyclableEffect>().autoDestroyDelay;
    // One extra frame carries the clock past the lifetime, after which the effect must be back in
    // the pool.
    RunSeconds(lifetime + FRAME_SECONDS);
    EXPECT_THAT(EffectsNear(farAway), testing::IsEmpty());

    SceneObject& parent = Scene::Get().Create("Piece");
    parent.SetPosition(farAway);
    Effects().PlayWorldEffect(PUFF, parent, {{0, 2, 0}}, keep);
    // No frame has run since the request: with the template loaded, the spawn happens within the
    // call, and the pooled object is handed out again.
    ASSERT_EQ(spawned.size(), 2U);
    EXPECT_EQ(spawned[1], spawned[0]);
    EXPECT_EQ(spawned[1]->Position(), farAway + Vec3(0, 2, 0));
    // Just short of a full lifetime the effect must still be there. A timer carried over from the
    // first use would have ended it already.
    RunSeconds(lifetime - 2 * FRAME_SECONDS);
    EXPECT_EQ(EffectsNear(farAway).size(), 1U);
}

TEST_F(EffectManagerTest, AnEffectWithoutALifetimeStaysUntilItIsDespawned)
{
    Effects().PlayWorldEffect("ParticleSystem_Sparks_RateOverTime", {farAway}, keep);
    RunSeconds(30);
    EXPECT_EQ(EffectsNear(farAway).size(), 1U);

    Effects().DespawnEffect(spawned.at(0));
    EXPECT_THAT(EffectsNear(farAway), testing::IsEmpty());
}

TEST_F(EffectManagerTest, ShowsNothingWhenTheParentOrTheTemplateIsMissing)
{
    SceneObject& parent = Scene::Get().Create("Piece");
    Effects().PlayWorldEffect(PUFF, parent, {}, keep);
    // The parent goes while the template is still loading, so the effect has nothing left to
    // attach to when the load completes. The two requests together may log only one warning.
    parent.Destroy();
    Effects().PlayWorldEffect("NoSuchEffect", {}, keep);

    RunFrames(5);

    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(WarningCount(), 1);
}

TEST_F(EffectManagerTest, StarsStandInAnArcAboveTheBuilding)
{
    using Offsets = std::vector<std::pair<float, float>>;
    SceneObject& building = Scene::Get().Create("Building");
    for (const Offsets& expected : {Offsets{{1.9F, 0}}, Offsets{{1.7F, -0.4F}, {1.7F, 0.4F}, {1.9F, 0}},
                                    Offsets{{1.5F, 0.5F}, {1.5F, -0.5F}, {1.7F, 0.25F}, {1.7F, -0.25F}}})
    {
        const auto level = static_cast<int>(expected.size());
        // Levels 1, 3 and 4 stand at x = 500, 1500 and 2000, so the stars of one level are never
        // within reach of the next search. The y and z of the building stay 0, which makes the
        // stars' world coordinates equal their offsets.
        building.SetPosition(farAway * static_cast<float>(level));
        Effects().PlayBuildingLevelEffect(level, building, level % 2 == 0);
        RunFrames(2);

        Offsets stars;
        for (const SceneObject* star : EffectsNear(building.Position()))
            stars.emplace_back(star->Position().y, star->Position().z);
        EXPECT_THAT(stars, UnorderedElementsAreArray(expected));
    }
}

} // namespace
} // namespace landlux
