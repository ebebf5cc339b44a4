/*
 * Holds the buffs and turns the IDs in other catalogues into pointers to its records. A reference
 * fetches this catalogue through the loader, looks up the ID and reports a failure on the
 * catalogue being read when no buff has it.
 */
#include "data/BuffInventory.h"

#include "data/CatalogueChecks.h"

#include <algorithm>

namespace landlux
{

namespace
{

const BuffSlot* RequireBuff(const Fields& fields, const std::string& id)
{
    const BuffSlot* buff = OtherCatalogue<BuffInventory>(fields, "BuffInventory").GetBuffSlot(id);
    if (!buff)
        fields.Fail("there is no buff " + Quoted(id));
    return buff;
}

} // namespace

const BuffSlot* BuffInventory::ReadReference(Fields& fields, std::string_view key)
{
    std::string id;
    fields.Require(key, id);
    return RequireBuff(fields, id);
}

std::vector<const BuffSlot*> BuffInventory::ReadReferences(Fields& fields, std::string_view key)
{
    std::vector<std::string> ids;
    fields.Read(key, ids);
    std::vector<const BuffSlot*> buffs(ids.size());
    std::ranges::transform(ids, buffs.begin(), [&](const std::string& id) { return RequireBuff(fields, id); });
    return buffs;
}

void BuffInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    // GetBuffSlot returns the first match, so a second buff with the same ID could never be
    // reached.
    RejectRepeats(fields, Container, &BuffSlot::ID);
}

const BuffSlot* BuffInventory::GetBuffSlot(std::string_view id) const
{
    const auto found = std::ranges::find(Container, id, &BuffSlot::ID);
    // The pointer leads into Container, so it dangles if that vector is later changed.
    return found == Container.end() ? nullptr : &*found;
}

} // namespace landlux
