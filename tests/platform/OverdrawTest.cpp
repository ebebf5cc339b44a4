/*
 * Checks that RemoveOverdraw gives a list that looks the same with fewer layers. Paint replays a
 * list at one point on the CPU, so the trimmed dialog can be compared with the full one without
 * drawing either.
 */
#include "platform/gl/Overdraw.h"

#include "engine/render/QuadList.h"

#include <gtest/gtest.h>

namespace landlux
{
namespace
{

const Rect WINDOW{{0, 0}, {1000, 800}};

void AddRect(QuadList& list, const Rect& rect, Color color, std::optional<Vec4> clip = std::nullopt)
{
    const auto corner = [&](float x, float y) { return QuadVertex{Vec3(rect.At({x, y}), 0), Vec2(0), color}; };
    list.Add({.clip = clip}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

/// The colour at a point, and how many layers were painted there.
std::pair<Color, int> Paint(const QuadList& list, Vec2 point)
{
    std::pair<Color, int> result{};
    auto quad = list.quads.begin();
    // A batch holds just a count; the quads follow one another in one list, so the iterator runs
    // on from batch to batch, even where the point is clipped away.
    for (const auto& [style, count] : list.batches)
    {
        const Rect clip = style.clip ? Rect{*style.clip, {style.clip->z, style.clip->w}} : WINDOW;
        for (const auto end = quad + count; quad != end; ++quad)
        {
            const Color color = (*quad)[0].color;
            if (clip.Contains(point) && Rect{(*quad)[0].position, (*quad)[2].position}.Contains(point))
                result = {Lerp(result.first, color.WithAlpha(1), color.a), result.second + 1};
        }
    }
    return result;
}

TEST(Overdraw, ADialogLooksTheSameWithFewerLayers)
{
    QuadList dialog;
    AddRect(dialog, {{-5000, -5000}, {5000, 5000}}, {0, 0, 0, 0.5F});
    AddRect(dialog, {{100, 100}, {900, 700}}, {1, 0, 0, 1});
    AddRect(dialog, {{200, 200}, {1500, 600}}, {0, 1, 0, 1}, Vec4(150, 150, 700, 650));
    AddRect(dialog, {{0, 300}, {400, 500}}, {0, 0, 1, 0.5F});

    QuadList trimmed;
    const Rect covered = RemoveOverdraw(dialog, WINDOW, trimmed);
    EXPECT_EQ(Vec4(covered.min, covered.max), Vec4(100, 100, 900, 700));
    // The full list paints the veil, the red and the green here; the opaque green hides the other
    // two.
    EXPECT_EQ(Paint(trimmed, {555, 405}).second, 1);
    // The edges lie on multiples of 50, so samples from 25 in steps of 50 stay clear of them.
    for (int x = 25; x < 1000; x += 50)
    {
        for (int y = 25; y < 800; y += 50)
            ASSERT_EQ(Paint(trimmed, Vec2(x, y)).first.ToHex(), Paint(dialog, Vec2(x, y)).first.ToHex())
                << x << ", " << y;
    }
}

} // namespace
} // namespace landlux
