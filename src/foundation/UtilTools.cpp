/*
 * Offers stateless helpers for jump arcs, grid sizing, clock strings and the JSON export of a data
 * asset. Both jump overloads share one template, which adds `calYDis` to a point on the straight
 * line, and both date strings share one formatter. The export re-reads the asset's own file rather
 * than the object in memory, thins out its fields, and writes to the path from `GetWritePath`.
 */
#include "foundation/UtilTools.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

namespace landlux
{

namespace
{

constexpr int JSON_INDENT = 2;

template <typename Point>
Point PointOfJump(Point start, Point end, float height, float t)
{
    // Only the straight part is clamped, as `calYDis` gets the raw `t`: with a height of 2 and a
    // `t` of 1.5, the point is `end` moved by 4 * (3 - 4.5) = -6 in y.
    Point point = start + (end - start) * std::clamp(t, 0.0F, 1.0F);
    point.y += UtilTools::calYDis(t, height);
    return point;
}

std::string LocalTime(const char* format)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(WallClock::Get().Now());
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    text << std::put_time(&local, format);
    return text.str();
}

} // namespace

Vec3 UtilTools::Parabola(Vec3 start, Vec3 end, float height, float t)
{
    return PointOfJump(start, end, height, t);
}

Vec2 UtilTools::Parabola(Vec2 start, Vec2 end, float height, float t)
{
    return PointOfJump(start, end, height, t);
}

float UtilTools::calYDis(float t, float height)
{
    // The factor 4 makes the peak equal `height`: at a `t` of 0.5 and a height of 3 this is 4 *
    // (1.5 - 0.75) = 3.
    return 4 * (t * height - t * height * t);
}

void UtilTools::SetGridLayoutGroupCellSize(const GridLayout& grid, RectTransform& parent, int childCount)
{
    if (grid.GetConstraint() == GridLayout::Constraint::Flexible)
    {
        Warn(grid.Object().Name() + "的约束为：Flexibl！");
        return;
    }

    // Rounds up, so that a partly filled line counts in full: 7 children at 3 a line give (7 + 2)
    // / 3 = 3 lines, with 2 gaps. The constraint count must not be 0.
    const int lines = (childCount + grid.ConstraintCount() - 1) / grid.ConstraintCount();
    const Vec2 cells = grid.CellSize() * static_cast<float>(lines) + grid.Spacing() * static_cast<float>(lines - 1);
    const Vec4 padding = grid.Padding();
    Vec2 size = parent.AuthoredSize();
    if (grid.GetConstraint() == GridLayout::Constraint::Rows)
        size.x = cells.x + padding.x + padding.z;
    else
        size.y = cells.y + padding.y + padding.w;
    parent.SetSize(size);
}

std::string UtilTools::GetCurrTimestamp(bool isSecond)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000>>;
    const auto sinceEpoch = WallClock::Get().Now().time_since_epoch();
    return std::to_string(isSecond ? std::chrono::floor<std::chrono::seconds>(sinceEpoch).count()
                                   : std::chrono::floor<Ticks>(sinceEpoch).count());
}

std::string UtilTools::GetYearMonthDay()
{
    return LocalTime("%Y%m%d");
}

std::string UtilTools::GetYearToSecondTimestamp()
{
    return LocalTime("%Y%m%d%H%M%S");
}

std::string UtilTools::WriteScriptable2JsonFile(const DataAsset& catalogue, const std::string& fileName,
                                                const JsonWriterSettings& settings)
{
    Json fields = Json::parse(std::ifstream(AssetLoader::Get().PathOf(catalogue.Address())), nullptr,
                              /*allow_exceptions=*/true, /*ignore_comments=*/true);
    fields.erase("type");
    if (settings.contractResolver)
        fields = settings.contractResolver->Filter(fields);

    std::string path = GetWritePath(fileName);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file;
    // Set before `open`, so that a failure to open throws as well.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path);
    // `endl` flushes while exceptions are on; a failed flush in the stream's destructor would go
    // unnoticed.
    file << fields.dump(settings.indented ? JSON_INDENT : -1) << std::endl;
    return path;
}

std::string UtilTools::GetWritePath(const std::string& jsonName)
{
    return AssetLoader::Get().PathOf("Assets/../ServerJsonRes/Jsons").string() + "/" + jsonName + ".json";
}

} // namespace landlux
