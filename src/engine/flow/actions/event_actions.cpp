/*
 * Actions that do their work on entry: they send events, end the machine or write a log line.
 * Those that stay within the state call Finish at once. Events go through Machine::SendEvent,
 * which queues them while an action of the receiving machine is running.
 */
#include "engine/flow/actions/event_actions.h"

#include "engine/flow/machine.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <numeric>
#include <spdlog/spdlog.h>

namespace engine::flow {

void SendEventAction::OnEnter()
{
    const std::string name = *event;
    Value payload;
    if (std::string text = *data; !text.empty())
        payload = std::move(text);
    // Finish first: the event may leave this state, and finishing afterwards would do nothing.
    Finish();
    switch (*to) {
    case EventTarget::Self:
        SendEvent(name, std::move(payload));
        break;
    case EventTarget::Parent:
        if (flow::Machine* parent = Machine().Parent())
            parent->SendEvent(name, std::move(payload));
        break;
    case EventTarget::Machine:
        if (flow::Machine* target = FindMachine(*machine))
            target->SendEvent(name, std::move(payload));
        else
            ReportFault(Describe(), "no running machine \"" + *machine + "\"");
        break;
    case EventTarget::Broadcast:
        Broadcast(name, std::move(payload));
        break;
    }
}

void RandomEvent::OnEnter()
{
    const auto names = *events;
    if (names.empty()) {
        Finish();
        return;
    }
    auto w = *weights;
    // A weight list of another length is dropped as a whole, and all names become equally likely.
    if (w.size() != names.size())
        w.assign(names.size(), 1.0f);
    const float total = std::accumulate(w.begin(), w.end(), 0.0f);
    float pick = Rng().Range(0.0f, total);
    // The last name stands in when rounding carries pick past the final weight, or when all
    // weights are 0.
    std::size_t chosen = names.size() - 1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With weights 1 and 3 and a pick of 2.5, the first step leaves 1.5, which is below 3, so
        // index 1 is chosen.
        if (pick < w[i] && w[i] > 0) {
            chosen = i;
            break;
        }
        pick -= w[i];
    }
    SendEvent(names[chosen]);
}

void FinishMachine::OnEnter()
{
    Finish();
    // This runs inside EnterState, so the stop is only noted here and carried out by Dispatch
    // after OnEnter has returned.
    Machine().Finish();
}

void LogAction::OnEnter()
{
    spdlog::info("[{}] {}", Machine().Name(), *text);
    Finish();
}

} // namespace engine::flow
