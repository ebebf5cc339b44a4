#pragma once

#include "ui/FirstBaseUI.h"

namespace landlux
{

class Label;
class PreSetNumber;
class Toggle;

/// Called after a bid or a mortgage, with the plot and the list row from which the dialog was opened.
using AuctionCallback = Callback<SceneInventorySlot&, SceneObject&>;

/// Opened with a plot and `true`, it takes the current player's bid on it, in the turn that asked for the dialog and in
/// no later one; with `false`, its mortgage.
class AuctionUI : public FirstBaseUI
{
public:
    void SetAuctionCallback(const AuctionCallback& callback, SceneObject& row);

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override {}
    void OnClick(SceneObject& item) override;

private:
    void ShowPlot();

    void ShowAuction();
    void SetAddPriceRate(int rate);
    void ConfirmBid();

    void ListenToOptions(SceneObject& group, bool isMoney);
    void OnToggleChange(bool isOn, bool isMoney, Toggle& toggle);
    void ShowMortgage();
    void OfferMortgage();
    void ShowRunningMortgage();
    void SetHoldInfo();
    void ShowTerms(float rate, int instalment, int laps, int total);
    void ConfirmMortgage();

    const PreSetNumber& ChosenLoan() const;
    const PreSetNumber& ChosenLaps() const;
    float ChosenRate() const;
    void ReportChange();

    Ref<Button> _closeBtn;
    Ref<Label> _addPriceRate;
    Ref<Button> _upBtn;
    Ref<Button> _downBtn;
    Ref<Button> _confirmBtn;
    Ref<Label> _holdRate;
    Ref<Label> _totalBackMoney;
    Ref<Button> _holdBtn;

    /// The bid, in steps.
    int _currAddPriceRate = 1;
    SceneInventorySlot* slot = nullptr;
    AuctionCallback _callback;
    Ref<SceneObject> _callbackTran;
    bool _isAuction = true;

    Ref<SceneObject> _moneyGroup;
    Ref<SceneObject> _loopGroup;

    /// Null unless a mortgage is on offer.
    Ref<Toggle> _moneySelect;
    Ref<Toggle> _loopSelect;
};

} // namespace landlux
