/*
 * Checks what CanvasTiles reports after each Update: Changed for the areas to paint again, and
 * Painted for where the canvas has anything. Each test feeds quad lists to one CanvasTiles in
 * turn, so an expectation depends on the updates before it. Mostly areas are compared rather than
 * rectangles, which leaves open how tiles are merged.
 */
#include "platform/gl/CanvasTiles.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace landlux
{
namespace
{

constexpr glm::ivec2 WINDOW{200, 100};
constexpr int TILE = CanvasTiles::TILE;

class Picture : public Texture
{
public:
    Bitmap ReadPixels() const override { return {1, 1, 4, {255, 255, 255, 255}}; }
    unsigned Revision() const override { return revision; }

    unsigned revision = 0;
};

void AddRect(QuadList& list, const Rect& rect, const Texture* texture = nullptr)
{
    const auto corner = [&](float x, float y) { return QuadVertex{Vec3(rect.At({x, y}), 0), Vec2(x, y), {}}; };
    list.Add({texture}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

// The sum equals the covered area only while the rectangles are apart, so each pair is checked
// once as well.
float AreaOf(const std::vector<Rect>& rects)
{
    float area = 0;
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
        area += rects[i].Size().x * rects[i].Size().y;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_TRUE(rects[i].Intersection(rects[j]).IsEmpty()) << "rectangles " << i << " and " << j << " overlap";
    }
    return area;
}

TEST(CanvasTiles, OnlyTheTilesThatLookDifferentArePaintedAgain)
{
    CanvasTiles tiles;
    Picture picture;
    QuadList canvas;
    AddRect(canvas, {{0, 0}, {64, 32}});
    AddRect(canvas, {{100, 40}, {132, 72}}, &picture);

    tiles.Update(canvas, WINDOW);
    EXPECT_EQ(AreaOf(tiles.Changed()), float(WINDOW.x * WINDOW.y)) << "a first frame is painted whole";
    // Whole tiles count: the first rectangle fills 2, while the second, 32 wide but starting at
    // 100 and 40, straddles two columns and two rows and touches 4.
    EXPECT_EQ(AreaOf(tiles.Painted()), 2 * TILE * TILE + 4 * TILE * TILE);

    tiles.Update(canvas, WINDOW);
    EXPECT_TRUE(tiles.Changed().empty());

    picture.revision = 1;
    tiles.Update(canvas, WINDOW);
    EXPECT_EQ(AreaOf(tiles.Changed()), 4 * TILE * TILE) << "the texture changed under its quad";

    // Moved one tile to the right: the tiles it covered and covers, as one row.
    QuadList moved;
    AddRect(moved, {{32, 0}, {96, 32}});
    AddRect(moved, {{100, 40}, {132, 72}}, &picture);
    tiles.Update(moved, WINDOW);
    ASSERT_EQ(tiles.Changed().size(), 1U);
    EXPECT_EQ(AreaOf(tiles.Changed()), 3 * TILE * TILE);
}

TEST(CanvasTiles, AGoneTextureOrANewSizeChangesEverything)
{
    CanvasTiles tiles;
    auto picture = std::make_unique<Picture>();
    QuadList canvas;
    AddRect(canvas, {{0, 0}, {10, 10}}, picture.get());
    tiles.Update(canvas, WINDOW);

    // Another texture may be given the same address.
    picture.reset();
    // The last frame's texture is already destroyed here, so Update can't ask it for its revision
    // and must report the whole window.
    tiles.Update({}, WINDOW);
    EXPECT_EQ(AreaOf(tiles.Changed()), float(WINDOW.x * WINDOW.y));
    EXPECT_TRUE(tiles.Painted().empty());

    tiles.Update({}, {150, 90});
    EXPECT_EQ(AreaOf(tiles.Changed()), 150.0F * 90) << "the last column and row are cut to the window";
}

} // namespace
} // namespace landlux
