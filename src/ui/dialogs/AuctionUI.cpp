/*
 * Serves two tasks in one dialog: bidding on a plot at auction in a number of steps, and
 * mortgaging a plot of the current player for a chosen loan and number of laps. ShowUIContent
 * resets the state of the last opening, picks the task from its arguments and fills that half.
 * Presses reach OnClick, and the two confirming ones test the plot's state again, change it,
 * report it to the list row that was set with the callback, and close. Toggles report to
 * OnToggleChange instead, which works out the terms afresh while a mortgage is on offer.
 */
#include "ui/dialogs/AuctionUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/ButtonExtra.h"
#include "presentation/PreSetNumber.h"
#include "rules/GameUnitManager.h"
#include "rules/board/Mortgage.h"
#include "rules/board/SceneManager.h"
#include "ui/Lists.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"
#include "ui/dialogs/CurrentPlayer.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace landlux
{

namespace
{

constexpr int MOST_BID_STEPS = 10;

/// Brings a group to rest on `chosen`, or on no option.
void SetOptions(const SceneObject& group, const Toggle* chosen, bool live)
{
    for (SceneObject* option : group.Children())
    {
        auto& toggle = option->Require<Toggle>();
        toggle.SetEnabled(live);
        toggle.SetOn(&toggle == chosen);
        // Read after SetOn, so in a group that is not live only the chosen option keeps its full
        // strength and the others fade.
        option->Require<Label>("Label").SetAlpha(live || toggle.IsOn() ? 1 : FADED_ALPHA);
    }
}

/// Labels each option with what it comes to, and returns the one that then reads `sought`.
template <typename Figure>
Toggle* LabelOptions(const SceneObject& group, Figure figureOf, std::optional<int> sought = std::nullopt)
{
    Toggle* match = nullptr;
    for (SceneObject* option : group.Children())
    {
        const int shown = figureOf(option->Require<PreSetNumber>().Value);
        SetText(*option, "Label", std::to_string(shown));
        // An absent `sought` equals no figure, so the result is then null. Where two options read
        // the same, the later one is returned.
        if (shown == sought)
            match = option->Get<Toggle>();
    }
    return match;
}

} // namespace

void AuctionUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    // The lookups and listeners are needed once only, while ShowUIContent relies on these fields
    // at every opening.
    if (IsInit)
        return;
    _closeBtn = GetChild<Button>("CloseBtn", true);
    _addPriceRate = GetChild<Label>("Content/Offer/Rate");
    _upBtn = GetChild<Button>("Content/Offer/UpBtn", true);
    _downBtn = GetChild<Button>("Content/Offer/DownBtn", true);
    _confirmBtn = GetChild<Button>("Content/Offer/ConfirmBtn", true);
    _holdRate = GetChild<Label>("Content/Hold/RatePersent");
    _totalBackMoney = GetChild<Label>("Content/Hold/ShouldBackMoney");
    _holdBtn = GetChild<Button>("Content/Hold/ConfirmBtn", true);
    _moneyGroup = GetChild("Content/Hold/MoneyToggles");
    _loopGroup = GetChild("Content/Hold/LoopToggles");
    ListenToOptions(*_moneyGroup, true);
    ListenToOptions(*_loopGroup, false);
    IsInit = true;
}

void AuctionUI::ShowUIContent(const UIArgs& args)
{
    // The layout is chosen at every opening: another row's button may be pressed while the dialog is growing in.
    const auto* plot = ArgAt<SceneInventorySlot*>(args, 0);
    const bool* isBid = ArgAt<bool>(args, 1);
    slot = plot ? *plot : nullptr;
    _isAuction = isBid && *isBid;
    // While these are null, OnToggleChange ignores the toggles and ConfirmMortgage leaves the plot
    // alone. Only OfferMortgage sets them, so a choice from an earlier opening cannot carry over.
    _moneySelect = _loopSelect = nullptr;
    GetChild("Content/Offer").SetActive(_isAuction);
    GetChild("Content/Hold").SetActive(!_isAuction);
    SetAddPriceRate(1);
    if (!slot)
        return;

    // A bid is open to a player who does not own the plot, but a mortgage is not: if the current
    // player is not the owner, the dialog closes again at once.
    if (_isAuction)
        ShowAuction();
    else if (slot->IsOwnedBy(CurrentPlayer()))
        ShowMortgage();
    else
        OnCloseUIHandler(true);
}

void AuctionUI::SetAuctionCallback(const AuctionCallback& callback, SceneObject& row)
{
    _callback = callback;
    _callbackTran = row;
}

void AuctionUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_closeBtn->Object())
        OnCloseUIHandler(true);
    else if (&item == &_upBtn->Object())
        SetAddPriceRate(_currAddPriceRate + 1);
    else if (&item == &_downBtn->Object())
        SetAddPriceRate(_currAddPriceRate - 1);
    else if (&item == &_confirmBtn->Object())
        ConfirmBid();
    else if (&item == &_holdBtn->Object())
        ConfirmMortgage();
}

void AuctionUI::ShowPlot()
{
    LoadCityPicture(GetChild<Image>("Content/City/CityImage"), slot->ID);
    SetText(*Root, "Content/City/CityName", slot->Name);
    SetText(*Root, "Content/City/AreaMoneys", std::to_string(slot->BuyAreaMoney));

    const BuildingInventory& buildings = *SceneManager::Instance->MBuildingInventory;
    // Bare land and a building type without an entry both end at EmptySlot, so picture and name
    // are replaced even when the last plot shown had a building.
    const BuildingInventorySlot* built =
        slot->IsBuilt() ? buildings.GetBuildingInventorySlot(slot->MBuildingSlot.MBuildingType) : nullptr;
    const BuildingInventorySlot& building = built ? *built : buildings.EmptySlot;
    LoadBuildingPicture(GetChild<Image>("Content/Building/BuildingImage"), building.BuildingImgName);
    SetText(*Root, "Content/Building/BuildingName", building.BuildingName);
    SceneObject& stars = GetChild("Content/Building/Star");
    LightPips(stars, slot->GetBuildingLevel(), stars.ChildCount());
}

void AuctionUI::ShowAuction()
{
    // The template tells of an auction that is over.
    if (slot->MAreaStatus != AreaStatus::Auction)
        return;

    ShowPlot();
    const BuildingAuctionSlot& auction = slot->MBuildingAuctionSlot;
    // With 4 players and a loopTime of 1, 3 are left. The floor keeps the text from showing a
    // negative number once loopTime exceeds the number of players.
    const int rollsLeft = std::max(0, GameUnitManager::Instance->PlayerCount() - auction.loopTime);
    SceneObject& offer = GetChild("Content/Offer");
    SetText(offer, "CurrMoney", MoneyText(auction.GetCurrAuctionMoney()));
    SetText(offer, "PlayerName", auction.OfferPlayer ? auction.OfferPlayer->PlayerName : Text("No_Offer"));
    SetText(offer, "DealTips", Text("Deal_Times_Tips", {rollsLeft}));
    SetText(offer, "AddPrice", MoneyText(auction.CurrOffer));
    SetText(offer, "Price", MoneyText(auction.AddMoneyPerTime));
    SetText(offer, "ConfirmBtn/Text", Text("Bid_Btn_Label"));
}

void AuctionUI::SetAddPriceRate(int rate)
{
    // Clamping here lets the buttons ask for one step too many: up at 10 asks for 11 and stays at
    // 10, down at 1 asks for 0 and stays at 1.
    _currAddPriceRate = std::clamp(rate, 1, MOST_BID_STEPS);
    _addPriceRate->SetText(std::to_string(_currAddPriceRate));
}

void AuctionUI::ConfirmBid()
{
    // The turn is tested first, and StillServes shows its tip if that is over. A missing plot, or
    // one no longer at auction, is passed over without a tip. The dialog closes in each case.
    if (StillServes(AskedIn) && slot && slot->MAreaStatus == AreaStatus::Auction)
    {
        // Hands over the steps and puts the field back to 1 in one go: after 4 steps, SetAuction
        // receives 4 and the field holds 1.
        slot->MBuildingAuctionSlot.SetAuction(CurrentPlayer(), std::exchange(_currAddPriceRate, 1));
        ReportChange();
    }
    OnCloseUINoDelay(true);
}

void AuctionUI::ListenToOptions(SceneObject& group, bool isMoney)
{
    for (SceneObject* option : group.Children())
    {
        auto& toggle = option->Require<Toggle>();
        // Each listener carries its group's `isMoney` and its own toggle, so one handler can serve
        // both groups.
        ButtonExtra::AddListenerOnlyOne(toggle.onValueChanged, Bind(this, [this, isMoney, &toggle](bool isOn) {
                                            OnToggleChange(isOn, isMoney, toggle);
                                        }));
    }
}

void AuctionUI::OnToggleChange(bool isOn, bool isMoney, Toggle& toggle)
{
    Ref<Toggle>& chosen = isMoney ? _moneySelect : _loopSelect;
    // Changing the choice turns one option off and another on, and only the one turned on counts.
    // A null selection means that no mortgage is on offer, so there are no terms to work out.
    if (!isOn || !chosen)
        return;
    chosen = toggle;
    SetHoldInfo();
}

void AuctionUI::ShowMortgage()
{
    ShowPlot();
    if (slot->IsMortgaged())
        ShowRunningMortgage();
    else
        OfferMortgage();
}

void AuctionUI::OfferMortgage()
{
    SetText(_holdBtn->Object(), "Text", Text("Hold_Btn_Label"));
    LabelOptions(*_moneyGroup, [this](int value) { return LoanFor(*slot, value); });
    LabelOptions(*_loopGroup, std::identity{});

    // Both selections must stand before either group is set: a listener called by SetOn goes on to
    // SetHoldInfo, which reads the loan and the laps together.
    _moneySelect = _moneyGroup->Child(0).Require<Toggle>();
    _loopSelect = _loopGroup->Child(0).Require<Toggle>();
    SetOptions(*_moneyGroup, _moneySelect, true);
    SetOptions(*_loopGroup, _loopSelect, true);
    SetHoldInfo();
}

void AuctionUI::ShowRunningMortgage()
{
    // All of it comes from the record: the plot may have been built on since, or mortgaged on other terms.
    const BuildingHoldInBankSlot& mortgage = slot->MHoldInBankSlot;
    // Options count at half their value when the record has IsEmpty set, rounded down: 2000 reads
    // 1000, and 1001 reads 500. The match with HoldMoney is made on that halved figure.
    const auto loanThen = [&mortgage](int value) { return mortgage.IsEmpty ? value / 2 : value; };
    const Toggle* loan = LabelOptions(*_moneyGroup, loanThen, mortgage.HoldMoney);
    const Toggle* laps = LabelOptions(*_loopGroup, std::identity{}, mortgage.BackLoop);
    // The loan and the laps are marked only as a pair. If the record's laps match an option but
    // its loan does not, neither group shows a choice, and the terms below still give the recorded
    // figures.
    SetOptions(*_moneyGroup, laps ? loan : nullptr, false);
    SetOptions(*_loopGroup, loan ? laps : nullptr, false);
    SetText(_holdBtn->Object(), "Text", Text("Confirm_Btn_Label"));
    ShowTerms(mortgage.Rate, mortgage.MoneyPerLoop, mortgage.BackLoop, mortgage.ShouldBackMoney);
}

void AuctionUI::SetHoldInfo()
{
    const int laps = ChosenLaps().Value;
    // Both selections must be set. The loan option's own Value goes in, not the LoanFor figure on
    // its label, as CalMortgage receives the plot as well.
    const MortgageFigures figures = CalMortgage(*slot, ChosenLoan().Value, laps, ChosenRate());
    ShowTerms(ChosenRate(), figures.instalment, laps, figures.total);
}

void AuctionUI::ShowTerms(float rate, int instalment, int laps, int total)
{
    // Rates are held as fractions, so 0.25 is passed to the text as 25.
    _holdRate->SetText(Text("Rate_Percent", {rate * 100}));
    _totalBackMoney->SetText(Text("Total_Back_Money", {instalment, laps, total}));
}

void AuctionUI::ConfirmMortgage()
{
    GameUnit& player = CurrentPlayer();
    // For a running mortgage or a missing plot `_moneySelect` is null, so the button merely closes
    // the dialog; testing it first also keeps a null `slot` from being read. The owner is compared
    // with the player who is current at the press, who may not be the one at the opening.
    if (_moneySelect && !slot->IsMortgaged() && slot->IsOwnedBy(player))
    {
        player.HoldArea(slot, ChosenLoan().Value, ChosenLaps().Value, ChosenRate());
        ReportChange();
    }
    OnCloseUINoDelay(true);
}

const PreSetNumber& AuctionUI::ChosenLoan() const
{
    // Callers must know that a mortgage is on offer, since the selection is read without a test;
    // the same holds for ChosenLaps and ChosenRate.
    return _moneySelect->Object().Require<PreSetNumber>();
}

const PreSetNumber& AuctionUI::ChosenLaps() const
{
    return _loopSelect->Object().Require<PreSetNumber>();
}

float AuctionUI::ChosenRate() const
{
    // Each option adds its share: a loan at 0.1 over laps at 0.05 makes a rate of 0.15.
    return ChosenLoan().Rate + ChosenLaps().Rate;
}

void AuctionUI::ReportChange()
{
    // Without a row nobody is told, though the bid or mortgage has been made all the same.
    if (_callbackTran)
        _callback(*slot, *_callbackTran);
}

} // namespace landlux
