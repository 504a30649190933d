#pragma once

#include "engine/flow/state_machine.h"
#include "engine/scene/component.h"

#include <string>

namespace KTR::FlowdeckActions {

/// Sends its event to a state machine each time its node is enabled again, so a panel that was closed asks
/// afresh when it opens (a disabled machine only pauses).
class FlowEventOnEnable : public engine::Component {
public:
    engine::Ref<engine::flow::StateMachine> machine;
    std::string eventName;

protected:
    void OnEnable() override
    {
        if (machine && !eventName.empty())
            machine->SendEvent(eventName);
    }
};

} // namespace KTR::FlowdeckActions
