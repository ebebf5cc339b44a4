/*
 * Runs sign-in and the play-time check through callbacks from the two kits. A sign-in result
 * without an error goes through AcceptUser, which stores the user, sets up the compliance service
 * and then tells the caller. The check itself begins with StartAntiAddiction, and its result codes
 * come back to OnAntiAddictionEvent, which lets the player in or starts the check again.
 */
#include "account/AntiAddictionUtils.h"

#include "account/AccountSettings.h"
#include "account/ComplianceKit.h"
#include "engine/core/Entropy.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

#include <string_view>
#include <utility>

namespace landlux
{

namespace
{

constexpr const char* IDENTIFIER_KEY = "object_id";

/// A random version-4 UUID (RFC 4122) without its hyphens.
std::string NewIdentifier()
{
    std::string identifier = "xxxxxxxxxxxx4xxxyxxxxxxxxxxxxxxx";
    for (char& digit : identifier)
    {
        // The 4 in the pattern is the UUID's version digit and must stay as it is.
        if (digit == '4')
            continue;
        const std::string_view choices = digit == 'y' ? "89ab" : "0123456789abcdef";
        digit = choices[Entropy::Get().Next() % choices.size()];
    }
    return identifier;
}

} // namespace

void AntiAddictionUtils::AntiAddictionInit(const CommonCallback& loginCallback)
{
    // Later calls drop their callback. AcceptUser calls this with an empty one, so a caller that
    // needs a callback must come before the first accepted sign-in.
    if (std::exchange(_antiInited, true))
        return;

    // Captures the callback by value, since results arrive long after this call has returned.
    const auto onResult = [loginCallback](int code, const std::string& /*message*/) {
        OnAntiAddictionEvent(loginCallback, code);
    };
    ComplianceKit::Instance->Init({.clientId = AccountSettings().clientId, .showSwitchAccount = true},
                                  Unowned(onResult));
}

void AntiAddictionUtils::StartAntiAddiction()
{
    KeyValueStore& store = KeyValueStore::Get();
    if (store.GetString(IDENTIFIER_KEY).empty())
    {
        store.SetString(IDENTIFIER_KEY, NewIdentifier());
        store.Save();
    }
    ComplianceKit::Instance->Startup(store.GetString(IDENTIFIER_KEY));
}

void AntiAddictionUtils::OnAntiAddictionEvent(const CommonCallback& loginCallback, int code)
{
    switch (code)
    {
    case ComplianceKit::MAY_PLAY:
        ComplianceKit::Instance->EnterGame();
        loginCallback();
        break;
    case ComplianceKit::SWITCH_ACCOUNT:
        ComplianceKit::Instance->Exit();
        // This wipes the whole store, the identifier included, so the restart below makes a new
        // one. In the opposite order the check would run for the old identifier.
        KeyValueStore::Get().DeleteAll();
        StartAntiAddiction();
        break;
    case ComplianceKit::CHECK_ABANDONED:
        StartAntiAddiction();
        break;
    default:
        break;
    }
}

void AntiAddictionUtils::CheckTapTapLoginStatus(const TapLoginStatusCallback& callback)
{
    // On an error the callback doesn't run and the stored user stays unchanged.
    const auto completed = [callback](const AccountResult& result) {
        if (result.errorCode)
            Warn("the sign-in status could not be read: error " + std::to_string(*result.errorCode));
        else
            AcceptUser(result.user, callback);
    };
    AccountKit::Instance->GetCurrentUser(Unowned(completed));
}

void AntiAddictionUtils::TapTapLogin(const TapLoginStatusCallback& callback)
{
    const auto completed = [callback](const AccountResult& result) {
        if (!result.errorCode)
            AcceptUser(result.user, callback);
        else if (result.errorCode == AccountKit::SIGN_IN_CANCELLED)
            callback(std::nullopt);
    };
    AccountKit::Instance->LoginWithTapTap(Unowned(completed));
}

void AntiAddictionUtils::InitLoginSDK()
{
    AccountKit::Instance->Init(AccountSettings());
}

void AntiAddictionUtils::AcceptUser(const std::optional<TapUser>& user, const TapLoginStatusCallback& callback)
{
    _tdsUser = user;
    // With the service set up first, the callback can already call StartAntiAddiction.
    AntiAddictionInit();
    callback(_tdsUser);
}

} // namespace landlux
