#pragma once

#include "engine/scene/trackable.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {
class Node;
}

namespace engine::flow {

class Template;

/// The kinds of values a machine's variables and an action's parameters hold. `Event` and
/// `Bindings` exist only for parameters: an event of the action's own machine, and a table of
/// values for another machine's variables (a sub-machine's inputs and outputs).
enum class Kind { None, Bool, Int, Float, String, Enum, Vector2, Vector3, Object, Template, Array, Event, Bindings };

/// "bool", "int", ... as written in flow files; "" for None.
std::string_view KindName(Kind kind);
/// The kind named in a flow file, or None.
Kind KindFromName(std::string_view name);

/// The full type of a value: arrays name their element kind, enums their enum's registered name
/// ("" accepts any enum).
struct Type {
    Type(Kind k = Kind::None, Kind e = Kind::None, std::string enumeration = {})
        : kind(k), element(e), enumName(std::move(enumeration))
    {
    }

    Kind kind = Kind::None;
    Kind element = Kind::None;
    std::string enumName;

    /// "int", "array of string", "enum NavigationMenuState".
    std::string Describe() const;
    /// Whether a variable of type `variable` may stand for a parameter of this type.
    bool Accepts(const Type& variable) const;
    friend bool operator==(const Type&, const Type&) = default;
};

/// A member of an enum, kept by name so flow files and saved variables survive renumbering.
struct EnumValue {
    std::string name;
    friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

/// A machine template held in a variable. Loaded templates are looked up by name on first use.
struct TemplateRef {
    std::string name;
    std::shared_ptr<const flow::Template> resolved;

    /// The template, or nullptr when no template of that name is loaded.
    std::shared_ptr<const flow::Template> Get() const;
    friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.name == b.name; }
};

struct Value;
using Array = std::vector<Value>;

/// One value of any kind; monostate is the empty value (an event without a parameter).
struct Value : std::variant<std::monostate, bool, int, float, std::string, EnumValue, glm::vec2, glm::vec3, Ref<Node>,
                            TemplateRef, Array> {
    using variant::variant;
    Value() = default;

    bool Empty() const { return index() == 0; }
    /// For logs: "3", "true", "\"text\"", "[1, 2]".
    std::string Describe() const;
};

/// The zero value of a type: false, 0, "", the enum's first member, an empty array.
Value DefaultValue(const Type& type);

/// The registered names of an enum type's members, or nullptr for an unknown enum.
const std::vector<std::string>* EnumMembers(std::string_view enumName);

namespace detail {
void RegisterEnumNames(std::string name, std::vector<std::string> members);
}

/// The name under which an enum type was registered, "" when it was not.
template <class E> std::string& EnumRegisteredName()
{
    static std::string name;
    return name;
}

/// Makes a described enum usable in flow files under `name`. Registration is code: it survives
/// the world's teardown.
template <class E> void RegisterEnum(std::string name)
{
    std::vector<std::string> members;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) { members.emplace_back(d.name); });
    EnumRegisteredName<E>() = name;
    detail::RegisterEnumNames(std::move(name), std::move(members));
}

/// Conversion between C++ types and Values. Specialised for every parameter type an action may
/// declare.
template <class T, class = void> struct Traits;

template <> struct Traits<bool> {
    static Type Of() { return {Kind::Bool}; }
    static bool From(const Value& v) { return std::get<bool>(v); }
    static Value To(bool v) { return v; }
};
template <> struct Traits<int> {
    static Type Of() { return {Kind::Int}; }
    static int From(const Value& v) { return std::get<int>(v); }
    static Value To(int v) { return v; }
};
template <> struct Traits<float> {
    static Type Of() { return {Kind::Float}; }
    static float From(const Value& v) { return std::get<float>(v); }
    static Value To(float v) { return v; }
};
template <> struct Traits<std::string> {
    static Type Of() { return {Kind::String}; }
    static std::string From(const Value& v) { return std::get<std::string>(v); }
    static Value To(std::string v) { return v; }
};
template <> struct Traits<glm::vec2> {
    static Type Of() { return {Kind::Vector2}; }
    static glm::vec2 From(const Value& v) { return std::get<glm::vec2>(v); }
    static Value To(glm::vec2 v) { return v; }
};
template <> struct Traits<glm::vec3> {
    static Type Of() { return {Kind::Vector3}; }
    static glm::vec3 From(const Value& v) { return std::get<glm::vec3>(v); }
    static Value To(glm::vec3 v) { return v; }
};
template <> struct Traits<Ref<Node>> {
    static Type Of() { return {Kind::Object}; }
    static Ref<Node> From(const Value& v) { return std::get<Ref<Node>>(v); }
    static Value To(Ref<Node> v) { return v; }
};
template <> struct Traits<TemplateRef> {
    static Type Of() { return {Kind::Template}; }
    static TemplateRef From(const Value& v) { return std::get<TemplateRef>(v); }
    static Value To(TemplateRef v) { return v; }
};
template <> struct Traits<EnumValue> {
    static Type Of() { return {Kind::Enum}; }
    static EnumValue From(const Value& v) { return std::get<EnumValue>(v); }
    static Value To(EnumValue v) { return v; }
};

/// The name of an event of the action's machine; empty when the template leaves it unset.
struct EventName {
    std::string name;
    bool Empty() const { return name.empty(); }
};
template <> struct Traits<EventName> {
    static Type Of() { return {Kind::Event}; }
    static EventName From(const Value& v) { return {std::get<std::string>(v)}; }
    static Value To(EventName v) { return std::move(v.name); }
};

/// Described enums travel by member name.
template <class E> struct Traits<E, std::enable_if_t<boost::describe::has_describe_enumerators<E>::value>> {
    static Type Of() { return {Kind::Enum, Kind::None, EnumRegisteredName<E>()}; }
    static E From(const Value& v)
    {
        const std::string& name = std::get<EnumValue>(v).name;
        E out{};
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
            if (name == d.name)
                out = d.value;
        });
        return out;
    }
    static Value To(E e)
    {
        EnumValue out;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
            if (e == d.value)
                out.name = d.name;
        });
        return out;
    }
};

template <class T> struct Traits<std::vector<T>> {
    static Type Of() { return {Kind::Array, Traits<T>::Of().kind, Traits<T>::Of().enumName}; }
    static std::vector<T> From(const Value& v)
    {
        std::vector<T> out;
        for (const Value& item : std::get<Array>(v))
            out.push_back(Traits<T>::From(item));
        return out;
    }
    static Value To(const std::vector<T>& items)
    {
        Array out;
        for (const T& item : items)
            out.push_back(Traits<T>::To(item));
        return out;
    }
};

} // namespace engine::flow
