#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace landlux
{

/// On or off. It belongs to the `ToggleGroup` on its parent, if there is one. Besides the fields of `Control`:
///
/// - "isOn": a copy that is made beside a shown toggle of its group that is on starts off all the same.
/// - "mark": the path of an object that is shown only while it is on.
class Toggle : public Control
{
public:
    bool IsOn() const { return _isOn; }

    /// A change notifies, whether a press or code makes it; the rest of the group goes off first.
    void SetOn(bool on);

    void Read(Fields& fields) override;
    void OnCreate() override;

    Event<bool> onValueChanged;

private:
    void OnClick() override;
    std::vector<Toggle*> OthersInGroup() const;
    void ShowMark() const;

    bool _isOn = false;
    Ref<SceneObject> _mark;
};

} // namespace landlux
