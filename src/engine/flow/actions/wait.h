#pragma once

#include "engine/flow/action.h"

namespace engine::flow {

/// Waits `seconds` of game time (or real time), then finishes and sends `finishEvent` when given.
/// Zero or less finishes in the frame it is entered.
class Wait final : public Action {
public:
    Field<float> seconds{this, "seconds", 1.0f};
    Field<bool> realTime{this, "realTime", false};
    Field<EventName> finishEvent{this, "finishEvent"};

private:
    void OnEnter() override;
    void OnUpdate() override;
    void Done();

    double startedAt = 0;
};

} // namespace engine::flow
