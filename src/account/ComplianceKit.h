#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace landlux
{

struct ComplianceConfig
{
    std::string clientId;
    bool showSwitchAccount = false;
};

/// Gets a result code and a message.
using ComplianceCallback = Callback<int, const std::string&>;

/// TapTap's play-time compliance service. The managers' template says which kit serves; the newest one made does.
class ComplianceKit : public Behaviour
{
public:
    static inline Ref<ComplianceKit> Instance;

    // The result codes that the game acts on.
    static constexpr int MAY_PLAY = 500;
    static constexpr int SWITCH_ACCOUNT = 1001;
    static constexpr int CHECK_ABANDONED = 9002;

    /// Every result of the run goes to `onResult`, in a later frame than the start that caused it.
    virtual void Init(const ComplianceConfig& config, ComplianceCallback onResult) = 0;
    virtual void Startup(const std::string& userIdentifier) = 0;

    /// The form for the identifier of a signed-in account.
    virtual void Startup(const std::string& userIdentifier, bool isTapUser) = 0;
    virtual void EnterGame() = 0;
    virtual void Exit() = 0;

    void OnCreate() override { Instance = this; }
};

} // namespace landlux
