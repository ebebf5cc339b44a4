#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace landlux
{

/// Clicks when a press both begins and ends on it. Its fields are those of `Control`.
class Button : public Control
{
public:
    Event<> onClick;

private:
    void OnClick() override { onClick.Invoke(); }
};

} // namespace landlux
