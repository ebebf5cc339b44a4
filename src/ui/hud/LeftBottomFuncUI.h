#pragma once

#include "ui/SubscribeBaseUI.h"

namespace landlux
{

class GameUnit;
class Image;
class Label;
class SpriteContainer;
struct TimerInventorySlot;
class UISequAnim;

/// The function bar: the dice button, the menu, the day period, and the bars of the fate gate and the lottery.
class LeftBottomFuncUI : public SubscribeBaseUI
{
public:
    explicit LeftBottomFuncUI(SceneObject& root);

    Ref<Button> ThrowDiceBtn;

    /// Does nothing unless the current player is in its throw state.
    void OnThrowDiceBtnClick();

    /// Refreshes the dice and auto buttons for the current player, the same for either flag.
    void DisableThrowDiceBtn(bool disable);

    /// The dice and auto buttons show the current player, and act for no other.
    void ShowSeat();
    void PlayDiceAnimator(bool stop);
    void SetDiceBtnNumber(int diceNumber);

    /// Shows or hides the bank button.
    void ShowCloseAuctionAreaUI(bool show);

    /// The bank's counter serves the throw state that opened it, and shuts at every end of it: the button goes, an
    /// opening of the bank's list still on its way never shows, and a list that shows fines and closes. The hand-over
    /// shuts it too, in the very frame.
    void ShutBankCounter();
    void ChangeGateSlider();
    void LotterySliderUpdate();

    /// Shows the day period, and logs it when it has changed.
    void SetTimer();

    /// Every frame: the dice button glows while it waits for a person's press, and an open gate says so.
    void RefreshMarks();

    void OnClick(SceneObject& item) override;

private:
    void ToggleAuto();
    void VisitBank();
    void ShowAutoState(bool isAuto);
    void LogPeriod() const;

    Ref<UISequAnim> _diceSeqAim;
    Ref<SceneObject> _diceGlow;
    Ref<Button> _areaBtn;
    Ref<Button> _bagBtn;
    Ref<Button> _settingBtn;
    Ref<Button> _autoBtn;
    Ref<const GameUnit> _seatShown;
    Ref<SpriteContainer> _spriteContainer;
    Ref<Label> _timer;
    Ref<Button> _timerHelpBtn;
    const TimerInventorySlot* _timerSlot = nullptr;
    Ref<Image> _gateSlider;
    Ref<SceneObject> _gateOpenMark;
    Ref<Button> _auctionBtn;
    Ref<Image> _lotterySlider;
};

} // namespace landlux
