/*
 * Lets bodies fall, rest and be thrown in a running scene, and checks height, velocity and
 * attitude between the steps. An exactly zero velocity serves as the sign that a body sleeps, and
 * both tests wait for it before they disturb the body. The order matters, because an impulse acts
 * differently on a sleeping body than on one in the air.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

#include <cmath>
#include <vector>

namespace landlux
{
namespace
{

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ACubeRestsOnTheFloorWakesAtAnImpulseAndFallsWhenTheFloorGoes)
{
    // Two thick and centred at -1, so its top is at y 0 and a unit cube rests with its centre at
    // 0.5.
    auto& floor =
        Instantiate(R"({"position": [0, -1, 0], "BoxCollider": {"size": [90, 2, 90]}})").Require<BoxCollider>();
    SceneObject& cube =
        Instantiate(R"({"position": [0, 3, 0], "BoxCollider": {}, "RigidBody": {"maxAngularSpeed": 20}})");
    auto& body = cube.Require<RigidBody>();
    RunSeconds(5);
    EXPECT_NEAR(cube.Position().y, 0.5F, 0.01F);
    EXPECT_EQ(body.Velocity(), Vec3(0));

    body.AddTorqueImpulse({500, 0, 0});
    RunFrames(1);
    EXPECT_GT(glm::length(body.Velocity()), 1);
    // With the spin capped at 20, an edge 0.71 from the axis moves at about 14, just under the
    // bound.
    EXPECT_LT(glm::length(body.Velocity()), 15) << "the cap on the spin also bounds the kick";

    RunSeconds(8);
    floor.SetEnabled(false);
    // Puts the cube back over a known spot, wherever the kick took it, and above the height where
    // it rested.
    cube.SetPosition({0, 1, 0});
    RunSeconds(1);
    EXPECT_LT(cube.Position().y, -3);
}

TEST_F(PhysicsTest, AThrowPicksABodyUpFromSleepTurnedAnyWayButLeavesOneInFlightAlone)
{
    Instantiate(R"({"position": [0, -1, 0], "BoxCollider": {"size": [90, 2, 90]}})");
    SceneObject& die = Instantiate(R"({"position": [0, 0.5, 0], "BoxCollider": {}, "RigidBody": {"throwLift": 0.4}})");
    auto& body = die.Require<RigidBody>();
    std::vector<Quat> attitudes;
    for (int throwNumber = 0; throwNumber < 3; ++throwNumber)
    {
        RunSeconds(8);
        ASSERT_EQ(body.Velocity(), Vec3(0));
        const Vec3 lying = die.Position();
        attitudes.push_back(die.Rotation());

        // Far too weak to lift or turn the body by itself, so what follows comes from the throw.
        body.AddTorqueImpulse({0.01F, 0, 0});
        RunFrames(1);
        EXPECT_NEAR(die.Position().y, lying.y + 0.4F, 0.02F) << throwNumber;
        EXPECT_NEAR(glm::length(Vec2(die.Position().x - lying.x, die.Position().z - lying.z)), 0, 0.01F);

        const float aloft = die.Position().y;
        body.AddTorqueImpulse({0.01F, 0, 0});
        RunFrames(1);
        EXPECT_LT(die.Position().y, aloft) << "a body in flight is not picked up again";
    }
    RunSeconds(8);
    attitudes.push_back(die.Rotation());
    for (std::size_t i = 1; i < attitudes.size(); ++i)
        EXPECT_LT(std::abs(glm::dot(attitudes[i], attitudes[i - 1])), 0.999F) << "throw " << i << " left it as it lay";
}

} // namespace
} // namespace landlux
