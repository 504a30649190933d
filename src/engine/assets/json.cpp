/*
 * Turns JSON text into a value tree and back, and reads single nodes out of such a tree. Parse
 * fills Parsed with either a value or an error; Write walks a tree recursively and appends to one
 * string. Lookups return pointers into the caller's tree, or nullptr when nothing matches, and the
 * Get* readers accept that nullptr, so a lookup and a typed read chain without a check in between.
 * The plain readers near the end are that chain plus a default.
 */
#include "engine/assets/json.h"

#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>
#include <charconv>
#include <cmath>
#include <exception>
#include <fmt/format.h>

namespace engine::json {

namespace {

std::string Where(std::string_view text, std::size_t offset)
{
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

// Below 2^53 a double holds each integer exactly, so the cast for whole reals loses nothing.
// Larger ones go to to_chars, which may use an exponent. Negative zero counts as whole and comes
// out as "0".
void WriteReal(std::string& out, double d)
{
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // Whole reals are written as integers, the way stored records expect ("0", "12").
    if (d == std::trunc(d) && std::fabs(d) < 9.007199254740992e15) {
        out += fmt::format("{}", static_cast<std::int64_t>(d));
        return;
    }
    // The shortest round-trip form of a double takes at most 24 characters, so it fits. to_chars
    // adds no terminator, which is why the text is appended by its end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    out.append(buffer, result.ptr);
}

// serialize adds the quotes and the escapes, so member keys must pass through here just like
// string values.
void WriteString(std::string& out, boost::json::string_view s)
{
    out += boost::json::serialize(s);
}

// Recursion goes as deep as the tree is nested; for a tree that came from Parse, Limits::maxDepth
// caps it.
void WriteNode(std::string& out, const value& node)
{
    switch (node.kind()) {
    case boost::json::kind::null:
        out += "null";
        break;
    case boost::json::kind::bool_:
        out += node.get_bool() ? "true" : "false";
        break;
    case boost::json::kind::int64:
        out += fmt::format("{}", node.get_int64());
        break;
    case boost::json::kind::uint64:
        out += fmt::format("{}", node.get_uint64());
        break;
    case boost::json::kind::double_:
        WriteReal(out, node.get_double());
        break;
    case boost::json::kind::string:
        WriteString(out, node.get_string());
        break;
    case boost::json::kind::array: {
        out += '[';
        bool first = true;
        for (const value& element : node.get_array()) {
            if (!first)
                out += ',';
            first = false;
            WriteNode(out, element);
        }
        out += ']';
        break;
    }
    case boost::json::kind::object: {
        out += '{';
        bool first = true;
        for (const auto& member : node.get_object()) {
            if (!first)
                out += ',';
            first = false;
            WriteString(out, member.key());
            out += ':';
            WriteNode(out, member.value());
        }
        out += '}';
        break;
    }
    }
}

// Folds only A to Z, so the result does not depend on the locale, and bytes of non-ASCII
// characters must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

Parsed Parse(std::string_view text, const Limits& limits)
{
    Parsed parsed;
    // Checked before the parser does any work; a text of exactly maxBytes still passes.
    if (text.size() > limits.maxBytes) {
        parsed.error = fmt::format("text of {} bytes is over the limit of {}", text.size(), limits.maxBytes);
        return parsed;
    }
    try {
        boost::json::parse_options options;
        options.max_depth = limits.maxDepth;
        boost::json::stream_parser parser({}, options);
        boost::system::error_code ec;
        // write accepts the start of a document without complaint, and finish is what rejects text
        // that stops early. For "[1," write takes all three bytes and finish reports the error, so
        // `used` then points at the end of the text.
        const std::size_t used = parser.write(text.data(), text.size(), ec);
        if (!ec)
            parser.finish(ec);
        if (ec) {
            parsed.error = fmt::format("{}: {}", Where(text, used), ec.message());
            return parsed;
        }
        parsed.result = parser.release();
    } catch (const std::exception& e) {
        // Parsed::Ok looks at `error` alone, so each failing path has to leave some text in it.
        parsed.error = fmt::format("cannot read JSON: {}", e.what());
        parsed.result = nullptr;
    }
    return parsed;
}

std::string Write(const value& node)
{
    std::string out;
    WriteNode(out, node);
    return out;
}

std::string Write(const value* node)
{
    return node ? Write(*node) : std::string("null");
}

// The result points into `node`: it is valid only while that tree lives and the object is not
// changed.
const value* Find(const value& node, std::string_view key)
{
    const object* o = node.if_object();
    if (!o)
        return nullptr;
    return o->if_contains(boost::json::string_view(key.data(), key.size()));
}

// Letting nullptr through makes lookups nest: in Find(Find(root, "a"), "b") a missing "a" gives
// nullptr for the whole expression.
const value* Find(const value* node, std::string_view key)
{
    return node ? Find(*node, key) : nullptr;
}

// Compares the members one after another, so its cost grows with the size of the object.
const value* FindIgnoreCase(const value& node, std::string_view key)
{
    const object* o = node.if_object();
    if (!o)
        return nullptr;
    for (const auto& member : *o)
        if (EqualsIgnoreCase(std::string_view(member.key().data(), member.key().size()), key))
            return &member.value();
    return nullptr;
}

const value* At(const value& node, std::size_t index)
{
    const array* a = node.if_array();
    return a && index < a->size() ? &(*a)[index] : nullptr;
}

std::size_t Count(const value* node)
{
    if (!node)
        return 0;
    if (const object* o = node->if_object())
        return o->size();
    if (const array* a = node->if_array())
        return a->size();
    return 0;
}

// Converts only when the number stays the same: 12.0 gives 12, while 12.5 and the string "12" give
// nothing. An unsigned value above INT64_MAX is refused, as the cast would turn it negative.
std::optional<std::int64_t> GetInt64(const value* node)
{
    if (!node)
        return std::nullopt;
    if (const auto* i = node->if_int64())
        return *i;
    if (const auto* u = node->if_uint64()) {
        if (*u <= static_cast<std::uint64_t>(INT64_MAX))
            return static_cast<std::int64_t>(*u);
        return std::nullopt;
    }
    if (const auto* d = node->if_double()) {
        // Casting a double outside the int64 range is undefined behaviour. The bound lies a little
        // below 2^63 (about 9.223e18), so whole reals between the two are refused as well.
        if (std::isfinite(*d) && *d == std::trunc(*d) && std::fabs(*d) < 9.2e18)
            return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

// Takes the rules of GetInt64 and adds the range of int: 3000000000 gives nothing instead of a
// wrapped number.
std::optional<int> GetInt(const value* node)
{
    const auto wide = GetInt64(node);
    if (!wide || *wide < INT32_MIN || *wide > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(*wide);
}

// Integers beyond 2^53 may be rounded to the nearest double here; use GetInt64 where each digit
// counts.
std::optional<double> GetReal(const value* node)
{
    if (!node)
        return std::nullopt;
    if (const auto* d = node->if_double())
        return *d;
    if (const auto* i = node->if_int64())
        return static_cast<double>(*i);
    if (const auto* u = node->if_uint64())
        return static_cast<double>(*u);
    return std::nullopt;
}

std::optional<bool> GetBool(const value* node)
{
    if (node)
        if (const bool* b = node->if_bool())
            return *b;
    return std::nullopt;
}

std::optional<std::string> GetString(const value* node)
{
    if (node)
        if (const auto* s = node->if_string())
            return std::string(s->data(), s->size());
    return std::nullopt;
}

// A number outside the range of int reads as 0 too: 3000000000 is 0 here but keeps its value
// through Int64.
int Int(const value& node, std::string_view key)
{
    return GetInt(Find(node, key)).value_or(0);
}

std::int64_t Int64(const value& node, std::string_view key)
{
    return GetInt64(Find(node, key)).value_or(0);
}

double Real(const value& node, std::string_view key)
{
    return GetReal(Find(node, key)).value_or(0.0);
}

bool Bool(const value& node, std::string_view key)
{
    return GetBool(Find(node, key)).value_or(false);
}

std::string String(const value& node, std::string_view key)
{
    return GetString(Find(node, key)).value_or(std::string());
}

std::string_view KindName(const value& node)
{
    switch (node.kind()) {
    case boost::json::kind::null:
        return "null";
    case boost::json::kind::bool_:
        return "boolean";
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        return "number";
    case boost::json::kind::string:
        return "string";
    case boost::json::kind::array:
        return "array";
    case boost::json::kind::object:
        return "object";
    }
    // Reached only when the kind matches no case. The switch has no default, so a compiler can
    // warn when a kind is not handled.
    return "unknown";
}

} // namespace engine::json
