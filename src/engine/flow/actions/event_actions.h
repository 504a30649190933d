#pragma once

#include "engine/flow/action.h"

#include <boost/describe/enum.hpp>

namespace engine::flow {

/// Whom SendEvent reaches.
enum class EventTarget { Self, Parent, Machine, Broadcast };
BOOST_DESCRIBE_ENUM(EventTarget, Self, Parent, Machine, Broadcast)

/// Sends `event` to this machine, its parent machine, the running machine named `machine`, or
/// every running machine; `data`, when not empty, travels with it. Then finishes.
class SendEventAction final : public Action {
public:
    Field<std::string> event{this, "event"};
    Field<EventTarget> to{this, "to", EventTarget::Self};
    Field<std::string> machine{this, "machine"};
    Field<std::string> data{this, "data"};

private:
    void OnEnter() override;
};

/// Sends one of `events` at random (weighted by `weights` when as many are given).
class RandomEvent final : public Action {
public:
    Field<std::vector<std::string>> events{this, "events"};
    Field<std::vector<float>> weights{this, "weights"};

private:
    void OnEnter() override;
};

/// Finishes the whole machine: it stops, and a caller waiting on it as a sub-machine goes on.
class FinishMachine final : public Action {
private:
    void OnEnter() override;
};

/// Writes `text` to the game's log, then finishes.
class LogAction final : public Action {
public:
    Field<std::string> text{this, "text"};

private:
    void OnEnter() override;
};

} // namespace engine::flow
