/*
 * Turns flow JSON into a Template and collects the problems it meets as text. Parse reads the
 * top-level keys first, then the states, then checks transition targets, and the later steps
 * depend on what the earlier ones stored in the shared template. States fills in names and
 * transitions before actions, so that Param can check variables and events against finished lists.
 * ParseValue converts a literal by its declared type, while Infer takes the type from the JSON
 * itself. Enums and actions must be registered before parsing, because their names are looked up
 * here.
 */
#include "engine/flow/action_factory.h"
#include "engine/flow/template_library.h"
#include "engine/flow/variables.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <limits>

namespace engine::flow {
namespace {

namespace json = boost::json;

// Reads one template; each method appends its problems and goes on, so one pass finds them all.
class Parser {
public:
    // Both arguments are kept as references, so they must outlive the parser.
    Parser(const std::string& fileName, std::vector<std::string>& errorList) : file(fileName), errors(errorList) {}

    // Returns the template only if this call added no error. Broken JSON or a root that is not an
    // object ends the parse at once, as there is nothing further to check.
    std::shared_ptr<Template> Parse(std::string_view text)
    {
        boost::system::error_code ec;
        json::value root = json::parse(text, ec);
        if (ec) {
            Error("", "not valid JSON: " + ec.message());
            return nullptr;
        }
        if (!root.is_object()) {
            Error("", "a flow template must be an object");
            return nullptr;
        }
        // The list may already hold errors of other files, so success is judged by growth. With 2
        // errors on entry, the template is returned only if there are still 2 at the end.
        const std::size_t before = errors.size();
        auto t = std::make_shared<Template>();
        t->file = file;
        const json::object& obj = root.as_object();
        // States are left out of this loop and read after it. Their actions refer to variables,
        // globals and global transitions, which must be complete wherever "states" stands in the
        // file.
        for (const auto& [key, value] : obj) {
            if (key == "name")
                t->name = String(value, "name");
            else if (key == "start")
                t->start = String(value, "start");
            else if (key == "variables")
                t->variables = Variables(value, "variables");
            else if (key == "globals")
                t->globals = Variables(value, "globals");
            else if (key == "globalTransitions")
                t->globalTransitions = Transitions(value, "globalTransitions");
            else if (key != "states")
                Error(key, "unknown key");
        }
        // The helpers reach the template through this plain pointer, while t keeps ownership. It
        // must be set before States, CheckTarget or FindVariable run.
        tmpl = t.get();
        if (const json::value* states = obj.if_contains("states"))
            States(*states);
        else
            Error("states", "missing");
        // Without a start state, the first one in the file is used. With states Login and Lobby
        // and no "start", the machine starts in Login; a start that names neither is an error.
        if (t->start.empty() && !t->states.empty())
            t->start = t->states.front().name;
        else if (!t->start.empty() && t->StateIndex(t->start) < 0)
            Error("start", fmt::format("no state \"{}\"", t->start));
        // Targets can be checked only now, because a transition may point to a state that stands
        // later in the file.
        for (const auto& [event, target] : t->globalTransitions)
            CheckTarget(target, "globalTransitions." + event);
        for (const StateDef& state : t->states)
            for (const auto& [event, target] : state.transitions)
                CheckTarget(target, fmt::format("states.{}.transitions.{}", state.name, event));
        return errors.size() == before ? t : nullptr;
    }

private:
    void Error(const std::string& key, const std::string& message)
    {
        errors.push_back(key.empty() ? fmt::format("{}: {}", file, message)
                                     : fmt::format("{}: {}: {}", file, key, message));
    }

    // A wrong type is reported and read as an empty string, so the caller can carry on without a
    // check of its own.
    std::string String(const json::value& v, const std::string& key)
    {
        if (!v.is_string()) {
            Error(key, "must be a string");
            return {};
        }
        return std::string(v.as_string());
    }

    void CheckTarget(const std::string& target, const std::string& key)
    {
        if (tmpl->StateIndex(target) < 0)
            Error(key, fmt::format("transition to a missing state \"{}\"", target));
    }

    // Reads the type of a variable declaration. It returns nothing after the first problem, which
    // has then been reported under the field concerned.
    std::optional<Type> ParseType(const json::object& decl, const std::string& key)
    {
        const json::value* typeName = decl.if_contains("type");
        if (!typeName || !typeName->is_string()) {
            Error(key + ".type", "missing or not a string");
            return std::nullopt;
        }
        Type type{KindFromName(typeName->as_string())};
        // KindFromName gives None for an unknown name. "event" and "bindings" are known names but
        // serve only as parameter types, so a variable cannot have them.
        if (type.kind == Kind::None || type.kind == Kind::Event || type.kind == Kind::Bindings) {
            Error(key + ".type", fmt::format("unknown variable type \"{}\"", std::string_view(typeName->as_string())));
            return std::nullopt;
        }
        // Arrays are one level deep: the element type may not itself be an array.
        if (type.kind == Kind::Array) {
            const json::value* element = decl.if_contains("element");
            type.element = element && element->is_string() ? KindFromName(element->as_string()) : Kind::None;
            if (type.element == Kind::None || type.element == Kind::Array || type.element == Kind::Event ||
                type.element == Kind::Bindings) {
                Error(key + ".element", "missing or not an element type");
                return std::nullopt;
            }
        }
        // Both a plain enum and an array of enums need the "enum" field. {"type": "array",
        // "element": "enum"} alone fails here, since its values could not be checked against any
        // member list.
        if (type.kind == Kind::Enum || type.element == Kind::Enum) {
            const json::value* enumName = decl.if_contains("enum");
            if (!enumName || !enumName->is_string() || !EnumMembers(enumName->as_string())) {
                Error(key + ".enum", "missing or not a registered enum");
                return std::nullopt;
            }
            type.enumName = std::string(enumName->as_string());
        }
        return type;
    }

    // Declarations that are not objects or have no valid type are left out, so an action that uses
    // such a variable is reported as well.
    std::vector<VariableDef> Variables(const json::value& v, const std::string& key)
    {
        std::vector<VariableDef> out;
        if (!v.is_object()) {
            Error(key, "must be an object");
            return out;
        }
        for (const auto& [name, decl] : v.as_object()) {
            const std::string varKey = key + "." + std::string(name);
            if (!decl.is_object()) {
                Error(varKey, "must be an object with type and value");
                continue;
            }
            // An unknown field is an error, but the declaration is still read, so its other
            // problems show up in the same pass.
            for (const auto& [field, unused] : decl.as_object())
                if (field != "type" && field != "value" && field != "element" && field != "enum")
                    Error(varKey + "." + std::string(field), "unknown key");
            auto type = ParseType(decl.as_object(), varKey);
            if (!type)
                continue;
            // The default stands when there is no "value" or when it does not parse. In the second
            // case the variable is still added, which spares its users a misleading "no variable"
            // error.
            Value initial = DefaultValue(*type);
            if (const json::value* value = decl.as_object().if_contains("value"))
                if (auto parsed = ParseValue(*type, *value, varKey + ".value"))
                    initial = std::move(*parsed);
            out.push_back({std::string(name), *type, std::move(initial)});
        }
        return out;
    }

    // Used for global transitions and for those of a state. It checks only the form; whether the
    // targets exist is checked at the end of Parse.
    std::vector<std::pair<std::string, std::string>> Transitions(const json::value& v, const std::string& key)
    {
        std::vector<std::pair<std::string, std::string>> out;
        if (!v.is_object()) {
            Error(key, "must be an object of event to state");
            return out;
        }
        for (const auto& [event, target] : v.as_object())
            out.emplace_back(std::string(event), String(target, key + "." + std::string(event)));
        return out;
    }

    void States(const json::value& v)
    {
        if (!v.is_object() || v.as_object().empty()) {
            Error("states", "must be an object with at least one state");
            return;
        }
        // Names first, so transitions and event parameters can be checked against every state.
        for (const auto& [name, state] : v.as_object()) {
            // An entry is added even for a state that is not an object. The second loop pairs
            // states with JSON entries by position and would slip out of step if one were skipped.
            tmpl->states.push_back({std::string(name), {}, {}});
            if (state.is_object())
                if (const json::value* t = state.as_object().if_contains("transitions"))
                    tmpl->states.back().transitions =
                        Transitions(*t, fmt::format("states.{}.transitions", std::string_view(name)));
        }
        std::size_t index = 0;
        for (const auto& [name, state] : v.as_object()) {
            // The reference stays valid because nothing is added to the states vector during this
            // loop.
            StateDef& def = tmpl->states[index++];
            const std::string key = "states." + def.name;
            if (!state.is_object()) {
                Error(key, "must be an object");
                continue;
            }
            for (const auto& [field, value] : state.as_object()) {
                if (field == "actions")
                    Actions(value, def, key + ".actions");
                else if (field != "transitions")
                    Error(key + "." + std::string(field), "unknown key");
            }
        }
    }

    // Reads the actions of one state. A broken action is reported and left out, and the following
    // ones are still checked.
    void Actions(const json::value& v, StateDef& state, const std::string& key)
    {
        if (!v.is_array()) {
            Error(key, "must be an array");
            return;
        }
        for (std::size_t i = 0; i < v.as_array().size(); ++i) {
            const json::value& a = v.as_array()[i];
            // The index is the position in the file, not in state.actions, so it stays right after
            // an action was skipped. The second entry of Login gives "states.Login.actions[1]".
            const std::string actionKey = fmt::format("{}[{}]", key, i);
            if (!a.is_object() || !a.as_object().contains("action") || !a.as_object().at("action").is_string()) {
                Error(actionKey, "must be an object with an \"action\" name");
                continue;
            }
            ActionDef def;
            def.key = actionKey;
            def.type = std::string(a.as_object().at("action").as_string());
            // The namespace is needed, because a plain Actions would name this member function.
            // The entry lists the parameters that the action knows, and without it none of them
            // could be checked.
            const ActionFactory::Entry* entry = flow::Actions().Find(def.type);
            if (!entry) {
                Error(actionKey + ".action", fmt::format("unknown action \"{}\"", def.type));
                continue;
            }
            for (const auto& [param, value] : a.as_object()) {
                if (param == "action")
                    continue;
                const std::string paramKey = actionKey + "." + std::string(param);
                auto spec = std::ranges::find(entry->params, std::string_view(param), &ParamSpec::name);
                if (spec == entry->params.end()) {
                    Error(paramKey, fmt::format("unknown parameter of {}", def.type));
                    continue;
                }
                // A bindings parameter holds a whole table of values and so goes to def.tables;
                // the others become a single binding in def.params.
                if (spec->type.kind == Kind::Bindings) {
                    def.tables.emplace_back(spec->name, Table(value, paramKey));
                    continue;
                }
                // A parameter that yields no binding is left out. One that the file does not
                // mention is not reported here and does not appear in the definition.
                if (auto binding = Param(*spec, value, paramKey, state))
                    def.params.emplace_back(spec->name, std::move(*binding));
            }
            state.actions.push_back(std::move(def));
        }
    }

    // The machine's own variables are searched before the globals it declares, so its own win when
    // both have the name. The pointer refers into the template's lists, which no longer change at
    // this stage.
    const VariableDef* FindVariable(std::string_view name) const
    {
        for (const auto* list : {&tmpl->variables, &tmpl->globals})
            for (const VariableDef& v : *list)
                if (v.name == name)
                    return &v;
        return nullptr;
    }

    // There are three results. Nothing means that the value is no reference and should be read as
    // a literal; a name means a well-formed reference; a malformed one is reported and gives an
    // empty string. So {"var": "score"} gives "score", 5 gives nothing, and {"var": "score", "x":
    // 1} is an error.
    std::optional<std::string> VariableReference(const json::value& value, const std::string& key)
    {
        if (!value.is_object() || !value.as_object().contains("var"))
            return std::nullopt;
        if (value.as_object().size() != 1 || !value.as_object().at("var").is_string()) {
            Error(key, "a variable reference is {\"var\": name}");
            return std::string();
        }
        return std::string(value.as_object().at("var").as_string());
    }

    // Makes the binding for one parameter, either to a variable or to a fixed value of the type
    // the action asks for.
    std::optional<Binding> Param(const ParamSpec& spec, const json::value& value, const std::string& key,
                                 const StateDef& state)
    {
        if (auto variable = VariableReference(value, key)) {
            if (variable->empty())
                return std::nullopt;
            const VariableDef* def = FindVariable(*variable);
            // A variable may be declared in the template or already exist among the running
            // globals. The type is compared only for a declared one.
            if (!def && !Globals().Find(*variable)) {
                Error(key, fmt::format("no variable \"{}\"", *variable));
                return std::nullopt;
            }
            if (def && !spec.type.Accepts(def->type)) {
                Error(key, fmt::format("wrong type: variable \"{}\" is {}, the parameter is {}", *variable,
                                       def->type.Describe(), spec.type.Describe()));
                return std::nullopt;
            }
            return Binding{{}, *variable};
        }
        auto parsed = ParseValue(spec.type, value, key);
        if (!parsed)
            return std::nullopt;
        // An event must lead somewhere from this state, through its own transitions or the global
        // ones. If Login has only "OK" and there are no global transitions, "FAIL" is an error. An
        // empty event is allowed.
        if (spec.type.kind == Kind::Event) {
            const std::string& event = std::get<std::string>(*parsed);
            const bool known =
                std::ranges::any_of(state.transitions, [&](const auto& t) { return t.first == event; }) ||
                std::ranges::any_of(tmpl->globalTransitions, [&](const auto& t) { return t.first == event; });
            if (!event.empty() && !known)
                Error(key, fmt::format("event \"{}\" has no transition from state \"{}\"", event, state.name));
        }
        return Binding{std::move(*parsed), {}};
    }

    // The keys are variables of another machine, whose types are not known here. So only the
    // variable on the value side is looked up, and literals get their type from the JSON.
    std::vector<NamedBinding> Table(const json::value& value, const std::string& key)
    {
        std::vector<NamedBinding> out;
        if (!value.is_object()) {
            Error(key, "must be an object of variable name to value");
            return out;
        }
        for (const auto& [name, entry] : value.as_object()) {
            const std::string entryKey = key + "." + std::string(name);
            if (auto variable = VariableReference(entry, entryKey)) {
                if (!variable->empty() && !FindVariable(*variable) && !Globals().Find(*variable))
                    Error(entryKey, fmt::format("no variable \"{}\"", *variable));
                else if (!variable->empty())
                    out.push_back({std::string(name), Binding{{}, *variable}});
                continue;
            }
            if (auto literal = Infer(entry))
                out.push_back({std::string(name), Binding{std::move(*literal), {}}});
            else
                Error(entryKey, "must be a bool, number, string or {\"var\": name}");
        }
        return out;
    }

    // JSON 3 becomes an int and 3.0 a float, so the way a number is written matters here. Null,
    // arrays and objects give nothing.
    static std::optional<Value> Infer(const json::value& v)
    {
        if (v.is_bool())
            return Value(v.as_bool());
        if (v.is_int64())
            return Value(static_cast<int>(v.as_int64()));
        if (v.is_double())
            return Value(static_cast<float>(v.as_double()));
        if (v.is_string())
            return Value(std::string(v.as_string()));
        return std::nullopt;
    }

    // Converts a literal to the given type. When it returns nothing the error has already been
    // reported, so callers need not add one.
    std::optional<Value> ParseValue(const Type& type, const json::value& v, const std::string& key)
    {
        auto wrong = [&]() -> std::optional<Value> {
            Error(key, "wrong type: expected " + type.Describe());
            return std::nullopt;
        };
        switch (type.kind) {
        case Kind::Bool:
            return v.is_bool() ? std::optional<Value>(v.as_bool()) : wrong();
        case Kind::Int:
            // The range is checked before the cast to int. With a 32-bit int, 3000000000 is a
            // valid JSON integer but is refused; 3.0 is refused too, as it is not an integer in
            // the JSON.
            if (v.is_int64() && v.as_int64() >= std::numeric_limits<int>::min() &&
                v.as_int64() <= std::numeric_limits<int>::max())
                return Value(static_cast<int>(v.as_int64()));
            return wrong();
        case Kind::Float:
            // Whole numbers are accepted too, so a float may be written as 1.
            return v.is_number() ? std::optional<Value>(static_cast<float>(v.to_number<double>())) : wrong();
        case Kind::String:
        case Kind::Event:
            return v.is_string() ? std::optional<Value>(std::string(v.as_string())) : wrong();
        case Kind::Template:
            // Null stands for no template. A name is stored without a lookup, since its template
            // may be loaded later; CheckReferences looks at it afterwards.
            if (v.is_null())
                return Value(TemplateRef{});
            return v.is_string() ? std::optional<Value>(TemplateRef{std::string(v.as_string()), nullptr}) : wrong();
        case Kind::Enum: {
            if (!v.is_string())
                return wrong();
            const auto* members = EnumMembers(type.enumName);
            const std::string name(v.as_string());
            // The name is compared only if the enum is registered; otherwise it is taken as it
            // stands.
            if (members && std::ranges::find(*members, name) == members->end()) {
                Error(key, fmt::format("\"{}\" is not a member of {}", name, type.enumName));
                return std::nullopt;
            }
            return Value(EnumValue{name});
        }
        case Kind::Vector2:
        case Kind::Vector3: {
            const std::size_t n = type.kind == Kind::Vector2 ? 2 : 3;
            // The length must match exactly: [1, 2, 3] is refused for a vector2.
            if (!v.is_array() || v.as_array().size() != n ||
                !std::ranges::all_of(v.as_array(), [](const json::value& x) { return x.is_number(); }))
                return wrong();
            const auto& a = v.as_array();
            if (n == 2)
                return Value(glm::vec2(a[0].to_number<double>(), a[1].to_number<double>()));
            return Value(glm::vec3(a[0].to_number<double>(), a[1].to_number<double>(), a[2].to_number<double>()));
        }
        case Kind::Object:
            // Objects exist only at run time; a file can only leave one empty.
            return v.is_null() ? std::optional<Value>(Ref<Node>()) : wrong();
        case Kind::Array: {
            if (!v.is_array())
                return wrong();
            Array items;
            // The enum name goes along with the element type, so each element of an enum array is
            // checked against the members.
            const Type item{type.element, Kind::None, type.enumName};
            for (std::size_t i = 0; i < v.as_array().size(); ++i) {
                auto parsed = ParseValue(item, v.as_array()[i], fmt::format("{}[{}]", key, i));
                // The first bad element ends the array, already reported under its own key, such
                // as "variables.slots.value[2]".
                if (!parsed)
                    return std::nullopt;
                items.push_back(std::move(*parsed));
            }
            return Value(std::move(items));
        }
        case Kind::None:
        // Bindings never have a single literal; Actions hands them to Table instead.
        case Kind::Bindings:
            break;
        }
        return wrong();
    }

    const std::string& file;
    std::vector<std::string>& errors;
    Template* tmpl = nullptr;
};

} // namespace

std::shared_ptr<Template> ParseTemplate(std::string_view text, const std::string& file,
                                        std::vector<std::string>& errors)
{
    return Parser(file, errors).Parse(text);
}

} // namespace engine::flow
