#pragma once

#include "engine/core/Display.h"
#include "engine/render/QuadList.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace landlux
{

/// A canvas in a window of 1920 by 1080, and a hand to work it with.
class WidgetTest : public EngineTest
{
protected:
    using Kind = PointerEvent::Kind;

    /// `children` are the canvas's, as a template writes them.
    void Show(const std::string& children)
    {
        canvas = Instantiate(R"({ "name": "UICanvas", "Canvas": {}, "children": [)" + children + "] }");
    }

    static void Resize(int width, int height)
    {
        Display::Get().width = width;
        Display::Get().height = height;
    }

    SceneObject& At(std::string_view path) const { return canvas->Require(path); }

    template <typename T>
    T& At(std::string_view path) const
    {
        return canvas->Require<T>(path);
    }

    Rect PixelsOf(std::string_view path) const { return At<RectTransform>(path).WindowRect(); }
    Vec2 CentreOf(std::string_view path) const { return PixelsOf(path).Centre(); }

    /// One event, and the frame that acts on it.
    void Send(Kind kind, Vec2 pixel, float wheel = 0)
    {
        PointerInput::Get().Push({kind, pixel, wheel});
        RunFrames(1);
    }

    void Click(Vec2 pixel)
    {
        Send(Kind::Down, pixel);
        Send(Kind::Up, pixel);
    }

    /// Lets go after `restFrames` at the end of the way.
    void Drag(Vec2 from, Vec2 way, int restFrames)
    {
        constexpr int STEPS = 4;
        Send(Kind::Down, from);
        for (int step = 1; step <= STEPS; ++step)
            Send(Kind::Move, from + way * static_cast<float>(step) / static_cast<float>(STEPS));
        RunFrames(restFrames);
        Send(Kind::Up, from + way);
    }

    static QuadList Drawn()
    {
        QuadList quads;
        DrawCanvases(quads);
        return quads;
    }

    static Rect BoundsOf(const std::vector<Quad>& quads)
    {
        Rect bounds{Vec2(1e9F), Vec2(-1e9F)};
        for (const Quad& quad : quads)
        {
            for (const QuadVertex& corner : quad)
                bounds = {glm::min(bounds.min, Vec2(corner.position)), glm::max(bounds.max, Vec2(corner.position))};
        }
        return bounds;
    }

    /// `edges` are left, bottom, right and top.
    static testing::AssertionResult Spans(const Rect& rect, Vec4 edges)
    {
        if (glm::distance(Vec4(rect.min, rect.max), edges) < 0.05F)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "it spans " << rect.min.x << ", " << rect.min.y << ", " << rect.max.x << ", " << rect.max.y;
    }

    Ref<SceneObject> canvas;
};

} // namespace landlux
