#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace landlux
{

class ScrollView;

/// A widget's rectangle inside its parent's. The object's local position is the offset from where the anchor, or the
/// parent's layout, puts it. An object without this component is as large as its parent, and layouts pass it over.
/// Nothing is stored: every question is answered from the present state, also under a hidden parent.
///
/// - "anchor": "center" (default), "top", "bottom", "left", "right", "top-left", "top-right", "bottom-left",
///   "bottom-right"; "stretch"; the full width at "top-stretch", "middle-stretch", "bottom-stretch"; the full height
///   at "left-stretch", "center-stretch", "right-stretch". Or "anchorMin" and "anchorMax", as fractions of the parent.
/// - "pivot": the point that is placed and scaled about, [0, 0] the bottom left. It is the anchor's own unless given,
///   so a "top-left" widget at "position" [20, -20] has its corner 20 from either edge.
/// - "size": [width, height], for the axes that are not stretched, and for a child of a `ListLayout`.
/// - "margins": [left, top, right, bottom] or one number, for the stretched axes; negative ones reach outside.
/// - "fit": "none", "width", "height" or "both": grows beyond that size to hold its `Label`'s text or its layout.
/// - "ignoreLayout": true keeps to its anchor inside a layout.
class RectTransform : public Component
{
public:
    enum class Fit
    {
        None,
        Width,
        Height,
        Both
    };

    Vec2 Size() const { return LocalRect().Size(); }
    Vec2 Pivot() const { return _pivot; }

    /// Round the pivot.
    Rect LocalRect() const;

    /// From the space of `LocalRect` to canvas units, which are the widgets' world.
    Mat4 CanvasMatrix() const;

    /// In the space of `ancestor`, whose own scale plays no part: it is good while a screen is still growing from 0.
    Rect RectIn(const SceneObject& ancestor) const;

    /// In pixels from the window's bottom left corner, clipped or not.
    Rect WindowRect() const;

    void SetSize(Vec2 size) { _size = size; }

    /// As fractions of the parent. A width that was authored as stretched stays so, even between equal anchors.
    void SetHorizontalAnchors(float left, float right);

    void Read(Fields& fields) override;

    // What layouts and the walks over the canvas ask.

    Vec2 AuthoredSize() const { return _size; }
    bool IgnoresLayout() const { return _ignoreLayout; }
    bool Clips() const { return _clip; }

    /// The list that slides this content, if it is one.
    const ScrollView* ScrolledBy() const { return _scrolledBy.Get(); }

    /// `size`, grown as "fit" asks.
    Vec2 Fitted(Vec2 size) const;

    /// Where the anchor puts it, in the parent's space.
    Rect AnchoredIn(const Rect& parent) const;

private:
    friend class ScrollView;

    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    glm::bvec2 _stretches{false};
    Vec2 _pivot{0.5F};
    Vec2 _size{0};
    Vec4 _margins{0};
    Fit _fit = Fit::None;
    bool _ignoreLayout = false;
    bool _clip = false;
    Ref<const ScrollView> _scrolledBy;
};

constexpr auto EnumNames(RectTransform::Fit)
{
    return std::array{"none", "width", "height", "both"};
}

} // namespace landlux
