#pragma once

#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "foundation/GameTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace landlux
{

/// The catalogue of that class name, from the running engine.
template <typename T>
T& Catalogue(const std::string& className)
{
    return *AssetAs<T>(AssetLoader::Get().LoadNow("Assets/Res/Data/" + className + ".json"));
}

/// The game's own assets, read and checked, with nothing in the scene.
class CatalogueTest : public testing::Test
{
    Engine _engine{{.seed = 1, .registerTypes = RegisterGameTypes}};
};

} // namespace landlux
