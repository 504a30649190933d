/*
 * Supplies the names, descriptions, defaults and compatibility rules of flow value types. The
 * parser turns a type name into a Kind, asks DefaultValue for a variable's first value and uses
 * Accepts to match variables to parameters. Enum members live in one registry shared by the whole
 * program; it must be filled before templates that use those enums are parsed. The Describe
 * methods produce text for messages.
 */
#include "engine/flow/value.h"

#include "engine/flow/template_library.h"
#include "engine/scene/node.h"

#include <array>
#include <fmt/format.h>
#include <map>

namespace engine::flow {
namespace {

constexpr std::array kindNames{std::pair{Kind::None, ""},
                               std::pair{Kind::Bool, "bool"},
                               std::pair{Kind::Int, "int"},
                               std::pair{Kind::Float, "float"},
                               std::pair{Kind::String, "string"},
                               std::pair{Kind::Enum, "enum"},
                               std::pair{Kind::Vector2, "vector2"},
                               std::pair{Kind::Vector3, "vector3"},
                               std::pair{Kind::Object, "object"},
                               std::pair{Kind::Template, "template"},
                               std::pair{Kind::Array, "array"},
                               std::pair{Kind::Event, "event"},
                               std::pair{Kind::Bindings, "bindings"}};

// Enum names are registered by code and must outlive world teardown, so this is not a Static.
std::map<std::string, std::vector<std::string>, std::less<>>& Enums()
{
    // Built on the first call, so enums can be registered during static initialisation whatever
    // the order of the source files.
    static std::map<std::string, std::vector<std::string>, std::less<>> enums;
    return enums;
}

} // namespace

std::string_view KindName(Kind kind)
{
    for (const auto& [k, name] : kindNames)
        if (k == kind)
            return name;
    return "";
}

// Unknown and empty names both give None, which callers have to treat as an error.
Kind KindFromName(std::string_view name)
{
    for (const auto& [k, n] : kindNames)
        if (!name.empty() && name == n)
            return k;
    return Kind::None;
}

std::string Type::Describe() const
{
    if (kind == Kind::Array) {
        // The element is described as a type of its own, which gives texts such as "array of int"
        // or, with the enum name passed on, "array of enum Color".
        Type item{element, Kind::None, enumName};
        return "array of " + item.Describe();
    }
    if (kind == Kind::Enum && !enumName.empty())
        return "enum " + enumName;
    return std::string(KindName(kind));
}

// Tells whether a parameter of this type can be bound to a variable of the given type. There is no
// conversion: a float parameter refuses an int variable.
bool Type::Accepts(const Type& variable) const
{
    // Events are fixed in the template, so that their transitions can be checked when it is read.
    if (kind == Kind::Event)
        return false;
    if (kind != variable.kind || element != variable.element)
        return false;
    // An enum name left empty on either side matches any enum; two given names must be equal.
    return enumName.empty() || variable.enumName.empty() || enumName == variable.enumName;
}

// A pointer that is already set wins over the name. Otherwise the library is asked on each call
// and the result is not kept, so a template added later is found; the result is null while there
// is none.
std::shared_ptr<const Template> TemplateRef::Get() const
{
    if (resolved)
        return resolved;
    return Templates().Find(name);
}

std::string Value::Describe() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "none";
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>)
                return fmt::format("{}", v);
            else if constexpr (std::is_same_v<T, std::string>)
                return "\"" + v + "\"";
            else if constexpr (std::is_same_v<T, EnumValue>)
                return v.name;
            else if constexpr (std::is_same_v<T, glm::vec2>)
                return fmt::format("({}, {})", v.x, v.y);
            else if constexpr (std::is_same_v<T, glm::vec3>)
                return fmt::format("({}, {}, {})", v.x, v.y, v.z);
            else if constexpr (std::is_same_v<T, Ref<Node>>)
                return v ? v->Path() : "no object";
            else if constexpr (std::is_same_v<T, TemplateRef>)
                return "template " + v.name;
            else {
                std::string out = "[";
                // The text already holds "[", so a length above 1 means that an item came before
                // and a comma is needed: 1 and 2 give "[1, 2]".
                for (const Value& item : v)
                    out += (out.size() > 1 ? ", " : "") + item.Describe();
                return out + "]";
            }
        },
        static_cast<const variant&>(*this));
}

// Gives a value of the type itself rather than an empty one, so a variable declared without a
// value can be read at once.
Value DefaultValue(const Type& type)
{
    switch (type.kind) {
    case Kind::Bool:
        return false;
    case Kind::Int:
        return 0;
    case Kind::Float:
        return 0.0f;
    case Kind::String:
    case Kind::Event:
        return std::string();
    case Kind::Enum: {
        // An enum starts at its first registered member, so Easy, Hard gives Easy. The name is
        // empty if the enum is unknown or has no members.
        const auto* members = EnumMembers(type.enumName);
        return EnumValue{members && !members->empty() ? members->front() : std::string()};
    }
    case Kind::Vector2:
        return glm::vec2(0);
    case Kind::Vector3:
        return glm::vec3(0);
    case Kind::Object:
        return Ref<Node>();
    case Kind::Template:
        return TemplateRef{};
    case Kind::Array:
        return Array{};
    case Kind::None:
    case Kind::Bindings:
        break;
    }
    return {};
}

// Null means that the enum is not registered. The pointer stays valid while other enums are added,
// because a map does not move its entries.
const std::vector<std::string>* EnumMembers(std::string_view enumName)
{
    auto it = Enums().find(enumName);
    return it == Enums().end() ? nullptr : &it->second;
}

void detail::RegisterEnumNames(std::string name, std::vector<std::string> members)
{
    // Registering a name again replaces its member list.
    Enums()[std::move(name)] = std::move(members);
}

} // namespace engine::flow
