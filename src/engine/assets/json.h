#pragma once

#include <boost/json/value.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Reading and writing the JSON text of stored records, definitions and backend answers.
///
/// Reading never throws: a missing or wrongly typed node reads as 0, false or "" through the plain
/// helpers, and as an empty optional through the Get* helpers when the caller must tell them apart.
namespace engine::json {

using boost::json::array;
using boost::json::object;
using boost::json::value;

/// Bounds for text that comes from outside the game (files, the backend, the network).
struct Limits {
    std::size_t maxBytes = 16u << 20;
    std::size_t maxDepth = 64;
};

/// The outcome of a parse: the value, or a readable error ("line 3, column 7: ...").
struct Parsed {
    value result;
    std::string error;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

/// Parses `text`. Empty, truncated, too deep or too large text gives an error, never an exception.
Parsed Parse(std::string_view text, const Limits& limits = {});

/// Compact text in the stored-record form: member order kept, whole reals without a fraction
/// ("12"), other reals as the shortest text that reads back to the same number, null where a node
/// is null. A real that is not finite is written as null.
std::string Write(const value& node);
/// As above; a missing node (nullptr) is written as "null".
std::string Write(const value* node);

/// The member `key` of `node`, or nullptr when `node` is not an object or has no such member.
const value* Find(const value& node, std::string_view key);
const value* Find(const value* node, std::string_view key);
/// As Find, with the key compared without regard to ASCII case; the first match in order wins.
const value* FindIgnoreCase(const value& node, std::string_view key);
/// Element `index` of an array node, or nullptr.
const value* At(const value& node, std::size_t index);

/// Number of members of an object or elements of an array; 0 for anything else.
std::size_t Count(const value* node);
inline std::size_t Count(const value& node)
{
    return Count(&node);
}

/// Typed reads of a node that may be missing. An integer read accepts a whole real; a real read
/// accepts an integer. Anything else is empty.
std::optional<std::int64_t> GetInt64(const value* node);
std::optional<int> GetInt(const value* node);
std::optional<double> GetReal(const value* node);
std::optional<bool> GetBool(const value* node);
std::optional<std::string> GetString(const value* node);

/// Member reads with the stored-record defaults: 0, 0.0, false, "".
int Int(const value& node, std::string_view key);
std::int64_t Int64(const value& node, std::string_view key);
double Real(const value& node, std::string_view key);
bool Bool(const value& node, std::string_view key);
std::string String(const value& node, std::string_view key);

/// The JSON type of a node in words ("object", "array", "string", "number", "boolean", "null").
std::string_view KindName(const value& node);

} // namespace engine::json
