#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/DelayCloseUI.h"
#include "ui/FirstBaseUI.h"
#include "ui/UIArgs.h"
#include "ui/UINameEnum.h"

#include <map>
#include <memory>

namespace landlux
{

class UIInventory;

enum class UIPhase
{
    /// Never built, destroyed, or parked.
    Closed,
    Loading,
    Open,
    /// From the moment a close is asked for, delayed or not, until its hook runs.
    Closing
};

/// Opens and closes every screen by name.
class UIManager : public Behaviour
{
public:
    static inline Ref<UIManager> Instance;

    Ref<SceneObject> UIParent;
    std::shared_ptr<UIInventory> MUIInventory;

    /// Where closed screens that are kept wait for their next opening.
    Ref<SceneObject> UIPool;
    std::map<std::string, DelayCloseUI, std::less<>> DelayContainer;

    /// Returns the screen when it has an instance, and null when it must be built first. A request made while the
    /// template is being fetched is dropped with its callback. A pending or running close is completed first.
    FirstBaseUI* OpenUI(const std::string& uiName, const UIOpenCallback& callback = nullptr, const UIArgs& args = {});
    void CloseUI(const std::string& uiName, bool destroy);

    /// While the screen's template is fetched, the arguments of the opening that will show when it arrives; else null.
    const UIArgs* OpeningOnItsWay(std::string_view uiName) const;

    /// The opening on its way, if any, shows nothing and calls nothing back. The next opening fetches anew.
    void CallOffOpening(const std::string& uiName);
    void HideMainUI(bool hide);

    /// The screen's instance, shown or parked; null when it has none.
    FirstBaseUI* GetUI(std::string_view uiName) const;

    template <typename Screen>
    Screen* GetUI(std::string_view uiName) const
    {
        return dynamic_cast<Screen*>(GetUI(uiName));
    }

    UIPhase GetPhase(std::string_view uiName) const;
    bool IsLoading(std::string_view uiName) const { return GetPhase(uiName) == UIPhase::Loading; }
    bool IsOpen(std::string_view uiName) const { return GetPhase(uiName) == UIPhase::Open; }
    bool IsClosing(std::string_view uiName) const { return GetPhase(uiName) == UIPhase::Closing; }

    void Read(Fields& fields) override;
    void OnCreate() override { InitScreens(); }
    void OnUpdate(float deltaTime) override { TickDelayedCloses(deltaTime); }
    void OnDestroy() override { ResetScreens(); }

private:
    void InitScreens();
    void InitUIParent();
    void TickDelayedCloses(float deltaTime);
    void CompleteClose(const std::string& uiName);
    void ResetScreens();
};

} // namespace landlux
