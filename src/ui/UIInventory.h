#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/DataAsset.h"
#include "rules/Turn.h"
#include "ui/UIArgs.h"

#include <map>

namespace landlux
{

class Prefab;
class SceneObject;

enum class UILoadStatus
{
    Default,
    Loading,
    /// The instance exists, shown or parked.
    Loaded
};

/// An opening that waits for its screen's template.
struct UIOpening
{
    UIOpenCallback callback;
    UIArgs args;
    Turn askedIn;
};

struct UIInventorySlot
{
    void Read(Fields& fields);

    /// Null without an instance.
    FirstBaseUI* Screen() const;

    std::string Name;
    Ref<SceneObject> UIPrefabIns;
    bool IsNeedScale = false;
    UILoadStatus MStatus = UILoadStatus::Default;

    /// While the template is fetched: the opening that will show when it arrives.
    UIOpening OnItsWay;

    /// Counts the fetches, so that one that was called off can tell that it is stale when it arrives.
    int Fetches = 0;

    /// From an opening until the end of the next close.
    bool IsShown = false;

    /// From the moment a close is asked for, delayed or not, until its hook runs.
    bool IsClosing = false;
    Tween GrowIn;
    Tween ShrinkOut;
};

/// The screens that exist, and the live instance of each. Everyone else goes through the `UIManager`.
class UIInventory : public DataAsset, public Trackable
{
public:
    std::vector<UIInventorySlot> Container;
    std::map<std::string, UIInventorySlot*, std::less<>> DicContainer;

    void Read(Fields& fields) override;
    void InitDicContainer();

    /// Null, with a warning, for a name that is not registered.
    UIInventorySlot* Find(std::string_view key) const;

    FirstBaseUI* InitUIPrefabIns(const std::string& key, const UIOpenCallback& callback, const UIArgs& args);
    FirstBaseUI& InstantiateUI(const Prefab& prefab, const std::string& key, bool isNeedScale, const UIArgs& args,
                               const Turn& askedIn);

    /// The opening on its way, if any, shows nothing and calls nothing back when its template arrives.
    void CallOffOpening(const std::string& key);

    /// From now on the screen takes no presses, and counts as closing.
    void AnnounceClose(const std::string& key);
    void CloseUI(const std::string& key, bool destroy);

    /// Puts the notices, the banner and the waiting overlay in front of the other screens.
    static void ResetUIDepth();
    void Clear();

private:
    void Fetch(UIInventorySlot& slot, UIOpening opening);
    void OnUIPrefabLoaded(UIInventorySlot* slot, int fetch, const AssetPtr& prefab, const std::string& name);
    static void OnCloseScaledOut(UIInventorySlot& slot, bool destroy);
};

} // namespace landlux
