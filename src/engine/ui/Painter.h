#pragma once

#include "engine/render/QuadList.h"
#include "engine/ui/Rect.h"

namespace landlux
{

/// Adds one widget's quads to a list: from its own space, in the look that the controls above it give it, and without
/// those that nobody would see. It is copied and changed on the way down the canvas.
class Painter
{
public:
    /// The part of a texture to show, (0, 0) being its top left corner.
    struct Patch
    {
        const Texture* texture = nullptr;
        Vec2 topLeft{0};
        Vec2 bottomRight{1};
        QuadShading shading = QuadShading::Picture;
    };

    static Painter ForWindow(QuadList& quads);
    static Painter ForWorld(QuadList& quads, const Mat4& toWorld);

    bool IsInWorld() const { return !_visible; }
    const Mat4& Matrix() const { return _matrix; }
    void SetMatrix(const Mat4& matrix) { _matrix = matrix; }

    /// Window pixels to a unit of the widget.
    float Scale() const { return glm::length(Vec2(_matrix[1])); }

    void ClipTo(const Rect& rect);
    void Darken(float brightness) { _brightness *= brightness; }
    void GreyOut() { _greyedOut = true; }

    bool Sees(const Rect& rect) const;
    void Add(const Rect& rect, Color color, const Patch& patch) const;
    void Add(Quad quad, const Texture* texture, QuadShading shading = QuadShading::Picture) const;

private:
    explicit Painter(QuadList& quads) : _quads(&quads) {}

    Color Shaded(Color color) const;

    QuadList* _quads;
    Mat4 _matrix{1};

    /// In window pixels.
    std::optional<Rect> _visible;
    std::optional<Vec4> _clip;
    float _brightness = 1;
    bool _greyedOut = false;
};

} // namespace landlux
