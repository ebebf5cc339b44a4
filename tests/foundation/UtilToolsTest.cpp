/*
 * Checks the small helpers for arcs, button handlers, grid sizes, time stamps and the export of
 * data assets to JSON. The helpers don't depend on one another, and each test sets up just what
 * its own needs: nothing at all, a scene object, a fixed clock and time zone, or an engine over
 * scratch assets.
 */
#include "foundation/UtilTools.h"

#include "data/DataTypes.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ButtonExtra.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace landlux
{
namespace
{

using UtilToolsTest = EngineTest;

TEST(Parabola, RisesAboveTheLineAndFallsBelowItPastTheEnd)
{
    // The arc adds 4 * height * t * (1 - t) to the straight line, so halfway it is 0.5 + 1 = 1.5
    // high. Past the end the line stops but the arc goes on falling: at 1.2 it is 1 + 4 * 1.2 *
    // -0.2 = 0.04.
    for (const auto& [t, expected] :
         {std::pair{0.0F, Vec3(0)}, {0.5F, Vec3(1, 1.5F, 2)}, {1.0F, Vec3(2, 1, 4)}, {1.2F, Vec3(2, 0.04F, 4)}})
        EXPECT_LT(glm::distance(UtilTools::Parabola(Vec3(0), Vec3(2, 1, 4), 1, t), expected), 1e-5F) << t;
}

TEST(ButtonExtra, AButtonKeepsItsLastHandlerAndAToggleOneOfEach)
{
    std::string calls;
    Event<> click;
    ButtonExtra::AddListenerOnlyOne(click, Unowned([&] { calls += "first "; }));
    ButtonExtra::AddListenerOnlyOne(click, Unowned([&] { calls += "second "; }));
    Event<bool> change;
    const auto repeated = [&](bool) { calls += "repeated "; };
    ButtonExtra::AddListenerOnlyOne(change, Unowned(repeated));
    ButtonExtra::AddListenerOnlyOne(change, Unowned([&](bool) { calls += "other "; }));
    // Adding a handler again takes the earlier copy out and puts it at the end, which is why
    // "other" is called first.
    ButtonExtra::AddListenerOnlyOne(change, Unowned(repeated));

    click.Invoke();
    change.Invoke(true);

    EXPECT_EQ(calls, "second other repeated ");
}

TEST_F(UtilToolsTest, SizesAGridsParentAlongTheAxisThatIsFree)
{
    // Seven cells with a count of three need three in the other direction. With rows fixed, the
    // width becomes three cells, two gaps and the padding left and right, and the height stays 5.
    // A flexible grid has no such axis, so its size stays as it was and a warning is logged.
    for (const auto& [constraint, expected] :
         {std::pair{"rows", Vec2(300 + 20 + 1 + 3, 5)}, {"columns", Vec2(5, 150 + 40 + 2 + 4)}, {"flexible", Vec2(5)}})
    {
        SceneObject& grid = Instantiate(R"({"name": "Grid", "RectTransform": {"size": [5, 5]}, "GridLayout": {
            "cell": [100, 50], "spacing": [10, 20], "padding": [1, 2, 3, 4], "count": 3, "constraint": ")" +
                                        std::string(constraint) + "\"}}");

        UtilTools::SetGridLayoutGroupCellSize(grid.Require<GridLayout>(), grid.Require<RectTransform>(), 7);

        EXPECT_EQ(grid.Require<RectTransform>().Size(), expected) << constraint;
    }
    EXPECT_EQ(WarningCount(), 1);
}

TEST_F(UtilToolsTest, StampsCountFrom1970AndDatesAreLocal)
{
    // In this notation the sign is reversed: -8 means eight hours ahead of UTC. The stamp is
    // 22:13:20 on 14 November 2023 in UTC and so falls on the 15th here. The C library needs tzset
    // to take up the change.
    setenv("TZ", "CST-8", 1);
    tzset();
    WallClock::Get().SetSource([] { return WallClock::TimePoint(std::chrono::milliseconds(1'700'000'000'123)); });

    EXPECT_EQ(UtilTools::GetCurrTimestamp(true), "1700000000");
    // The finer stamp counts ten-thousandths of a second, one digit more than the milliseconds of
    // the clock.
    EXPECT_EQ(UtilTools::GetCurrTimestamp(false), "17000000001230");
    EXPECT_EQ(UtilTools::GetYearMonthDay(), "20231115");
    EXPECT_EQ(UtilTools::GetYearToSecondTimestamp(), "20231115061320");
}

TEST(CatalogueExport, WritesTheChosenFieldsBesideTheAssets)
{
    const TestAssets assets(TestAssets::Start::WithMedia);
    // The comment after the closing brace is deliberate input: the asset must load in spite of it.
    assets.Write("Texts.json", R"({"type": "TextInventory", "Container": [{"Key": "Hi", "Value": "Hello"}]} // note)");
    const Engine engine({.assetRoot = assets.Root(), .registerTypes = RegisterDataTypes});
    const auto catalogue = AssetAs<DataAsset>(AssetLoader::Get().LoadNow("Assets/Res/Texts.json"));
    const auto exported = [&](const JsonWriterSettings& settings) {
        std::ifstream file(UtilTools::WriteScriptable2JsonFile(*catalogue, "Texts", settings));
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    EXPECT_TRUE(exported({}).starts_with("{\n  \"Container\": [\n"));
    // The first flag turns indenting off. A list marked false names the fields to leave out at any
    // depth; one marked true names those to keep, so Container has to be listed along with Key or
    // nothing inside it would be reached.
    EXPECT_EQ(exported({false, {{{"Key"}, false}}}), "{\"Container\":[{\"Value\":\"Hello\"}]}\n");
    EXPECT_EQ(exported({false, {{{"Container", "Key"}, true}}}), "{\"Container\":[{\"Key\":\"Hi\"}]}\n");
    EXPECT_TRUE(std::filesystem::exists(assets.Root() / "ServerJsonRes/Jsons/Texts.json"));
}

} // namespace
} // namespace landlux
