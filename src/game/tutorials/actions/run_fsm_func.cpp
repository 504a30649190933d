/*
 * Runs another flow machine like a function call: values go in, the machine runs to its end, and
 * results come back into the caller's variables. OnAwake turns the action's fields into the
 * mapping lists of fsmFuncControl, which also owns the sub-machine. Entering the state creates
 * that machine if needed and starts a run, and updates drive it until it stops. A normal end and
 * an early exit both pass through CollectResults, where pendingResult makes sure a run is copied
 * back only once. The Update functions of the control bring its mapping lists in line with a given
 * set of variables.
 */
#include "game/tutorials/actions/run_fsm_func.h"

#include "engine/flow/variables.h"

#include <map>

namespace KTR::FlowdeckActions {

namespace {

bool SameType(const FsmFuncParameter& parameter, const engine::flow::VariableDef& variable)
{
    return parameter.type == variable.type;
}

// The map points into the given vector, so it is valid only while that vector is unchanged.
// Nameless entries are left out, and of entries sharing a name the first wins.
template <class Entry> std::map<std::string, const Entry*> ByName(const std::vector<Entry>& entries)
{
    std::map<std::string, const Entry*> out;
    for (const Entry& entry : entries)
        if (!entry.Name.empty())
            out.emplace(entry.Name, &entry);
    return out;
}

// Returns one entry per variable, in the variables' order. With a and b present as ints and the
// variables b (int) and a (float), b keeps its entry, a is made anew from its definition, and
// entries without a variable disappear.
std::vector<FsmFuncParameter> InLine(const std::vector<FsmFuncParameter>& present,
                                     const std::vector<engine::flow::VariableDef>& variables)
{
    const auto named = ByName(present);
    std::vector<FsmFuncParameter> out;
    for (const auto& variable : variables) {
        const auto it = named.find(variable.name);
        if (it != named.end() && SameType(*it->second, variable))
            out.push_back(*it->second);
        else
            out.emplace_back(variable);
    }
    return out;
}

} // namespace

FsmFuncParameter::FsmFuncParameter(const engine::flow::VariableDef& variable, std::string receiver)
    : Name(variable.name), type(variable.type), Value{variable.initial, {}}, variableName(std::move(receiver))
{
}

void FsmFuncControl::UpdateInputs(const std::vector<engine::flow::VariableDef>& variables)
{
    fsmVarInputs = InLine(fsmVarInputs, variables);
}

void FsmFuncControl::UpdateOutputs(const std::vector<engine::flow::VariableDef>& variables)
{
    fsmVarOutputs = InLine(fsmVarOutputs, variables);
}

void FsmFuncControl::UpdateOutputEvents(const std::vector<engine::flow::VariableDef>& variables)
{
    // The map points into fsmEvtOutputs, so the new list is built apart and moved in only at the
    // end. Events are matched by name alone.
    const auto named = ByName(fsmEvtOutputs);
    std::vector<FsmFuncEvent> out;
    for (const auto& variable : variables) {
        const auto it = named.find(variable.name);
        out.push_back(it != named.end() ? *it->second : FsmFuncEvent(variable.name));
    }
    fsmEvtOutputs = std::move(out);
}

// The control owns the machine and the returned pointer only borrows it; another successful call
// destroys the earlier machine. Without a template it returns null and leaves any existing machine
// in place.
engine::flow::Machine* FsmFuncControl::CreateSubFsm(engine::flow::Machine& host)
{
    auto loaded = fsmTemplate.Get();
    if (!loaded)
        return nullptr;
    runtimeFsm = std::make_unique<engine::flow::Machine>(std::move(loaded), host.Host(), &host);
    runtimeFsmId = runtimeFsm->Id();
    return runtimeFsm.get();
}

std::string RunFSMFunc::AutoName() const
{
    const auto& name = fsmFuncControl.fsmTemplate.name;
    // A template named "Intro" gives "Call Intro".
    return name.empty() ? TypeName() : "Call " + name;
}

// Entries are appended to the lists, so a second call would double every mapping. The parameters'
// type is not set here; StartRun converts to the type of the target variable instead.
void RunFSMFunc::OnAwake()
{
    fsmFuncControl.fsmTemplate = *fsmTemplate;
    for (const auto& input : inputs.Entries()) {
        FsmFuncParameter parameter;
        parameter.Name = input.name;
        parameter.Value = input.binding;
        fsmFuncControl.fsmVarInputs.push_back(std::move(parameter));
    }
    for (const auto& output : outputs.Entries()) {
        FsmFuncParameter parameter;
        parameter.Name = output.name;
        parameter.Value = output.binding;
        // For an output the binding names the caller's variable that receives the result;
        // CollectResults skips an empty name.
        parameter.variableName = output.binding.variable;
        fsmFuncControl.fsmVarOutputs.push_back(std::move(parameter));
    }
    for (const auto& event : events.Entries()) {
        FsmFuncEvent mapping(event.name);
        if (const auto* name = std::get_if<std::string>(&event.binding.fixed))
            mapping.Event = *name;
        fsmFuncControl.fsmEvtOutputs.push_back(std::move(mapping));
    }
}

void RunFSMFunc::OnEnter()
{
    // The machine is made on the first entry and reused later. With no template the step ends at
    // once.
    if (!fsmFuncControl.runtimeFsm && !fsmFuncControl.CreateSubFsm(Machine())) {
        Finish();
        return;
    }
    StartRun();
    CheckEnd();
}

void RunFSMFunc::StartRun()
{
    engine::flow::Machine& sub = *fsmFuncControl.runtimeFsm;
    // Reset comes before the inputs, which it would otherwise erase. An input with no matching
    // variable, or whose value cannot be converted, is passed over, so an existing target keeps
    // its reset value.
    sub.Stop();
    sub.Variables().Reset();
    for (const auto& input : fsmFuncControl.fsmVarInputs)
        if (engine::flow::Variable* target = sub.Variables().Find(input.Name))
            if (const auto value = engine::flow::Coerce(ReadCaller(input.Value), target->type))
                target->value = *value;
    // The caller's event name is handed over as the value of the sub-machine's variable. An empty
    // name leaves that variable as Reset set it.
    for (const auto& mapping : fsmFuncControl.fsmEvtOutputs)
        if (!mapping.Event.empty())
            sub.Variables().Set(mapping.Name, engine::flow::Value(mapping.Event));
    // Set before Start, because the run may end, or the caller's state be left, inside that call,
    // and its results must still be collected.
    pendingResult = true;
    sub.Start();
}

void RunFSMFunc::OnUpdate()
{
    engine::flow::Machine* sub = fsmFuncControl.runtimeFsm.get();
    if (!sub) {
        Finish();
        return;
    }
    if (sub->Running())
        sub->Update();
    CheckEnd();
}

void RunFSMFunc::CheckEnd()
{
    const engine::flow::Machine* sub = fsmFuncControl.runtimeFsm.get();
    // If the sub-machine's run made the caller leave this state, OnExit has already collected the
    // results.
    if (!Active() || (sub && sub->Running()))
        return;
    CollectResults();
    if (!*EveryFrame)
        Finish();
}

void RunFSMFunc::OnExit()
{
    // Leaving early stops a running sub-machine and copies the values it has reached so far.
    if (fsmFuncControl.runtimeFsm)
        CollectResults();
}

// Needs an existing sub-machine, which the callers make sure of. Its variables are read after Stop
// and stay readable until the next run resets them.
void RunFSMFunc::CollectResults()
{
    engine::flow::Machine& sub = *fsmFuncControl.runtimeFsm;
    sub.Stop();
    if (!pendingResult)
        return;
    pendingResult = false;
    for (const auto& output : fsmFuncControl.fsmVarOutputs) {
        const engine::flow::Variable* from = sub.Variables().Find(output.Name);
        if (!from || output.variableName.empty())
            continue;
        // Only variables the calling machine already has are written; results for other names are
        // dropped.
        if (Machine().Variables().Find(output.variableName))
            Machine().Variables().Set(output.variableName, from->value);
    }
}

// The caller's own variable hides a global of the same name: with 5 in its own and 9 in the
// global, the result is 5. A name found in neither gives an empty value.
engine::flow::Value RunFSMFunc::ReadCaller(const engine::flow::Binding& binding) const
{
    if (!binding.IsVariable())
        return binding.fixed;
    if (const engine::flow::Variable* v = Machine().Variables().Find(binding.variable))
        return v->value;
    if (const engine::flow::Variable* v = engine::flow::Globals().Find(binding.variable))
        return v->value;
    return {};
}

} // namespace KTR::FlowdeckActions
