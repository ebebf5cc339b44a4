#pragma once

#include "engine/scene/Component.h"

namespace landlux
{

enum class AudioTargetType;

/// The music track that a toggle of the settings dialog selects.
class PreSetAudioTarget : public Component
{
public:
    void Read(Fields& fields) override;

    AudioTargetType Target{};
};

} // namespace landlux
