#pragma once

namespace landlux
{

class TypeRegistry;

/// Adds the catalogues and `CommonManager`.
void RegisterDataTypes(TypeRegistry& types);

} // namespace landlux
