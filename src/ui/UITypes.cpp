/*
 * Makes the screen manager, its registry and the screens known to the `TypeRegistry` by name. When
 * a template arrives, `UIInventory` adds the behaviour to the new instance by such a name, so
 * registration has to come before the first screen is built.
 */
#include "ui/UITypes.h"

#include "engine/assets/TypeRegistry.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"
#include "ui/dialogs/AreaUI.h"
#include "ui/dialogs/AuctionUI.h"
#include "ui/dialogs/BagUI.h"
#include "ui/dialogs/FateAndChanceUI.h"
#include "ui/dialogs/ItemAdsUI.h"
#include "ui/dialogs/LotteryUI.h"
#include "ui/dialogs/PlayerInfoUI.h"
#include "ui/dialogs/SelectPlayerUI.h"
#include "ui/dialogs/SettingUI.h"
#include "ui/dialogs/ShopUI.h"
#include "ui/dialogs/TimerDescribeUI.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/StageUI.h"
#include "ui/notices/ThanksUI.h"
#include "ui/notices/TipsUI.h"
#include "ui/notices/WaittingUI.h"
#include "ui/start/GameInitSettingUI.h"
#include "ui/start/LoadingUI.h"

namespace landlux
{

void RegisterUITypes(TypeRegistry& types)
{
    types.Add<UIManager>("UIManager");
    types.Add<UIInventory>("UIInventory");

    // The name must be the screen's own key, for it is looked up with the string that the screen
    // was opened by. A new screen needs a constant, a line here, a registry entry and a template;
    // a class that does not derive from `FirstBaseUI` is refused with a `FatalError` when built.
    types.Add<LoadingUI>(UINameEnum::LoadingUI);
    types.Add<GameInitSettingUI>(UINameEnum::GameInitSettingUI);
    types.Add<MainUI>(UINameEnum::MainUI);
    types.Add<TipsUI>(UINameEnum::TipsUI);
    types.Add<StageUI>(UINameEnum::StageUI);
    types.Add<WaittingUI>(UINameEnum::WaittingUI);
    types.Add<ThanksUI>(UINameEnum::ThanksUI);

    types.Add<AreaUI>(UINameEnum::AreaUI);
    types.Add<AuctionUI>(UINameEnum::AuctionUI);
    types.Add<BagUI>(UINameEnum::BagUI);
    types.Add<FateAndChanceUI>(UINameEnum::FateAndChanceUI);
    types.Add<ItemAdsUI>(UINameEnum::ItemAdsUI);
    types.Add<LotteryUI>(UINameEnum::LotteryUI);
    types.Add<PlayerInfoUI>(UINameEnum::PlayerInfoUI);
    types.Add<SelectPlayerUI>(UINameEnum::SelectPlayerUI);
    types.Add<SettingUI>(UINameEnum::SettingUI);
    types.Add<ShopUI>(UINameEnum::ShopUI);
    types.Add<TimerDescribeUI>(UINameEnum::TimerDescribeUI);
}

} // namespace landlux
