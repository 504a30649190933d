#pragma once

#include "engine/flow/action.h"
#include "engine/flow/template.h"
#include "engine/flow/variables.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::flow {

/// A running state machine: one template's states and actions, its variables and its active
/// state. A StateMachine component owns the top one; a sub-machine action owns its sub-machine.
///
/// An event is taken at once: when it is sent from inside one of the machine's own actions, no
/// other action of the old state runs again and the transition follows as soon as the sending
/// call returns; the sender's own code still runs to its end. Instant states chain in one loop,
/// and a loop that does not settle is stopped with a fault.
class Machine final : public Trackable {
public:
    /// Most transitions one dispatch may take before the machine is judged to loop for ever.
    static constexpr int maxTransitions = 10000;
    static constexpr std::size_t debugLogSize = 200;

    /// Builds the machine and all its actions; `host` is the component whose node owns it.
    Machine(std::shared_ptr<const flow::Template> machineTemplate, Component* host, Machine* parent = nullptr);
    ~Machine() override;
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const flow::Template& Template() const { return *tmpl; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// A number unique in this run, for actions that store which sub-machine they started.
    int Id() const { return id; }
    std::string Describe() const override;

    /// The node whose component runs this machine (for a sub-machine, its host's).
    Node& Owner() const;
    /// The component that runs the top machine; nullptr once it is gone.
    Component* Host() const { return host.Get(); }
    Machine* Parent() const { return parent; }

    /// Enters the start state. Does nothing while running.
    void Start();
    /// Leaves the active state (its actions' OnExit run) and stops.
    void Stop();
    /// Stops and marks the machine finished; a sub-machine's caller then collects its results.
    void Finish();
    bool Running() const { return running; }
    bool Finished() const { return finished; }
    /// A paused machine neither updates nor hears events.
    bool Paused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

    void Update();
    void LateUpdate();

    /// Takes the transition of `eventName` from the active state, or the global one. Ignored when
    /// neither exists, or when the machine is stopped or paused.
    void SendEvent(std::string_view eventName, Value data = {});

    /// "" while stopped.
    const std::string& ActiveStateName() const;
    /// The event of the last transition taken, and the parameter it carried.
    const std::string& LastEvent() const { return lastEvent; }
    const Value& EventData() const { return eventData; }
    /// Recent entries, transitions and ignored events, oldest first.
    const std::deque<std::string>& DebugLog() const { return debugLog; }

    flow::Variables& Variables() { return variables; }
    const flow::Variables& Variables() const { return variables; }

    /// The actions of a state, for tools and tests.
    const std::vector<std::unique_ptr<Action>>& ActionsOf(std::string_view stateName) const;

private:
    friend class Action;

    struct State {
        std::vector<std::unique_ptr<Action>> actions;
        std::vector<std::pair<std::string, int>> transitions;
    };

    void Build();
    void Bind(Action& action, const ActionDef& def);
    int Lookup(std::string_view eventName) const;
    bool TransitionPending();
    int TakeTransition();
    void Dispatch();
    void EnterState(int index);
    void ExitState();
    void StopNow();
    void CheckFinished();
    void Call(Action& action, void (Action::*step)());
    void OnActionFinished();
    void Log(std::string line);

    std::shared_ptr<const flow::Template> tmpl;
    Ref<Component> host;
    Machine* parent;
    std::string name;
    int id;
    flow::Variables variables;
    std::vector<State> states;
    std::deque<std::pair<std::string, Value>> queue;
    std::deque<std::string> debugLog;
    std::string lastEvent;
    Value eventData;
    int current = -1;
    int depth = 0;
    bool running = false;
    bool awake = false;
    bool finished = false;
    bool paused = false;
    bool finishPending = false;
    bool stopRequested = false;
};

/// Sends an event to every running machine, sub-machines included, in the order they started.
void Broadcast(std::string_view eventName, Value data = {});

/// The first running machine of that name, or nullptr.
Machine* FindMachine(std::string_view machineName);

} // namespace engine::flow
