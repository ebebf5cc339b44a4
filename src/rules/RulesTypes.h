#pragma once

namespace landlux
{

class TypeRegistry;

/// Adds the managers of the rules and the hooks of the dice animation.
void RegisterRulesTypes(TypeRegistry& types);

} // namespace landlux
