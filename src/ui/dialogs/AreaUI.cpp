/*
 * Lists the board's plots, either for browsing, with filters by owner and auction, or at the bank,
 * where the current player gives up mortgaged plots. An opening sets the mode and clears the
 * filter; `Refill` then chooses `_slots`, and `InitAreaGrid` lays out one row for each, named by
 * its index. `RowOf` relies on those names to find a plot's row again when a picture or an auction
 * result comes in later. `_finesAtClose` is kept apart from the mode: it holds the player whose
 * fine falls due when the bank visit ends.
 */
#include "ui/dialogs/AreaUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PressBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ButtonExtra.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/LoadResByFrame.h"
#include "foundation/ResourcePath.h"
#include "rules/board/Mortgage.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/Lists.h"
#include "ui/Texts.h"
#include "ui/UIManager.h"
#include "ui/dialogs/AuctionUI.h"
#include "ui/dialogs/CurrentPlayer.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr const char* CHOSEN_MARK = "<sprite=\"TMPIcons\" index=3>";
constexpr float PAUSE_AFTER_GIVE_UP_SECONDS = 0.4F;

struct PlotCounts
{
    int unsold = 0;
    int atAuction = 0;

    /// In the order in which the owners' first plots come on the board.
    std::vector<std::pair<GameUnit*, int>> owned;
};

template <typename Predicate>
std::vector<SceneInventorySlot*> PlotsWhere(Predicate isWanted)
{
    std::vector<SceneInventorySlot*> plots;
    for (SceneInventorySlot& area : SceneManager::Instance->Areas())
    {
        if (area.IsPlot() && isWanted(area))
            plots.push_back(&area);
    }
    return plots;
}

std::vector<SceneInventorySlot*> AllPlots()
{
    return PlotsWhere([](const SceneInventorySlot&) { return true; });
}

// Owners are gathered in board order: plots of A, B and A again give A 2 and B 1. A plot that is
// neither unsold nor at auction and has no owner is not counted.
PlotCounts CountPlots()
{
    PlotCounts counts;
    for (const SceneInventorySlot* plot : AllPlots())
    {
        if (plot->MAreaStatus == AreaStatus::Default)
        {
            ++counts.unsold;
        }
        else if (plot->MAreaStatus == AreaStatus::Auction)
        {
            ++counts.atAuction;
        }
        else if (GameUnit* owner = plot->UnderPlayer)
        {
            const auto known = std::ranges::find(counts.owned, owner, &std::pair<GameUnit*, int>::first);
            if (known == counts.owned.end())
                counts.owned.emplace_back(owner, 1);
            else
                ++known->second;
        }
    }
    return counts;
}

bool IsBankMode(const UIArgs& args)
{
    // Empty arguments, or a first one of another kind, mean the browsing mode.
    const AreaType* place = ArgAt<AreaType>(args, 0);
    return place && *place == AreaType::Bank;
}

// Covers the time in which the dialog's template is still being fetched, when the instance cannot
// tell yet.
bool IsBankOpeningOnItsWay()
{
    const UIArgs* onItsWay = UIManager::Instance->OpeningOnItsWay(UINameEnum::AreaUI);
    return onItsWay && IsBankMode(*onItsWay);
}

bool CanBeGivenUp(const SceneInventorySlot& area)
{
    return area.IsOwnedBy(CurrentPlayer()) && area.IsMortgaged();
}

} // namespace

void AreaUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    // The lookups are needed once per instance; later openings go straight to `ShowUIContent`.
    if (IsInit)
        return;
    Instance = this;
    _cancelBtn = GetChild<Button>("CloseBtn", true);
    _scrollRect = GetChild<ScrollView>("ScrollView");
    _cityItemParent = GetChild("ScrollView/Viewport/Content");
    _cityItemPrefab = GetChild("AreaInfo");
    _areaCountGrid = GetChild<GridLayout>("AreaCount");
    _areaCountTxt = GetChild<Label>("UnSold");
    _title = GetChild<Label>("TitleBg/Title");
    SetText(*Root, "BankHint", Text("Area_Hold_Hint", {GlobalEventManager::Instance->HOLD_TO_AUCTION_MAX_FLAG}));
    IsInit = true;
}

void AreaUI::ShowUIContent(const UIArgs& args)
{
    _isCloseAuction = IsBankMode(args);
    // Remembered separately, since a later opening for browsing resets the mode but must leave the
    // fine due. A second bank opening before the fine is charged keeps the first player.
    if (_isCloseAuction && !_finesAtClose)
        _finesAtClose = CurrentPlayer();
    ClearFilter();
    Refill();
}

void AreaUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_cancelBtn->Object())
        OnCloseUIHandler(false);
}

// Leaves the parked dialog empty and unfiltered for its next opening. The fine is charged before
// the callback runs, so whoever waits for the close finds it settled.
void AreaUI::ExistUI()
{
    HideChildren(*_cityItemParent);
    _slots.clear();
    ClearFilter();
    _isCloseAuction = false;
    FineForTheBank();
    // The callback is taken out before it is called, so it serves one close, and one set during
    // the call is not wiped afterwards.
    std::exchange(_callback, nullptr)({Ref<FirstBaseUI>(this)});
}

void AreaUI::FineForTheBank()
{
    // Cleared before the charge, so that of `ExistUI` and `ShutTheBank` the one that comes second
    // charges nothing.
    if (GameUnit* served = std::exchange(_finesAtClose, nullptr))
        ChargeHoldToAuctionFine(*served);
}

bool AreaUI::IsOutAtTheBank()
{
    return IsBankOpeningOnItsWay() || (Instance && Instance->_finesAtClose);
}

// Ends a bank visit from outside. An opening still being fetched is called off, and a fine that is
// due is charged at once rather than when the dialog has shrunk out.
void AreaUI::ShutTheBank()
{
    if (IsBankOpeningOnItsWay())
        UIManager::Instance->CallOffOpening(UINameEnum::AreaUI);
    if (!Instance || !Instance->_finesAtClose)
        return;
    Instance->FineForTheBank();
    // A shortfall that has filled the list with plots to mortgage since keeps it open.
    if (Instance->_isCloseAuction)
        Instance->OnCloseUINoDelay(false);
}

// A null player stands for the auction entry, which drops the chosen owner and turns the auction
// filter on. Pressing the chosen owner again clears both filters.
void AreaUI::OnShowPlayerAreaClick(Label* /*label*/, GameUnit* player)
{
    PlayClickSound();
    const bool isChosenAgain = player && player->IsSamePlayer(_selectedPlayer);
    _selectedPlayer = isChosenAgain ? nullptr : player;
    _isSelectedAuctionArea = !player;
    Refill();
}

// The bank mode overrides the filters, and a chosen owner comes before the auction filter.
bool AreaUI::PassesFilter(const SceneInventorySlot& area) const
{
    if (_isCloseAuction)
        return CanBeGivenUp(area);
    if (_selectedPlayer)
        return area.IsOwnedBy(*_selectedPlayer);
    return !_isSelectedAuctionArea || area.MAreaStatus == AreaStatus::Auction;
}

void AreaUI::ClearFilter()
{
    _selectedPlayer = nullptr;
    _isSelectedAuctionArea = false;
}

void AreaUI::Refill()
{
    _title->SetText(Text(_isCloseAuction ? "Area_Hold_Title" : "Area_Title"));
    _slots = PlotsWhere([this](const SceneInventorySlot& area) { return PassesFilter(area); });
    // A filter that matches nothing, as when the last auction has ended, falls back to the full
    // list. At the bank an empty list is a proper answer and shows "NoPlots".
    if (_slots.empty() && !_isCloseAuction)
        _slots = AllPlots();
    InitAreaGrid(!_isCloseAuction);
}

void AreaUI::InitAreaGrid(bool showAreaCount)
{
    HideChildren(*_cityItemParent);
    // The row's name is the plot's index in `_slots`; `RowOf` breaks if the two ever differ.
    for (std::size_t i = 0; i < _slots.size(); ++i)
        SetAreaInfo(ShowEntry(*_cityItemPrefab, *_cityItemParent, std::to_string(i)), *_slots[i]);
    ScrollToFirstEntry(*_scrollRect);

    GetChild("NoPlots").SetActive(_slots.empty());
    GetChild("BankHint").SetActive(!showAreaCount);
    _areaCountGrid->Object().SetActive(showAreaCount);
    if (showAreaCount)
        SetPlayerAreaCount();
}

void AreaUI::SetAreaInfo(SceneObject& row, SceneInventorySlot& area)
{
    ShowCityPicture(row, area);
    SetText(row, "CityName", area.Name);
    SetText(row, "BuildingType", area.GetBuildingTypeName());
    SetText(row, "AreaMoneys", MoneyText(area.BuyAreaMoney));

    const GameUnit* owner = area.UnderPlayer;
    auto& ownerName = GetChild<Label>(row, "OwnerName");
    ownerName.SetText(owner ? owner->PlayerName : Text("UI_No_Owner"));
    // The row may still carry a former owner's colour, so an unowned plot takes the prefab's
    // colour back explicitly.
    ownerName.SetColor(owner ? ColorOf(*owner) : GetChild<Label>(*_cityItemPrefab, "OwnerName").GetColor());

    SceneObject& stars = GetChild(row, "BuildingLevels");
    LightPips(stars, area.GetBuildingLevel(), stars.ChildCount());
    SetRowButtons(row, area);
}

void AreaUI::SetRowButtons(SceneObject& row, SceneInventorySlot& area)
{
    auto& bid = GetChild<Button>(row, "AuctionBtn");
    bid.Object().SetActive(area.MAreaStatus == AreaStatus::Auction);
    // Rows are filled again for other plots, so the listener is replaced; a leftover one would act
    // on the plot shown before.
    ButtonExtra::AddListenerOnlyOne(bid.onClick, Bind(this, &AreaUI::OnAuctionClick, &area, Ref(&row)));

    auto& hold = GetChild<Button>(row, "HoldInBankBtn");
    hold.Object().SetActive(area.IsOwnedBy(CurrentPlayer()));
    ButtonExtra::AddListenerOnlyOne(hold.onClick, Bind(this, &AreaUI::OnHoldInBankClick, &area, Ref(&row)));
    const char* mortgageKey = area.IsMortgaged() ? "AreaUI_Hold_Btn_Text_2" : "AreaUI_Hold_Btn_Text_1";
    // At the bank the button gives the plot up, whatever its mortgage key says; while browsing the
    // key follows the mortgage.
    SetText(hold.Object(), "Text", Text(_isCloseAuction ? "GiveUp_Hold" : mortgageKey));
}

void AreaUI::ShowCityPicture(SceneObject& row, const SceneInventorySlot& area)
{
    // The entry is made before the picture is there and marks it as asked for. The first call for
    // a plot starts the load, and later calls use whatever the entry holds without loading again.
    const auto [picture, isNew] = _cityPictures.try_emplace(area.ID);
    GetChild<Image>(row, "CityImage").SetSprite(picture->second);
    if (isNew)
    {
        LoadResByFrame::GetLoadResByFrame(ResourcePath::City_Img_Path.With(area.ID), std::to_string(area.ID),
                                          Bind(this, &AreaUI::OnCityPictureLoaded, &area), LoadResTypeEnum::Sprite);
    }
}

void AreaUI::OnCityPictureLoaded(const SceneInventorySlot* area, const AssetPtr& picture, const std::string& /*name*/)
{
    // Kept even if the plot is no longer listed, for its next showing. The row is looked up afresh
    // because a filter may have moved the plot since the load began.
    _cityPictures[area->ID] = AssetAs<Sprite>(picture);
    if (SceneObject* row = RowOf(*area))
        ShowCityPicture(*row, *area);
}

SceneObject* AreaUI::RowOf(const SceneInventorySlot& area) const
{
    // The third plot of `_slots` is at offset 2 and so has the child "2"; a plot that is not
    // listed gives null.
    const auto listed = std::ranges::find(_slots, &area);
    return listed == _slots.end() ? nullptr : _cityItemParent->Find(std::to_string(listed - _slots.begin()));
}

void AreaUI::SetPlayerAreaCount()
{
    const PlotCounts counts = CountPlots();
    HideChildren(_areaCountGrid->Object());
    // Unsold plots and auctions take one entry each if there are any, and each owner takes one: 5
    // unsold, no auction and two owners make 1 + 0 + 2 = 3.
    SpaceCountEntries((counts.unsold > 0) + (counts.atAuction > 0) + static_cast<int>(counts.owned.size()));

    if (counts.unsold > 0)
    {
        // It filters nothing, so it must not look like the buttons beside it.
        SceneObject& entry = ShowCountEntry("unSold", Text("UnSold_Number", {counts.unsold})).Object();
        entry.Require<Button>().SetEnabled(false);
        entry.Require<Image>().SetEnabled(false);
    }
    if (counts.atAuction > 0)
        ShowFilterEntry("auction", Text("Auction_Number", {counts.atAuction}), nullptr, _isSelectedAuctionArea);
    for (const auto& [owner, count] : counts.owned)
    {
        const std::string text = FormatText("{0}：{1}", {owner->PlayerName, count});
        ShowFilterEntry(std::to_string(owner->ActionIndex), text, owner, owner->IsSamePlayer(_selectedPlayer))
            .SetColor(ColorOf(*owner));
    }
}

Label& AreaUI::ShowCountEntry(const std::string& name, const std::string& text)
{
    SceneObject& entry = ShowEntry(_areaCountTxt->Object(), _areaCountGrid->Object(), name);
    // Entries shown before keep their old place among the siblings, so moving each to the end
    // restores the order of the calls: unsold, auction, owners.
    entry.SetAsLastSibling();
    auto& label = entry.Require<Label>();
    label.SetText(text);
    return label;
}

Label& AreaUI::ShowFilterEntry(const std::string& name, const std::string& text, GameUnit* player, bool isChosen)
{
    Label& label = ShowCountEntry(name, isChosen ? text + CHOSEN_MARK : text);
    ButtonExtra::AddListenerOnlyOne(label.Object().Require<Button>().onClick,
                                    Bind(this, &AreaUI::OnShowPlayerAreaClick, Ref(&label), Ref(player)));
    return label;
}

void AreaUI::SpaceCountEntries(int count)
{
    const float room = _areaCountGrid->Object().Require<RectTransform>().Size().x - 2 * _areaCountGrid->PaddingLeft();
    const auto entries = static_cast<float>(count);
    // Each entry gets an equal share of the row: with room for 1000, cells of 200 and 4 entries,
    // the gap is (1000 - 800) / 4 = 50. With 6 entries it is about -33, and the cells overlap
    // rather than run past the room.
    const float gap = (room - _areaCountGrid->CellSize().x * entries) / entries;
    _areaCountGrid->SetSpacing({gap, _areaCountGrid->Spacing().y});
}

void AreaUI::OnAuctionClick(SceneInventorySlot* area, const Ref<SceneObject>& row)
{
    PlayClickSound();
    OpenAuctionUI(area, row, true);
}

void AreaUI::OnHoldInBankClick(SceneInventorySlot* area, const Ref<SceneObject>& row)
{
    PlayClickSound();
    if (_isCloseAuction)
        GiveUp(*area);
    else
        OpenAuctionUI(area, row, false);
}

void AreaUI::OpenAuctionUI(SceneInventorySlot* area, const Ref<SceneObject>& row, bool isBid)
{
    // Runs once the auction dialog is open, perhaps after a fetch, which is why the row is
    // captured and not looked up then. The cast holds because the name opened is that of the
    // `AuctionUI` class.
    const auto opened = [this, row](FirstBaseUI& screen, const UIArgs&) {
        static_cast<AuctionUI&>(screen).SetAuctionCallback(Bind(this, &AreaUI::RefreshAuctionInfo), *row);
    };
    UIManager::Instance->OpenUI(UINameEnum::AuctionUI, Bind(this, opened), {area, isBid});
}

void AreaUI::RefreshAuctionInfo(SceneInventorySlot& area, SceneObject& /*row*/)
{
    // The list may have been filled again under the dialog, and the row that was pressed given to another plot.
    if (SceneObject* row = RowOf(area))
        SetAreaInfo(*row, area);
    // An auction or a sale changes the counts as well; at the bank they are hidden and need no
    // refresh.
    if (!_isCloseAuction)
        SetPlayerAreaCount();
}

void AreaUI::GiveUp(SceneInventorySlot& area)
{
    // Tested again at the press, as the plot may have changed since its row was filled.
    if (CanBeGivenUp(area))
        GiveUpMortgagedArea(area);
    // Trimming the list keeps the order of the remaining plots. The rows are then laid out anew,
    // so their names match the new indices.
    std::erase_if(_slots, [](const SceneInventorySlot* plot) { return !CanBeGivenUp(*plot); });
    InitAreaGrid(false);

    // The next plot moves up under the finger, and a double tap must not give that one up too.
    PressBlocker::Set(*_cityItemParent, true);
    // The block set above stays on through every step below 1 and is lifted by the last one, after
    // 0.4 seconds.
    Tweens::Get().Value(PAUSE_AFTER_GIVE_UP_SECONDS,
                        Bind(this, [this](float progress) { PressBlocker::Set(*_cityItemParent, progress < 1); }));
}

} // namespace landlux
