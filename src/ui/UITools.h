#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

#include <string_view>

namespace landlux
{

class RectTransform;
class ScrollView;

/// The layout constants, and what screens and HUD panels have in common.
class UITools : public Behaviour
{
public:
    static constexpr int UI_DEFAULT_WIDTH = 1920;
    static constexpr int UI_DEFAULT_HEIGHT = 1080;

    /// How long a screen or a panel takes to grow in or to shrink out.
    static constexpr float SCALE_SECONDS = 0.3F;

    /// The scale of the screens marked `IsNeedScale`: below 1 in a window narrower than 16:9.
    static inline float UIScale = 1;
    static float CheckUIScaleSize();

    /// A path that leads nowhere is a fault of the template: these throw `FatalError`.
    static SceneObject& GetChildTrans(SceneObject& root, std::string_view childPath) { return root.Require(childPath); }
    static SceneObject& GetChild(SceneObject& root, std::string_view childPath) { return root.Require(childPath); }

    template <typename T>
    static T& GetChild(SceneObject& root, std::string_view childPath)
    {
        return root.Require<T>(childPath);
    }

    /// The hit effect on `item` and the click sound.
    static void PlayClickFeedback(SceneObject& item, float effectScale = 1);
    static void PlayHitEffect(SceneObject& item, float scale);
    static void PlayClickSound();

    /// Brings `moveToItem` to the middle of a horizontal list, and the list to its top, over `duration` seconds.
    static Tween NavigateToItem(ScrollView& scrollRect, RectTransform& viewport, SceneObject& content,
                                RectTransform& moveToItem, float duration);

    /// The centre of a widget, on the canvas.
    static Vec3 ConvertLocalPosToWorldPos(RectTransform& target);
};

} // namespace landlux
