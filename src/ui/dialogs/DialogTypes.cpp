/*
 * Pairs the dialog classes with the UINameEnum constants under which the registry knows them.
 * ItemListUI has no entry, because its FillRow is pure virtual and it serves just as the base of
 * other dialogs. Nothing here checks that a class and its constant belong together, so a swapped
 * pair would still build.
 */
#include "ui/dialogs/DialogTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "ui/UINameEnum.h"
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

namespace landlux
{

void RegisterDialogTypes(TypeRegistry& types)
{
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
