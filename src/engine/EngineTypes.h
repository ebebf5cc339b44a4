#pragma once

namespace landlux
{

class TypeRegistry;

/// Adds the engine's own components and asset kinds.
void RegisterEngineTypes(TypeRegistry& types);

} // namespace landlux
