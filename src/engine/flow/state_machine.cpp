/*
 * Forwards a component's lifecycle calls to the flow machine it owns. The constructors look up or
 * take a template and build the machine from it; without one the pointer stays null, the
 * forwarding calls do nothing, Awake reports the fault and Variables throws. OnEnable starts or
 * resumes the machine, OnDisable pauses it and OnDestroy stops it.
 */
#include "engine/flow/state_machine.h"

#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"

#include <stdexcept>

namespace engine::flow {

StateMachine::StateMachine(std::string name) : templateName(std::move(name))
{
    // Look up by templateName, because the argument has already been moved from.
    if (auto found = Templates().Find(templateName))
        machine = std::make_unique<flow::Machine>(std::move(found), this);
}

StateMachine::StateMachine(std::shared_ptr<const flow::Template> machineTemplate)
    : templateName(machineTemplate ? machineTemplate->name : std::string())
{
    if (machineTemplate)
        machine = std::make_unique<flow::Machine>(std::move(machineTemplate), this);
}

void StateMachine::SendEvent(std::string_view eventName, Value data)
{
    if (machine)
        machine->SendEvent(eventName, std::move(data));
}

const std::string& StateMachine::ActiveStateName() const
{
    static const std::string none;
    return machine ? machine->ActiveStateName() : none;
}

flow::Variables& StateMachine::Variables()
{
    if (!machine)
        throw std::logic_error("state machine without template \"" + templateName + "\"");
    return machine->Variables();
}

void StateMachine::Awake()
{
    if (!machine)
        ReportFault(Describe(), "no flow template \"" + templateName + "\"");
}

void StateMachine::OnEnable()
{
    if (!machine)
        return;
    // Enabling again only lifts the pause of a running machine; Start is kept for one that is
    // neither running nor finished.
    machine->SetPaused(false);
    if (!machine->Running() && !machine->Finished())
        machine->Start();
}

void StateMachine::OnDisable()
{
    if (machine)
        machine->SetPaused(true);
}

void StateMachine::Update()
{
    if (machine)
        machine->Update();
}

void StateMachine::LateUpdate()
{
    if (machine)
        machine->LateUpdate();
}

void StateMachine::OnDestroy()
{
    if (machine)
        machine->Stop();
}

} // namespace engine::flow
