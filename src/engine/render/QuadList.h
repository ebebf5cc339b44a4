#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace landlux
{

class Texture;

struct QuadVertex
{
    Vec3 position;

    /// (0, 0) is the texture's top left corner.
    Vec2 uv;
    Color color;
};

/// Corners in order round the edge, either way round.
using Quad = std::array<QuadVertex, 4>;

enum class QuadShading
{
    /// Vertex colour times texture; the vertex colour alone without a texture.
    Picture,

    /// As `Picture`, adding light to what is behind.
    Glow,

    /// The one-channel texture is the coverage of a glyph.
    Glyph
};

struct QuadStyle
{
    const Texture* texture = nullptr;
    QuadShading shading = QuadShading::Picture;

    /// Left, bottom, right and top in window pixels; the canvas only.
    std::optional<Vec4> clip;

    bool operator==(const QuadStyle&) const = default;
};

/// Flat, unlit things to draw in order, good for one frame: in world units, or for the canvas in window pixels from
/// the bottom left corner.
struct QuadList
{
    struct Batch
    {
        QuadStyle style;
        int quadCount = 0;
    };

    void Add(const QuadStyle& style, const Quad& quad)
    {
        if (batches.empty() || batches.back().style != style)
            batches.push_back({style});
        ++batches.back().quadCount;
        quads.push_back(quad);
    }

    void Clear()
    {
        quads.clear();
        batches.clear();
    }

    /// Calls `visit(quad, style)` for each quad, in order.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        const Quad* quad = quads.data();
        for (const Batch& batch : batches)
        {
            for (int i = 0; i < batch.quadCount; ++i)
                visit(*quad++, batch.style);
        }
    }

    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

} // namespace landlux
