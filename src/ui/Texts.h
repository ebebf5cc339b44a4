#pragma once

#include "engine/core/Color.h"
#include "presentation/TextFormat.h"

#include <string>
#include <string_view>

namespace landlux
{

class GameUnit;
class SceneObject;

/// The wording of a key, from the `TextManager`.
std::string Text(const std::string& key);
std::string Text(const std::string& key, const TextArgs& args);
std::string MoneyText(int money);

/// The colour in which a player's name is written.
Color ColorOf(const GameUnit& player);

/// Sets the label at `path` under `root`.
void SetText(SceneObject& root, std::string_view path, std::string text);

} // namespace landlux
