#pragma once

#include "data/SceneInventorySlot.h"
#include "engine/assets/DataAsset.h"

#include <memory>
#include <vector>

namespace landlux
{

/// The board catalogue. It has a bank, and its start is the first area.
class SceneInventory : public DataAsset, public Trackable
{
public:
    void Read(Fields& fields) override;

    /// Numbers and names the areas, and sets the plots' first tolls and the start bonus.
    void InitConsumeMoney();

    /// The starting money: `addMoney` and a third of what all plots cost together.
    int CalBuyAllMoneyArea(int addMoney) const;

    /// The unit's mortgaged plots.
    int CalHoldAreaCount(const GameUnit& unit) const;
    bool IsAllAreaSold() const;

    /// Whether there are as many buildings of three stars or more as there are seats.
    bool CheckTheFirstTwoStarBuilding() const;

    /// Whether the unit owns the area that it stands on.
    static bool IsOwnArea(const GameUnit& unit);

    /// Takes one instalment for each of the unit's mortgages.
    void CheckHoldReduceMoney(GameUnit& unit);

    /// Puts a building on every plot for the opening fly-through, and tells the cameras when the last one stands.
    void CGShow();
    void AfterCGDestroyBuildings();

    /// Returns every area to its state before the board was built.
    void Clear();

    std::shared_ptr<Material> DefaultMat;
    std::shared_ptr<Material> AuctionMat;

    /// In the order in which the pieces move.
    std::vector<SceneInventorySlot> Container;

private:
    void OnIntroBuildingShown(SceneInventorySlot* area);

    int _introBuildingsDue = 0;
};

} // namespace landlux
