#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"

#include <string>
#include <string_view>
#include <vector>

/// Base of every screen that reacts to buttons and toggles by their object name. While enabled
/// it hears every click and toggle change of every loaded scene, keeps those whose event id it
/// accepts and hands them to OnButtonClick / OnToggleValueChanged. No handler consumes a click:
/// two enabled screens that accept the same id both react to a button of the same name, in the
/// order they were enabled.
class UIListenerHandler : public engine::Component {
public:
    /// Raised by a button's listener with (object name, event id); empty while no screen listens.
    inline static engine::Static<engine::Event<const std::string&, const std::string&>> executeButtonClickEvt;
    /// Raised by a toggle's listener with (object name, new value, event id).
    inline static engine::Static<engine::Event<const std::string&, bool, const std::string&>>
        executeToggleValueChangedEvt;

    /// The event ids this screen accepts; {"default"} unless the screen's layout sets its own.
    std::vector<std::string> listenEventIDList{"default"};

    /// Whether `eventID` is one of listenEventIDList, compared exactly.
    bool HasEventID(std::string_view eventID) const;

    void ExecuteButtonClick(const std::string& buttonName, const std::string& eventID);
    void ExecuteToggleValueChanged(const std::string& toggleName, bool value, const std::string& eventID);

protected:
    /// A screen that overrides these must call the base, which joins or leaves the broadcasts.
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnButtonClick(const std::string& /*buttonName*/, const std::string& /*eventID*/) {}
    virtual void OnToggleValueChanged(const std::string& /*toggleName*/, bool /*value*/, const std::string& /*eventID*/)
    {
    }
};
