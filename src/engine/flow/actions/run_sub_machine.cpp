/*
 * Drives a nested machine from the calling machine's own callbacks: entry prepares and starts it,
 * and the update calls are passed on. After each of these CheckEnd looks whether the run is over.
 * Collect stops the sub-machine and copies its outputs, and pendingResult makes sure that happens
 * once per run.
 */
#include "engine/flow/actions/run_sub_machine.h"

#include "engine/scene/fault.h"

namespace engine::flow {

void RunSubMachine::OnEnter()
{
    auto wanted = machineTemplate.Get().Get();
    if (!wanted) {
        Finish();
        SendEvent(*finishEvent);
        return;
    }
    // The kept machine is reused only while the template is the same object; another template
    // replaces it.
    if (!sub || &sub->Template() != wanted.get())
        sub = std::make_unique<flow::Machine>(std::move(wanted), Machine().Host(), &Machine());
    sub->Stop();
    sub->Variables().Reset();
    for (const NamedBinding& input : inputs.Entries()) {
        Variable* target = sub->Variables().Find(input.name);
        const auto value = target ? Coerce(ReadCaller(input.binding), target->type) : std::nullopt;
        if (value)
            target->value = *value;
        else
            ReportFault(Describe(), "input \"" + input.name + "\" has no variable of its type in " + sub->Name());
    }
    if (storeId.IsVariable())
        storeId.Set(sub->Id());
    // Set before Start, since a sub-machine may end within that call and CheckEnd ignores a run
    // without a pending result.
    pendingResult = true;
    sub->Start();
    CheckEnd();
}

void RunSubMachine::OnUpdate()
{
    if (sub && sub->Running())
        sub->Update();
    CheckEnd();
}

void RunSubMachine::OnLateUpdate()
{
    if (sub && sub->Running())
        sub->LateUpdate();
    CheckEnd();
}

void RunSubMachine::OnExit()
{
    if (sub)
        Collect();
}

void RunSubMachine::CheckEnd()
{
    // An event the sub-machine sent to its parent may have made this action inactive; OnExit then
    // collects the result instead.
    if (!Active() || (sub && sub->Running()) || !pendingResult)
        return;
    Collect();
    // The result is in, but the action stays unfinished and sends no finishEvent.
    if (*everyFrame)
        return;
    Finish();
    SendEvent(*finishEvent);
}

void RunSubMachine::Collect()
{
    sub->Stop();
    if (!pendingResult)
        return;
    pendingResult = false;
    for (const NamedBinding& output : outputs.Entries()) {
        const Variable* from = sub->Variables().Find(output.name);
        if (!from || !output.binding.IsVariable())
            continue;
        // The caller's own variable is tried first, the global one only when Set returns false, in
        // the same order as ReadCaller.
        if (!Machine().Variables().Set(output.binding.variable, from->value))
            Globals().Set(output.binding.variable, from->value);
    }
}

Value RunSubMachine::ReadCaller(const Binding& binding) const
{
    if (!binding.IsVariable())
        return binding.fixed;
    if (const Variable* v = Machine().Variables().Find(binding.variable))
        return v->value;
    if (const Variable* v = Globals().Find(binding.variable))
        return v->value;
    return {};
}

} // namespace engine::flow
