/*
 * Keeps the list of member toggles in joining order and turns the others off when one comes on.
 * Toggles add and remove themselves as they are enabled and disabled, and references whose toggle
 * has died are skipped on reading and pruned on the next change.
 */
#include "engine/ui/toggle_group.h"

#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine::ui {

void ToggleGroup::Register(Toggle& t)
{
    std::erase_if(toggles, [](const Ref<Toggle>& r) { return !r; });
    // SetGroup and OnEnable may both register a toggle, so a second call must not add it twice.
    if (std::ranges::none_of(toggles, [&](const Ref<Toggle>& r) { return r.Same(&t); }))
        toggles.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t)
{
    std::erase_if(toggles, [&](const Ref<Toggle>& r) { return !r || r.Same(&t); });
}

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> out;
    for (const auto& r : toggles)
        if (Toggle* t = r.Get())
            out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify)
{
    // Toggles returns a separate vector, so a listener that registers or unregisters a toggle
    // during Assign does not upset this loop.
    for (Toggle* t : Toggles())
        if (t != &on)
            t->Assign(false, notify);
}

bool ToggleGroup::AnyOtherOn(const Toggle& t) const
{
    return std::ranges::any_of(Toggles(), [&](const Toggle* o) { return o != &t && o->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    for (Toggle* t : Toggles())
        t->Assign(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const
{
    return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const
{
    for (Toggle* t : Toggles())
        if (t->IsOn())
            return t;
    return nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn())
            out.push_back(t);
    return out;
}

} // namespace engine::ui
