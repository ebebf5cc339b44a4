#pragma once

#include "engine/assets/Asset.h"

namespace landlux
{

class Fields;

/// An asset written as one JSON object: a material (.mat), a model (.model), or a catalogue (.json) whose "type" is
/// its class name in the `TypeRegistry`. All of them are read, and so checked, before the first frame.
class DataAsset : public Asset
{
public:
    virtual void Read(Fields& fields) = 0;
};

} // namespace landlux
