/*
 * Writes small model files as JSON, loads them through the engine and checks the meshes that come
 * out: their volume, winding, slots, bounds and colours. The fixture supplies one mesh per call
 * for the geometry tests. The test of damaged models builds its own engine for each case instead,
 * because there the engine's constructor is what must throw. The last test follows one material
 * through two renderers.
 */
#include "engine/model/Model.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/FatalError.h"
#include "engine/model/MeshRenderer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <numbers>

namespace landlux
{

namespace
{

class ModelTest : public EngineTest
{
protected:
    // Takes the inside of the JSON list, so a caller may pass several solids parted by commas. The
    // counter gives each call a new file name, so two cases in one test never share an address.
    const Mesh& MeshOf(const std::string& solids)
    {
        const std::string name = "Test" + std::to_string(++_modelCount) + ".model";
        assets.Write(name, R"({"solids": [)" + solids + "]}");
        AssetLoader::Get().CheckAll();
        return AssetAs<Model>(AssetLoader::Get().LoadNow(AssetLoader::ADDRESS_PREFIX + name))->GetMesh();
    }

private:
    int _modelCount = 0;
};

/// It comes out right only for a closed surface whose triangles all face outward.
float VolumeOf(const Mesh& mesh)
{
    // For a closed surface the choice of apex cancels out. It lies off the planes of the solids'
    // faces, since a face in line with the apex adds zero and its absence would go unnoticed: with
    // an apex at y 0, a missing floor would not show.
    const Vec3 apex{0.3F, -2, 0.7F};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
    {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position - apex; };
        // The signed volume of the tetrahedron between the apex and one triangle. Triangles that
        // face away from the apex add and those that face it subtract, which leaves the enclosed
        // volume.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

} // namespace

TEST_F(ModelTest, EverySolidIsClosedAndFacesOutward)
{
    constexpr float PI = std::numbers::pi_v<float>;
    // Exact volumes worked out by hand. The box with corners has a footprint of 4 - 4 * 0.25 + PI
    // * 0.25. The round box is a core of 1, six slabs of 0.5, twelve quarter cylinders that make
    // PI * 3 / 4 and eight corners that make one ball of PI / 6. The U outline is 9 - 2 = 7, times
    // 2. The profile at 0.5 pushes a unit square out to 2 by 2. The two extrusions wind in
    // opposite directions, and both must face outward.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [2, 1, 2], "corners": 0.5, "steps": 16})", 3 + PI / 4},
        {R"({"box": [2, 2, 2], "round": 0.5, "steps": 16})", 4 + PI * 3 / 4 + PI / 6},
        {R"({"cylinder": [1, 2], "sides": 96})", 2 * PI},
        {R"({"cone": [1, 3], "sides": 96, "upright": true})", PI},
        {R"({"sphere": 1, "sides": 96, "scale": [1, 2, 1], "turn": [20, 30, 40]})", PI * 8 / 3},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 96})", 3 * PI},
        {R"({"extrusion": [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]], "height": 2})", 14},
        {R"({"extrusion": [[0, 0], [1, 0], [1, 1], [0, 1]], "profile": [[0.5, 0], [0.5, 1]]})", 4},
        {R"({"group": [{"box": 1, "at": [2, 0, 0]}], "mirror": true, "places": [[0, 0, 0], [0, 5, 0]]})", 4},
    };
    for (const auto& [solid, volume] : cases)
    {
        const Mesh& mesh = MeshOf(solid);
        // The one percent leaves room for flat sides: a polygon of 96 sides has about 0.07 percent
        // less area than its circle.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.01F) << solid;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        {
            const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
            const Vec3 outward =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // Ties the winding to the stored normal. A triangle without area gives zero and fails
            // too.
            ASSERT_GT(glm::dot(outward, corner(0).normal), 0) << solid;
        }
    }
}

TEST_F(ModelTest, AReusedModelKeepsItsSlotsAndShadingWhereverItIsPut)
{
    assets.Write("Hut.model", R"({"solids": [{"box": 1}, {"box": [1, 0, 1], "at": [0, 2, 0], "slot": 2}]})");
    const Mesh& mesh = MeshOf(R"({"model": "Hut.model", "at": [0, 10, 0], "colors": ["#FF0000", "#00FF00"],
                                  "repeat": {"count": 2, "step": [5, 0, 0]}})");

    ASSERT_EQ(mesh.slots.size(), 3U);
    EXPECT_EQ(mesh.slots[0].count, 2U * 36);
    EXPECT_EQ(mesh.slots[1].count, 0U);
    // Slot 2 holds just the flat box, which is 2 up in a model placed at 10. Slot 1 is unused but
    // must still be there, or the slot numbers would shift.
    EXPECT_EQ(mesh.vertices[mesh.indices[mesh.slots[2].first]].position.y, 12);
    EXPECT_EQ(mesh.bounds.min, Vec3(-0.5F, 10, -0.5F));
    EXPECT_EQ(mesh.bounds.max, Vec3(5.5F, 12, 0.5F));
    for (const MeshVertex& vertex : mesh.vertices)
    {
        // The copies span x from -0.5 to 0.5 and from 4.5 to 5.5, so 2 parts them. The first takes
        // red, the second green.
        const bool first = vertex.position.x < 2;
        EXPECT_EQ(first ? vertex.color.g : vertex.color.r, 0);
        // The floor is that of the reused model, now at 10. The flat box at 12 stays bright,
        // although it has a bottom of its own.
        EXPECT_EQ((first ? vertex.color.r : vertex.color.g) < 1, vertex.position.y == 10) << "dark at the floor only";
    }
}

TEST(DamagedModel, StopsTheEngineAtItsStart)
{
    const TestAssets assets(TestAssets::Start::WithMedia);
    const std::pair<const char*, const char*> cases[] = {
        {"", "at least one solid"},
        {R"({"at": 1})", "a solid is a box"},
        {R"({"box": 1, "sphere": 1})", "sphere"},
        {R"({"sphere": 1, "sides": 2})", "sides"},
        {R"({"lathe": []})", "profile"},
        {R"({"extrusion": []})", "outline"},
        {R"({"extrusion": [[0, 0], [1, 1], [2, 2]]})", "outline"},
        {R"({"box": 1, "bands": ["#FFFFFF"]})", "bands"},
        {R"({"box": 1, "colors": []})", "colors"},
        {R"({"box": 1, "scale": [1, 0, 1]})", "scale"},
        {R"({"model": "Damaged.model"})", "itself"},
    };
    for (const auto& [solid, reason] : cases)
    {
        assets.Write("Damaged.model", std::string(R"({"solids": [)") + solid + "]}");
        // The engine is built inside the lambda because the matcher has to call the code that
        // throws.
        EXPECT_THAT([&] { Engine({.assetRoot = assets.Root(), .seed = 1}); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(reason)))
            << solid;
    }
}

TEST_F(ModelTest, AKeywordLightsEverythingThatSharesTheMaterial)
{
    assets.Write("Lamp.model", R"({"solids": [{"box": 1}]})");
    assets.Write("Glow.mat", R"({"emission": "#FF0000"})");
    const std::string lamp = R"({"name": "Lamp", "MeshRenderer": {"model": "Lamp.model", "materials": ["Glow.mat"]}})";
    const auto& first = Instantiate(lamp).Require<MeshRenderer>();
    auto& second = Instantiate(lamp).Require<MeshRenderer>();
    EXPECT_EQ(second.GetMaterial()->Emission().r, 0);
    EXPECT_EQ(second.GetMaterial(1), nullptr);

    first.GetMaterial()->EnableKeyword(Material::EMISSION_KEYWORD);
    // Puts the shared material into a slot past the end of the second renderer's list. The
    // material is common to both renderers, but the list of slots is not, so the first still has
    // nothing there.
    second.SetMaterial(2, second.GetMaterial());
    EXPECT_EQ(second.GetMaterial(2)->Emission().r, 1);
    EXPECT_EQ(first.GetMaterial(2), nullptr);
}

} // namespace landlux
