#pragma once

#include "engine/core/Math.h"
#include "foundation/LimitPropsContractResolver.h"

#include <optional>
#include <string>

namespace landlux
{

class DataAsset;
class GridLayout;
class RectTransform;

struct JsonWriterSettings
{
    bool indented = true;
    std::optional<LimitPropsContractResolver> contractResolver;
};

struct UtilTools
{
    /// The point at progress `t` of a jump that rises `height` above the straight line.
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
    static Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);

    /// How far such a jump is above the line; negative for a `t` outside 0 to 1.
    static float calYDis(float t, float height);

    /// Makes `parent` as wide (fixed rows) or as tall (fixed columns) as the grid needs for that many cells.
    static void SetGridLayoutGroupCellSize(const GridLayout& grid, RectTransform& parent, int childCount);

    /// Since 1970 (UTC), in seconds or else in ten-thousandths of a second.
    static std::string GetCurrTimestamp(bool isSecond);

    /// Local time, as "yyyyMMdd" and "yyyyMMddHHmmss".
    static std::string GetYearMonthDay();
    static std::string GetYearToSecondTimestamp();

    /// Exports a catalogue's authored fields and returns the path written. Throws when the file can't be written.
    static std::string WriteScriptable2JsonFile(const DataAsset& catalogue, const std::string& fileName,
                                                const JsonWriterSettings& settings = {});
    static std::string GetWritePath(const std::string& jsonName);
};

} // namespace landlux
