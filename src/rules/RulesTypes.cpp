/*
 * Enters the managers and dice states of the rules in the type registry, each under its class name
 * as a string key, which must match wherever a type is looked up.
 */
#include "rules/RulesTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "rules/CardManager.h"
#include "rules/GameUnitManager.h"
#include "rules/TimeManager.h"
#include "rules/board/SceneManager.h"
#include "rules/states/DiceAnimationHooks.h"

namespace landlux
{

void RegisterRulesTypes(TypeRegistry& types)
{
    types.Add<CardManager>("CardManager");
    types.Add<GameUnitManager>("GameUnitManager");
    types.Add<SceneManager>("SceneManager");
    types.Add<TimeManager>("TimeManager");
    types.Add<DiceStartState>("DiceStartState");
    types.Add<DiceStopState>("DiceStopState");
}

} // namespace landlux
