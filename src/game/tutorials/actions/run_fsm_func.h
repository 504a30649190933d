#pragma once

#include "engine/flow/action.h"
#include "engine/flow/machine.h"
#include "engine/flow/template.h"

#include <memory>
#include <string>
#include <vector>

namespace KTR::FlowdeckActions {

/// One parameter of a called template: the template variable's name and the value bound to it, a fixed
/// value or one of the caller's variables; an output also names the caller's variable that receives it.
struct FsmFuncParameter {
    std::string Name;
    engine::flow::Type type;
    engine::flow::Binding Value;
    /// For outputs: the caller's variable that receives the result.
    std::string variableName;

    FsmFuncParameter() = default;
    explicit FsmFuncParameter(const engine::flow::VariableDef& variable, std::string receiver = {});
};

/// One output event: the called template's string variable that receives the name of a caller's event.
struct FsmFuncEvent {
    std::string Name;
    std::string Event;

    FsmFuncEvent() = default;
    explicit FsmFuncEvent(std::string name) : Name(std::move(name)) {}
};

/// What a call passes and collects, kept in line with the called template's variables.
struct FsmFuncControl {
    engine::flow::TemplateRef fsmTemplate;
    std::vector<FsmFuncParameter> fsmVarInputs;
    std::vector<FsmFuncParameter> fsmVarOutputs;
    std::vector<FsmFuncEvent> fsmEvtOutputs;
    std::unique_ptr<engine::flow::Machine> runtimeFsm;
    int runtimeFsmId = -1;

    engine::flow::Machine* RuntimeFsm() const { return runtimeFsm.get(); }
    int RuntimeFsmId() const { return runtimeFsmId; }

    void ClearInputs() { fsmVarInputs.clear(); }
    void ClearOutputs() { fsmVarOutputs.clear(); }
    void ClearOutputEvents() { fsmEvtOutputs.clear(); }
    /// One entry per template variable, in its order: a present entry of the same name and type stays.
    void UpdateInputs(const std::vector<engine::flow::VariableDef>& variables);
    void UpdateOutputs(const std::vector<engine::flow::VariableDef>& variables);
    void UpdateOutputEvents(const std::vector<engine::flow::VariableDef>& variables);
    /// A sub-machine of `host` made from the template, or nullptr without one.
    engine::flow::Machine* CreateSubFsm(engine::flow::Machine& host);
};

/// Calls a machine template like a function: inputs go in at each entry, the run goes on as a
/// sub-machine until it finishes, and the outputs come back into the caller's variables. The calling
/// machine's events reach the template by name through string variables ("events": {"done": "Done"}).
class RunFSMFunc final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::TemplateRef> fsmTemplate{this, "template"};
    engine::flow::BindingsField inputs{this, "inputs"};
    engine::flow::BindingsField outputs{this, "outputs"};
    engine::flow::BindingsField events{this, "events"};
    engine::flow::Field<bool> EveryFrame{this, "everyFrame", false};

    FsmFuncControl fsmFuncControl;
    bool pendingResult = false;

    /// "Call {template}".
    std::string AutoName() const;

private:
    void OnAwake() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void StartRun();
    void CheckEnd();
    void CollectResults();
    engine::flow::Value ReadCaller(const engine::flow::Binding& binding) const;
};

} // namespace KTR::FlowdeckActions
