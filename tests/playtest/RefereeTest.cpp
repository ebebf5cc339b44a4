#include "playtest/Referee.h"

#include "data/CommonManager.h"
#include "data/SceneInventorySlot.h"
#include "data/ShopItemInventory.h"
#include "engine/animation/Tweens.h"
#include "game_support/GameTest.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/Items.h"
#include "ui/UIManager.h"
#include "ui/hud/MainUI.h"

#include <stdexcept>

namespace landlux
{
namespace
{

using testing::HasSubstr;

const std::string RENT_COUPON = "4";
const std::string HOME_TICKET = "3";

const ShopItemInventorySlot& Item(const std::string& id)
{
    return *CommonManager::Instance->MShopItemInventory->GetItemSlot(id);
}

enum class Rule
{
    BankButton,
    BankList,
    Item,
    Landing
};

/// Three humans under a referee. Each rule is broken on purpose once seat 2 has the turn, and must be reported.
class RefereeTest : public GameTest, public testing::WithParamInterface<Rule>
{
protected:
    void SetUp() override
    {
        StartGame(3, 0);
        for (const std::string& id : {HOME_TICKET, RENT_COUPON})
            Player(1).ResourceInfo.AddItem(Item(id), 1);
        RunFrames(1);
        // What is allowed goes unreported: a Home Ticket that its user spends on itself hands the turn on at once.
        UseItemOn(Player(1), Item(HOME_TICKET), Player(1));
        RunFrames(2);
        AwaitState(2, StateID::UNIT_SID_THROW_DICE);
        GameUnitManager::Instance->NextPlayerThrowDice();
        RunFrames(2);
        ASSERT_EQ(Player(2).GetCurrStateID(), StateID::UNIT_SID_IDLE);
        ASSERT_EQ(GameUnitManager::Instance->ActionPlayer, 3);
    }

    /// What the referee says of the next frames.
    std::string Reported()
    {
        try
        {
            RunFrames(2);
        }
        catch (const std::runtime_error& violation)
        {
            return violation.what();
        }
        return "";
    }

    Referee _referee{*this};
};

TEST_P(RefereeTest, ReportsWhatServesAnotherTurn)
{
    // Seat 3 waits for its idle wait to end.
    switch (GetParam())
    {
    case Rule::BankButton:
        MainUI::Instance->MLeftBottomFuncUI->ShowCloseAuctionAreaUI(true);
        EXPECT_THAT(Reported(), HasSubstr("the bank's button is live in the state 0 of seat 3"));
        break;
    case Rule::BankList:
        UIManager::Instance->OpenUI("AreaUI", nullptr, {AreaType::Bank});
        EXPECT_THAT(Reported(), HasSubstr("the list is out at the bank in the state 0 of seat 3"));
        break;
    case Rule::Item:
        // Past the game's own refusal, straight out of the bag.
        Player(1).ResourceInfo.UseItem(RENT_COUPON);
        EXPECT_THAT(Reported(), HasSubstr("used an item in the turn of seat 3"));
        break;
    case Rule::Landing: {
        // Seat 3 is ruined after its move has checked on it in a frame, as the close of a shortfall's list would,
        // and then paid the bonus of a landing on the start.
        Place(3, SceneManager::Instance->GetSceneStepCount() - 1);
        Throw();
        EndRoll(1);
        ASSERT_EQ(Player(3).GetCurrStateID(), StateID::UNIT_SID_MOVE);
        Tweens::Get().Value(0, Bind(&_referee, [](float) {})).OnComplete(Bind(&_referee, [] {
            SetMoney(3, 0);
            Player(3).CheckIsBroken(true);
        }));
        RunFrames(1);
        ASSERT_EQ(Player(3).GetCurrStateID(), StateID::UNIT_SID_MOVE);
        Player(3).CollectStartBonus();
        EXPECT_THAT(Reported(), HasSubstr("who was out, collected at its landing"));
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(EachRule, RefereeTest,
                         testing::Values(Rule::BankButton, Rule::BankList, Rule::Item, Rule::Landing));

} // namespace
} // namespace landlux
