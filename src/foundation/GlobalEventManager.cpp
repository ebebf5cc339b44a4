#include "foundation/GlobalEventManager.h"

#include "data/GlobalInventory.h"
#include "engine/assets/Fields.h"
#include "engine/core/WallClock.h"
#include "rules/GameUnitManager.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace landlux
{

namespace
{

constexpr int MOST_POINTS_FOR_GATE = 60;
constexpr int FLOWER_AREA_ID = 20;
constexpr int COTTON_AREA_ID = 35;

/// "True" in any letter case, with or without blanks round it.
bool ReadsAsTrue(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    std::string rest;
    words >> word >> rest;
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return word == "true" && rest.empty();
}

} // namespace

void GlobalEventManager::InitFateChanceTriggerPoint()
{
    const int perPlayer = MGlobalInventory->GetSlotIntValue("FateAndChanceTriggerPoint");
    FATE_CHANCE_TRIGGER_POINT = std::min(MOST_POINTS_FOR_GATE, perPlayer * GameUnitManager::Instance->PlayerCount());
}

bool GlobalEventManager::CheckForeverBuffArea(int areaSlotId) const
{
    return std::ranges::find(FOREVER_BUFF_AREA_ID_CONTAINER, areaSlotId) != FOREVER_BUFF_AREA_ID_CONTAINER.end();
}

int GlobalEventManager::GetSixDiceNumPerPlayer(int playerCount) const
{
    return std::min(MGlobalInventory->GetSlotIntValue("Max_Six_Dice_Num"),
                    playerCount * MGlobalInventory->GetSlotIntValue("Count_Six_Dice_Num"));
}

int GlobalEventManager::GetRandIntNum(int min, int max, bool useTime)
{
    if (min == max)
        return min;

    const auto [low, high] = std::minmax(min, max);
    const int millisecond = WallClock::Get().Millisecond();
    const int draw = useTime ? millisecond : rand.NextInt(millisecond);
    return low + static_cast<int>(draw % (std::int64_t{high} - low));
}

float GlobalEventManager::GetRandFloatNum(float min, float max)
{
    const auto [low, high] = std::minmax(min, max);
    return rand.NextFloat(low, high);
}

void GlobalEventManager::Read(Fields& fields)
{
    fields.Require("MGlobalInventory", MGlobalInventory);

    std::uint32_t state = 0;
    fields.Require("rand", state);
    if (state == 0)
        fields.Fail("\"rand\" is 0, a state that the generator never leaves");
    rand = Xorshift(state);

    fields.Read("CURR_TOTAL_DICE_POINT", CURR_TOTAL_DICE_POINT);
    fields.Read("PLAYER_TRIGGER_FATE_CHANCE_POINT", PLAYER_TRIGGER_FATE_CHANCE_POINT);
    fields.Read("AUTO_HOLD_BUILDING_MONEY", AUTO_HOLD_BUILDING_MONEY);
    fields.Read("AUTO_HOLD_RATE", AUTO_HOLD_RATE);
    fields.Read("AUTO_HOLD_LOOP_TIME", AUTO_HOLD_LOOP_TIME);
    fields.Read("HOLD_TO_AUCTION_MAX_FLAG", HOLD_TO_AUCTION_MAX_FLAG);
    fields.Read("EMPTY_AREA_BASE_CONSUME_MONEY", EMPTY_AREA_BASE_CONSUME_MONEY);
    fields.Read("LOTTERY_DRAW_TOTAL_STEPS", LOTTERY_DRAW_TOTAL_STEPS);
    fields.Read("SINGLE_LOTTERY_NEED_MONEY", SINGLE_LOTTERY_NEED_MONEY);
    fields.Read("SHOP_RE_BUY_STEP_FLAG", SHOP_RE_BUY_STEP_FLAG);
    fields.Read("FOREVER_BUFF_AREA_ID_CONTAINER", FOREVER_BUFF_AREA_ID_CONTAINER);
    fields.Read("MACAU_ID", MACAU_ID);
    fields.Read("STAGE_2_ADD_PROFIT_RATE", STAGE_2_ADD_PROFIT_RATE);
    fields.Read("STAGE_3_ADD_PROFIT_RATE", STAGE_3_ADD_PROFIT_RATE);
    fields.Read("ADD_STAGE_PROFIT_STEPS", ADD_STAGE_PROFIT_STEPS);
}

void GlobalEventManager::InitRules()
{
    Instance = this;
    TRIGGER_CARD = 0;
    MGlobalInventory->InitDicContainer();
    InitTotalHourPerDay();
    InitBuyThenBuild();
    FOREVER_BUFF_AREA_ID_CONTAINER.push_back(FLOWER_AREA_ID);
    FOREVER_BUFF_AREA_ID_CONTAINER.push_back(COTTON_AREA_ID);
}

void GlobalEventManager::InitTotalHourPerDay()
{
    TOTAL_HOUR_PER_DAY = MGlobalInventory->GetSlotIntValue(GlobalInventory::DAY_LENGTH_KEY);
}

void GlobalEventManager::InitBuyThenBuild()
{
    BUY_THEN_BUILD = ReadsAsTrue(MGlobalInventory->GetSlotStringValue("Buy_Then_Build").value_or(""));
}

void GlobalEventManager::ResetRules()
{
    MGlobalInventory->Clear();
    MCurrStageType = StageType::Default;
    CURR_STAGE_PROFIT_STEPS = 0;
    TRIGGER_CARD = 0;
    STAGE_2_ADD_PROFIT_RATE = STAGE_2_FIRST_PROFIT_RATE;
    STAGE_3_ADD_PROFIT_RATE = STAGE_3_FIRST_PROFIT_RATE;
}

} // namespace landlux
