/*
 * Rolls the physical die for a player and turns the way it comes to rest into a number. After a
 * wait for the camera, Update pushes the die with random torque for a while, and CheckTransitions
 * goes on to the move once the die has been pushed and has slowed down. The number is read only on
 * the way out, in Exist, which then applies what depends on it, such as the fate chance and the
 * count of sixes. Exist also clears the timer and the roll flag for the next roll.
 */
#include "rules/states/GameUnitFSMStateRollDice.h"

#include "data/MusicInventory.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraManager.h"
#include "presentation/DiceManager.h"
#include "rules/CardManager.h"
#include "rules/board/SceneManager.h"
#include "ui/hud/MainUI.h"

#include <algorithm>
#include <array>

namespace landlux
{
namespace
{

constexpr float SPIN_SECONDS = 1.5F;
constexpr float RESTING_SPEED = 0.01F;

/// The least cosine between a face's direction and the vertical at which the face is on top.
constexpr float UPRIGHT = 0.99F;

/// Where a face of the die points, in the world.
Vec3 DirectionOf(int face, const SceneObject& die)
{
    // Opposite faces add up to seven: 1 right and 6 left, 2 down and 5 up, 3 forward and 4 back. A
    // face outside 1 to 6 makes at() throw.
    const std::array directions{WORLD_RIGHT, -WORLD_UP, WORLD_FORWARD, -WORLD_FORWARD, WORLD_UP, -WORLD_RIGHT};
    return die.Rotation() * directions.at(face - 1);
}

/// Enough sixes, whoever threw them, put a batch of cards on the board.
void CountSix()
{
    GlobalEventManager& rules = *GlobalEventManager::Instance;
    ++rules.CURR_PLAYER_FINISHED_SIX_DICE;
    if (rules.CURR_PLAYER_FINISHED_SIX_DICE < rules.GetSixDiceNumPerPlayer(GameUnitManager::Instance->PlayerCount()))
        return;
    rules.CURR_PLAYER_FINISHED_SIX_DICE = 0;
    // A negative value counts as zero, so that it can't eat into the new batch; a positive one is
    // added to.
    rules.TRIGGER_CARD = std::max(rules.TRIGGER_CARD, 0) + GameUnitManager::CARDS_PER_BATCH;
    LogAction(nullptr, TipsActionType::CARD_EVENT_TRIGGER);
}

} // namespace

int GameUnitFSMStateRollDice::FaceOf(const SceneObject& die)
{
    for (int face = 1; face <= Unit::HIGHEST_FACE; ++face)
    {
        // At most one face can pass, since the others point at least 90 degrees away from it.
        if (glm::dot(DirectionOf(face, die), WORLD_UP) >= UPRIGHT)
            return face;
    }
    return 0;
}

StateID GameUnitFSMStateRollDice::CheckTransitions()
{
    // Without the flag, a die lying still during the camera's wait would pass for a finished roll.
    if (_startRollDice && glm::length(_rigidbody->Velocity()) <= RESTING_SPEED)
        return StateID::UNIT_SID_MOVE;
    return UnitFSMStateRollDice::CheckTransitions();
}

void GameUnitFSMStateRollDice::Enter()
{
    MainUI::Instance->MLeftBottomFuncUI->DisableThrowDiceBtn(true);
    if (!_rigidbody)
        _rigidbody = DiceManager::Instance->GetDiceRigidbody();
    SceneManager::Instance->CheckAuctionArea();
    CameraManager::Instance->setCinemaPriority(0, false);
    isPlaySound = false;
}

void GameUnitFSMStateRollDice::Update(float deltaTime)
{
    _unit.DownAnUp();
    _startTime += deltaTime;
    if (_startTime < GameUnit::CameraMoveTime)
        return;

    if (!std::exchange(isPlaySound, true))
        AudioManager::Instance->PlayDiceSound(AudioTargetType::C_Roll_Dice, true, true);
    if (_startTime >= GameUnit::CameraMoveTime + SPIN_SECONDS)
        return;
    StartRoll();
    _startRollDice = true;
}

void GameUnitFSMStateRollDice::StartRoll()
{
    Vec3 torque;
    for (int axis = 0; axis < Vec3::length(); ++axis)
        torque[axis] = _random.NextFloat(-_randomRange[axis], _randomRange[axis]);
    _rigidbody->AddTorqueImpulse(torque);
}

void GameUnitFSMStateRollDice::Exist()
{
    LeftBottomFuncUI& functionBar = *MainUI::Instance->MLeftBottomFuncUI;
    _startTime = 0;
    _startRollDice = false;
    AudioManager::Instance->PlayDiceSound(AudioTargetType::C_Roll_Dice, false, false);
    functionBar.PlayDiceAnimator(true);
    // A cocked die has no face to count, so the fate chance, the cumulative points and the sixes
    // are left as they were.
    if (!CheckDiceNumber())
        return;

    const GlobalEventManager& rules = *GlobalEventManager::Instance;
    const int face = _unit.m_diceNumber;
    _unit.IsFateChance = rules.FATE_CHANCE_GATE_IS_OPEN && face == rules.PLAYER_TRIGGER_FATE_CHANCE_POINT;
    functionBar.SetDiceBtnNumber(face);
    if (CardManager::CheckHasDoubleDiceNumber(_unit))
        _unit.NextDoubleDiceNumber = 2;
    CardManager::AddCumulativePoint(_unit, StepOrThrowType::Throw);
    if (face == Unit::HIGHEST_FACE)
        CountSix();
}

bool GameUnitFSMStateRollDice::CheckDiceNumber()
{
    if (const int face = FaceOf(_rigidbody->Object()); face != 0)
    {
        _unit.m_diceNumber = face;
        return true;
    }
    _unit.CheckDiceNumberFail = true;
    LogAction(&_unit, TipsActionType::Double_DiceNumber_Chance);
    _unit.NextDoubleDiceNumber = 2;
    _unit.m_diceNumber = 1;
    return false;
}

void GameUnitFSMStateRollDice::ResetDiceForward(int diceNum)
{
    SceneObject& die = DiceManager::Instance->GetDiceRigidbody()->Object();
    const bool isFace = diceNum >= 1 && diceNum <= Unit::HIGHEST_FACE;
    const Vec3 direction = DirectionOf(isFace ? diceNum : 1, die);
    const Quat wholeTurn = FromToRotation(direction, WORLD_UP);
    // Adding the identity to a rotation and normalizing halves its angle: a face 90 degrees from
    // the top ends up 45 degrees from it, still too far for FaceOf to report.
    die.SetRotation(glm::normalize(NO_ROTATION + wholeTurn) * die.Rotation());
}

} // namespace landlux
