/*
 * Plays particle systems for a set time and judges them by the quads they draw: how many there
 * are, where they lie and how large they are. Make builds a system from JSON fields, the tests
 * play it and let time run, and Drawn takes the picture. The last test needs no picture, as bad
 * settings must already fail when the assets are checked.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/FatalError.h"
#include "engine/render/QuadList.h"
#include "support/EngineTest.h"

namespace landlux
{
namespace
{

class Particles : public EngineTest
{
protected:
    // The fields follow a comma in the JSON, so they must not be empty.
    ParticleSystem& Make(const std::string& fields)
    {
        return Instantiate(R"({"name": "Effect", "ParticleSystem": {"sprite": "Textures/Effects/Dot.png", )" + fields +
                           "}}")
            .Require<ParticleSystem>();
    }

    static std::vector<Quad> Drawn(const ParticleSystem& system)
    {
        QuadList list;
        system.DrawInWorld(list, Mat4(1));
        return list.quads;
    }

    // Corners 0 and 2 lie opposite each other, so their midpoint is the middle however the quad is
    // turned.
    static Vec3 Centre(const Quad& quad) { return (quad[0].position + quad[2].position) / 2.0F; }
};

TEST_F(Particles, ABurstWaitsItsDelayRunsOnScaledTimeAndPlaysAgain)
{
    ParticleSystem& burst = Make(R"("count": 6, "lifetime": 1)");
    burst.SetStartDelay(0.5F);
    RunSeconds(1);
    EXPECT_TRUE(Drawn(burst).empty()) << "a delay alone starts nothing";

    Clock::Get().SetTimeScale(2);
    burst.Play();
    // At double speed each step of 0.2 seconds counts as 0.4. The particles live from 0.5 to 1.5,
    // so the looks at 0.4, 0.8, 1.2 and 1.6 find 0, 6, 6 and 0.
    for (const std::size_t expected : {0, 6, 6, 0})
    {
        RunSeconds(0.2F);
        EXPECT_EQ(Drawn(burst).size(), expected);
    }
    EXPECT_FALSE(burst.IsPlaying());

    burst.Play();
    // This is 0.6 in scaled time, just past the delay, which applies to the second play as well.
    RunSeconds(0.3F);
    EXPECT_EQ(Drawn(burst).size(), 6U);
    burst.Stop();
    EXPECT_TRUE(Drawn(burst).empty());
}

TEST_F(Particles, ALoopFillsUpAndKeepsItsNumber)
{
    ParticleSystem& loop = Make(R"("count": 10, "lifetime": 2, "loop": true, "playOnCreate": true)");
    RunSeconds(0.9F);
    // Ten particles over a lifetime of 2 make one every 0.2 seconds. Those born at 0, 0.2, 0.4,
    // 0.6 and 0.8 are there by 0.9.
    EXPECT_EQ(Drawn(loop).size(), 5U);
    RunSeconds(600);
    EXPECT_EQ(Drawn(loop).size(), 10U);
}

TEST_F(Particles, FlyByTheirForcesAtTheScaleOfTheirObject)
{
    ParticleSystem& ball = Make(R"("lifetime": 2, "rise": 5, "acceleration": [0, -4, 0], "sizeOverLife": [1, 0])");
    ball.Object().SetPosition({10, 0, 0});
    ball.Object().SetLocalScale(2);
    ball.Play();
    RunSeconds(1);

    const Quad quad = Drawn(ball).at(0);
    // After one second the rise is 5 - 4 / 2 = 3, doubled by the object's scale to 6.
    EXPECT_NEAR(glm::distance(Centre(quad), {10, 6, 0}), 0, 1e-3);
    // Half of the life is over, so the size is down to 0.5, and the scale of 2 brings it back to
    // 1.
    EXPECT_NEAR(glm::distance(quad[0].position, quad[1].position), 1, 1e-3);
}

TEST_F(Particles, StayBehindUnlessTheyFollow)
{
    for (const bool follow : {true, false})
    {
        ParticleSystem& puff = Make(follow ? R"("follow": true)" : R"("follow": false)");
        puff.Object().SetPosition({1, 0, 0});
        puff.Play();
        // The move comes after the play and before the first draw. A particle that stays behind
        // must therefore keep the place where it was started, not the one where it is first drawn.
        puff.Object().SetPosition({5, 0, 0});
        EXPECT_FLOAT_EQ(Centre(Drawn(puff).at(0)).x, follow ? 5 : 1);
    }
}

TEST_F(Particles, DrawingChangesNothingButEachPlayIsNew)
{
    ParticleSystem& cloud = Make(R"("scatter": [5, 5, 5])");
    cloud.Play();
    const Vec3 first = Centre(Drawn(cloud).at(0));
    RunFrames(3);
    // Exact equality is meant: the scatter belongs to the play and is not rolled again by a draw
    // or a frame.
    EXPECT_EQ(Centre(Drawn(cloud).at(0)), first);
    cloud.Play();
    EXPECT_NE(Centre(Drawn(cloud).at(0)), first);
}

TEST_F(Particles, SettingsThatCantBeDrawnAreRefused)
{
    for (const char* fields : {R"("count": 0)", R"("lifetime": 0)", R"("colors": [])", R"("trail": -1)"})
    {
        assets.Write("Bad.prefab",
                     std::string(R"({"name": "Bad", "ParticleSystem": {"sprite": "Textures/Effects/Dot.png", )") +
                         fields + "}}");
        EXPECT_THROW(AssetLoader::Get().CheckAll(), FatalError) << fields;
    }
}

} // namespace
} // namespace landlux
