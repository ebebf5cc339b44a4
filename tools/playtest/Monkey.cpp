/*
 * Feeds a game random taps and drags drawn from one seeded generator. Each round waits some
 * frames, picks a pixel, usually the centre of a live control that the pointer can reach, and
 * makes a gesture there. The same generator also sets how long loads take, so the order of calls
 * to it is part of what a seed means.
 */
#include "playtest/Monkey.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "playtest/GameDriver.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr std::array CLOSING_BUTTONS{
    "TipsUI/ConstTips/ConfirmBtn", "AreaUI/CloseBtn",           "AuctionUI/CloseBtn",   "BagUI/CloseBtn",
    "ItemAdsUI/BackBtn",           "SelectPlayerUI/ConfirmBtn", "ShopUI/CloseBtn",      "FateAndChanceUI/CloseBtn",
    "LotteryUI/CloseBtn",          "PlayerInfoUI/CloseBtn",     "SettingUI/ConfirmBtn", "TimerDescribeUI/ConfirmBtn"};

template <typename Kind>
void CollectLive(std::vector<SceneObject*>& widgets)
{
    for (const Kind& control : Scene::Get().All<Kind>())
    {
        if (control.IsLive())
            widgets.push_back(&control.Object());
    }
}

} // namespace

Monkey::Monkey(GameDriver& game, std::uint32_t seed) : _game(game), _random(seed)
{
    // A tenth of the loads draw from 0 to 59, the others from 0 to 4. The callback holds `this`,
    // so the destructor has to take it back.
    AssetLoader::Get().SetLatency([this] { return Below(Below(10) == 0 ? 60 : 5); });
}

Monkey::~Monkey()
{
    AssetLoader::Get().SetLatency(nullptr);
}

void Monkey::Act()
{
    _game.RunFrames(Below(Below(10) == 0 ? 150 : 15));

    const Vec2 pixel = (Below(10) == 0 ? std::nullopt : PixelOnALiveWidget()).value_or(AnyPixel());
    const int gesture = Below(10);
    if (gesture == 0)
    {
        _game.Drag(pixel, AnyPixel());
        return;
    }
    _game.Tap(pixel);
    // Gestures 1 and 2 tap again 0 to 7 frames later at the same pixel, even if the first tap has
    // put something else there.
    if (gesture <= 2)
    {
        _game.RunFrames(Below(8));
        _game.Tap(pixel);
    }
}

void Monkey::CloseADialog()
{
    const auto* const button = std::ranges::find_if(CLOSING_BUTTONS, std::bind_front(&GameDriver::CanPress, &_game));
    if (button != CLOSING_BUTTONS.end())
        _game.Press(*button);
}

Vec2 Monkey::AnyPixel()
{
    return Vec2{Below(Display::Get().width), Below(Display::Get().height)};
}

std::optional<Vec2> Monkey::PixelOnALiveWidget()
{
    std::vector<SceneObject*> widgets;
    CollectLive<Button>(widgets);
    CollectLive<Toggle>(widgets);
    CollectLive<Slider>(widgets);
    std::ranges::shuffle(widgets, _random);
    for (const SceneObject* widget : widgets)
    {
        const Vec2 pixel = GameDriver::CentreOf(*widget);
        // A widget under another one fails the hit test, so the next in the shuffled order is
        // tried.
        if (PointerInput::Get().HitTest(pixel) == widget)
            return pixel;
    }
    return std::nullopt;
}

} // namespace landlux
