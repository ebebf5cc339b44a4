/*
 * Looks colours up by name in an inventory that OnCreate fills and OnDestroy clears, so lookups
 * count on OnCreate having run.
 */
#include "presentation/ColorManager.h"

#include "data/ColorInventory.h"
#include "engine/assets/Fields.h"

namespace landlux
{

std::string ColorManager::GetColorHexWithSharp(const std::string& key) const
{
    const auto found = MColorInventory->DicContainer.find(key);
    return found == MColorInventory->DicContainer.end() ? "#FFFFFFFF" : found->second->HexStr;
}

Color ColorManager::GetColor(const std::string& key) const
{
    const auto found = MColorInventory->DicContainer.find(key);
    // The default colour has to stay equal to the hex fallback above, or a missing name would give
    // two different colours.
    return found == MColorInventory->DicContainer.end() ? Color{} : found->second->MColor;
}

void ColorManager::Read(Fields& fields)
{
    fields.Require("MColorInventory", MColorInventory);
}

void ColorManager::OnCreate()
{
    Instance = this;
    MColorInventory->InitDicContainer();
}

void ColorManager::OnDestroy()
{
    MColorInventory->Clear();
}

} // namespace landlux
