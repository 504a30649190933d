/*
 * Stores named, typed values and decides which values each may hold. Writes by name pass through
 * Fits, which demands the exact kind and converts nothing, so a caller holding a looser value runs
 * Coerce first. Each entry keeps its current value beside the initial one, and Reset copies the
 * second over the first.
 */
#include "engine/flow/variables.h"

#include "engine/scene/statics.h"

#include <algorithm>

namespace engine::flow {

Variable& Variables::Declare(std::string name, Type type, Value initial)
{
    // The existing entry wins even if the new type or initial value differs; both are then
    // dropped. This check keeps names unique, which Find relies on.
    if (Variable* existing = Find(name))
        return *existing;
    Value value = initial;
    // Appending to a deque leaves references to earlier entries valid, so pointers handed out by
    // Find survive later declarations.
    return entries.emplace_back(Variable{std::move(name), std::move(type), std::move(value), std::move(initial)});
}

Variable* Variables::Find(std::string_view name)
{
    auto it = std::ranges::find(entries, name, &Variable::name);
    return it == entries.end() ? nullptr : &*it;
}

const Variable* Variables::Find(std::string_view name) const
{
    auto it = std::ranges::find(entries, name, &Variable::name);
    return it == entries.end() ? nullptr : &*it;
}

bool Variables::Set(std::string_view name, const Value& value)
{
    Variable* v = Find(name);
    // An int offered to a float variable is refused here, as widening happens only in Coerce.
    if (!v || !Fits(v->type, value))
        return false;
    v->value = value;
    return true;
}

void Variables::Reset(std::string_view name)
{
    for (Variable& v : entries)
        if (name.empty() || v.name == name)
            v.value = v.initial;
}

bool Fits(const Type& type, const Value& value)
{
    switch (type.kind) {
    case Kind::Bool:
        return std::holds_alternative<bool>(value);
    case Kind::Int:
        return std::holds_alternative<int>(value);
    case Kind::Float:
        return std::holds_alternative<float>(value);
    case Kind::String:
    case Kind::Event:
        return std::holds_alternative<std::string>(value);
    case Kind::Enum: {
        if (!std::holds_alternative<EnumValue>(value))
            return false;
        const auto* members = EnumMembers(type.enumName);
        // With an unregistered enum name there is no member list to check against, so any member
        // name passes.
        return !members || std::ranges::find(*members, std::get<EnumValue>(value).name) != members->end();
    }
    case Kind::Vector2:
        return std::holds_alternative<glm::vec2>(value);
    case Kind::Vector3:
        return std::holds_alternative<glm::vec3>(value);
    case Kind::Object:
        return std::holds_alternative<Ref<Node>>(value);
    case Kind::Template:
        return std::holds_alternative<TemplateRef>(value);
    case Kind::Array: {
        if (!std::holds_alternative<Array>(value))
            return false;
        // Items are checked against the element kind and carry the enum name along. An empty array
        // fits whatever the element kind.
        const Type item{type.element, Kind::None, type.enumName};
        return std::ranges::all_of(std::get<Array>(value), [&](const Value& v) { return Fits(item, v); });
    }
    case Kind::None:
    case Kind::Bindings:
        break;
    }
    return false;
}

std::optional<Value> Coerce(const Value& value, const Type& type)
{
    // An exact fit goes first and returns unchanged. Otherwise int 3 becomes 3.0f for a float;
    // arrays are not converted item by item, so an array of ints does not become one of floats.
    if (Fits(type, value))
        return value;
    if (type.kind == Kind::Float && std::holds_alternative<int>(value))
        return Value(static_cast<float>(std::get<int>(value)));
    if (type.kind == Kind::Enum && std::holds_alternative<std::string>(value)) {
        Value named = EnumValue{std::get<std::string>(value)};
        if (Fits(type, named))
            return named;
    }
    return std::nullopt;
}

Variables& Globals()
{
    static Static<Variables> globals;
    return *globals;
}

} // namespace engine::flow
