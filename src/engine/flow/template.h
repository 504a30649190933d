#pragma once

#include "engine/flow/value.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::flow {

/// Where a parameter gets its value: a fixed value, or a variable of the machine (or a global)
/// by name.
struct Binding {
    Value fixed;
    std::string variable;

    bool IsVariable() const { return !variable.empty(); }
};

/// One entry of a bindings parameter: a value for the other machine's variable `name`.
struct NamedBinding {
    std::string name;
    Binding binding;
};

struct VariableDef {
    std::string name;
    Type type;
    Value initial;
};

struct ActionDef {
    std::string type;
    /// "states.Login.actions[1]", for messages.
    std::string key;
    std::vector<std::pair<std::string, Binding>> params;
    std::vector<std::pair<std::string, std::vector<NamedBinding>>> tables;
};

struct StateDef {
    std::string name;
    std::vector<ActionDef> actions;
    /// Event name to target state, in file order.
    std::vector<std::pair<std::string, std::string>> transitions;
};

/// A machine as data: variables, states with their actions and transitions. Loaded and checked
/// once, then shared by every machine that runs it.
class Template {
public:
    std::string name;
    /// The file it was read from, for messages.
    std::string file;
    std::string start;
    std::vector<VariableDef> variables;
    std::vector<VariableDef> globals;
    std::vector<std::pair<std::string, std::string>> globalTransitions;
    std::vector<StateDef> states;

    /// The index of a state, or -1.
    int StateIndex(std::string_view stateName) const;
};

/// The event a state raises when all its actions have finished.
inline constexpr std::string_view finishedEvent = "FINISHED";

} // namespace engine::flow
