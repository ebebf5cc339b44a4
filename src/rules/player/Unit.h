#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/FSMControl.h"
#include "rules/player/StateID.h"

#include <deque>

namespace landlux
{

class FSMState;
class SceneObject;

struct UnitDefine
{
    /// The squared horizontal distance within which a piece has arrived.
    static constexpr float MOVE_STOP_SQR_DISTANCE = 0.01F;

    static constexpr const char* IDLE = "idle";
    static constexpr const char* MOVE = "move";
    static constexpr const char* SHOW = "show";
    static constexpr const char* JAIL = "jail";
    static constexpr const char* WIN = "win";
    static constexpr const char* FAIL = "fail";
};

/// A piece on the board: a scene object driven by a state machine. Until it has its object, it stands at the origin
/// and nothing moves it.
class Unit : public FSMControl
{
public:
    static constexpr int HIGHEST_FACE = 6;

    void Destroy() override;

    virtual void Update(float deltaTime);
    virtual void FixedUpdate() {}

    virtual StateID GetCurrStateID() const;
    FSMState* GetCurrState() const;

    /// The machine's next update overwrites it: a state is only ever left by its own choice.
    void SetState(StateID id);

    /// Height doesn't count.
    virtual bool ArriveTarget() const;
    virtual bool ArriveTarget(Vec3 point) const;
    virtual void Show();

    virtual void SetVel(Vec3 heading) { m_kVel = heading; }
    virtual void SetVEL(float vertical, float horizontal) { m_kVel = {horizontal, 0, vertical}; }
    virtual void UpdateTargetPos(Vec3 /*point*/) {}

    /// Slides along the heading, or turns to face it, on the level.
    virtual void UpdateMove(float deltaTime);
    virtual void UpdateKickBack(float deltaTime) { UpdateMove(deltaTime); }
    virtual void UpdateRotation(float deltaTime);

    Vec3 GetPos() const;
    void SetPos(Vec3 position);
    void MoveTo(Vec3 position);

    /// Euler angles in degrees.
    Vec3 GetRotation() const;
    Vec3 GetDir() const;
    void SetDir(Vec3 direction);

    /// These two also make the new forward direction the heading.
    void RotationY(float radians);
    void Rotation(float xDegrees, float yDegrees, float zDegrees);

    SceneObject* GetGameObject() const { return m_kGameObject; }
    SceneObject* GetTransform() const { return m_kGameObject; }
    void SetGameObject(SceneObject* object);
    int GetGoInstanceID() const;

    Vec3 GetVel() const { return m_kVel; }
    Vec3 GetTargetDir() const { return m_kTargetDir; }
    void SetTargetDir(Vec3 direction) { m_kTargetDir = direction; }
    Vec3 getTargetPos() const { return m_kTargetPos; }
    void SetTargetPos(Vec3 position) { m_kTargetPos = position; }

    Ref<SceneObject> m_kGameObject;
    Quat m_kQtRotation = NO_ROTATION;
    Vec3 m_kTargetDir{0};
    Vec3 m_kTargetPos{0};

    /// The heading.
    Vec3 m_kVel{0};

    /// The point that the piece stands on, then those that it has still to visit.
    std::deque<Vec3> pathList;
    bool m_bVisible = false;
    bool m_isJail = false;
    int m_throwDiceState = 0;

    /// The face of the last roll.
    int m_diceNumber = 0;
    int m_kCurrAreaIndex = 0;

private:
    bool IsOnShow() const;
};

} // namespace landlux
