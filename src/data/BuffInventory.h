#pragma once

#include "data/BuffSlot.h"
#include "engine/assets/DataAsset.h"

#include <string_view>
#include <vector>

namespace landlux
{

/// Every buff of the game. The other catalogues name theirs by `ID`.
class BuffInventory : public DataAsset
{
public:
    /// The buff whose `ID` stands under `key` in another catalogue's record, or those of a list, which may be absent.
    static const BuffSlot* ReadReference(Fields& fields, std::string_view key);
    static std::vector<const BuffSlot*> ReadReferences(Fields& fields, std::string_view key);

    void Read(Fields& fields) override;

    /// Null when there is none.
    const BuffSlot* GetBuffSlot(std::string_view id) const;

    std::vector<BuffSlot> Container;
};

} // namespace landlux
