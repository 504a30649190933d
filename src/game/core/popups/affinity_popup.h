#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"

/// The element-affinity chart popup. It announces when it is shown (enabled) and hidden
/// (disabled), so that tutorial steps can wait for either.
class AffinityPopup : public engine::Component {
public:
    static engine::Static<engine::Event<>> OnShow;
    static engine::Static<engine::Event<>> OnHide;

protected:
    void OnEnable() override { OnShow->Raise(); }
    void OnDisable() override { OnHide->Raise(); }
};
