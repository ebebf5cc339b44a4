/*
 * Keeps a Bullet world in step with the scene. Advance first adds and removes bodies to match the
 * active colliders, then lets each body with a RigidBody take up what game code did to its object.
 * It runs fixed steps for the time that has built up and writes the new poses back. A body
 * remembers the last pose it exchanged with its object, which is how changes by game code are told
 * from its own.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <list>

namespace landlux
{

namespace
{

constexpr float STEP_SECONDS = 1.0F / 120;
constexpr float GRAVITY = 9.81F;

// Bullet's own thresholds would put a die to sleep while it is still tipping over. At 0.05 one that leaned on a wall
// could creep down it for longer than the eight seconds that a roll may take; at 0.12 the slowest of 800,000 rolls
// came to rest in 6.7 s.
constexpr float SLEEP_SPEED = 0.12F;
constexpr float SLEEP_ANGULAR_SPEED = 0.12F;
constexpr float SECONDS_BEFORE_SLEEP = 0.3F;

btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

// Bullet takes w last.
btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

// Bullet treats a mass of 0 as a body that never moves. There is no motion state, as TakePose and
// GivePose carry the poses.
btRigidBody::btRigidBodyConstructionInfo Describe(btBoxShape& shape, float mass)
{
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);
    return {mass, nullptr, &shape, inertia};
}

} // namespace

/// A collider as Bullet sees it; in the world for as long as it lives.
struct Physics::Body
{
    // The shape takes half extents. It is declared before the rigid body, which keeps a pointer to
    // it.
    Body(btDynamicsWorld& dynamics, BoxCollider& box, Vec3 size)
        : world(dynamics), collider(box), mover(box.Object().Get<RigidBody>()), shape(ToBullet(size / 2.0F)),
          rigid(Describe(shape, mover ? mover->_mass : 0))
    {
        rigid.setFriction(box._friction);
        rigid.setRestitution(box._restitution);
        rigid.setSleepingThresholds(SLEEP_SPEED, SLEEP_ANGULAR_SPEED);
        // The pose must be set before the body is added, because the bounds of a body at rest are
        // not refreshed afterwards.
        TakePose();
        world.addRigidBody(&rigid);
    }
    // The world holds the address of the rigid body, so a Body must stay where it was built.
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    ~Body()
    {
        world.removeRigidBody(&rigid);
        // Otherwise the object would go on reporting its last speed after it has left the
        // simulation.
        if (mover)
            mover->_velocity = Vec3(0);
    }

    void TakePose()
    {
        const SceneObject& object = collider->Object();
        rigid.setCenterOfMassTransform(ToBullet(object.WorldMatrix() * Vec4(collider->_center, 1), object.Rotation()));
        RememberPose();
    }

    void RememberPose()
    {
        position = collider->Object().LocalPosition();
        rotation = collider->Object().LocalRotation();
    }

    /// Picks up what game code has done since the last step.
    void TakeChanges()
    {
        // An exact comparison is enough, as the remembered pose was read from the object itself.
        if (position != collider->Object().LocalPosition() || rotation != collider->Object().LocalRotation())
        {
            TakePose();
            rigid.activate();
        }
        if (mover->_torqueImpulse != Vec3(0))
        {
            // Only a sleeping body is lifted, so this must be asked before the impulse wakes it. A
            // body that game code has just moved is already awake and stays where it was put.
            if (mover->_throwLift > 0 && !rigid.isActive())
            {
                mover->PickUp();
                TakePose();
            }
            // The impulse is cleared as it is taken, so it acts once.
            rigid.applyTorqueImpulse(ToBullet(std::exchange(mover->_torqueImpulse, Vec3(0))));
            rigid.activate();
        }
    }

    // Shortens the spin but keeps its axis: with a limit of 25, (30, 40, 0) has length 50 and
    // becomes (15, 20, 0).
    void CapSpin()
    {
        const btVector3 spin = rigid.getAngularVelocity();
        if (spin.length() > mover->_maxAngularSpeed)
            rigid.setAngularVelocity(spin.normalized() * mover->_maxAngularSpeed);
    }

    void GivePose()
    {
        const btQuaternion attitude = rigid.getOrientation();
        // The body's centre becomes the object's position, which suits a collider centred on its
        // object.
        collider->Object().SetPosition(FromBullet(rigid.getCenterOfMassPosition()));
        collider->Object().SetRotation({attitude.w(), attitude.x(), attitude.y(), attitude.z()});
        mover->_velocity = FromBullet(rigid.getLinearVelocity());
        // Without this the next TakeChanges would take the simulation's own movement for game
        // code's and keep waking the body.
        RememberPose();
    }

    btDynamicsWorld& world;
    Ref<BoxCollider> collider;
    Ref<RigidBody> mover;
    btBoxShape shape;
    btRigidBody rigid;
    Vec3 position;
    Quat rotation;
};

// Members are destroyed from the last to the first: the bodies go while the dynamics they remove
// themselves from still exist, and the dynamics before the parts they point to.
struct Physics::World
{
    static btDefaultCollisionConstructionInfo SmallPools()
    {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 64;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::list<Body> bodies;
};

Physics::Physics() : _world(std::make_unique<World>())
{
    // This is a global of Bullet's, shared by every world.
    gDeactivationTime = SECONDS_BEFORE_SLEEP;
    _world->dynamics.setGravity({0, -GRAVITY, 0});
    _world->dynamics.setForceUpdateAllAabbs(false);
}

Physics::~Physics() = default;

void Physics::Advance(float deltaTime)
{
    MatchScene();
    std::vector<Body*> awake;
    for (Body& body : _world->bodies)
    {
        // The steps below use the mover without asking again.
        if (!body.mover)
            continue;
        body.TakeChanges();
        if (body.rigid.isActive())
            awake.push_back(&body);
    }
    // Time is not gathered while everything sleeps, so waking does not set off a burst of overdue
    // steps.
    if (awake.empty())
        return;

    // A frame of 0.02 s runs two steps and carries the remaining 0.0033 s over to the next.
    for (_unsimulated += deltaTime; _unsimulated >= STEP_SECONDS; _unsimulated -= STEP_SECONDS)
    {
        std::ranges::for_each(awake, &Body::CapSpin);
        // With 0 substeps Bullet makes one step of exactly the length given.
        _world->dynamics.stepSimulation(STEP_SECONDS, 0);
    }
    std::ranges::for_each(awake, &Body::GivePose);
}

void Physics::MatchScene()
{
    std::list<Body>& bodies = _world->bodies;
    // A collider that is switched off loses its body, and gets a new one with fresh settings when
    // it is switched on again.
    bodies.remove_if([](const Body& body) { return !body.collider || !body.collider->IsActiveAndEnabled(); });
    for (BoxCollider& collider : Scene::Get().All<BoxCollider>())
    {
        const auto isItsBody = [&](const Body& body) { return body.collider == &collider; };
        if (collider.IsActiveAndEnabled() && std::ranges::none_of(bodies, isItsBody))
            AddBody(collider);
    }
}

void Physics::AddBody(BoxCollider& collider)
{
    const Mat4 toWorld = collider.Object().WorldMatrix();
    // The lengths of the columns are the object's scale, built into the shape here once.
    const Vec3 scale(glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2]));
    _world->bodies.emplace_back(_world->dynamics, collider, collider._size * scale);
}

} // namespace landlux
