/*
 * Takes each registered screen through its life: its template is fetched, built under the UI
 * parent and shown, and a close shrinks it, then parks it in the pool or destroys it. The slot
 * carries all the state of this, and `MStatus` and the fetch counter together decide whether an
 * arriving template is still wanted. `InitDicContainer` must run before any lookup, as names
 * resolve through the map it fills. That map points into `Container`, so the vector must not grow
 * or shrink while the map is in use.
 */
#include "ui/UIInventory.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PressBlocker.h"
#include "foundation/AddressableLoad.h"
#include "foundation/ResourcePath.h"
#include "rules/GameUnitManager.h"
#include "ui/UIManager.h"
#include "ui/notices/StageUI.h"
#include "ui/notices/TipsUI.h"
#include "ui/notices/WaittingUI.h"

#include <set>
#include <utility>

namespace landlux
{

namespace
{

constexpr AddressFormat TEMPLATE_PATH{"Assets/Res/UI/Prefabs/{0}.prefab"};

/// Puts the instance in front of the other screens, behind the overlays, and lets it grow.
void Raise(UIInventorySlot& slot, bool isNeedScale)
{
    SceneObject& root = *slot.UIPrefabIns;
    root.SetParent(UIManager::Instance->UIParent);
    UIInventory::ResetUIDepth();
    root.SetLocalPosition(Vec3(0));
    // An earlier grow-in that is still running would drive the same scale as the new one.
    slot.GrowIn.Kill();
    slot.GrowIn = Tweens::Get().Scale(root, isNeedScale ? UITools::UIScale : 1, UITools::SCALE_SECONDS);
}

/// Whatever fetch is on its way will find itself stale; the next opening fetches again.
void CallOff(UIInventorySlot& slot)
{
    // Raising the counter is what makes a running fetch stale: fetch 3 comes back to a counter of
    // 4 and is turned away, even if another fetch has begun by then.
    ++slot.Fetches;
    slot.MStatus = UILoadStatus::Default;
    slot.OnItsWay = {};
}

void Discard(UIInventorySlot& slot)
{
    if (slot.UIPrefabIns)
        slot.UIPrefabIns->Destroy();
    slot.UIPrefabIns = nullptr;
    CallOff(slot);
    slot.IsShown = false;
    slot.IsClosing = false;
}

} // namespace

void UIInventorySlot::Read(Fields& fields)
{
    fields.Require("Name", Name);
    fields.Read("IsNeedScale", IsNeedScale);
    // Checked while the registry is read, so that a missing template shows up at once and not at
    // the first opening.
    if (!AssetLoader::Get().Contains(TEMPLATE_PATH.With(Name)))
        fields.Fail("the screen \"" + Name + "\" has no template");
}

FirstBaseUI* UIInventorySlot::Screen() const
{
    return UIPrefabIns ? UIPrefabIns->Get<FirstBaseUI>() : nullptr;
}

void UIInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    std::set<std::string> names;
    for (const UIInventorySlot& slot : Container)
    {
        // A second entry of the same name would take over the first one's place in the map.
        if (!names.insert(slot.Name).second)
            fields.Fail("the screen \"" + slot.Name + "\" is listed twice");
    }
}

void UIInventory::InitDicContainer()
{
    for (UIInventorySlot& slot : Container)
    {
        slot.MStatus = UILoadStatus::Default;
        DicContainer[slot.Name] = &slot;
    }
}

UIInventorySlot* UIInventory::Find(std::string_view key) const
{
    const auto found = DicContainer.find(key);
    if (found != DicContainer.end())
        return found->second;
    WarnOnce("the screen \"" + std::string(key) + "\" is not in the UIInventory");
    return nullptr;
}

// An existing instance, shown or parked, is refilled and raised at once, and the callback runs
// before the return. Without one a fetch begins, null comes back, and the callback runs when the
// template arrives. Null also answers an unknown name and a request made during a fetch, and then
// the callback is never called.
FirstBaseUI* UIInventory::InitUIPrefabIns(const std::string& key, const UIOpenCallback& callback, const UIArgs& args)
{
    UIInventorySlot* slot = Find(key);
    if (!slot || slot->MStatus == UILoadStatus::Loading)
        return nullptr;

    // Noted at the request and carried through the fetch, so the screen knows the turn it was
    // asked for in, however late its template comes.
    const Turn askedIn = GameUnitManager::Instance ? GameUnitManager::Instance->CurrentTurn() : Turn{};
    FirstBaseUI* screen = slot->Screen();
    if (!screen)
    {
        Fetch(*slot, {callback, args, askedIn});
        return nullptr;
    }

    slot->IsShown = true;
    // Lifts the block that `AnnounceClose` put on the instance when it was last closed.
    PressBlocker::Set(screen->Object(), false);
    screen->AskedIn = askedIn;
    screen->ShowUIContent(args);
    Raise(*slot, slot->IsNeedScale);
    callback(*screen, args);
    return screen;
}

void UIInventory::Fetch(UIInventorySlot& slot, UIOpening opening)
{
    // Status, opening and counter are all in place before the load is asked for, so that its
    // answer finds them whenever it comes.
    slot.MStatus = UILoadStatus::Loading;
    slot.OnItsWay = std::move(opening);
    const int fetch = ++slot.Fetches;
    // Without this a failed load would leave the slot at `Loading`, and later openings would be
    // dropped. The number is compared so that the late failure of an old fetch does not call off a
    // newer one.
    const auto allowAnotherTry = [&slot, fetch](const std::string& /*error*/) {
        if (fetch == slot.Fetches)
            CallOff(slot);
    };
    AddressableLoad::LoadResourceAfterDependency(TEMPLATE_PATH.With(slot.Name), slot.Name,
                                                 Bind(this, &UIInventory::OnUIPrefabLoaded, &slot, fetch),
                                                 Bind(this, allowAnotherTry));
}

void UIInventory::CallOffOpening(const std::string& key)
{
    UIInventorySlot* slot = Find(key);
    if (slot && slot->MStatus == UILoadStatus::Loading)
        CallOff(*slot);
}

void UIInventory::OnUIPrefabLoaded(UIInventorySlot* slot, int fetch, const AssetPtr& prefab, const std::string& name)
{
    // Called off, or the registry outlived its manager, whose end calls every fetch off.
    if (slot->MStatus != UILoadStatus::Loading || fetch != slot->Fetches)
    {
        // A stale template still has to be handed back, though nothing is built from it.
        AssetLoader::Get().Release(prefab);
        return;
    }
    // Moved out of the slot first, since building and calling back may change the slot.
    const UIOpening opening = std::exchange(slot->OnItsWay, {});
    FirstBaseUI& screen =
        InstantiateUI(*AssetAs<Prefab>(prefab), name, slot->IsNeedScale, opening.args, opening.askedIn);
    AssetLoader::Get().Release(prefab);
    opening.callback(screen, opening.args);

    // Only now, so that an opening asked for while the screen builds or calls back is dropped like any other during
    // the fetch. The callback may have destroyed the screen already, and even begun to fetch it again.
    if (slot->MStatus == UILoadStatus::Loading && slot->UIPrefabIns)
        slot->MStatus = UILoadStatus::Loaded;
}

// The slot learns of the instance before the screen is set up, so a lookup by name already finds
// it during the setup. `Root` must be set before `InitComponents`, which looks up children under
// it, and the components must be found before `ShowUIContent` fills them.
FirstBaseUI& UIInventory::InstantiateUI(const Prefab& prefab, const std::string& key, bool isNeedScale,
                                        const UIArgs& args, const Turn& askedIn)
{
    SceneObject& root = Scene::Get().Instantiate(prefab, UIManager::Instance->UIParent);
    root.SetName(key);

    UIInventorySlot& slot = *DicContainer.at(key);
    slot.UIPrefabIns = root;
    slot.IsShown = true;
    Raise(slot, isNeedScale);

    // The screen's name doubles as the registered type name from which its behaviour is made.
    auto* screen = dynamic_cast<FirstBaseUI*>(&root.Add(key));
    if (!screen)
        throw FatalError("the class \"" + key + "\" is no screen");
    screen->UIName = key;
    screen->Root = root;
    screen->AskedIn = askedIn;
    screen->InitComponents(key, args);
    screen->AddButtonEvent();
    screen->ShowUIContent(args);
    return *screen;
}

void UIInventory::AnnounceClose(const std::string& key)
{
    UIInventorySlot* slot = Find(key);
    if (!slot || !slot->IsShown)
        return;
    slot->IsClosing = true;
    PressBlocker::Set(*slot->UIPrefabIns, true);
}

// Does nothing without an instance or while a shrink-out is running, so the `destroy` of the first
// close decides. A shown screen is announced as closing, shrunk, and finished in
// `OnCloseScaledOut`.
void UIInventory::CloseUI(const std::string& key, bool destroy)
{
    UIInventorySlot* slot = Find(key);
    if (!slot || !slot->UIPrefabIns || slot->ShrinkOut.IsRunning())
        return;
    if (!slot->IsShown)
    {
        // Parked: its hook has run already.
        if (destroy)
            Discard(*slot);
        return;
    }

    AnnounceClose(key);
    slot->GrowIn.Kill();
    slot->ShrinkOut = Tweens::Get()
                          .Scale(*slot->UIPrefabIns, 0, UITools::SCALE_SECONDS)
                          .OnComplete(Bind(UIManager::Instance, [slot, destroy] { OnCloseScaledOut(*slot, destroy); }));
}

void UIInventory::OnCloseScaledOut(UIInventorySlot& slot, bool destroy)
{
    // Taken before `Discard`, which clears `UIPrefabIns` and would make `Screen()` return null;
    // the hook runs for a destroyed screen too.
    FirstBaseUI& screen = *slot.Screen();
    slot.IsShown = false;
    slot.IsClosing = false;
    slot.UIPrefabIns->SetParent(UIManager::Instance->UIPool);
    if (destroy)
        Discard(slot);

    // Last of all, so that the hook is free to open this very screen again.
    screen.ExistUI();
}

void UIInventory::ResetUIDepth()
{
    // Each one goes in front of those before it, so the waiting overlay ends up foremost.
    for (FirstBaseUI* overlay :
         std::initializer_list<FirstBaseUI*>{TipsUI::Instance, StageUI::Instance, WaittingUI::Instance})
    {
        if (overlay)
            overlay->SetUIAsFirstOrLast(UILayerEnum::Last);
    }
}

void UIInventory::Clear()
{
    // Emptied first, so that a lookup during the discarding finds no half-removed slot. The slots
    // themselves stay in `Container`, ready for `InitDicContainer` to list them again.
    DicContainer.clear();
    for (UIInventorySlot& slot : Container)
        Discard(slot);
}

} // namespace landlux
