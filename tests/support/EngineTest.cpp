/*
 * Turns JSON into prefabs and scene objects through the asset loader, and steps the engine by a
 * fixed frame time.
 */
#include "support/EngineTest.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace landlux
{

std::shared_ptr<Prefab> EngineTest::MakeTemplate(const std::string& json)
{
    // The counter gives each template its own address, so a later one does not overwrite an
    // earlier one.
    const std::string name = "Test" + std::to_string(++_templateCount) + ".prefab";
    assets.Write(name, json);
    AssetLoader::Get().CheckAll();
    return AssetAs<Prefab>(AssetLoader::Get().LoadNow(AssetLoader::ADDRESS_PREFIX + name));
}

SceneObject& EngineTest::Instantiate(const std::string& templateJson)
{
    return Scene::Get().Instantiate(*MakeTemplate(templateJson));
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        engine.Frame(FRAME_SECONDS);
}

void EngineTest::RunSeconds(float seconds)
{
    // Rounding to the nearest frame keeps float error from losing one: 0.5 s gives 15 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

} // namespace landlux
