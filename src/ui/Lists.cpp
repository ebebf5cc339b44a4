/*
 * Fills lists and rows from template entries and scrolls to their entries. Children are hidden
 * rather than destroyed, so a list keeps them for the next filling, and their order decides which
 * of them a count shows.
 */
#include "ui/Lists.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "presentation/SpriteContainer.h"
#include "ui/UITools.h"

namespace landlux
{

namespace
{

constexpr float REWIND_SECONDS = 0.3F;

} // namespace

SceneObject& CloneEntry(const SceneObject& entry, SceneObject& content)
{
    SceneObject& copy = entry.Clone(&content);
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalScale(1);
    copy.SetActive(true);
    return copy;
}

SceneObject& ShowEntry(const SceneObject& entry, SceneObject& content, const std::string& name)
{
    SceneObject* found = content.Find(name);
    SceneObject& shown = found ? *found : CloneEntry(entry, content);
    // A fresh copy needs the name, or the next call would not find it and would add another.
    shown.SetName(name);
    shown.SetActive(true);
    return shown;
}

void ShowFirstChildren(SceneObject& parent, int count)
{
    for (int i = 0; i < parent.ChildCount(); ++i)
        parent.Child(i).SetActive(i < count);
}

void HideChildren(SceneObject& parent)
{
    ShowFirstChildren(parent, 0);
}

void LightPips(SceneObject& row, int lit, int shown)
{
    const auto& sprites = row.Require<SpriteContainer>();
    ShowFirstChildren(row, shown);
    // With 5 children, lit 2 and shown 3, the first three are visible and two of them lit; the
    // hidden ones get the unlit sprite too.
    for (int i = 0; i < row.ChildCount(); ++i)
        row.Child(i).Require<Image>().SetSprite(sprites.SpriteFor(i < lit));
}

void ScrollTo(ScrollView& list, SceneObject& entry, float seconds)
{
    UITools::NavigateToItem(list, list.Viewport(), list.Content().Object(), entry.Require<RectTransform>(), seconds);
}

void ScrollToFirstEntry(ScrollView& list)
{
    const SceneObject& content = list.Content().Object();
    if (content.ChildCount() > 0)
        ScrollTo(list, content.Child(0), REWIND_SECONDS);
}

} // namespace landlux
