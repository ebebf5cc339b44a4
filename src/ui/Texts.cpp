/*
 * Fetches wording by key from the `TextManager`, writes it to labels, and turns a player's stored
 * colour digits into a colour.
 */
#include "ui/Texts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/TextManager.h"
#include "rules/player/GameUnit.h"

namespace landlux
{

std::string Text(const std::string& key)
{
    // Formatted like any other, so that a doubled brace comes out single.
    return TextManager::Instance->GetValue(key, {});
}

std::string Text(const std::string& key, const TextArgs& args)
{
    return TextManager::Instance->GetValue(key, args);
}

std::string MoneyText(int money)
{
    return Text("UI_Money", {money});
}

Color ColorOf(const GameUnit& player)
{
    // `playerColor` is kept without its leading hash; digits that yield no colour fall back to a
    // default `Color`.
    return Color::FromHex("#" + player.playerColor).value_or(Color{});
}

void SetText(SceneObject& root, std::string_view path, std::string text)
{
    root.Require<Label>(path).SetText(std::move(text));
}

} // namespace landlux
