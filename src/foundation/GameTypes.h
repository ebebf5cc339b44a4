#pragma once

namespace landlux
{

class TypeRegistry;

/// The template whose children are the scene that the game starts from.
constexpr const char* START_SCENE = "Assets/Res/Scenes/Start.prefab";

/// Adds every class of the game that an asset may name.
void RegisterGameTypes(TypeRegistry& types);

} // namespace landlux
