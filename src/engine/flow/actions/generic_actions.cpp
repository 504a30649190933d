/*
 * Binds the type names that templates use to the engine's action classes. Machine::Build passes
 * those names to ActionFactory::Make, so renaming one here makes templates with the old name
 * report an unknown action.
 */
#include "engine/flow/action_factory.h"
#include "engine/flow/actions/event_actions.h"
#include "engine/flow/actions/node_actions.h"
#include "engine/flow/actions/run_sub_machine.h"
#include "engine/flow/actions/variable_actions.h"
#include "engine/flow/actions/wait.h"

namespace engine::flow {

void RegisterGenericActions(ActionFactory& factory)
{
    // The enum goes first, because Add constructs an instance at once and reads the type and
    // default of its fields, `to` of SendEventAction among them.
    RegisterEnum<EventTarget>("EventTarget");
    factory.Add<Wait>("Wait");
    factory.Add<SendEventAction>("SendEvent");
    factory.Add<RandomEvent>("RandomEvent");
    factory.Add<FinishMachine>("FinishMachine");
    factory.Add<LogAction>("Log");
    factory.Add<SetBool>("SetBool");
    factory.Add<SetInt>("SetInt");
    factory.Add<SetFloat>("SetFloat");
    factory.Add<SetString>("SetString");
    factory.Add<AddInt>("AddInt");
    factory.Add<TestBool>("TestBool");
    factory.Add<CompareInt>("CompareInt");
    factory.Add<CompareFloat>("CompareFloat");
    factory.Add<CompareString>("CompareString");
    factory.Add<SwitchInt>("SwitchInt");
    factory.Add<ActivateNode>("ActivateNode");
    factory.Add<RunSubMachine>("RunSubMachine");
}

} // namespace engine::flow
