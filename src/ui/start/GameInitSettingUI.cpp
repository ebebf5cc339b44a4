/*
 * Lets the user choose how many humans and NPCs play, then carries the choice into a game. The two
 * sliders feed PlayerOrNpcCountChange, which keeps the counts and their rows of children in step.
 * The multiplayer button runs EnterGame, which stores the numbers and opens the main UI, whose
 * callback creates the players. WaitForPlayers polls on each update and closes the screen once
 * they are ready. Beside this, the login path looks for a signed-in user first and asks for a
 * sign-in only if there is none.
 */
#include "ui/start/GameInitSettingUI.h"

#include "account/AntiAddictionUtils.h"
#include "account/ComplianceKit.h"
#include "engine/animation/Tweens.h"
#include "engine/camera/Camera.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/ButtonExtra.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/CameraManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "ui/Texts.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr float MOST_HUMANS = 5;

/// The rivals of someone who would otherwise play alone.
constexpr int NPCS_FOR_A_LONE_HUMAN = 2;

constexpr int INTRO_CAMERA_PRIORITY = 200;
constexpr float NOTICE_SHRINK_SECONDS = 0.2F;

} // namespace

void GameInitSettingUI::PlayerOrNpcCountChange(float value, bool isPlayer)
{
    if (isPlayer)
    {
        value = std::clamp(value, 1.0F, MOST_HUMANS);
        _playerSlider->SetValue(value);
        ChangeChildVisible(*_playerCount, static_cast<int>(value));
        // Humans and NPCs share the human slider's maximum: with a maximum of 6, four humans leave
        // room for two NPCs at most. The NPC value is read again below, after this limit has
        // changed.
        _npcSlider->SetMaxValue(_playerSlider->MaxValue() - value);
    }
    ChangeChildVisible(*_npcCount, static_cast<int>(_npcSlider->Value()));
}

void GameInitSettingUI::EnterGame()
{
    _playerNum = static_cast<int>(_playerSlider->Value());
    _npcNum = static_cast<int>(_npcSlider->Value());
    // One human with the NPC slider at 0 gives a sum of 1, and the game then starts with one human
    // and two NPCs. One human and one NPC stay as chosen.
    if (_playerNum + _npcNum == 1)
        _npcNum = NPCS_FOR_A_LONE_HUMAN;
    // Both buttons are disabled before the main UI opens, so a second click can't ask for the
    // players again.
    _singleBtn->SetEnabled(false);
    _multiBtn->SetEnabled(false);
    UIManager::Instance->OpenUI(UINameEnum::MainUI, Bind(this, &GameInitSettingUI::OnMainUIOpened));
}

void GameInitSettingUI::LoginSuccess(const TapUser& user)
{
    ComplianceKit::Instance->Startup(user.ObjectId, true);
    _btnLogin->Object().SetActive(false);
    _multiBtn->Object().SetActive(true);
}

void GameInitSettingUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _singleBtn = GetChild<Button>("SinglePlayerBtn", true);
    _multiBtn = GetChild<Button>("MultiPlayerBtn", true);
    _multiBtn->Object().SetActive(true);
    // The listeners added here use _playerCount and _npcCount, so no slider may change until the
    // two lookups below are done.
    WireChoices();
    _playerCount = GetChild("PlayerCount");
    _npcCount = GetChild("NPCCount");
    _gameDesc = GetChild<Label>("Describe/ScrollView/Viewport/Content/Describe");
    _healthTips = GetChild("HealthTips");
    _healthBackBtn = GetChild<Button>("HealthTips/BackBtn", true);
    _btnLogin = GetChild<Button>("LoginBtn", true);
    _btnLogin->Object().SetActive(false);
    IsInit = true;
}

void GameInitSettingUI::WireChoices()
{
    _playerSlider = GetChild<Slider>("PlayersSlider");
    _npcSlider = GetChild<Slider>("NPCSlider");
    _buyThenBuild = GetChild<Toggle>("Describe/BuyThenBuildToggle");
    ButtonExtra::AddListenerOnlyOne(_playerSlider->onValueChanged,
                                    Bind(this, [this](float value) { PlayerOrNpcCountChange(value, true); }));
    ButtonExtra::AddListenerOnlyOne(_npcSlider->onValueChanged,
                                    Bind(this, [this](float value) { PlayerOrNpcCountChange(value, false); }));
    WireToggle(*_buyThenBuild, _buyThenBuild->Object());
}

void GameInitSettingUI::ShowUIContent(const UIArgs& /*args*/)
{
    _gameDesc->SetText(Text("Game_Describe"));
    _playerSlider->SetValue(1);
    _npcSlider->SetValue(1);
    // Called directly so that the rows and the NPC limit are right even if setting a slider to the
    // value it already had raises no event.
    PlayerOrNpcCountChange(1, true);
    AntiAddictionUtils::AntiAddictionInit();
    AntiAddictionUtils::StartAntiAddiction();
}

void GameInitSettingUI::ExistUI()
{
    // Without a main camera nothing below runs, so CGShow and the hiding of the main UI are
    // skipped too.
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    camera->Object().Require<DollyCart>().SetEnabled(true);
    VirtualCamera& intro = *CameraManager::Instance->CGVirtualCamera;
    intro.SetPriority(INTRO_CAMERA_PRIORITY);
    intro.SetEnabled(true);
    SceneManager::Instance->MSceneInventory->CGShow();
    UIManager::Instance->HideMainUI(true);
}

void GameInitSettingUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_healthBackBtn->Object())
        Tweens::Get().Scale(*_healthTips, 0, NOTICE_SHRINK_SECONDS);
    else if (&item == &_multiBtn->Object())
        EnterGame();
    else if (&item == &_btnLogin->Object())
        AntiAddictionUtils::CheckTapTapLoginStatus(Bind(this, &GameInitSettingUI::OnLoginStatusChecked));
}

void GameInitSettingUI::OnToggleValueChanged(bool isOn, SceneObject& item)
{
    FirstBaseUI::OnToggleValueChanged(isOn, item);
    if (&item == &_buyThenBuild->Object())
        GlobalEventManager::Instance->BUY_THEN_BUILD = isOn;
}

void GameInitSettingUI::OnMainUIOpened(FirstBaseUI& hud, const UIArgs& /*args*/)
{
    hud.SetUIAsFirstOrLast(UILayerEnum::First);
    GameUnitManager::Instance->InitPlayers(_playerNum, _npcNum);
    hud.Object().SetActive(false);
}

void GameInitSettingUI::WaitForPlayers()
{
    if (_isClosing || !GameUnitManager::Instance || !GameUnitManager::Instance->IsInitFinished)
        return;
    // Set before closing, since updates may go on while the screen closes and would otherwise
    // close it again.
    _isClosing = true;
    OnCloseUIHandler(true);
}

void GameInitSettingUI::OnLoginStatusChecked(const std::optional<TapUser>& user)
{
    if (user)
        LoginSuccess(*user);
    else
        AntiAddictionUtils::TapTapLogin(Bind(this, &GameInitSettingUI::OnTapTapLoginFinished));
}

void GameInitSettingUI::OnTapTapLoginFinished(const std::optional<TapUser>& user)
{
    // An empty user changes nothing, so the login button stays as it was for another try.
    if (user)
        LoginSuccess(*user);
}

} // namespace landlux
