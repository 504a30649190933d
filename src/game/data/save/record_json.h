#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The JSON conventions shared by every save record: lenient reads with the stored defaults
/// (0, false, empty text) and compact writing in the stored number form.
namespace RecordJson {

/// Stored text longer than this is refused whole (read as an object without entries).
inline constexpr std::size_t maxTextBytes = 16u << 20;
/// Nesting deeper than this is refused whole.
inline constexpr std::size_t maxDepth = 64;

/// The object in `text`; an object without entries when the text is empty, broken, too large,
/// too deep or holds something other than an object.
boost::json::object ParseObject(std::string_view text);

/// Compact text: member order kept, integers as integers, whole reals without a fraction ("12"),
/// other reals as the shortest text that reads back to the same number, non-finite reals as null.
std::string Write(const boost::json::value& node);
std::string Write(const boost::json::object& node);

/// `prefix` followed by `index` in decimal ("party." + 0 gives "party.0").
std::string Key(std::string_view prefix, std::size_t index);
/// `prefix`, `separator` and `index` ("regionDataKey", "_", 0 gives "regionDataKey_0").
std::string Key(std::string_view prefix, std::string_view separator, std::size_t index);

/// The integer under `key`: a number (reals cut toward zero, saturated to 32 bits) or a text
/// holding one; 0 otherwise.
int Int(const boost::json::object& node, std::string_view key);
/// The real under `key`; 0 when missing or not a number.
double Real(const boost::json::object& node, std::string_view key);
/// The flag under `key`; false when missing or not a boolean.
bool Bool(const boost::json::object& node, std::string_view key);
/// The value accessor: a text as it is, a number or flag as its text, empty text otherwise.
std::string Text(const boost::json::object& node, std::string_view key);
/// Conversion to text: like Text, but absent when the key is missing.
std::optional<std::string> ConvertText(const boost::json::object& node, std::string_view key);
/// A nested node written back out as text; "null" when the key is missing.
std::string NodeText(const boost::json::object& node, std::string_view key);

} // namespace RecordJson
