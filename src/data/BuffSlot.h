#pragma once

#include <array>
#include <string>

namespace landlux
{

class Fields;

enum class AddOrReduceType
{
    Default,
    Add,
    Reduce,
    Double_Dice_Point,
    Stop,
    Back_To_Start,
    Present_Lottery
};

constexpr auto EnumNames(AddOrReduceType)
{
    return std::array{"Default", "Add", "Reduce", "Double_Dice_Point", "Stop", "Back_To_Start", "Present_Lottery"};
}

enum class ChangeType
{
    Default,
    Random_Change,
    Const_Change
};

constexpr auto EnumNames(ChangeType)
{
    return std::array{"Default", "Random_Change", "Const_Change"};
}

/// What counts against a buff's `Times`.
enum class StepOrThrowType
{
    Default,
    Step,
    Throw,
    Investment,
    Right_Now,
    Forever
};

constexpr auto EnumNames(StepOrThrowType)
{
    return std::array{"Default", "Step", "Throw", "Investment", "Right_Now", "Forever"};
}

/// What a buff acts on. `Consume` is rent paid and `Profit` rent received.
enum class ResourceType
{
    Default,
    Consume,
    Investment_Buy,
    Curr_Balance,
    Profit,
    Double_Dice_Point,
    Investment_Build,
    Investment_Upgrade,
    Shopping
};

constexpr auto EnumNames(ResourceType)
{
    return std::array{"Default",           "Consume",          "Investment_Buy",     "Curr_Balance", "Profit",
                      "Double_Dice_Point", "Investment_Build", "Investment_Upgrade", "Shopping"};
}

/// A modifier that cards, items, area events and buildings hand out. All who carry it point at the one record in the
/// `BuffInventory`.
struct BuffSlot
{
    void Read(Fields& fields);

    std::string ID;

    /// The hops, throws or investments that it lasts.
    int Times = 0;

    /// A fraction of the base amount; for the event of a six, a sum of money.
    float Value = 0;
    AddOrReduceType MAddOrReduce = AddOrReduceType::Default;
    ChangeType MChangeType = ChangeType::Const_Change;
    int MinRandom = 0;
    int MaxRandom = 0;
    StepOrThrowType MStepOrThrow = StepOrThrowType::Default;
    ResourceType MResourceType = ResourceType::Default;

    /// For the log or, with an item, for the bag. For a lottery present, {0} stands for the ticket's numbers.
    std::string Describe;
};

} // namespace landlux
