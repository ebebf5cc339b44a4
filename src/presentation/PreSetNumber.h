#pragma once

#include "engine/scene/Component.h"

namespace landlux
{

/// What an option of the mortgage dialog stands for.
class PreSetNumber : public Component
{
public:
    void Read(Fields& fields) override;

    int Value = 0;
    float Rate = 0;
};

} // namespace landlux
