/*
 * Puts two kinds of notice on one screen: a line that rises and vanishes, and a text that stays
 * until it is confirmed. A confirm text waits in _dueConstTips until an opening completes,
 * whichever kind of notice asked for it. Callbacks gather in _callbacks and run together in
 * ExistUI.
 */
#include "ui/notices/TipsUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace landlux
{

namespace
{

constexpr Vec3 RISE{0, 150, 0};

/// A float tip is as wide as its text, which wraps beyond this.
constexpr float WIDEST_FLOAT_TEXT = 1000;

} // namespace

void TipsUI::ShowFloatTips(const std::string& content, const TipsCallback& callback, TextAlignment alignment,
                           float autoCloseTime)
{
    // A dropped tip's callback does not run either.
    if (content.empty() || _floatIsShowing || UIManager::Instance->IsLoading(UINameEnum::TipsUI))
        return;
    const auto opened = [notice = Notice{content, callback}, alignment, autoCloseTime](FirstBaseUI&, const UIArgs&) {
        OnFloatTipsOpened(notice, alignment, autoCloseTime);
    };
    UIManager::Instance->OpenUI(UINameEnum::TipsUI, Unowned(opened));
}

void TipsUI::ShowConstTips(const std::string& content, const TipsCallback& callback)
{
    if (content.empty())
        return;
    // There is one slot, so a second text that arrives before the screen opens replaces the first,
    // callback included.
    _dueConstTips = Notice{content, callback};
    UIManager::Instance->OpenUI(UINameEnum::TipsUI, Unowned([](FirstBaseUI&, const UIArgs&) { OnConstTipsOpened(); }));
}

void TipsUI::OnFloatTipsOpened(const Notice& notice, TextAlignment alignment, float autoCloseTime)
{
    Instance->SetUIAsFirstOrLast(UILayerEnum::Last);
    Instance->SetContent(notice.content, false, alignment, autoCloseTime);
    Instance->_callbacks.push_back(notice.callback);
    // Picks up a confirm text that was requested while the screen was opening for this tip.
    OnConstTipsOpened();
}

void TipsUI::OnConstTipsOpened()
{
    // Empties the slot as it reads it, so that a later opening does not show the same text twice.
    const std::optional<Notice> notice = std::exchange(_dueConstTips, std::nullopt);
    if (!notice)
        return;
    Instance->SetUIAsFirstOrLast(UILayerEnum::Last);
    Instance->SetContent(notice->content, true, TextAlignment::Left, FLOAT_SECONDS);
    Instance->_callbacks.push_back(notice->callback);
}

void TipsUI::SetContent(const std::string& content, bool isConstTips, TextAlignment alignment, float autoCloseTime)
{
    // Ends a float tip that is still rising, also when a confirm text takes over.
    EndRise();
    if (isConstTips)
    {
        _content->SetText(content);
        _constTips->SetActive(true);
    }
    else
    {
        StartRise(content, alignment, autoCloseTime);
    }
}

void TipsUI::StartRise(const std::string& content, TextAlignment alignment, float seconds)
{
    _floatIsShowing = true;
    _floatTips->SetActive(true);
    _floatContent->SetText(content);
    _floatContent->SetAlignment(alignment);
    // A preferred width of 312.4 becomes 313 + 1 = 314, while 1400 is cut to 1000 and wraps.
    const float width = std::min(std::ceil(_floatContent->PreferredSize().x) + 1, WIDEST_FLOAT_TEXT);
    _floatContent->Object().Require<RectTransform>().SetSize({width, 0});

    // The last rise left the tip at its upper end.
    _floatTips->SetLocalPosition(Vec3(0));
    _rise = Tweens::Get().LocalMove(*_floatTips, RISE, seconds).OnComplete(Bind(this, &TipsUI::OnFloatTipsRisen));
}

void TipsUI::EndRise()
{
    // A rise that went on would reach OnFloatTipsRisen later and could close the screen under a
    // newer notice.
    _rise.Kill();
    _floatTips->SetActive(false);
    _floatIsShowing = false;
}

void TipsUI::OnFloatTipsRisen()
{
    EndRise();
    // A confirm text that is still waiting keeps the screen open.
    if (!_constTips->IsActive())
        OnCloseUINoDelay(false);
}

void TipsUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    Instance = this;
    _constTips = GetChild("ConstTips");
    _confirmBtn = GetChild<Button>("ConstTips/ConfirmBtn", true);
    _content = GetChild<Label>("ConstTips/Content");
    _floatTips = GetChild("FloatTips");
    _floatContent = GetChild<Label>("FloatTips/Content");
    IsInit = true;
}

void TipsUI::ExistUI()
{
    EndRise();
    _constTips->SetActive(false);
    // The list is swapped out first, so a callback that adds a new notice does not alter the list
    // being walked.
    for (const TipsCallback& callback : std::exchange(_callbacks, {}))
        callback({});
}

void TipsUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_confirmBtn->Object())
        OnCloseUIHandler(false);
}

void TipsUI::OnScreenDestroy()
{
    FirstBaseUI::OnScreenDestroy();
    // The flag is static and outlives the screen; left set, it would block all later float tips.
    _floatIsShowing = false;
}

} // namespace landlux
