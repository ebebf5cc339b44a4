/*
 * Tests how asset files become objects and what happens when they are faulty. A fault in a prefab,
 * model, material or catalogue stops the engine with a FatalError, whereas a missing picture or an
 * unreadable sound yields a null asset and a warning. The tests write or delete files in a set of
 * test assets, then start an engine or ask the loader, and compare what comes out.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/Sprite.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace landlux
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using AssetLoaderTest = EngineTest;

TEST(DamagedAsset, StopsTheEngineWithTheFileAndTheReasonOnOneLine)
{
    // A null text stands for a file that is listed but not there; an empty text would be a file
    // with no content.
    struct Case
    {
        const char* name;
        const char* text;
        const char* reason;
    };
    // The include case names the file itself, which is the shortest possible circle. The nested
    // case also shows that the message gives the path to the faulty child, "> B".
    for (const auto& [name, text, reason] : {
             Case{"A.prefab", nullptr, "missing"},
             Case{"A.prefab", R"({"name": )", "parse error"},
             Case{"A.prefab", R"({"children": [{"name": "B", "Wheel": {}}]})", R"(> B: unknown component "Wheel")"},
             Case{"A.prefab", R"({"BoxCollider": {"colour": 1}})", R"(unknown field "colour")"},
             Case{"A.prefab", R"({"BoxCollider": {"size": "big"}})", "size: expected a list of 3 numbers"},
             Case{"A.prefab", R"({"positon": [0, 0, 0]})", R"(unknown field "positon")"},
             Case{"A.prefab", R"({"style": "Gothic"})", R"(unknown style "Gothic")"},
             Case{"A.prefab", R"({"scale": "$huge"})", "unknown constant"},
             Case{"A.prefab", R"({"include": "A.prefab"})", "circle"},
             Case{"A.prefab", R"({"MeshRenderer": {"model": "None.model"}})", "None.model: there is no such asset"},
             Case{"A.model", "[]", "expected an object"},
             Case{"A.mat", R"({"color": "#12"})", "no colour"},
             Case{"A.json", R"({"type": "Recipes"})", R"(unknown type "Recipes")"},
         })
    {
        const TestAssets assets(TestAssets::Start::WithMedia);
        // The file is written even when it is to be missing, so that Delete has something to
        // remove.
        assets.Write(name, text ? text : "");
        if (!text)
            assets.Delete(name);
        // The matcher needs something to call, hence the lambda. The check for line breaks matters
        // for messages that quote the file or come from the JSON parser.
        EXPECT_THAT(
            [&] { Engine({.assetRoot = assets.Root()}); },
            testing::ThrowsMessage<FatalError>(AllOf(HasSubstr(name), HasSubstr(reason), Not(HasSubstr("\n")))));
    }
}

TEST_F(AssetLoaderTest, AnEntryIsLaidOverItsIncludeAndItsStyles)
{
    assets.Write("Look.styles", R"({"constants": {"wide": [4, 1, 1]}, "styles": {
        "Box": {"BoxCollider": {"size": "$wide", "center": [0, 1, 0]}, "children": [{"name": "Lid", "scale": 2}]}}})");
    assets.Write("Crate.prefab", R"({"name": "Crate", "style": "Box", "RigidBody": {}})");

    // The layers are merged member by member. The style gives the collider its size and a center,
    // and this entry replaces the center with 0 but leaves the size. A null removes a component
    // that came with the include, so RigidBody disappears.
    SceneObject& crate = Instantiate(R"({"include": "Crate.prefab", "RigidBody": null, "BoxCollider": {"center": 0},
        "children": [{"name": "Lock"}, {"name": "Lid", "active": false}]})");

    EXPECT_EQ(crate.Name(), "Crate");
    EXPECT_EQ(crate.Components().size(), 1U);
    // With the center at 0 and the size of 4, 1, 1, the upper corner lies at half the size: 2,
    // 0.5, 0.5.
    EXPECT_EQ(crate.Require<BoxCollider>().WorldBounds().max, Vec3(2, 0.5F, 0.5F));
    ASSERT_EQ(crate.ChildCount(), 2);
    // Children are matched by name. "Lid" keeps its first place and its scale of 2 from the style
    // and takes on "active": false, while the new "Lock" comes after it although it is written
    // first.
    EXPECT_EQ(crate.Child(0).LocalScale(), Vec3(2));
    EXPECT_FALSE(crate.Child(0).IsActive());
}

TEST_F(AssetLoaderTest, LoadsCompleteInOrderInALaterFrameAndABadPictureOrSoundWarnsOnce)
{
    assets.Delete("Textures/UI/Cities/2.png");
    assets.Write("Musics/Sounds/Click.mp3", "not a sound");
    // Only the difference is checked later, as earlier warnings may already be counted.
    const int warnings = WarningCount();
    std::vector<AssetPtr> results;
    for (const std::string name : {"Textures/UI/Cities/2.png", "Textures/UI/Cities/1.png", "Textures/UI/Cities/2.png",
                                   "Musics/Sounds/Click.mp3"})
    {
        AssetLoader::Get().Load(AssetLoader::ADDRESS_PREFIX + name, AssetKind::Any,
                                Unowned([&](const LoadResult& result) { results.push_back(result.asset); }));
    }
    // A load does not call back from within the request, not even when it is bound to fail.
    EXPECT_TRUE(results.empty());

    RunFrames(1);

    // The answers keep the order of the requests, and failures take their place among them as
    // null.
    ASSERT_THAT(results, testing::ElementsAre(nullptr, testing::NotNull(), nullptr, nullptr));
    // The picture measures 600 by 400 with four values per pixel.
    EXPECT_EQ(AssetAs<Sprite>(results[1])->ReadPixels().pixels.size(), 600U * 400 * 4);
    // Three requests fail, but two of them ask for the same picture, which warns once.
    EXPECT_EQ(WarningCount() - warnings, 2);
}

} // namespace
} // namespace landlux
