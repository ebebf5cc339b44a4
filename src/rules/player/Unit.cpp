/*
 * Moves, turns and places a board piece by passing requests to its scene object, while a state
 * machine decides what state it is in. The heading in m_kVel links the two kinds of motion:
 * UpdateMove slides along it and UpdateRotation turns to face it, both on the level and only while
 * the object is active. Without an object, position and direction queries give neutral answers and
 * the setters leave the scene alone.
 */
#include "rules/player/Unit.h"

#include "engine/scene/SceneObject.h"

namespace landlux
{
namespace
{

/// A heading shorter than this says nothing about where to face.
constexpr float SHORTEST_HEADING = 0.00001F;

Vec3 OnTheLevel(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

} // namespace

void Unit::Destroy()
{
    if (m_kGameObject)
        m_kGameObject->Destroy();
    m_kGameObject = nullptr;
    FSMControl::Destroy();
}

void Unit::Update(float deltaTime)
{
    if (m_machine)
        m_machine->UpdateMachine(deltaTime);
}

StateID Unit::GetCurrStateID() const
{
    return m_machine->GetCurrentStateID();
}

FSMState* Unit::GetCurrState() const
{
    return m_machine->GetCurrentState();
}

void Unit::SetState(StateID id)
{
    m_machine->SetTargetID(id);
}

bool Unit::ArriveTarget() const
{
    return ArriveTarget(m_kTargetPos);
}

bool Unit::ArriveTarget(Vec3 point) const
{
    if (!m_kGameObject)
        return true;
    const Vec3 gap = OnTheLevel(point - GetPos());
    // Both sides are squared, so the limit of 0.01 means 0.1 units. A gap of (0.03, 5, 0.04) gives
    // 0.0025 and has arrived, its height ignored.
    return glm::dot(gap, gap) <= UnitDefine::MOVE_STOP_SQR_DISTANCE;
}

void Unit::Show()
{
    if (m_bVisible)
        return;
    m_bVisible = true;
    if (m_kGameObject)
        m_kGameObject->SetActive(true);
}

void Unit::UpdateMove(float deltaTime)
{
    if (IsOnShow())
        SetPos(GetPos() + OnTheLevel(m_kVel) * deltaTime);
}

void Unit::UpdateRotation(float /*deltaTime*/)
{
    const Vec3 heading = OnTheLevel(m_kVel);
    // Normalizing a zero heading would divide by zero. IsOnShow also vouches for the object that
    // is used below without a check.
    if (!IsOnShow() || glm::length(heading) <= SHORTEST_HEADING)
        return;
    m_kQtRotation = LookRotation(glm::normalize(heading));
    m_kGameObject->SetRotation(m_kQtRotation);
}

Vec3 Unit::GetPos() const
{
    return m_kGameObject ? m_kGameObject->Position() : Vec3(0);
}

void Unit::SetPos(Vec3 position)
{
    if (m_kGameObject)
        m_kGameObject->SetPosition(position);
}

void Unit::MoveTo(Vec3 position)
{
    SetPos(position);
    // The target comes along, so that ArriveTarget holds at once.
    m_kTargetPos = position;
}

Vec3 Unit::GetRotation() const
{
    return m_kGameObject ? ToEuler(m_kGameObject->Rotation()) : Vec3(0);
}

Vec3 Unit::GetDir() const
{
    return m_kGameObject ? m_kGameObject->Forward() : WORLD_FORWARD;
}

void Unit::SetDir(Vec3 direction)
{
    if (m_kGameObject)
        m_kGameObject->SetRotation(LookRotation(direction));
}

void Unit::RotationY(float radians)
{
    if (!m_kGameObject)
        return;
    // The turn multiplies from the left, which makes it a turn about the world's up axis and not
    // the piece's own.
    m_kGameObject->SetRotation(AngleAxis(glm::degrees(radians), WORLD_UP) * m_kGameObject->Rotation());
    m_kVel = GetDir();
}

void Unit::Rotation(float xDegrees, float yDegrees, float zDegrees)
{
    if (!m_kGameObject)
        return;
    m_kGameObject->SetRotation(FromEuler({xDegrees, yDegrees, zDegrees}));
    m_kVel = GetDir();
}

void Unit::SetGameObject(SceneObject* object)
{
    m_kGameObject = object;
    // The previous object's heading must not set the new one sliding.
    m_kVel = Vec3(0);
}

int Unit::GetGoInstanceID() const
{
    return m_kGameObject ? m_kGameObject->InstanceId() : 0;
}

bool Unit::IsOnShow() const
{
    return m_kGameObject && m_kGameObject->IsActive();
}

} // namespace landlux
