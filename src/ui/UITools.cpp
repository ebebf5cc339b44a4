#include "ui/UITools.h"

#include "data/CharacterInventory.h"
#include "data/MusicInventory.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/AddressableLoad.h"
#include "foundation/ResourcePath.h"
#include "presentation/AudioManager.h"
#include "presentation/EffectManager.h"
#include "presentation/SpriteContainer.h"
#include "rules/GameUnitManager.h"

#include <algorithm>
#include <cmath>

namespace landlux
{

namespace
{

constexpr AddressFormat PORTRAIT_PATH{"Assets/Res/Textures/UI/Characters/{0}.png"};

/// A list that is wider than its viewport by less than this has nowhere to go.
constexpr float LEAST_SCROLL_SPAN = 0.001F;

/// Remembers, beside an image, which picture it was last asked to show.
class PictureRequest : public Component
{
public:
    static PictureRequest& Of(const Image& image)
    {
        auto* request = image.Object().Get<PictureRequest>();
        return request ? *request : image.Object().Add<PictureRequest>();
    }

    void OnLoaded(const AssetPtr& picture, const std::string& address)
    {
        if (address == wanted)
            Object().Require<Image>().SetSprite(AssetAs<Sprite>(picture));
    }

    std::string wanted;
};

} // namespace

float UITools::CheckUIScaleSize()
{
    constexpr float REFERENCE_RATIO = float{UI_DEFAULT_WIDTH} / UI_DEFAULT_HEIGHT;
    const Display& display = Display::Get();
    const float ratio =
        static_cast<float>(std::max(display.width, display.height)) / static_cast<float>(display.height);
    if (ratio < REFERENCE_RATIO)
        UIScale = ratio / REFERENCE_RATIO;
    return UIScale;
}

SceneObject& UITools::CloneEntry(const SceneObject& entry, SceneObject& content)
{
    SceneObject& copy = entry.Clone(&content);
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalScale(1);
    copy.SetActive(true);
    return copy;
}

void UITools::ShowFirstChildren(SceneObject& parent, int count)
{
    for (int i = 0; i < parent.ChildCount(); ++i)
        parent.Child(i).SetActive(i < count);
}

void UITools::LightPips(SceneObject& row, int lit, int shown)
{
    const auto& sprites = row.Require<SpriteContainer>();
    ShowFirstChildren(row, shown);
    for (int i = 0; i < row.ChildCount(); ++i)
        row.Child(i).Require<Image>().SetSprite(sprites.SpriteFor(i < lit));
}

void UITools::LoadPicture(Image& image, const std::string& address)
{
    PictureRequest& request = PictureRequest::Of(image);
    request.wanted = address;
    AddressableLoad::LoadSpriteResources(address, address, Bind(&request, &PictureRequest::OnLoaded));
}

void UITools::LoadCityPicture(Image& image, int areaId)
{
    LoadPicture(image, ResourcePath::City_Img_Path.With(areaId));
}

void UITools::LoadBuildingPicture(Image& image, const std::string& buildingImgName)
{
    LoadPicture(image, ResourcePath::Building_Img_Path.With(buildingImgName));
}

void UITools::LoadPortrait(Image& image, const GameUnit& player)
{
    const auto& characters = GameUnitManager::Instance->MCharacterInventory->Container;
    const CharacterObject& character = characters.at(static_cast<std::size_t>(player.ActionIndex - 1));
    LoadPicture(image, PORTRAIT_PATH.With(character.PrefabName));
}

void UITools::ClearPicture(Image& image)
{
    PictureRequest::Of(image).wanted.clear();
    image.SetSprite(nullptr);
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
    const float delta = std::abs(span) < LEAST_SCROLL_SPAN ? 0 : (viewportX - itemX) / span;

    const Vec2 from = scrollRect.NormalizedPosition();
    const Vec2 to{std::clamp(from.x - delta, 0.0F, 1.0F), 1};
    const auto step = [&scrollRect, from, to](float t) { scrollRect.SetNormalizedPosition(glm::mix(from, to, t)); };
    return Tweens::Get().Value(duration, Bind(&scrollRect, step));
}

Vec3 UITools::ConvertLocalPosToWorldPos(RectTransform& target)
{
    return target.CanvasMatrix() * Vec4(target.LocalRect().Centre(), 0, 1);
}

} // namespace landlux
