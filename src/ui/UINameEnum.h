/*
 * Gives the UI code one constant per screen name, so that the places that use it cannot drift
 * apart. The registry looks up its slot by the string, `RegisterUITypes` registers the class under
 * it, and the template path is built from it: "AreaUI" leads to
 * "Assets/Res/UI/Prefabs/AreaUI.prefab". Renaming one therefore means changing the registry's data
 * and the prefab's file name too.
 */
#pragma once

namespace landlux
{

/// Each is at once the name of a screen, of its class and of its template.
struct UINameEnum
{
    static constexpr const char* LoadingUI = "LoadingUI";
    static constexpr const char* GameInitSettingUI = "GameInitSettingUI";
    static constexpr const char* MainUI = "MainUI";
    static constexpr const char* AreaUI = "AreaUI";
    static constexpr const char* AuctionUI = "AuctionUI";
    static constexpr const char* BagUI = "BagUI";
    static constexpr const char* ItemAdsUI = "ItemAdsUI";
    static constexpr const char* SelectPlayerUI = "SelectPlayerUI";
    static constexpr const char* ShopUI = "ShopUI";
    static constexpr const char* FateAndChanceUI = "FateAndChanceUI";
    static constexpr const char* LotteryUI = "LotteryUI";
    static constexpr const char* PlayerInfoUI = "PlayerInfoUI";
    static constexpr const char* SettingUI = "SettingUI";
    static constexpr const char* TimerDescribeUI = "TimerDescribeUI";
    static constexpr const char* TipsUI = "TipsUI";
    static constexpr const char* StageUI = "StageUI";
    static constexpr const char* WaittingUI = "WaittingUI";
    static constexpr const char* ThanksUI = "ThanksUI";
};

} // namespace landlux
