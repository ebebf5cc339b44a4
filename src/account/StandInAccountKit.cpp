/*
 * Answers both account requests from a delayed routine: the status query with an empty result, the
 * sign-in with the cancelled code.
 */
#include "account/StandInAccountKit.h"

#include "account/StandInAnswer.h"

namespace landlux
{

void StandInAccountKit::GetCurrentUser(AccountCallback completed)
{
    StartRoutine(StandInAnswer(std::move(completed), AccountResult{}));
}

void StandInAccountKit::LoginWithTapTap(AccountCallback completed)
{
    StartRoutine(StandInAnswer(std::move(completed), AccountResult{.errorCode = SIGN_IN_CANCELLED}));
}

} // namespace landlux
