#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <vector>

namespace engine::ui {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether the toggle that is on may be clicked off, leaving none on.
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    /// Turns every toggle off, whatever AllowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);
    bool AnyTogglesOn() const;
    /// The first toggle of the group that is on, in joining order.
    Toggle* FirstActiveToggle() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void NotifyToggleOn(Toggle& on, bool notify);
    bool AnyOtherOn(const Toggle& t) const;

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

} // namespace engine::ui
