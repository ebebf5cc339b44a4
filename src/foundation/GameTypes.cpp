#include "foundation/GameTypes.h"

#include "account/StandInAccountKit.h"
#include "account/StandInComplianceKit.h"
#include "data/DataTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/StartGame.h"
#include "presentation/PresentationTypes.h"
#include "rules/RulesTypes.h"
#include "ui/UITypes.h"

namespace landlux
{

void RegisterGameTypes(TypeRegistry& types)
{
    types.Add<StartGame>("StartGame");
    types.Add<GlobalEventManager>("GlobalEventManager");
    types.Add<StandInAccountKit>("StandInAccountKit");
    types.Add<StandInComplianceKit>("StandInComplianceKit");

    RegisterDataTypes(types);
    RegisterRulesTypes(types);
    RegisterPresentationTypes(types);
    RegisterUITypes(types);
}

} // namespace landlux
