/*
 * Holds an on/off state and keeps it in step with an optional group. A click goes through Flip to
 * SetIsOn, which applies the group's rules, and then to Assign, which changes the state. The group
 * calls Assign directly to turn other members off, bypassing those rules.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

ToggleGroup* Toggle::Group() const
{
    return group.Get();
}

void Toggle::SetGroup(ToggleGroup* newGroup)
{
    if (ToggleGroup* old = group.Get())
        old->Unregister(*this);
    group = newGroup;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->Register(*this);
        if (isOn)
            newGroup->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get())
        g->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* g = group.Get())
        g->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* g = group.Get())
        g->Unregister(*this);
}

void Toggle::SetIsOn(bool value, bool notify)
{
    ToggleGroup* g = group.Get();
    if (g && IsActiveAndEnabled()) {
        if (value) {
            // The one going off reports before this one reports on.
            g->NotifyToggleOn(*this, notify);
        } else if (isOn && !g->AllowSwitchOff() && !g->AnyOtherOn(*this)) {
            // Refused: this is the group's last toggle on, and the group must keep one.
            return;
        }
    }
    Assign(value, notify);
}

void Toggle::Assign(bool value, bool notify)
{
    if (isOn == value)
        return;
    // State and graphic change before the event, so listeners see the new value.
    isOn = value;
    ShowGraphic();
    if (notify)
        onValueChanged.Raise(isOn);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = graphic.Get())
        g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button == PointerButton::Left)
        Flip();
}

void Toggle::Flip()
{
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn);
}

} // namespace engine::ui
