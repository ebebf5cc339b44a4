/*
 * Looks wordings up by key in the inventory's map. `OnCreate` prepares that map and `OnDestroy`
 * clears it, so lookups belong between the two.
 */
#include "presentation/TextManager.h"

#include "data/TextInventory.h"
#include "engine/assets/Fields.h"

namespace landlux
{

std::string TextManager::GetValue(const std::string& key) const
{
    const TextInventorySlot* slot = GetTextInventorySlot(key);
    return slot ? slot->Value : "";
}

std::string TextManager::GetValue(const std::string& key, const TextArgs& args) const
{
    const TextInventorySlot* slot = GetTextInventorySlot(key);
    return slot ? FormatText(slot->Value, args) : "";
}

// The one lookup behind both `GetValue` forms. Null marks a key that the map lacks, and they turn
// it into an empty text.
const TextInventorySlot* TextManager::GetTextInventorySlot(const std::string& key) const
{
    const auto found = MTextInventory->DicContainer.find(key);
    return found == MTextInventory->DicContainer.end() ? nullptr : found->second;
}

void TextManager::Read(Fields& fields)
{
    fields.Require("MTextInventory", MTextInventory);
}

void TextManager::OnCreate()
{
    Instance = this;
    MTextInventory->InitDicContainer();
}

void TextManager::OnDestroy()
{
    MTextInventory->Clear();
}

} // namespace landlux
