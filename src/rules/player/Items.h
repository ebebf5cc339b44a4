#pragma once

namespace landlux
{

class GameUnit;
struct ShopItemInventorySlot;

enum class ItemUse
{
    Used,
    NoneHeld,

    /// A back-to-start item, on a player who is in the middle of a roll, a move or a decision.
    TargetBusy,

    /// Any item, on a player who is out of the game, say one ruined while the user chose.
    TargetOut,

    /// By a player whose turn it is not, such as one that raises money in another's turn.
    OutOfTurn
};

/// The whole use of one item from the user's bag: its buff or the trip back to the start (which ends the turn of a user
/// who sends itself), the taking of the item, and for range `All` the line in the log. A refused use changes nothing.
ItemUse UseItemOn(GameUnit& user, const ShopItemInventorySlot& item, GameUnit& target);

/// The caller has seen to it that the buyer can pay, and has room in its bag.
void BuyItem(GameUnit& buyer, const ShopItemInventorySlot& item, int count);
void ShowPurchaseTip();

/// An automatic player tops up every item in the shop's order. False when its money ran out on the way.
bool RestockItems(GameUnit& player);

} // namespace landlux
