#pragma once

#include "engine/flow/value.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace engine::flow {

/// A named, typed value of a machine (or of all machines, for globals). Its initial value is what
/// a reset restores.
struct Variable {
    std::string name;
    Type type;
    Value value;
    Value initial;
};

/// The variables of one machine, or the globals. Entries never move, so a Variable* stays valid
/// as long as the set.
class Variables {
public:
    /// Adds a variable, or returns the existing one of that name (its value is kept).
    Variable& Declare(std::string name, Type type, Value initial);
    Variable* Find(std::string_view name);
    const Variable* Find(std::string_view name) const;
    const std::deque<Variable>& All() const { return entries; }

    /// Sets a variable of matching type. Returns false (changing nothing) when it does not exist
    /// or holds another kind of value.
    bool Set(std::string_view name, const Value& value);
    template <class T> bool Set(std::string_view name, T value) { return Set(name, Traits<T>::To(std::move(value))); }

    /// The value as T, or `fallback` when missing or of another kind.
    template <class T> T Get(std::string_view name, T fallback = {}) const
    {
        const Variable* v = Find(name);
        if (!v || !Traits<T>::Of().Accepts(v->type))
            return fallback;
        return Traits<T>::From(v->value);
    }

    /// Restores one variable (or, with no name, all) to its initial value.
    void Reset(std::string_view name = {});

private:
    std::deque<Variable> entries;
};

/// Whether `value` holds what a variable of `type` may hold.
bool Fits(const Type& type, const Value& value);

/// `value` as a variable of `type` holds it: ints widen to floats and strings name enum members.
/// Empty when it does not fit.
std::optional<Value> Coerce(const Value& value, const Type& type);

/// Variables shared by every machine ("HasCheckedDiriReward"). Cleared when the world is torn down.
Variables& Globals();

} // namespace engine::flow
