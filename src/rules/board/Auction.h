#pragma once

namespace landlux
{

class SceneInventorySlot;

/// Takes a plot from its owner and offers it for what it and its upgrades cost. Its mortgage ends; its building stays.
void SendToAuction(SceneInventorySlot& area);

/// The leading bidder pays and owns the plot, or is fined and leaves the auction open.
void SettleAuction(SceneInventorySlot& area);

} // namespace landlux
