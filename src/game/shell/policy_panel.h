#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <string_view>

namespace Brelvik::Tavorin {

class UiTransitionable;

/// Asks once for the acceptance of the game's policies and remembers it on the device.
class PolicyPanel : public engine::Component {
public:
    static constexpr std::string_view KEY = "policy-accepted";

    /// Raised on every acceptance, also the silent one at the start of a later run.
    engine::Event<> onAccept;
    engine::Ref<UiTransitionable> uiTransitionable;

    /// The preference holds 1; writing stores 1 or 0.
    static bool HasAccepted();
    static void SetHasAccepted(bool value);

    /// Bound to the panel's accept button.
    void Accept();

protected:
    void Start() override;
};

} // namespace Brelvik::Tavorin
