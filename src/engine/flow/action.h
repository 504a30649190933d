#pragma once

#include "engine/flow/template.h"
#include "engine/flow/variables.h"
#include "engine/scene/trackable.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace engine::flow {

class Action;
class Machine;

/// A declared parameter of an action: its name, type and default, and once the machine is built,
/// the fixed value or variable it is bound to.
class FieldBase {
public:
    FieldBase(Action* owner, std::string name, Type type, Value fallback);
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;
    virtual ~FieldBase() = default;

    const std::string& Name() const { return name; }
    const flow::Type& Type() const { return type; }
    const Value& Default() const { return fallback; }
    /// The bound variable's name, "" for a fixed value.
    const std::string& VariableName() const { return binding.variable; }
    bool IsVariable() const { return binding.IsVariable(); }

    /// The current value: the bound variable's (read now) or the fixed one.
    Value Read() const;
    /// Writes the bound variable, or replaces the fixed value.
    void Write(Value value);

private:
    friend class Machine;
    Action* owner;
    std::string name;
    flow::Type type;
    Value fallback;
    Binding binding;
    Variable* local = nullptr;
};

/// A typed parameter declared as a member of an action:
///
///     flow::Field<float> seconds{this, "seconds", 1.0f};
///     flow::Field<flow::EventName> finishEvent{this, "finishEvent"};
///
/// Reading it reads its variable at that moment; Set() writes the variable (an output).
template <class T> class Field final : public FieldBase {
public:
    Field(Action* owner, std::string name, T fallback = {})
        : FieldBase(owner, std::move(name), Traits<T>::Of(), Traits<T>::To(std::move(fallback)))
    {
    }

    T Get() const { return Traits<T>::From(Read()); }
    T operator*() const { return Get(); }
    void Set(T value) { Write(Traits<T>::To(std::move(value))); }
};

/// A table parameter: values for another machine's variables, each fixed or bound to one of this
/// machine's variables. Used for a sub-machine's inputs and outputs.
class BindingsField final : public FieldBase {
public:
    BindingsField(Action* owner, std::string name);
    const std::vector<NamedBinding>& Entries() const { return entries; }

private:
    friend class Machine;
    std::vector<NamedBinding> entries;
};

/// One step of a state. The machine makes every action of its template when it is built, binds
/// its fields, and keeps it until the machine is gone, so an action may go on after sending an
/// event that leaves its state. Its constructor must not touch the world: the factory makes one
/// at registration to read the parameter table.
///
/// Per entry of its state: OnEnter once, then OnUpdate and OnLateUpdate each frame until it
/// finishes or the state is left, then OnExit. The state raises "FINISHED" once every action has
/// finished.
class Action : public Trackable {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    ~Action() override = default;

    /// The registered type name.
    const std::string& TypeName() const { return typeName; }
    const std::vector<FieldBase*>& Fields() const { return fields; }
    /// Whether its state is the active one and it has not finished.
    bool Active() const { return active; }
    bool Finished() const { return finished; }
    std::string Describe() const override;

    /// A declared parameter by name, read now. Throws for an unknown name or another type.
    template <class T> T Param(std::string_view name) const
    {
        return Traits<T>::From(FieldNamed(name, Traits<T>::Of()).Read());
    }
    /// Writes a declared parameter (its variable, when bound).
    template <class T> void SetParam(std::string_view name, T value)
    {
        FieldNamed(name, Traits<T>::Of()).Write(Traits<T>::To(std::move(value)));
    }

protected:
    /// Once, when the machine is built (the fields are bound by then).
    virtual void OnAwake() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnExit() {}

    /// Reports this action done. Nothing happens when it is not active.
    void Finish();
    /// Sends an event to this action's machine; the transition is taken before any other action
    /// of the state runs again.
    void SendEvent(std::string_view eventName, Value data = {});
    void SendEvent(const EventName& eventName, Value data = {});

    flow::Machine& Machine() const { return *machine; }
    /// The node whose state machine runs this action.
    Node& Owner() const;

private:
    friend class FieldBase;
    friend class Machine;

    FieldBase& FieldNamed(std::string_view name, const flow::Type& type) const;

    std::vector<FieldBase*> fields;
    std::string typeName;
    flow::Machine* machine = nullptr;
    bool active = false;
    bool entered = false;
    bool finished = false;
};

} // namespace engine::flow
