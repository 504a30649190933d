#pragma once

#include "engine/flow/action.h"
#include "engine/flow/machine.h"

#include <memory>

namespace engine::flow {

/// Runs `template` as a sub-machine of this machine until it finishes, then finishes and sends
/// `finishEvent`. Each entry resets the sub-machine's variables and writes `inputs` into them
/// (a bound variable is read at entry); when the run ends, or the state is left first, the
/// sub-machine is stopped and `outputs` ({"subVariable": {"var": "myVariable"}}) are copied back.
/// A sub-machine that finishes while it starts ends the action in the entering frame. With
/// `everyFrame` the state stays after the run has ended. The sub-machine is made on the first
/// entry and kept for later ones; its id goes to `storeId`.
class RunSubMachine final : public Action {
public:
    Field<TemplateRef> machineTemplate{this, "template"};
    BindingsField inputs{this, "inputs"};
    BindingsField outputs{this, "outputs"};
    Field<int> storeId{this, "storeId"};
    Field<EventName> finishEvent{this, "finishEvent"};
    Field<bool> everyFrame{this, "everyFrame", false};

    /// The running or last sub-machine, for tools and tests.
    flow::Machine* SubMachine() const { return sub.get(); }

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnExit() override;

    void CheckEnd();
    void Collect();
    Value ReadCaller(const Binding& binding) const;

    std::unique_ptr<flow::Machine> sub;
    bool pendingResult = false;
};

} // namespace engine::flow
