#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <variant>
#include <vector>

namespace landlux
{

class FirstBaseUI;
class GameUnit;
class SceneInventorySlot;
struct TimerInventorySlot;
enum class AreaType;

/// Called with the player that an item is aimed at.
using UseItemCallback = Callback<GameUnit&>;

/// One opening argument of a screen, or one argument of a log line.
using UIArg = std::variant<bool, int, std::string, AreaType, Ref<GameUnit>, SceneInventorySlot*,
                           const TimerInventorySlot*, UseItemCallback, Ref<FirstBaseUI>>;
using UIArgs = std::vector<UIArg>;

/// Called with a screen that has just opened, and the arguments it was opened with.
using UIOpenCallback = Callback<FirstBaseUI&, const UIArgs&>;

/// Null when there is no such argument, or when it is of another kind.
template <typename T>
const T* ArgAt(const UIArgs& args, std::size_t index)
{
    return index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
}

} // namespace landlux
