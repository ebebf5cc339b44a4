#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

namespace landlux
{

class Prefab;

/// A seeded engine with an empty scene, no window and none of the game's templates.
class EngineTest : public testing::Test
{
protected:
    static constexpr float FRAME_SECONDS = 1.0F / 30;

    /// Writes a template, checks it with whatever else has been written to `assets`, and loads it.
    std::shared_ptr<Prefab> MakeTemplate(const std::string& json);
    SceneObject& Instantiate(const std::string& templateJson);

    void RunFrames(int count);
    void RunSeconds(float seconds);

    TestAssets assets{TestAssets::Start::WithMedia};
    Engine engine{{.assetRoot = assets.Root(), .seed = 1}};

private:
    int _templateCount = 0;
};

} // namespace landlux
