#pragma once

#include "engine/events/multicast.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

/// A control that raises onClick when clicked. Subclasses (the tutorial's pickable button) may
/// override OnPointerClick to ask before calling Press.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    /// Clicks the button from code, as a pointer would: only while active and interactable.
    /// Returns whether onClick was raised.
    bool Click();

    void OnPointerClick(PointerEventData& data) override;

protected:
    /// The click itself, after any checks of a subclass.
    bool Press();
};

} // namespace engine::ui
