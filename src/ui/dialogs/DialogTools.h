#pragma once

#include "engine/core/Color.h"
#include "presentation/TextFormat.h"

#include <string>

namespace landlux
{

class GameUnit;
class Image;
class SceneObject;
class ScrollView;
struct ShopItemInventorySlot;

/// What several dialogs need.
namespace dialog
{

/// Of what is shown but is not to be had.
constexpr float FADED_ALPHA = 0.3F;

/// The player for whom the dialogs act, whoever touches the screen. They only open once there are players.
GameUnit& CurrentPlayer();
Color ColorOf(const GameUnit& player);

std::string Text(const std::string& key);
std::string Text(const std::string& key, const TextArgs& args);
std::string MoneyText(int money);

/// Sets the label at `path` under `root`.
void SetText(SceneObject& root, std::string_view path, std::string text);

void LoadItemPicture(Image& image, const ShopItemInventorySlot& item);

/// The child of that name, shown; a copy of the hidden template `entry` when there is none yet.
SceneObject& ShowEntry(const SceneObject& entry, SceneObject& parent, const std::string& name);
void ScrollTo(ScrollView& list, SceneObject& row);

} // namespace dialog

} // namespace landlux
