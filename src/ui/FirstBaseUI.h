#pragma once

#include "rules/Turn.h"
#include "ui/UIArgs.h"
#include "ui/UITools.h"

#include <vector>

namespace landlux
{

class Button;
class Toggle;

enum class UILayerEnum
{
    Default,
    /// Behind the other screens.
    First,
    /// In front of them.
    Last
};

/// The base of every screen. The `UIManager` adds it to the root of the screen's template, by class name.
class FirstBaseUI : public UITools
{
public:
    bool IsInit = false;
    Ref<SceneObject> Root;
    std::string UIName;

    /// The turn in which the opening on show was asked for, which may be frames before the screen could show.
    Turn AskedIn;

    /// The buttons whose clicks go to `OnClick`.
    std::vector<Ref<Button>> BtnContainers;

    /// Finds the widgets, once for each instance.
    virtual void InitComponents(const std::string& uiName, const UIArgs& args) = 0;

    /// Fills the screen, at every opening.
    virtual void ShowUIContent(const UIArgs& args) = 0;

    /// Runs once for each close, when the screen has shrunk out.
    virtual void ExistUI() = 0;

    /// The base gives the click feedback; an override calls it first.
    virtual void OnClick(SceneObject& item);
    virtual void OnToggleValueChanged(bool isOn, SceneObject& item);
    virtual void OnScreenDestroy();

    using UITools::GetChild;
    using UITools::GetChildTrans;
    SceneObject& GetChildTrans(std::string_view childPath) const { return Root->Require(childPath); }
    SceneObject& GetChild(std::string_view childPath) const { return Root->Require(childPath); }

    /// With `isBtn`, the button on that object is registered for `OnClick`.
    template <typename T>
    T& GetChild(std::string_view childPath, bool isBtn = false)
    {
        if (isBtn)
            RegisterButton(childPath);
        return Root->Require<T>(childPath);
    }

    void AddButtonEvent();
    void RemoveButtonEvent();

    /// Closes after a short delay, which lets the click feedback be seen. Either way, no press is taken from now on.
    void OnCloseUIHandler(bool destroy);
    void OnCloseUINoDelay(bool destroy);
    void SetUIAsFirstOrLast(UILayerEnum layer);

    void OnDestroy() final { OnScreenDestroy(); }

protected:
    /// Sends the toggle's changes to `OnToggleValueChanged`, with `item`.
    void WireToggle(Toggle& toggle, SceneObject& item);

private:
    void RegisterButton(std::string_view childPath);
    void RelayToggle(const Ref<SceneObject>& item, bool isOn) { OnToggleValueChanged(isOn, *item); }
};

} // namespace landlux
