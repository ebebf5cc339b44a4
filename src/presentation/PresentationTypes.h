/*
 * Declares the call that enters presentation components in a type registry.
 */
#pragma once

namespace landlux
{

class TypeRegistry;

void RegisterPresentationTypes(TypeRegistry& types);

} // namespace landlux
