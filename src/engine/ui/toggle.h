#pragma once

#include "engine/events/multicast.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

/// An on/off control. A click flips it; in a group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    /// Sets the state; onValueChanged fires only on a change and only with `notify`. In a group
    /// that does not allow switching off, the last toggle on cannot be turned off.
    void SetIsOn(bool value, bool notify = true);

    /// Shown while the toggle is on (a check mark).
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The click itself, after any checks of a subclass.
    void Flip();

private:
    friend class ToggleGroup;
    void Assign(bool value, bool notify);
    void ShowGraphic();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

} // namespace engine::ui
