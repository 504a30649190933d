/*
 * Connects an action's declared parameters to their values and passes its events and completion to
 * its machine. Each field registers itself with its action on construction; once bound, Read and
 * Write go to a fixed value, a local variable or a global, and FieldNamed finds a field by name
 * for Param and SetParam. Owner, Finish on an active action and SendEvent with a name need the
 * machine pointer to be set.
 */
#include "engine/flow/action.h"

#include "engine/flow/machine.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine::flow {

FieldBase::FieldBase(Action* ownerAction, std::string fieldName, flow::Type fieldType, Value fieldDefault)
    : owner(ownerAction), name(std::move(fieldName)), type(std::move(fieldType)),
      fallback(std::move(fieldDefault)), binding{fallback, {}}
{
    // The action keeps a bare pointer, so a field must live as long as its action. As a member of
    // a derived action it is built after the base's list exists.
    owner->fields.push_back(this);
}

Value FieldBase::Read() const
{
    if (!binding.IsVariable())
        return binding.fixed;
    // A local variable hides a global of the same name.
    if (local)
        return local->value;
    if (const Variable* global = Globals().Find(binding.variable))
        return global->value;
    // A bound name that exists nowhere reads as the declared default, not as an error.
    return fallback;
}

void FieldBase::Write(Value value)
{
    if (!binding.IsVariable()) {
        binding.fixed = std::move(value);
        return;
    }
    if (local) {
        local->value = std::move(value);
        return;
    }
    // Where Set finds nothing to write, the global is declared with this field's type, so an
    // output can create its variable.
    if (!Globals().Set(binding.variable, value))
        Globals().Declare(binding.variable, type, value).value = value;
}

BindingsField::BindingsField(Action* ownerAction, std::string fieldName)
    : FieldBase(ownerAction, std::move(fieldName), flow::Type{Kind::Bindings}, Value{})
{
}

std::string Action::Describe() const
{
    return fmt::format("action {} of {}", typeName, machine ? machine->Describe() : std::string("no machine"));
}

Node& Action::Owner() const
{
    return machine->Owner();
}

void Action::Finish()
{
    if (!active)
        return;
    // Both flags change before the machine is told, so a second Finish during that call does
    // nothing.
    active = false;
    finished = true;
    machine->OnActionFinished();
}

void Action::SendEvent(std::string_view eventName, Value data)
{
    // An event parameter left empty sends nothing.
    if (!eventName.empty())
        machine->SendEvent(eventName, std::move(data));
}

void Action::SendEvent(const EventName& eventName, Value data)
{
    SendEvent(std::string_view(eventName.name), std::move(data));
}

FieldBase& Action::FieldNamed(std::string_view fieldName, const flow::Type& wanted) const
{
    for (FieldBase* f : fields)
        if (f->Name() == fieldName) {
            // A differing type still passes if the wanted type accepts the field's.
            if (!(f->Type() == wanted) && !wanted.Accepts(f->Type()))
                throw std::invalid_argument(fmt::format("parameter {} of {} is {}, not {}", fieldName, typeName,
                                                        f->Type().Describe(), wanted.Describe()));
            return *f;
        }
    throw std::invalid_argument(fmt::format("{} has no parameter {}", typeName, fieldName));
}

} // namespace engine::flow
