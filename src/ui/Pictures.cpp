/*
 * Puts pictures on images by address, through loads that may finish late or out of order.
 * LoadPicture notes the wanted address in a PictureRequest beside the image, and OnLoaded compares
 * it with the address that has arrived, so the last request wins. The loaders for cities,
 * buildings, items and portraits differ only in how they form the address.
 */
#include "ui/Pictures.h"

#include "data/CharacterInventory.h"
#include "data/ShopItemInventory.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/AddressableLoad.h"
#include "foundation/ResourcePath.h"
#include "rules/GameUnitManager.h"

namespace landlux
{

namespace
{

constexpr AddressFormat PORTRAIT_PATH{"Assets/Res/Textures/UI/Characters/{0}.png"};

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

void LoadPicture(Image& image, const std::string& address)
{
    PictureRequest& request = PictureRequest::Of(image);
    // Set before the load starts, so that an answer given at once already matches.
    request.wanted = address;
    AddressableLoad::LoadSpriteResources(address, address, Bind(&request, &PictureRequest::OnLoaded));
}

} // namespace

void LoadCityPicture(Image& image, int areaId)
{
    LoadPicture(image, ResourcePath::City_Img_Path.With(areaId));
}

void LoadBuildingPicture(Image& image, const std::string& buildingImgName)
{
    LoadPicture(image, ResourcePath::Building_Img_Path.With(buildingImgName));
}

void LoadItemPicture(Image& image, const ShopItemInventorySlot& item)
{
    LoadPicture(image, ResourcePath::ITEM_IMG_PATH.With(item.itemImg));
}

void LoadPortrait(Image& image, const GameUnit& player)
{
    const auto& characters = GameUnitManager::Instance->MCharacterInventory->Container;
    // ActionIndex counts from 1: 1 picks the first character, and 0 ends in at() throwing.
    const CharacterObject& character = characters.at(static_cast<std::size_t>(player.ActionIndex - 1));
    LoadPicture(image, PORTRAIT_PATH.With(character.PrefabName));
}

void ClearPicture(Image& image)
{
    // A load still on its way no longer matches, and can't bring its picture back.
    PictureRequest::Of(image).wanted.clear();
    image.SetSprite(nullptr);
}

} // namespace landlux
