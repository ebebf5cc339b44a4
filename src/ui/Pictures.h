#pragma once

#include <string>

namespace landlux
{

class GameUnit;
class Image;
struct ShopItemInventorySlot;

/// Of what is shown but is not to be had.
constexpr float FADED_ALPHA = 0.3F;

/// The image shows the picture once it arrives, unless it has been given another one or been cleared since.
void LoadCityPicture(Image& image, int areaId);
void LoadBuildingPicture(Image& image, const std::string& buildingImgName);
void LoadItemPicture(Image& image, const ShopItemInventorySlot& item);
void LoadPortrait(Image& image, const GameUnit& player);
void ClearPicture(Image& image);

} // namespace landlux
