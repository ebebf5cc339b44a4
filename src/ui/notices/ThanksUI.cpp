/*
 * Rolls the credits as a chain in which each line's arrival starts the next, until the text keys
 * run out.
 */
#include "ui/notices/ThanksUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "ui/Lists.h"
#include "ui/Texts.h"

#include <cmath>

namespace landlux
{

namespace
{

constexpr float LINE_X = 20;
constexpr float TOP_MARGIN = 80;
constexpr float LINE_PITCH = 125;
constexpr float ROLL_SECONDS = 3;

} // namespace

void ThanksUI::PlayThanksTxt(Vec3 start, Vec3 target)
{
    // Finished lines stay in the parent, so its child count is the index of the next key: with two
    // lines present, index 2 picks "Thanks_3".
    const auto index = static_cast<std::size_t>(_itemParent->ChildCount());
    if (index >= _txtKeyContainer.size())
        return;
    SceneObject& line = CloneEntry(*_itemPrefab, *_itemParent);
    line.SetLocalPosition(start);
    line.Require<Label>().SetText(Text(_txtKeyContainer[index]));
    Tweens::Get().LocalMove(line, target, ROLL_SECONDS).OnComplete(Bind(this, &ThanksUI::OnLineArrived, start, target));
}

void ThanksUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _itemPrefab = GetChild("ItemPrefab");
    _itemParent = GetChild("Thanks");
    IsInit = true;
}

void ThanksUI::ShowUIContent(const UIArgs& /*args*/)
{
    // Lines from an earlier showing are kept, and the roll does not restart.
    if (_itemParent->ChildCount() > 0)
        return;
    // The window's top edge, in this screen's own units.
    const float top = std::trunc(Canvas::Size().y / UIScale / 2);
    // With a top of 540, the first line climbs from -540 to 460.
    PlayThanksTxt({LINE_X, -top, 0}, {LINE_X, top - TOP_MARGIN, 0});
}

void ThanksUI::OnLineArrived(Vec3 start, Vec3 target)
{
    // Each line stops one pitch below the last, so 460 is followed by 335, 210 and 85.
    target.y -= LINE_PITCH;
    PlayThanksTxt(start, target);
}

} // namespace landlux
