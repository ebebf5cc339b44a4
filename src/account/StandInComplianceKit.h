#pragma once

#include "account/ComplianceKit.h"

namespace landlux
{

/// Serves where TapTap's own kit can't be had: it lets everyone play.
class StandInComplianceKit : public ComplianceKit
{
public:
    void Init(const ComplianceConfig& config, ComplianceCallback onResult) override;
    void Startup(const std::string& userIdentifier) override;
    void Startup(const std::string& userIdentifier, bool /*isTapUser*/) override { Startup(userIdentifier); }
    void EnterGame() override {}
    void Exit() override {}

private:
    ComplianceCallback _onResult;
};

} // namespace landlux
