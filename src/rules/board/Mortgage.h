#pragma once

namespace landlux
{

class GameUnit;
class SceneInventorySlot;

struct MortgageFigures
{
    int loan = 0;

    /// With compound interest. Both are cut off to whole money, so the instalments may add up to a little less.
    int total = 0;
    int instalment = 0;
};

/// What `holdMoney` raises on that plot: half of it while nothing is built.
int LoanFor(const SceneInventorySlot& area, int holdMoney);

/// `rate` is the interest for each of the `laps`.
MortgageFigures CalMortgage(const SceneInventorySlot& area, int holdMoney, int laps, float rate);

/// Writes off what the owner still owes on a mortgaged plot and sends it to auction. Giving it up before its first
/// instalment counts toward the bank's fine.
void GiveUpMortgagedArea(SceneInventorySlot& area);

/// Takes 40 % of the cash of a player who has given up too many fresh mortgages; from any other, nothing.
void ChargeHoldToAuctionFine(GameUnit& player);

/// An automatic player at the bank gives up mortgaged plots until its cash covers a lap's instalments.
void SellOffMortgagedAreas(GameUnit& player);

} // namespace landlux
