/*
 * Reads the action log back from the tips shown on the main screen, which must exist by then, so a
 * test has to be in play before it asks.
 */
#include "game_support/GameTest.h"

#include "engine/ui/Label.h"
#include "ui/hud/MainTipsUI.h"
#include "ui/hud/MainUI.h"

namespace landlux
{

std::vector<std::string> GameTest::LogLines() const
{
    std::vector<std::string> lines;
    for (const Ref<SceneObject>& line : MainUI::Instance->MMainTipsUI->ActionTipInfos)
        lines.push_back(WithoutTags(line->Require<Label>().Text()));
    return lines;
}

} // namespace landlux
