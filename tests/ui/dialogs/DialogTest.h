#pragma once

#include "data/CommonManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "foundation/GlobalEventManager.h"
#include "game_support/GameTest.h"
#include "presentation/TextManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "ui/UIManager.h"

namespace landlux
{

/// Three humans, of whom seat 1 waits for its throw.
class DialogTest : public GameTest
{
protected:
    void SetUp() override { StartGame(3, 0); }
    void TearDown() override { EXPECT_EQ(WarningCount(), 0); }

    void Open(const std::string& screen, const UIArgs& args = {})
    {
        UIManager::Instance->OpenUI(screen, nullptr, args);
        AwaitScreen(screen);
        RunSeconds(0.4F);
    }

    /// Presses a button that opens or closes `screen`, and waits for that.
    void OpenBy(const std::string& button, const std::string& screen)
    {
        Press(button);
        AwaitScreen(screen);
    }

    void CloseBy(const std::string& screen, const std::string& button)
    {
        Press(screen + "/" + button);
        AwaitClosed(screen);
    }

    void DoubleTap(const std::string& path)
    {
        const Vec2 point = CentreOf(path);
        Press(path);
        Tap(point);
    }

    /// The names of the children that are shown.
    std::vector<std::string> Shown(const std::string& path) const
    {
        std::vector<std::string> names;
        for (const SceneObject* child : Widget(path).Children())
        {
            if (child->IsActive())
                names.push_back(child->Name());
        }
        return names;
    }

    /// The next float tip's text, once it has come and gone.
    std::string TakeTip()
    {
        AwaitScreen("TipsUI");
        std::string tip = Text("TipsUI/FloatTips/Content");
        AwaitClosed("TipsUI");
        return tip;
    }

    static std::string Wording(const std::string& key, const TextArgs& args = {})
    {
        return TextManager::Instance->GetValue(key, args);
    }

    /// Ends the turn of a player who waits for its throw.
    void PassTurnTo(int seat)
    {
        GameUnitManager::Instance->NextPlayerThrowDice();
        AwaitState(seat, StateID::UNIT_SID_THROW_DICE);
    }
};

} // namespace landlux
