#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"

#include <string>
#include <string_view>

/// Base of the listeners that make a control broadcast its object name to every enabled
/// UIListenerHandler. The name of the listener's node is what screens compare, so it is part of
/// the contract between a layout and its screen.
class UIEventListener : public engine::Component {
public:
    static constexpr std::string_view DEFAULT_EVT_ID = "default";

    /// The id a screen must list to hear this control; each panel and stacked scene has its own.
    std::string eventID{DEFAULT_EVT_ID};

    /// Raised when a control wants the click sound. The sound manager joins it and plays its
    /// ButtonClick sound, so the controls need not know whether one is loaded.
    inline static engine::Static<engine::Event<>> onClickSound;
};

/// Sits beside a button (or a subclass such as a tutorial's gated button, which decides before
/// raising onClick) and broadcasts each click. A click while no screen listens is silent.
class UIButtonListener : public UIEventListener {
public:
    void OnClick();

protected:
    void Start() override;
};

/// Sits beside a toggle and broadcasts each change of its value; the click sound plays even
/// when no screen listens.
class UIToggleListner : public UIEventListener {
public:
    void OnValueChanged(bool value);

protected:
    void Start() override;
};
