/*
 * Keeps the callback given to Init and answers each Startup with MAY_PLAY, so Init must come
 * first.
 */
#include "account/StandInComplianceKit.h"

#include "account/StandInAnswer.h"

namespace landlux
{

void StandInComplianceKit::Init(const ComplianceConfig& /*config*/, ComplianceCallback onResult)
{
    _onResult = std::move(onResult);
}

void StandInComplianceKit::Startup(const std::string& /*userIdentifier*/)
{
    StartRoutine(StandInAnswer(_onResult, MAY_PLAY, std::string()));
}

} // namespace landlux
