#pragma once

namespace landlux
{

class TypeRegistry;

/// Adds the screen manager, its registry, and every screen.
void RegisterUITypes(TypeRegistry& types);

} // namespace landlux
