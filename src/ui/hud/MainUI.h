#pragma once

#include "ui/FirstBaseUI.h"
#include "ui/hud/BuildingUI.h"
#include "ui/hud/BuyAreaUI.h"
#include "ui/hud/LeftBottomFuncUI.h"
#include "ui/hud/LeftTopFuncUI.h"
#include "ui/hud/MainTipsUI.h"
#include "ui/hud/PlayerInfo.h"
#include "ui/hud/UpgradeBuildingUI.h"

#include <map>
#include <memory>

namespace landlux
{

/// The HUD. It is opened once and never closed.
class MainUI : public FirstBaseUI
{
public:
    static inline Ref<MainUI> Instance;

    Ref<SceneObject> BuyAreaPanel;
    std::unique_ptr<BuyAreaUI> MBuyAreaUI;
    Ref<SceneObject> PlayInfoPanel;

    /// The hidden template of a seat's card.
    Ref<SceneObject> PlayerInfo;

    /// By `GameUnit::ActionIndex`.
    std::map<int, landlux::PlayerInfo> PlayerMoneys;
    Ref<SceneObject> BuildingPanel;
    std::unique_ptr<BuildingUI> MBuildingUi;
    Ref<SceneObject> UpgradeBuildingPanel;
    std::unique_ptr<UpgradeBuildingUI> MUpgradeBuildingUi;

    /// "#RRGGBBAA", for rich text.
    std::string MoneyColor;
    std::string UICityNameColor;
    std::unique_ptr<MainTipsUI> MMainTipsUI;
    std::unique_ptr<LeftBottomFuncUI> MLeftBottomFuncUI;
    std::unique_ptr<LeftTopFuncUI> MLeftTopFuncUI;

    /// Adds the seat's card to the strip and returns it.
    SceneObject& InitPlayInfo(GameUnit& unit);

    /// A `changeMoney` other than 0 floats up from the card.
    void UpdatePlayerMoney(const GameUnit& unit, int changeMoney);
    void UpdatePlayerBuff(const GameUnit& unit);
    void OnPlayerInfoClick(GameUnit& unit);

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override { InitComponents(UIName, args); }
    void ExistUI() override {}
    void OnClick(SceneObject& item) override;
    void OnCreate() override { Instance = this; }
    void OnUpdate(float deltaTime) override;

private:
    void SpaceStrip();

    Ref<SceneObject> _goMainTips;
    Ref<SceneObject> _goLeftFunc;
    Ref<Button> _globalVcam;

    /// The seat whose card is marked.
    int _markedSeat = 0;
};

/// The player's name in the player's colour, as rich text.
std::string PlayerNameText(const GameUnit& unit);

} // namespace landlux
