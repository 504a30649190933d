/*
 * Builds a machine from its template and runs it. Start, Update, LateUpdate and SendEvent all end
 * in Dispatch, which alone carries out transitions, by ExitState and then EnterState. While action
 * code runs, depth is above zero; events are then queued and stops only noted in stopRequested, so
 * the state never changes under a loop over its actions. Once every action of the state has
 * finished, CheckFinished sets finishPending, which TakeTransition turns into the finished event
 * if no queued event comes first.
 */
#include "engine/flow/machine.h"

#include "engine/flow/action_factory.h"
#include "engine/scene/component.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::flow {
namespace {

// Running machines in the order they started; broadcasts walk a snapshot of it.
std::vector<Ref<Machine>>& RunningMachines()
{
    static Static<std::vector<Ref<Machine>>> machines;
    return *machines;
}

int NextId()
{
    static int next = 0;
    return ++next;
}

} // namespace

// tmpl is declared before name in the class, so it is already filled when name reads from it. The
// template must not be null.
Machine::Machine(std::shared_ptr<const flow::Template> machineTemplate, Component* hostComponent,
                 Machine* parentMachine)
    : tmpl(std::move(machineTemplate)), host(hostComponent), parent(parentMachine), name(tmpl->name), id(NextId())
{
    Build();
}

Machine::~Machine()
{
    // Leaving the state lets waiting actions remove their listeners.
    if (running && depth == 0)
        StopNow();
    std::erase_if(RunningMachines(), [this](const Ref<Machine>& m) { return !m || m.Same(this); });
}

std::string Machine::Describe() const
{
    std::string where = host ? " on " + host->Node().Path() : std::string();
    return fmt::format("machine {} ({}){}", name, ActiveStateName().empty() ? "stopped" : ActiveStateName(), where);
}

Node& Machine::Owner() const
{
    // Needs a living host; Describe, which may run without one, tests it first.
    return host->Node();
}

void Machine::Build()
{
    // Variables are declared before the actions are made, because Bind looks them up.
    for (const VariableDef& v : tmpl->variables)
        variables.Declare(v.name, v.type, v.initial);
    for (const VariableDef& v : tmpl->globals)
        Globals().Declare(v.name, v.type, v.initial);
    states.resize(tmpl->states.size());
    for (std::size_t s = 0; s < tmpl->states.size(); ++s) {
        const StateDef& def = tmpl->states[s];
        // Targets become indices here. A target that names no state gives a negative index, and
        // Lookup's callers treat that as no transition.
        for (const auto& [event, target] : def.transitions)
            states[s].transitions.emplace_back(event, tmpl->StateIndex(target));
        for (const ActionDef& actionDef : def.actions) {
            auto action = Actions().Make(actionDef.type);
            if (!action) {
                ReportFault(Describe(),
                            fmt::format("{}: {}: unknown action \"{}\"", tmpl->file, actionDef.key, actionDef.type));
                // The unknown action is left out and the rest of the state still works.
                continue;
            }
            action->typeName = actionDef.type;
            action->machine = this;
            Bind(*action, actionDef);
            states[s].actions.push_back(std::move(action));
        }
    }
}

void Machine::Bind(Action& action, const ActionDef& def)
{
    for (FieldBase* field : action.fields) {
        // The default comes first and a parameter of the template overrides it; if a name occurs
        // twice, the last one holds.
        field->binding = Binding{field->fallback, {}};
        for (const auto& [paramName, binding] : def.params)
            if (paramName == field->name)
                field->binding = binding;
        if (auto* table = dynamic_cast<BindingsField*>(field))
            for (const auto& [tableName, entries] : def.tables)
                if (tableName == field->name)
                    table->entries = entries;
        // Only the machine's own variables are searched, so local stays null for a name found
        // among the globals alone.
        if (field->binding.IsVariable())
            field->local = variables.Find(field->binding.variable);
    }
}

const std::string& Machine::ActiveStateName() const
{
    static const std::string none;
    return current < 0 ? none : tmpl->states[static_cast<std::size_t>(current)].name;
}

const std::vector<std::unique_ptr<Action>>& Machine::ActionsOf(std::string_view stateName) const
{
    static const std::vector<std::unique_ptr<Action>> none;
    const int index = tmpl->StateIndex(stateName);
    return index < 0 ? none : states[static_cast<std::size_t>(index)].actions;
}

void Machine::Start()
{
    if (running)
        return;
    const int start = tmpl->StateIndex(tmpl->start);
    if (start < 0) {
        ReportFault(Describe(), fmt::format("{}: start: no state \"{}\"", tmpl->file, tmpl->start));
        return;
    }
    running = true;
    finished = false;
    // A Stop called from an OnExit while StopNow runs leaves this flag set, and the new run would
    // end at once without the reset. Variables are not reset here; RunSubMachine does that itself
    // before it starts its machine.
    stopRequested = false;
    // Listed before any action runs, so a broadcast sent from the start state reaches this machine
    // too.
    RunningMachines().emplace_back(this);
    // OnAwake runs once in the machine's life, for the actions of all states, not only the start
    // state.
    if (!awake) {
        awake = true;
        for (State& state : states)
            for (auto& action : state.actions)
                Call(*action, &Action::OnAwake);
    }
    Log("start");
    EnterState(start);
    Dispatch();
}

void Machine::Stop()
{
    if (!running)
        return;
    if (depth > 0) {
        // An action is still on the call stack. Dispatch sees the flag once depth is back at zero.
        stopRequested = true;
        return;
    }
    StopNow();
}

void Machine::Finish()
{
    finished = true;
    Log("finish");
    Stop();
}

void Machine::StopNow()
{
    stopRequested = false;
    // The order matters: ExitState needs current, and running is still true, so events sent from
    // an OnExit enter the queue and are thrown away by the clear below.
    ExitState();
    running = false;
    current = -1;
    queue.clear();
    finishPending = false;
    std::erase_if(RunningMachines(), [this](const Ref<Machine>& m) { return !m || m.Same(this); });
    Log("stop");
}

void Machine::Update()
{
    // The depth test turns away a nested call made from one of this machine's own actions.
    if (!running || paused || current < 0 || depth > 0)
        return;
    ++depth;
    for (auto& action : states[static_cast<std::size_t>(current)].actions) {
        if (action->active)
            Call(*action, &Action::OnUpdate);
        // Asked after each action, so that those behind the one that caused a transition or stop
        // are not run any more.
        if (TransitionPending())
            break;
    }
    --depth;
    CheckFinished();
    // A state entered here gets its first OnUpdate in the next call, since the loop above is
    // already over.
    Dispatch();
}

void Machine::LateUpdate()
{
    if (!running || paused || current < 0 || depth > 0)
        return;
    ++depth;
    for (auto& action : states[static_cast<std::size_t>(current)].actions) {
        if (action->active)
            Call(*action, &Action::OnLateUpdate);
        if (TransitionPending())
            break;
    }
    --depth;
    CheckFinished();
    Dispatch();
}

void Machine::SendEvent(std::string_view eventName, Value data)
{
    if (!running || paused) {
        Log(fmt::format("ignored {} (not running)", eventName));
        return;
    }
    queue.emplace_back(std::string(eventName), std::move(data));
    if (depth == 0) {
        Dispatch();
        return;
    }
    // Sent from inside an action: the state is as good as left, so nothing of it finishes now.
    if (current >= 0 && TransitionPending())
        for (auto& action : states[static_cast<std::size_t>(current)].actions)
            action->active = false;
}

int Machine::Lookup(std::string_view eventName) const
{
    // The state's own transition hides a global one for the same event.
    if (current >= 0)
        for (const auto& [event, target] : states[static_cast<std::size_t>(current)].transitions)
            if (event == eventName)
                return target;
    for (const auto& [event, target] : tmpl->globalTransitions)
        if (event == eventName)
            return tmpl->StateIndex(target);
    return -1;
}

bool Machine::TransitionPending()
{
    if (stopRequested)
        return true;
    // Events that lead nowhere from this state are dropped here, so they never stop the state.
    while (!queue.empty() && Lookup(queue.front().first) < 0) {
        Log(fmt::format("ignored {} in {}", queue.front().first, ActiveStateName()));
        queue.pop_front();
    }
    return !queue.empty();
}

int Machine::TakeTransition()
{
    // TransitionPending leaves an event at the front only if Lookup finds a target, so the index
    // below is valid. Sent events win over a pending finish.
    if (TransitionPending() && !stopRequested) {
        auto [event, data] = std::move(queue.front());
        queue.pop_front();
        const int target = Lookup(event);
        Log(fmt::format("{}: {} -> {}", event, ActiveStateName(), tmpl->states[static_cast<std::size_t>(target)].name));
        lastEvent = std::move(event);
        eventData = std::move(data);
        return target;
    }
    if (finishPending) {
        // Cleared even if nothing listens for the finished event; the machine then stays in the
        // state.
        finishPending = false;
        const int target = Lookup(finishedEvent);
        if (target >= 0) {
            Log(fmt::format("{}: {} -> {}", finishedEvent, ActiveStateName(),
                            tmpl->states[static_cast<std::size_t>(target)].name));
            lastEvent = std::string(finishedEvent);
            eventData = {};
        }
        return target;
    }
    return -1;
}

void Machine::Dispatch()
{
    if (depth > 0)
        return;
    int steps = 0;
    // Events sent by the actions of an entered state are queued, not dispatched in a nested call,
    // so a long chain of instant states runs in this loop without growing the stack.
    while (running) {
        if (stopRequested) {
            StopNow();
            return;
        }
        const int target = TakeTransition();
        if (target < 0)
            return;
        // The count starts anew with each Dispatch. 10000 transitions are carried out; number
        // 10001 stops the machine instead.
        if (++steps > maxTransitions) {
            ReportFault(Describe(), fmt::format("{}: endless loop: more than {} transitions in one go, last {} -> {}",
                                                tmpl->file, maxTransitions, ActiveStateName(),
                                                tmpl->states[static_cast<std::size_t>(target)].name));
            StopNow();
            return;
        }
        ExitState();
        EnterState(target);
    }
}

void Machine::EnterState(int index)
{
    current = index;
    finishPending = false;
    Log("enter " + ActiveStateName());
    State& state = states[static_cast<std::size_t>(index)];
    // All flags are cleared before the first OnEnter, since the loop below may break early.
    // Actions it never reached then keep entered false, and ExitState skips them; marks from an
    // earlier visit would also make the state look finished.
    for (auto& action : state.actions) {
        action->entered = false;
        action->finished = false;
        action->active = false;
    }
    ++depth;
    for (auto& action : state.actions) {
        action->entered = true;
        action->active = true;
        Call(*action, &Action::OnEnter);
        if (TransitionPending())
            break;
    }
    --depth;
    CheckFinished();
}

void Machine::ExitState()
{
    if (current < 0)
        return;
    State& state = states[static_cast<std::size_t>(current)];
    ++depth;
    for (auto& action : state.actions) {
        if (!action->entered)
            continue;
        action->active = false;
        // Cleared before the call, so OnExit runs once for each entry.
        action->entered = false;
        Call(*action, &Action::OnExit);
    }
    --depth;
    // A finish noted for the old state must not move the next one on.
    finishPending = false;
}

void Machine::CheckFinished()
{
    if (current < 0 || TransitionPending())
        return;
    const auto& actions = states[static_cast<std::size_t>(current)].actions;
    // True for a state without actions as well, so an empty state finishes as soon as it is
    // entered.
    finishPending = std::ranges::all_of(actions, [](const auto& a) { return a->finished; });
}

void Machine::OnActionFinished()
{
    // Within the machine's own loops the caller checks for the end itself. At depth zero the
    // finish came from outside them, so the transition has to be started here.
    if (depth > 0)
        return;
    CheckFinished();
    Dispatch();
}

void Machine::Call(Action& action, void (Action::*step)())
{
    // An exception must not escape: it would skip the callers' --depth, and with depth stuck above
    // zero neither Update nor Dispatch would do anything again. The other actions carry on.
    try {
        (action.*step)();
    } catch (...) {
        ReportCurrentException(action.Describe());
    }
}

void Machine::Log(std::string line)
{
    debugLog.push_back(std::move(line));
    if (debugLog.size() > debugLogSize)
        debugLog.pop_front();
}

void Broadcast(std::string_view eventName, Value data)
{
    // A copy, because the event can start, stop or destroy machines and so change the list.
    // Destroyed ones give null below, and those started meanwhile do not get the event.
    const auto snapshot = RunningMachines();
    for (const Ref<Machine>& m : snapshot)
        if (Machine* machine = m.Get())
            machine->SendEvent(eventName, data);
}

Machine* FindMachine(std::string_view machineName)
{
    // With equal names, the machine that started first is found.
    for (const Ref<Machine>& m : RunningMachines())
        if (Machine* machine = m.Get(); machine && machine->Name() == machineName)
            return machine;
    return nullptr;
}

} // namespace engine::flow
