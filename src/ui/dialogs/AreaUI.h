#pragma once

#include "engine/assets/Sprite.h"
#include "ui/FirstBaseUI.h"

#include <map>
#include <vector>

namespace landlux
{

class GridLayout;
class Label;

/// Called with the area list as its one argument, when that has closed.
using HoldCallback = Callback<const UIArgs&>;

/// The buyable plots, to bid on and to mortgage. Opened with `AreaType::Bank`, it lists the current player's mortgaged
/// plots instead, to give up to auction.
class AreaUI : public FirstBaseUI
{
public:
    static inline Ref<AreaUI> Instance;

    /// Narrows the list to a player's plots, or without a player to those at auction. The same player again widens it.
    void OnShowPlayerAreaClick(Label* label, GameUnit* player);

    /// Runs once, at the next close; opening the list again meanwhile keeps it.
    void SetHoldCallback(const HoldCallback& callback) { _callback = callback; }

    /// From an opening in bank mode, on its way or shown, until the close has fined: what is given up at the bank is
    /// fined only so long as the piece stays there, so no die may be thrown meanwhile.
    static bool IsOutAtTheBank();

    /// The bank's counter serves one throw, and shuts when that ends: an opening in bank mode still on its way never
    /// shows, and a list out at the bank fines at once, for the player it served, and closes.
    static void ShutTheBank();

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override;
    void OnClick(SceneObject& item) override;

private:
    bool PassesFilter(const SceneInventorySlot& area) const;
    void ClearFilter();
    void Refill();

    void InitAreaGrid(bool showAreaCount);
    void SetAreaInfo(SceneObject& row, SceneInventorySlot& area);
    void SetRowButtons(SceneObject& row, SceneInventorySlot& area);
    void ShowCityPicture(SceneObject& row, const SceneInventorySlot& area);
    void OnCityPictureLoaded(const SceneInventorySlot* area, const AssetPtr& picture, const std::string& name);

    /// Null while the plot is not listed.
    SceneObject* RowOf(const SceneInventorySlot& area) const;

    void SetPlayerAreaCount();
    Label& ShowCountEntry(const std::string& name, const std::string& text);
    Label& ShowFilterEntry(const std::string& name, const std::string& text, GameUnit* player, bool isChosen);
    void SpaceCountEntries(int count);

    void OnAuctionClick(SceneInventorySlot* area, const Ref<SceneObject>& row);
    void OnHoldInBankClick(SceneInventorySlot* area, const Ref<SceneObject>& row);
    void OpenAuctionUI(SceneInventorySlot* area, const Ref<SceneObject>& row, bool isBid);
    void RefreshAuctionInfo(SceneInventorySlot& area, SceneObject& row);
    void GiveUp(SceneInventorySlot& area);
    void FineForTheBank();

    Ref<Button> _cancelBtn;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _cityItemParent;
    Ref<SceneObject> _cityItemPrefab;
    Ref<GridLayout> _areaCountGrid;
    Ref<Label> _areaCountTxt;
    Ref<Label> _title;

    /// The plots shown; a row is named by its plot's position here.
    std::vector<SceneInventorySlot*> _slots;
    Ref<GameUnit> _selectedPlayer;
    bool _isSelectedAuctionArea = false;

    /// Bank mode: the rows are the current player's mortgages, to give up.
    bool _isCloseAuction = false;

    /// Once opened at the bank, the list fines the player it served there at its close, even if a shortfall has
    /// filled it with plots to mortgage since.
    Ref<GameUnit> _finesAtClose;
    HoldCallback _callback;

    /// By area `ID`, so that a row that is used again never shows its former city.
    std::map<int, SpritePtr> _cityPictures;
};

} // namespace landlux
