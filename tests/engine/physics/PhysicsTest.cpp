#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace landlux
{
namespace
{

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ACubeRestsOnTheFloorWakesAtAnImpulseAndFallsWhenTheFloorGoes)
{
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
    EXPECT_LT(glm::length(body.Velocity()), 15) << "the cap on the spin also bounds the kick";

    RunSeconds(8);
    floor.SetEnabled(false);
    cube.SetPosition({0, 1, 0});
    RunSeconds(1);
    EXPECT_LT(cube.Position().y, -3);
}

} // namespace
} // namespace landlux
