#pragma once

namespace landlux
{

class TypeRegistry;

/// Adds the screen manager, its registry, and every screen but the dialogs.
void RegisterUITypes(TypeRegistry& types);

} // namespace landlux
