/*
 * Reads and writes the JSON of the save records leniently: a missing key or a value of the wrong
 * kind gives a default instead of an error. Numbers and flags are accepted where text is wanted,
 * and numeric text where an integer is wanted. The key builders give list entries their numbered
 * names.
 */
#include "game/data/save/record_json.h"

#include "engine/assets/json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace RecordJson {
namespace {

// The pointer leads into node and is null for a missing key; it must not outlive the object.
const boost::json::value* Find(const boost::json::object& node, std::string_view key)
{
    return node.if_contains(key);
}

// Converting a double outside the int range is undefined, so the limits are applied first: 3e9
// gives 2147483647. NaN fails both comparisons and needs its own test. Fractions are cut toward
// zero, so −2.9 gives −2.
int Saturate(double real)
{
    if (std::isnan(real))
        return 0;
    if (real >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (real <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(real);
}

std::optional<std::string> NodeAsText(const boost::json::value& node)
{
    // Strings are returned bare, because Write would put quotes around them.
    if (node.is_string())
        return std::string(node.get_string());
    if (node.is_number() || node.is_bool())
        return Write(node);
    return std::nullopt;
}

} // namespace

boost::json::object ParseObject(std::string_view text)
{
    auto parsed = engine::json::Parse(text, {.maxBytes = maxTextBytes, .maxDepth = maxDepth});
    // Unreadable text, text over the limits and a root that is not an object all end as an empty
    // object, so a loader then sees no entries.
    if (!parsed || !parsed.result.is_object())
        return {};
    return std::move(parsed.result.get_object());
}

std::string Write(const boost::json::value& node)
{
    return engine::json::Write(node);
}

std::string Write(const boost::json::object& node)
{
    return engine::json::Write(boost::json::value(node));
}

std::string Key(std::string_view prefix, std::size_t index)
{
    std::string key(prefix);
    // The prefix "party." with index 2 gives party.2.
    key += std::to_string(index);
    return key;
}

std::string Key(std::string_view prefix, std::string_view separator, std::size_t index)
{
    auto number = std::to_string(index);
    std::string key;
    key.reserve(prefix.size() + separator.size() + number.size());
    key.append(prefix).append(separator).append(number);
    return key;
}

int Int(const boost::json::object& node, std::string_view key)
{
    const auto* found = Find(node, key);
    if (!found)
        return 0;
    // Going through double loses nothing that matters: every int is exact in a double, and larger
    // values saturate anyway.
    if (found->is_int64())
        return Saturate(static_cast<double>(found->get_int64()));
    if (found->is_uint64())
        return Saturate(static_cast<double>(found->get_uint64()));
    if (found->is_double())
        return Saturate(found->get_double());
    if (found->is_string()) {
        const auto& text = found->get_string();
        double real = 0;
        // Only the leading number has to be readable: "12.7" and "12abc" both give 12, while "abc"
        // or a number too large for a double gives 0.
        auto result = std::from_chars(text.data(), text.data() + text.size(), real);
        return result.ec == std::errc() ? Saturate(real) : 0;
    }
    return 0;
}

double Real(const boost::json::object& node, std::string_view key)
{
    return engine::json::GetReal(Find(node, key)).value_or(0.0);
}

bool Bool(const boost::json::object& node, std::string_view key)
{
    return engine::json::GetBool(Find(node, key)).value_or(false);
}

std::string Text(const boost::json::object& node, std::string_view key)
{
    const auto* found = Find(node, key);
    if (!found)
        return {};
    return NodeAsText(*found).value_or(std::string());
}

std::optional<std::string> ConvertText(const boost::json::object& node, std::string_view key)
{
    const auto* found = Find(node, key);
    // Unlike Text, this tells a missing key from a present one; a null, array or object value
    // gives empty text.
    if (!found)
        return std::nullopt;
    return NodeAsText(*found).value_or(std::string());
}

std::string NodeText(const boost::json::object& node, std::string_view key)
{
    // Gives the member as JSON text, strings with their quotes, so that a nested record can be
    // passed on to its own InitFromJSON.
    return engine::json::Write(Find(node, key));
}

} // namespace RecordJson
