/*
 * Scales screens to the window, gives click feedback, and does the geometry for centring a list
 * entry and for placing things on a widget.
 */
#include "ui/UITools.h"

#include "data/MusicInventory.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "presentation/AudioManager.h"
#include "presentation/EffectManager.h"

#include <algorithm>
#include <cmath>

namespace landlux
{

namespace
{

/// A list that is wider than its viewport by less than this has nowhere to go.
constexpr float LEAST_SCROLL_SPAN = 0.001F;

} // namespace

float UITools::CheckUIScaleSize()
{
    constexpr float REFERENCE_RATIO = float{UI_DEFAULT_WIDTH} / UI_DEFAULT_HEIGHT;
    const Display& display = Display::Get();
    // The longer side counts as the width, so a portrait window gives at least 1. A window of 1024
    // by 768 gives 1.333, and 1.333 / 1.778 makes a scale of 0.75; at 16:9 or wider `UIScale`
    // keeps its value.
    const float ratio =
        static_cast<float>(std::max(display.width, display.height)) / static_cast<float>(display.height);
    if (ratio < REFERENCE_RATIO)
        UIScale = ratio / REFERENCE_RATIO;
    return UIScale;
}

void UITools::PlayClickFeedback(SceneObject& item, float effectScale)
{
    PlayHitEffect(item, effectScale);
    PlayClickSound();
}

void UITools::PlayHitEffect(SceneObject& item, float scale)
{
    if (EffectManager::Instance)
        EffectManager::Instance->PlayUIHitEffect(item, scale);
}

void UITools::PlayClickSound()
{
    AudioManager::Instance->PlayClickSound(AudioTargetType::C_Btn_Click, true);
}

Tween UITools::NavigateToItem(ScrollView& scrollRect, RectTransform& viewport, SceneObject& content,
                              RectTransform& moveToItem, float duration)
{
    // Measured inside the scroll view, since its screen may still be at scale 0.
    const float itemX = moveToItem.RectIn(scrollRect.Object()).Centre().x;
    const float viewportX = viewport.RectIn(scrollRect.Object()).Centre().x;
    const float span = content.Require<RectTransform>().Size().x - viewport.Size().x;
    // The scroll position runs from 0 to 1 over the span. With content 1000 wide, a viewport of
    // 400 and an entry 150 right of the middle, delta is -150 / 600 = -0.25, so a list at 0.2
    // moves to 0.45. The clamp stops entries near the ends short of the middle.
    const float delta = std::abs(span) < LEAST_SCROLL_SPAN ? 0 : (viewportX - itemX) / span;

    const Vec2 from = scrollRect.NormalizedPosition();
    const Vec2 to{std::clamp(from.x - delta, 0.0F, 1.0F), 1};
    const auto step = [&scrollRect, from, to](float t) { scrollRect.SetNormalizedPosition(glm::mix(from, to, t)); };
    return Tweens::Get().Value(duration, Bind(&scrollRect, step));
}

Vec3 UITools::ConvertLocalPosToWorldPos(RectTransform& target)
{
    // The 1 as fourth component makes the matrix apply its translation as well.
    return target.CanvasMatrix() * Vec4(target.LocalRect().Centre(), 0, 1);
}

} // namespace landlux
