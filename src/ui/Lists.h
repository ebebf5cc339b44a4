#pragma once

#include <string>

namespace landlux
{

class SceneObject;
class ScrollView;

/// A shown copy of a hidden template entry as the last child of `content`, at position 0 and scale 1.
SceneObject& CloneEntry(const SceneObject& entry, SceneObject& content);

/// The child of that name, shown; a copy of the hidden template `entry` when there is none yet.
SceneObject& ShowEntry(const SceneObject& entry, SceneObject& content, const std::string& name);

/// Shows the first `count` children and hides the others.
void ShowFirstChildren(SceneObject& parent, int count);
void HideChildren(SceneObject& parent);

/// Shows the first `shown` stars of a row and lights the first `lit`, with the row's `SpriteContainer`.
void LightPips(SceneObject& row, int lit, int shown);

void ScrollTo(ScrollView& list, SceneObject& entry, float seconds);

/// Does nothing to a list that has never had an entry.
void ScrollToFirstEntry(ScrollView& list);

} // namespace landlux
