#pragma once

#include "account/AccountKit.h"
#include "ui/FirstBaseUI.h"
#include "ui/Lists.h"

#include <optional>

namespace landlux
{

class Label;
class Slider;
class Toggle;

/// The setup screen: who plays, the game's description, and the start button.
class GameInitSettingUI : public FirstBaseUI
{
public:
    void PlayerOrNpcCountChange(float value, bool isPlayer);
    static void ChangeChildVisible(SceneObject& parent, int count) { ShowFirstChildren(parent, count); }

    /// Has the players made; the screen closes once they have all loaded.
    void EnterGame();
    void LoginSuccess(const TapUser& user);

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;

    /// Starts the fly-through.
    void ExistUI() override;
    void OnClick(SceneObject& item) override;
    void OnToggleValueChanged(bool isOn, SceneObject& item) override;
    void OnUpdate(float /*deltaTime*/) override { WaitForPlayers(); }

private:
    void WireChoices();
    void OnMainUIOpened(FirstBaseUI& hud, const UIArgs& args);
    void WaitForPlayers();
    void OnLoginStatusChecked(const std::optional<TapUser>& user);
    void OnTapTapLoginFinished(const std::optional<TapUser>& user);

    Ref<Button> _singleBtn;
    Ref<Button> _multiBtn;
    Ref<Slider> _playerSlider;
    Ref<SceneObject> _playerCount;
    Ref<Slider> _npcSlider;
    Ref<SceneObject> _npcCount;
    Ref<Toggle> _buyThenBuild;
    Ref<Label> _gameDesc;
    Ref<SceneObject> _healthTips;
    Ref<Button> _healthBackBtn;
    int _playerNum = 1;
    int _npcNum = 2;
    Ref<Button> _btnLogin;
    bool _isClosing = false;
};

} // namespace landlux
