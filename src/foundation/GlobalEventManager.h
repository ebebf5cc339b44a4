#pragma once

#include "engine/scene/Component.h"
#include "foundation/Xorshift.h"

#include <memory>
#include <vector>

namespace landlux
{

class GlobalInventory;

enum class StageType
{
    Default,
    Stage_1,
    Stage_2,
    Stage_3
};

/// The rule settings, the counters of the run and the shared random draws. It raises no events: the rules and the
/// screens read and write its fields.
class GlobalEventManager : public Component
{
public:
    static inline Ref<GlobalEventManager> Instance;

    /// The paced loads that may be in flight at once.
    static constexpr int FRAME_LOAD_DEFAULT_NUMBER = 5;
    static constexpr int HOPS_THAT_CLOSE_THE_GATE = 20;

    /// Call once all players exist.
    void InitFateChanceTriggerPoint();
    bool IsTriggerFateChance() const { return CURR_TOTAL_DICE_POINT >= FATE_CHANCE_TRIGGER_POINT; }
    bool CheckForeverBuffArea(int areaSlotId) const;

    /// How many sixes, thrown by anyone, release card items.
    int GetSixDiceNumPerPlayer(int playerCount) const;

    /// From the smaller bound up to, but without, the larger. With `useTime` the wall clock's millisecond alone
    /// decides; otherwise it scales a generator draw. Either way the result is less than 1,000 above the smaller bound.
    int GetRandIntNum(int min, int max, bool useTime);
    float GetRandFloatNum(float min, float max);

    void Read(Fields& fields) override;
    void OnCreate() override { InitRules(); }
    void OnDestroy() override { ResetRules(); }

    std::shared_ptr<GlobalInventory> MGlobalInventory;

    /// The managers' template gives its first state.
    Xorshift rand{1};

    // The hops of all pieces since the fate gate last switched: it opens at the trigger point and closes at
    // `HOPS_THAT_CLOSE_THE_GATE`.
    int FATE_CHANCE_TRIGGER_POINT = 60;
    int CURR_TOTAL_DICE_POINT = 50;
    bool FATE_CHANCE_GATE_IS_OPEN = false;

    /// The face that draws a card while the gate is open.
    int PLAYER_TRIGGER_FATE_CHANCE_POINT = 6;

    /// Seconds in a game day.
    int TOTAL_HOUR_PER_DAY = 720;

    // An automatic player's mortgage: the loan, its interest for one lap, and its laps.
    int AUTO_HOLD_BUILDING_MONEY = 300'000;
    float AUTO_HOLD_RATE = 0.032F;
    int AUTO_HOLD_LOOP_TIME = 18;

    /// Giving up this many mortgages before their first instalment draws the bank's fine.
    int HOLD_TO_AUCTION_MAX_FLAG = 3;

    /// Rent of an owned plot without a building.
    int EMPTY_AREA_BASE_CONSUME_MONEY = 500;
    bool BUY_THEN_BUILD = false;
    bool SPEED_TWO_RATE = false;

    // A draw falls due by the hops of all pieces.
    int LOTTERY_DRAW_TOTAL_STEPS = 120;
    int CURR_LOTTERY_DRAW_STEPS = 0;
    int SINGLE_LOTTERY_NEED_MONEY = 20'000;
    bool LOTTERY_DRAWING = false;

    /// The hops that a player must make before the shop opens for it again.
    int SHOP_RE_BUY_STEP_FLAG = 5;

    /// The areas on which flower and cotton bases hand out their buffs.
    std::vector<int> FOREVER_BUFF_AREA_ID_CONTAINER;

    /// One more than Macau's board index.
    int MACAU_ID = 23;

    /// The bank's board index.
    int BANK_ID = 32;

    StageType MCurrStageType = StageType::Default;

    // Surcharges on rent, in percent. The present stage's rises by one every `ADD_STAGE_PROFIT_STEPS` hops.
    static constexpr int STAGE_2_FIRST_PROFIT_RATE = 5;
    static constexpr int STAGE_3_FIRST_PROFIT_RATE = 25;
    int STAGE_2_ADD_PROFIT_RATE = STAGE_2_FIRST_PROFIT_RATE;
    int STAGE_3_ADD_PROFIT_RATE = STAGE_3_FIRST_PROFIT_RATE;
    int ADD_STAGE_PROFIT_STEPS = 90;
    int CURR_STAGE_PROFIT_STEPS = 0;

    /// Sixes thrown since card items were last released.
    int CURR_PLAYER_FINISHED_SIX_DICE = 0;

    /// Card items still to be placed on the board.
    int TRIGGER_CARD = 0;

private:
    void InitRules();
    void InitTotalHourPerDay();
    void InitBuyThenBuild();
    void ResetRules();
};

} // namespace landlux
