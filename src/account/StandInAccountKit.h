#pragma once

#include "account/AccountKit.h"

namespace landlux
{

/// Serves where TapTap's own kit can't be had: nobody is signed in, and every sign-in is cancelled.
class StandInAccountKit : public AccountKit
{
public:
    void Init(const AccountConfig& /*config*/) override {}
    void GetCurrentUser(AccountCallback completed) override;
    void LoginWithTapTap(AccountCallback completed) override;
};

} // namespace landlux
