/*
 * Sets up one player's seat and drives its piece on the board. The constructor fills in the cash
 * and the area and requests the model; the piece, its sound source, camera target and states exist
 * only after OnCharacterLoaded has run, which reports the finished unit last. Materials and sounds
 * also arrive through callbacks, so going broke or winning shows some time after the call. The
 * area pointer and the area index describe the same place and have to change together.
 */
#include "rules/player/GameUnit.h"

#include "data/CharacterInventory.h"
#include "data/GlobalInventory.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "foundation/AddressableLoad.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/LoadResByFrame.h"
#include "foundation/ResourcePath.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraManager.h"
#include "presentation/EffectManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/Auction.h"
#include "rules/board/SceneManager.h"
#include "rules/states/GameUnitFSMStateBroken.h"
#include "rules/states/GameUnitFSMStateBuildBuilding.h"
#include "rules/states/GameUnitFSMStateBuyArea.h"
#include "rules/states/GameUnitFSMStateIdle.h"
#include "rules/states/GameUnitFSMStateMove.h"
#include "rules/states/GameUnitFSMStateRollDice.h"
#include "rules/states/GameUnitFSMStateThrowDice.h"
#include "rules/states/GameUnitFSMStateWin.h"
#include "ui/hud/MainUI.h"

#include <algorithm>
#include <cmath>

// The seat and its piece. Its cash is in GameUnitMoney.cpp, its buffs in GameUnitBuffs.cpp.

namespace landlux
{
namespace
{

// The lowest height the bobbing piece may sink to, and the height of the winner's fire.
constexpr float STANDING_HEIGHT = 2.35F;
constexpr float SOUND_VOLUME = 0.2F;

const Vec3 PODIUM_EFFECT_POSITION{38.35F, 2.09F, 0};

const CharacterInventory& Characters()
{
    return *GameUnitManager::Instance->MCharacterInventory;
}

/// Nobody begins the game with a visit to one of these.
bool OffersAService(AreaType type)
{
    return type == AreaType::Super_Mall || type == AreaType::Bank || type == AreaType::Lottery_Station;
}

void LoadMaterial(const std::string& name, const LoadResourceCallback& loaded)
{
    AddressableLoad::LoadResourceAfterDependency(ResourcePath::Character_Mat_Path.With(name), name, loaded);
}

template <typename State>
FSMState& AddState(GameUnit& unit, StateID id)
{
    // The machine takes ownership of the state, which keeps a reference to the unit, so the unit
    // has to outlive its machine's use of it.
    return unit.m_machine->AddState(std::make_unique<State>(id, unit));
}

} // namespace

// Seats come in from 0 but are numbered from 1 afterwards, to match the standing points 1P to 5P.
// The start index must name an existing area. The character is passed on by pointer and has to
// stay alive until its model has loaded.
GameUnit::GameUnit(const CharacterObject& character, SceneObject* playerRoot, int seatIndex, PlayerType type,
                   int startAreaIndex, GameUnitLoadedCallback loaded)
    : ActionIndex(seatIndex + 1), MPlayerType(type), PlayerName(character.Name), CurrMoney(Characters().InitMoney),
      LastArea(SceneManager::Instance->GetSceneInventorySlot(startAreaIndex))
{
    ResourceInfo.OriginalMoney = CurrMoney;
    m_kCurrAreaIndex = startAreaIndex;

    const Ref<SceneObject> hudCard = MainUI::Instance->InitPlayInfo(*this);
    LoadResByFrame::GetLoadResByFrame(
        ResourcePath::Character_Model_Path.With(character.PrefabName), character.PrefabName,
        Bind(this, &GameUnit::OnCharacterLoaded, &character, Ref<SceneObject>(playerRoot), hudCard, std::move(loaded)));
}

void GameUnit::OnCharacterLoaded(const CharacterObject* character, const Ref<SceneObject>& playerRoot,
                                 const Ref<SceneObject>& hudCard, const GameUnitLoadedCallback& loaded,
                                 const AssetPtr& model, const std::string& name)
{
    SceneObject& piece = Scene::Get().Instantiate(*AssetAs<Prefab>(model), playerRoot);
    piece.SetName(name);
    SetGameObject(&piece);
    // Needs the piece, which it puts on its standing point.
    TakeStartingPlace();

    MAudioSource = piece.Add<AudioSource>();
    // Has to follow the line above, since it does nothing while there is no audio source.
    SetAudioSource(GlobalEventManager::Instance->MGlobalInventory->SettingSlot.ButtonAndUISwitch);

    LookAtPoint = piece.Require("LookAt");
    VCamName = character->VCamName;
    CameraManager::Instance->SetMainCameraFollowAndLookAt(LookAtPoint, VCamName);
    AddStates();

    // Read from the piece's own material, so this cannot be done before the model is there.
    if (const MaterialPtr material = GetPlayerMaterial())
        playerColor = material->Tint().ToHex();
    hudCard->Require<Label>("PlayerIndex").SetText(PlayerNameText(*this));
    // Comes last, so that the receiver gets a unit with its place, camera and states ready.
    loaded(*this);
}

void GameUnit::TakeStartingPlace()
{
    const SceneManager& board = *SceneManager::Instance;
    // With the bank on area 10, a unit meant to start there begins on 9. It goes back a single
    // step without wrapping around, so the area before a service must exist and be an ordinary
    // one.
    if (OffersAService(LastArea->MAreaType))
        --m_kCurrAreaIndex;
    // Read again because the index may just have moved; otherwise the unit would still count as
    // standing on the service.
    LastArea = board.GetSceneInventorySlot(m_kCurrAreaIndex);
    SetPos(board.GetPlayerPos(m_kCurrAreaIndex, ActionIndex));
    pathList = {GetPos()};
}

void GameUnit::AddStates()
{
    using enum StateID;
    // Idle is registered like the others and also serves as the state the machine falls back on.
    m_machine->SetDefaultState(&AddState<GameUnitFSMStateIdle>(*this, UNIT_SID_IDLE));
    AddState<GameUnitFSMStateMove>(*this, UNIT_SID_MOVE);
    AddState<UnitFSMStateShow>(*this, UNIT_SID_SHOW);
    AddState<UnitFSMStateJail>(*this, UNIT_SID_JAIL);
    AddState<GameUnitFSMStateWin>(*this, UNIT_SID_WIN);
    AddState<UnitFSMStateFail>(*this, UNIT_SID_FAIL);
    AddState<GameUnitFSMStateThrowDice>(*this, UNIT_SID_THROW_DICE);
    AddState<GameUnitFSMStateRollDice>(*this, UNIT_SID_ROLL_DICE);
    AddState<GameUnitFSMStateBuyArea>(*this, UNIT_SID_BUY_AREA);
    AddState<GameUnitFSMStateBuildBuilding>(*this, UNIT_SID_BUILD_BUILDING);
    AddState<GameUnitFSMStateBroken>(*this, UNIT_SID_BROKEN);
}

void GameUnit::Destroy()
{
    // Done while the unit is still whole, before the base class takes it down.
    DespawnMoveEffect();
    Unit::Destroy();
}

bool GameUnit::HoldsTurn() const
{
    return GameUnitManager::Instance->TurnSeat() == ActionIndex;
}

void GameUnit::BackToStartAndStop()
{
    const SceneManager& board = *SceneManager::Instance;
    SceneInventorySlot* start = board.GetStartSceneSlot();
    // A board without a start area leaves the unit exactly as it was.
    if (!start)
        return;

    const Vec3 point = board.GetPlayerPos(start->ID, ActionIndex);
    SetPos(point);
    // Points the piece from its place on the start area toward its place on the next one.
    SetVel(board.GetPlayerPos(start->ID + 1, ActionIndex) - point);
    LastArea = start;
    m_kCurrAreaIndex = start->ID;
    pathList.clear();
    CheckDiceNumberFail = false;
    // This is a multiplier, so its resting value is 1; at 0 the next move would have no hops. The
    // dice number below does rest at 0, for which GetPlayerPath gives an empty path.
    NextDoubleDiceNumber = 1;
    m_diceNumber = 0;
    DespawnMoveEffect();
}

// The change of look, the move off the board and the auctions all wait for the material, so right
// after this call the areas still belong to the player.
void GameUnit::SetBroken()
{
    LoadMaterial(Characters().LoserMatName, Bind(this, &GameUnit::OnLoserMaterialLoaded));
}

void GameUnit::OnLoserMaterialLoaded(const AssetPtr& material, const std::string& /*name*/)
{
    const SceneManager& board = *SceneManager::Instance;
    Wear(material);
    // Each seat has its own spot beside the dice, seat 2 at "2P", so several broken players do not
    // overlap.
    SetPos(board.DicePlatform->Require(std::to_string(ActionIndex) + "P").Position());
    for (SceneInventorySlot& area : board.Areas())
    {
        if (area.IsOwnedBy(*this))
            SendToAuction(area);
    }
}

void GameUnit::SetWinner()
{
    LoadMaterial(Characters().WinnerMatName, Bind(this, &GameUnit::OnWinnerMaterialLoaded));
}

void GameUnit::OnWinnerMaterialLoaded(const AssetPtr& material, const std::string& /*name*/)
{
    const SceneManager& board = *SceneManager::Instance;
    const Vec3 podium = board.DicePlatform->Require("WinnerPoint").Position();
    board.FateGateTran->SetActive(false);
    Wear(material);
    SetPos(podium);
    CameraManager::Instance->setCinemaPriority(VCamName, true);
    // Takes the podium's place on the ground but a fixed height, whatever the podium's own.
    EffectManager::Instance->PlayWorldEffect("CFX3_Fire_Shield", {.position = {podium.x, STANDING_HEIGHT, podium.z}});
    EffectManager::Instance->PlayWorldEffect("RotatorPS2", {.position = PODIUM_EFFECT_POSITION});
}

void GameUnit::Wear(const AssetPtr& material) const
{
    m_kGameObject->Require<MeshRenderer>().SetMaterial(0, AssetAs<Material>(material));
}

// Null until the model has loaded, so callers must check.
MaterialPtr GameUnit::GetPlayerMaterial() const
{
    return m_kGameObject ? m_kGameObject->Require<MeshRenderer>().GetMaterial() : nullptr;
}

void GameUnit::DownAnUp()
{
    _radian += _perRadius;
    Vec3 position = GetPos();
    // The swing is added to the current height, not to a fixed base, so the steps build up from
    // call to call. At height 2.4, a swing of -0.1 would give 2.3 and is held at 2.35. The pace
    // depends on how often this is called, and _scale must not be 0.
    position.y = std::max(position.y + std::cos(_radian * _radius) / _scale, STANDING_HEIGHT);
    SetPos(position);
}

void GameUnit::DespawnMoveEffect()
{
    // The effect manager may already be gone when units are destroyed. The pointer is cleared in
    // either case, so calling this again does nothing.
    if (MMoveStopEffect && EffectManager::Instance)
        EffectManager::Instance->DespawnEffect(MMoveStopEffect);
    MMoveStopEffect = nullptr;
}

// Needs the audio source, so the piece must have loaded. The sound starts when the clip arrives,
// not at the call.
void GameUnit::PlayJumpSound()
{
    AudioManager::Instance->LoadSound(*MAudioSource, AudioTargetType::P_Jump, Bind(this, &GameUnit::OnJumpSoundLoaded));
}

void GameUnit::OnJumpSoundLoaded(const AssetPtr& clip, float startSeconds)
{
    AudioManager::StartOnce(*MAudioSource, clip, startSeconds);
}

void GameUnit::PlayAddCoinsSound()
{
    AudioManager::Instance->LoadSound(*MAudioSource, AudioTargetType::C_Add_Coins,
                                      Bind(this, &GameUnit::OnAddCoinsSoundLoaded));
}

void GameUnit::OnAddCoinsSoundLoaded(const AssetPtr& clip, float startSeconds)
{
    AudioManager::StartOnce(*MAudioSource, clip, startSeconds);
}

void GameUnit::SetAudioSource(bool on) const
{
    // A change made before the model has loaded is not lost, because OnCharacterLoaded applies the
    // current setting itself.
    if (!MAudioSource)
        return;
    MAudioSource->SetVolume(on ? SOUND_VOLUME : 0);
    MAudioSource->SetEnabled(on);
}

} // namespace landlux
