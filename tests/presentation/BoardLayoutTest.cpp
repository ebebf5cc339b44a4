/*
 * Checks the board's geometry as the player sees it, by projecting world points through the main
 * camera and casting sight lines against the real meshes. Points are judged in picture
 * coordinates, where 0 is the centre and 1 the border, and a view counts as clear when no active
 * renderer's triangles cross the line from the eye. The same triangle test reads the pips off the
 * die. Camera checks need time to run first, so that blends have settled.
 */
#include "data/BuildingInventory.h"
#include "data/SceneInventory.h"
#include "engine/assets/AssetLoader.h"
#include "engine/camera/Camera.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "presentation/CameraManager.h"
#include "presentation/DiceManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

namespace landlux
{

namespace
{

// Tells whether the segment crosses the triangle, whichever way it is wound. The ends must lie on
// opposite sides of the plane, and the line must pass all three edges on the same side. From
// (0,0,1) to (0,0,-1) with corners (1,0,0), (-1,1,0), (-1,-1,0), the plane test gives 4 and -4 and
// the edge tests give -2, -4 and -2, so it crosses.
bool Crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c)
{
    const auto above = [](Vec3 p, Vec3 q, Vec3 r, Vec3 s) { return glm::dot(glm::cross(q - p, r - p), s - p) > 0; };
    const bool side = above(from, to, a, b);
    return above(a, b, c, from) != above(a, b, c, to) && side == above(from, to, b, c) && side == above(from, to, c, a);
}

/// The vertex nearest to `from` of the triangles that the line runs into.
const MeshVertex* FirstHit(const Mesh& mesh, Vec3 from, Vec3 to)
{
    const MeshVertex* first = nullptr;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
    {
        const auto corner = [&](std::size_t n) { return &mesh.vertices[mesh.indices[i + n]]; };
        // Depth is the projection onto the direction of travel, left unscaled because it is only
        // compared. Each hit triangle is ranked by its first corner, not by the exact crossing
        // point.
        const auto depth = [&](const MeshVertex* vertex) { return glm::dot(vertex->position - from, to - from); };
        if (Crosses(from, to, corner(0)->position, corner(1)->position, corner(2)->position) &&
            (!first || depth(corner(0)) < depth(first)))
            first = corner(0);
    }
    return first;
}

/// The path of whatever stands between the camera and `point`, other than `subject`; empty when the view is clear.
std::string InTheWayOf(Vec3 point, const SceneObject& subject)
{
    const Vec3 eye = Camera::Main()->Object().Position();
    for (const MeshRenderer& renderer : Scene::Get().All<MeshRenderer>())
    {
        if (!renderer.IsActiveAndEnabled() || &renderer.Object() == &subject)
            continue;
        // Moving the two end points into model space avoids transforming every vertex of the mesh.
        // The w of 1 makes the translation apply to them.
        const Mat4 toModel = glm::inverse(renderer.Object().WorldMatrix());
        if (FirstHit(renderer.GetModel()->GetMesh(), toModel * Vec4(eye, 1), toModel * Vec4(point, 1)))
            return renderer.Object().Path();
    }
    return {};
}

/// From -1 to 1 across and up a 16:9 picture.
Vec2 OnScreen(Vec3 point)
{
    const Vec4 clip = Camera::Main()->ProjectionMatrix(16.0F / 9) * Camera::Main()->ViewMatrix() * Vec4(point, 1);
    // A point behind the camera has a negative w, and dividing by it could mirror the point into
    // the picture. With x = 1 and w = -2 the result would be -0.5, but the clamp gives 1000, far
    // outside.
    return Vec2(clip) / std::max(clip.w, 0.001F);
}

float OffCentre(Vec3 point)
{
    return std::max(std::abs(OnScreen(point).x), std::abs(OnScreen(point).y));
}

class BoardLayoutTest : public GameTest
{
protected:
    static constexpr int AREA_COUNT = 38;
    // In the -1 to 1 range this is a quarter of the picture's height above its lower edge.
    static constexpr float TOP_OF_BOTTOM_PANELS = -0.5F;
};

} // namespace

TEST_F(BoardLayoutTest, ThePlayersCameraShowsThePieceAllTheWayRoundAFullBoard)
{
    StartGame(1, 1);
    for (int index = 0; index < AREA_COUNT; ++index)
    {
        if (Area(index).MAreaType == AreaType::Can_Sold)
            Give(2, index, static_cast<BuildingType>(1 + index % 7), 1);
    }
    // An inactive piece is skipped by the sight check, so only seat 1's own view is measured.
    Player(2).GetTransform()->SetActive(false);

    for (int index = 0; index < AREA_COUNT; ++index)
    {
        Place(1, index);
        RunSeconds(2);
        EXPECT_LT(OffCentre(Player(1).GetPos()), 0.4F) << "area " << index;
        for (const int ahead : {1, 2})
        {
            // The index wraps at the end of the ring: two ahead of area 37 is 39 % 38 = 1.
            const Vec3 next = Area((index + ahead) % AREA_COUNT).PlayersPos[0];
            EXPECT_LT(OffCentre(next), 0.75F) << ahead << " after area " << index;
            EXPECT_GT(OnScreen(next).y, TOP_OF_BOTTOM_PANELS) << ahead << " after area " << index;
        }
        for (const Vec3& point : Area(index).PlayersPos)
            EXPECT_EQ(InTheWayOf(point + WORLD_UP * 0.4F, *Player(1).GetTransform()), "") << "area " << index;
    }
}

TEST_F(BoardLayoutTest, TheOverviewHoldsAnUnbrokenRingWithEachPlotBesideItsTile)
{
    StartGame(1, 1);
    CameraManager::Instance->ActiveGlobalVirtualCamera();
    RunSeconds(GameUnit::CameraMoveTime);
    EXPECT_FALSE(Camera::Main()->IsBlending());

    for (int index = 0; index < AREA_COUNT; ++index)
    {
        const SceneInventorySlot& area = Area(index);
        const Vec3 tile = area.PrefabIns->Position();
        // The wrap compares the last tile with the first, which proves that the ring closes.
        EXPECT_NEAR(glm::distance(tile, Area((index + 1) % AREA_COUNT).PrefabIns->Position()), 3.2F, 0.01F) << index;
        EXPECT_LT(OffCentre(tile), 0.9F) << index;
        for (const Vec3& point : area.PlayersPos)
            EXPECT_NEAR(point.y, 2.35F, 0.001F) << index;
        if (area.MAreaType != AreaType::Can_Sold)
            continue;
        EXPECT_NEAR(glm::distance(tile, area.BuildingPlatformPos), 3.25F, 0.25F) << index;
        EXPECT_LT(OffCentre(area.BuildingPlatformPos), 0.9F) << index;
    }
}

TEST_F(BoardLayoutTest, TheWinnerIsSeenWithTheFireworks)
{
    StartGame(1, 1);
    SetMoney(1, 0);
    // With no money seat 1 drops out, which leaves seat 2 as the winner.
    Player(1).CheckIsBroken(false);
    AwaitState(2, StateID::UNIT_SID_WIN);
    RunSeconds(3);

    EXPECT_LT(OffCentre(Player(2).GetPos()), 0.8F);
    EXPECT_EQ(InTheWayOf(Player(2).GetPos() + WORLD_UP * 0.1F, *Player(2).GetTransform()), "");
    for (int index = 13; index <= 17; ++index)
    {
        for (const Vec3& point : Area(index).PlayersPos)
            EXPECT_LT(OffCentre(point + WORLD_UP * 6.0F), 0.9F) << "above area " << index;
    }
}

TEST_F(BoardLayoutTest, TheDieShowsTheNumberThatTheRulesRead)
{
    StartGame(1, 1);
    Press("MainUI/LeftFunction/AutoBtn");
    const SceneObject& die = DiceManager::Instance->Object();
    const Mesh& mesh = die.Get<MeshRenderer>()->GetModel()->GetMesh();
    for (int face = 1; face <= 6; ++face)
    {
        Roll(face);
        // The inverse rotation turns world up into the die's own axes, which tells which face is
        // on top.
        const Quat toDie = glm::inverse(die.Rotation());
        const Vec3 up = toDie * WORLD_UP;
        // Rotating the components yields the two axes of the top face: up (0,1,0) gives across
        // (1,0,0) and along (0,0,1). Rounding removes the small errors left by the rotation.
        const Vec3 across = glm::round(Vec3(up.y, up.z, up.x));
        const Vec3 along = glm::round(Vec3(up.z, up.x, up.y));
        int pips = 0;
        for (const float x : {-0.22F, 0.003F, 0.22F})
        {
            for (const float y : {-0.23F, 0.007F, 0.23F})
            {
                const Vec3 spot = x * across + y * along;
                // Each of the nine probes runs from above the face down to the plane through the
                // die's centre, so it cannot reach the opposite face. A dark green channel counts
                // as a pip.
                const MeshVertex* paint = FirstHit(mesh, spot + up, spot);
                ASSERT_NE(paint, nullptr);
                pips += paint->color.g < 0.5F ? 1 : 0;
            }
        }
        EXPECT_EQ(pips, face);
    }
}

} // namespace landlux
