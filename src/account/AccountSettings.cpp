/*
 * Gathers the account settings compiled into the build into one AccountConfig.
 */
#include "account/AccountSettings.h"

namespace landlux
{

AccountConfig AccountSettings()
{
    return {LANDLUX_CLIENT_ID, LANDLUX_CLIENT_TOKEN, LANDLUX_SERVER_URL, AccountRegion::MainlandChina};
}

} // namespace landlux
