/*
 * Routes the clicks of a panel's buttons into one virtual handler, where a panel tells its buttons
 * apart by the object passed in.
 */
#include "ui/SubscribeBaseUI.h"

#include "engine/ui/Button.h"
#include "foundation/ButtonExtra.h"

namespace landlux
{

SubscribeBaseUI::SubscribeBaseUI(SceneObject& root) : Root(root) {}

void SubscribeBaseUI::OnClick(SceneObject& item)
{
    UITools::PlayClickFeedback(item);
}

Button& SubscribeBaseUI::WireButton(std::string_view childPath)
{
    // A path without a button throws here, so the returned reference is usable.
    auto& button = GetChild<Button>(childPath);
    ButtonExtra::AddListenerOnlyOne(button.onClick, Bind(this, [this, &button] { OnClick(button.Object()); }));
    return button;
}

} // namespace landlux
