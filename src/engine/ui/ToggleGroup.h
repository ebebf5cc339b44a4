#pragma once

#include "engine/scene/Component.h"

namespace landlux
{

/// At most one of the toggles on its object's children is on.
///
/// - "allowNone": true lets a press switch off the one that is on. Code always may.
class ToggleGroup : public Component
{
public:
    bool AllowsNone() const { return _allowNone; }

    void Read(Fields& fields) override;

private:
    bool _allowNone = false;
};

} // namespace landlux
