/*
 * Holds an on or off state and keeps it exclusive among sibling toggles when their parent has a
 * `ToggleGroup`. A click goes through `SetOn`, which updates the mark, switches the siblings off
 * and then notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"
#include "engine/ui/ToggleGroup.h"

namespace landlux
{

namespace
{

const ToggleGroup* GroupOf(const Toggle& toggle)
{
    const SceneObject* parent = toggle.Object().Parent();
    return parent ? parent->Get<ToggleGroup>() : nullptr;
}

} // namespace

void Toggle::SetOn(bool on)
{
    if (on == _isOn)
        return;
    _isOn = on;
    ShowMark();
    if (on)
    {
        // Handlers of a sibling that goes off already find this toggle on. Switching off reaches
        // no further toggles, so the calls don't circle.
        for (Toggle* other : OthersInGroup())
            other->SetOn(false);
    }
    onValueChanged.Invoke(on);
}

void Toggle::Read(Fields& fields)
{
    Control::Read(fields);
    fields.Read("isOn", _isOn);
    fields.Read("mark", _mark);
}

void Toggle::OnCreate()
{
    for (const Toggle* other : OthersInGroup())
    {
        if (other->_isOn && other->Object().IsActive())
            _isOn = false;
    }
    ShowMark();
}

void Toggle::OnClick()
{
    const ToggleGroup* group = GroupOf(*this);
    // Unless the group allows none, a click on the toggle that is on does nothing.
    if (!_isOn || !group || group->AllowsNone())
        SetOn(!_isOn);
}

std::vector<Toggle*> Toggle::OthersInGroup() const
{
    std::vector<Toggle*> others;
    if (!GroupOf(*this))
        return others;
    for (const SceneObject* sibling : Object().Parent()->Children())
    {
        if (auto* other = sibling->Get<Toggle>(); other && other != this)
            others.push_back(other);
    }
    return others;
}

void Toggle::ShowMark() const
{
    if (_mark)
        _mark->SetActive(_isOn);
}

} // namespace landlux
