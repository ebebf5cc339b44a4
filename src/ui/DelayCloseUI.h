#pragma once

#include <string>

namespace landlux
{

/// A close that has been asked for and begins a moment later.
class DelayCloseUI
{
public:
    static constexpr float DELAY_SECONDS = 0.3F;

    std::string UIName;
    bool IsDestroy = false;
    float DelayTime = 0;
    bool hasClosed = false;

    /// A screen has at most one pending close: asking again returns it unchanged.
    static DelayCloseUI& AddDelayUI(const std::string& uiName, bool isDestroy);

    void CloseUI(float fDelta);
};

} // namespace landlux
