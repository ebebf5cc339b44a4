#pragma once

#include "account/AccountKit.h"
#include "foundation/Callbacks.h"

#include <optional>
#include <string>

namespace landlux
{

/// Gets the account's user, or none.
using TapLoginStatusCallback = Callback<const std::optional<TapUser>&>;

/// Play-time compliance and sign-in, over the `ComplianceKit` and the `AccountKit`. The game never waits for either.
class AntiAddictionUtils
{
public:
    /// Only the first call of a run counts. `loginCallback` runs whenever the service lets the player in.
    static void AntiAddictionInit(const CommonCallback& loginCallback = {});

    /// Starts the check for this installation's identifier, which is made and kept on first use.
    static void StartAntiAddiction();

    static void CheckTapTapLoginStatus(const TapLoginStatusCallback& callback);

    /// A cancelled sign-in calls back with none; any other failure calls nothing back.
    static void TapTapLogin(const TapLoginStatusCallback& callback);
    static void InitLoginSDK();

private:
    static void OnAntiAddictionEvent(const CommonCallback& loginCallback, int code);
    static void AcceptUser(const std::optional<TapUser>& user, const TapLoginStatusCallback& callback);

    static inline std::optional<TapUser> _tdsUser;
    static inline bool _antiInited = false;
};

} // namespace landlux
