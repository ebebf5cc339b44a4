#include "ui/UITypes.h"

#include "engine/assets/TypeRegistry.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"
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

    types.Add<LoadingUI>(UINameEnum::LoadingUI);
    types.Add<GameInitSettingUI>(UINameEnum::GameInitSettingUI);
    types.Add<MainUI>(UINameEnum::MainUI);
    types.Add<TipsUI>(UINameEnum::TipsUI);
    types.Add<StageUI>(UINameEnum::StageUI);
    types.Add<WaittingUI>(UINameEnum::WaittingUI);
    types.Add<ThanksUI>(UINameEnum::ThanksUI);
}

} // namespace landlux
