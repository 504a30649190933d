#pragma once

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavorin::protocol {

/// A JSON object whose members keep the order they travel in, each of one kind: the answers keyed by ids whose
/// order means something (player data in the order asked, currencies in the content's order).
template <class T> struct OrderedMap {
    std::vector<std::pair<std::string, T>> entries;

    /// Adds a member at the end, or replaces the value of one already there.
    void Set(std::string key, T value)
    {
        for (auto& [name, held] : entries)
            if (name == key) {
                held = std::move(value);
                return;
            }
        entries.emplace_back(std::move(key), std::move(value));
    }
    const T* Find(std::string_view key) const
    {
        for (const auto& [name, held] : entries)
            if (name == key)
                return &held;
        return nullptr;
    }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;
};

/// Writes and reads the records that cross the wire: structs described with BOOST_DESCRIBE_STRUCT, whose
/// members are texts, numbers, flags, enums by name, lists, maps by text, objects whose order matters
/// (`OrderedMap`), optionals (left out when empty) and raw JSON. The member names are the wire's names, so a
/// misspelt field does not compile.
namespace record {

template <class T> struct IsOptional : std::false_type {
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
};
template <class T> struct IsVector : std::false_type {
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {
};
template <class T> struct IsTextMap : std::false_type {
};
template <class T, class C, class A> struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {
};

template <class T> struct IsOrderedMap : std::false_type {
};
template <class T> struct IsOrderedMap<OrderedMap<T>> : std::true_type {
};

template <class T> constexpr bool isDescribed = boost::describe::has_describe_members<T>::value;

/// What went wrong while reading: the dotted path of the member and what it should have been.
struct Problem {
    std::string path;
    std::string message;

    /// "argument LevelKey must be text", as the backend words its refusals.
    std::string Text() const { return "argument " + path + " " + message; }
};

/// Where a value sits in the record being read: a chain through the members and list entries on the way down,
/// spelt out ("Items[2].ItemId") only for a problem, so that reading a good record builds no text.
class Path {
public:
    Path() = default;
    Path(const Path& parent, std::string_view member) : parent(&parent), member(member) {}
    Path(const Path& parent, std::size_t index) : parent(&parent), index(index), isIndex(true) {}

    std::string Text() const
    {
        if (parent == nullptr)
            return {};
        std::string text = parent->Text();
        if (isIndex)
            return text + "[" + std::to_string(index) + "]";
        return text.empty() ? std::string(member) : text + "." + std::string(member);
    }

private:
    const Path* parent = nullptr;
    std::string_view member;
    std::size_t index = 0;
    bool isIndex = false;
};

template <class T> boost::json::value Write(const T& value);

template <class T> void WriteMembers(const T& value, boost::json::object& out)
{
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        const auto& field = value.*member.pointer;
        using Field = std::decay_t<decltype(field)>;
        if constexpr (IsOptional<Field>::value) {
            if (field)
                out[member.name] = Write(*field);
        } else {
            out[member.name] = Write(field);
        }
    });
}

template <class T> boost::json::value Write(const T& value)
{
    if constexpr (std::is_same_v<T, boost::json::value>)
        return value;
    else if constexpr (std::is_same_v<T, boost::json::object> || std::is_same_v<T, boost::json::array>)
        return boost::json::value(value);
    else if constexpr (std::is_same_v<T, bool>)
        return boost::json::value(value);
    else if constexpr (std::is_enum_v<T>) {
        const char* name = boost::describe::enum_to_string(value, nullptr);
        return name ? boost::json::value(name) : boost::json::value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>)
        return boost::json::value(static_cast<std::uint64_t>(value));
    else if constexpr (std::is_integral_v<T>)
        return boost::json::value(static_cast<std::int64_t>(value));
    else if constexpr (std::is_floating_point_v<T>)
        return boost::json::value(static_cast<double>(value));
    else if constexpr (std::is_same_v<T, std::string>)
        return boost::json::value(value);
    else if constexpr (IsOptional<T>::value)
        return value ? Write(*value) : boost::json::value(nullptr);
    else if constexpr (IsVector<T>::value) {
        boost::json::array out;
        out.reserve(value.size());
        for (const auto& item : value)
            out.push_back(Write(item));
        return out;
    } else if constexpr (IsTextMap<T>::value || IsOrderedMap<T>::value) {
        boost::json::object out;
        for (const auto& [key, item] : value)
            out[key] = Write(item);
        return out;
    } else {
        static_assert(isDescribed<T>, "a record crossing the wire needs BOOST_DESCRIBE_STRUCT");
        boost::json::object out;
        WriteMembers(value, out);
        return out;
    }
}

/// True for a double that is a whole number within the range of a 64-bit integer, so the cast is defined.
inline bool WholeInt64(double value)
{
    return value >= -9223372036854775808.0 && value < 9223372036854775808.0 &&
           value == static_cast<double>(static_cast<std::int64_t>(value));
}

template <class T> std::optional<Problem> Read(const boost::json::value& json, T& out, const Path& path);

template <class T> std::optional<Problem> ReadMembers(const boost::json::object& object, T& out, const Path& path)
{
    std::optional<Problem> problem;
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if (problem)
            return;
        auto& field = out.*member.pointer;
        using Field = std::decay_t<decltype(field)>;
        const auto* found = object.if_contains(member.name);
        if (!found || (IsOptional<Field>::value && found->is_null())) {
            if constexpr (!IsOptional<Field>::value && !std::is_same_v<Field, boost::json::value>)
                problem = Problem{Path(path, member.name).Text(), "is missing"};
            return;
        }
        problem = Read(*found, field, Path(path, member.name));
    });
    return problem;
}

template <class T> std::optional<Problem> Read(const boost::json::value& json, T& out, const Path& path)
{
    if constexpr (std::is_same_v<T, boost::json::value>) {
        out = json;
    } else if constexpr (std::is_same_v<T, boost::json::object>) {
        if (!json.is_object())
            return Problem{path.Text(), "must be an object"};
        out = json.get_object();
    } else if constexpr (std::is_same_v<T, boost::json::array>) {
        if (!json.is_array())
            return Problem{path.Text(), "must be a list"};
        out = json.get_array();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_bool())
            return Problem{path.Text(), "must be true or false"};
        out = json.get_bool();
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_string() || !boost::describe::enum_from_string(json.get_string().c_str(), out))
            return Problem{path.Text(), "must be one of its names"};
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t number = 0;
        if (json.is_int64())
            number = json.get_int64();
        else if (json.is_uint64() && json.get_uint64() <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            number = static_cast<std::int64_t>(json.get_uint64());
        else if (json.is_double() && WholeInt64(json.get_double()))
            number = static_cast<std::int64_t>(json.get_double());
        else
            return Problem{path.Text(), "must be an integer"};
        if (number < std::int64_t(std::numeric_limits<T>::min()) ||
            (number > 0 && std::uint64_t(number) > std::uint64_t(std::numeric_limits<T>::max())))
            return Problem{path.Text(), "is out of range"};
        out = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number())
            return Problem{path.Text(), "must be a number"};
        out = static_cast<T>(json.to_number<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string())
            return Problem{path.Text(), "must be text"};
        out = std::string(json.get_string());
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return std::nullopt;
        }
        typename T::value_type value{};
        if (auto problem = Read(json, value, path))
            return problem;
        out = std::move(value);
    } else if constexpr (IsVector<T>::value) {
        // A list of texts is refused as a whole, in the words the backend has always used for one.
        constexpr bool texts = std::is_same_v<typename T::value_type, std::string>;
        if (!json.is_array())
            return Problem{path.Text(), texts ? "must be a list of texts" : "must be a list"};
        out.clear();
        out.reserve(json.get_array().size());
        for (std::size_t i = 0; i < json.get_array().size(); ++i) {
            typename T::value_type item{};
            if constexpr (texts) {
                if (!json.get_array()[i].is_string())
                    return Problem{path.Text(), "must be a list of texts"};
            }
            if (auto problem = Read(json.get_array()[i], item, Path(path, i)))
                return problem;
            out.push_back(std::move(item));
        }
    } else if constexpr (IsTextMap<T>::value) {
        if (!json.is_object())
            return Problem{path.Text(), "must be an object"};
        out.clear();
        for (const auto& entry : json.get_object()) {
            typename T::mapped_type item{};
            if (auto problem = Read(entry.value(), item, Path(path, entry.key())))
                return problem;
            out.emplace(std::string(entry.key()), std::move(item));
        }
    } else if constexpr (IsOrderedMap<T>::value) {
        if (!json.is_object())
            return Problem{path.Text(), "must be an object"};
        out.entries.clear();
        out.entries.reserve(json.get_object().size());
        for (const auto& entry : json.get_object()) {
            typename decltype(out.entries)::value_type::second_type item{};
            if (auto problem = Read(entry.value(), item, Path(path, entry.key())))
                return problem;
            out.entries.emplace_back(std::string(entry.key()), std::move(item));
        }
    } else {
        static_assert(isDescribed<T>, "a record crossing the wire needs BOOST_DESCRIBE_STRUCT");
        if (!json.is_object()) {
            auto where = path.Text();
            return Problem{where.empty() ? std::string("arguments") : where, "must be an object"};
        }
        return ReadMembers(json.get_object(), out, path);
    }
    return std::nullopt;
}

} // namespace record

/// The JSON form of a record.
template <class T> boost::json::value ToJson(const T& value)
{
    return record::Write(value);
}

/// Reads a record, or says which member was wrong.
template <class T> std::optional<record::Problem> FromJson(const boost::json::value& json, T& out)
{
    return record::Read(json, out, record::Path());
}

} // namespace tavorin::protocol
