#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>

namespace landlux
{

struct TapUser
{
    std::string ObjectId;
};

enum class AccountRegion
{
    MainlandChina
};

struct AccountConfig
{
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    AccountRegion region = AccountRegion::MainlandChina;
};

struct AccountResult
{
    std::optional<TapUser> user;

    /// Set when the call failed.
    std::optional<int> errorCode;
};

using AccountCallback = Callback<const AccountResult&>;

/// TapTap's account service; results arrive in a later frame. The managers' template says which kit serves; the newest
/// one made does.
class AccountKit : public Behaviour
{
public:
    static inline Ref<AccountKit> Instance;

    static constexpr int SIGN_IN_CANCELLED = 80002;

    virtual void Init(const AccountConfig& config) = 0;
    virtual void GetCurrentUser(AccountCallback completed) = 0;

    /// Interactive; asks for no extra permissions.
    virtual void LoginWithTapTap(AccountCallback completed) = 0;

    void OnCreate() override { Instance = this; }
};

} // namespace landlux
