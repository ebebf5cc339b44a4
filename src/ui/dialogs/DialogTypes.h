#pragma once

namespace landlux
{

class TypeRegistry;

/// Adds the screen class of every dialog.
void RegisterDialogTypes(TypeRegistry& types);

} // namespace landlux
