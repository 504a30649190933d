#include "game/data/save/record_json.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <charconv>
#include <cmath>
#include <limits>

namespace RecordJson {
namespace {

const boost::json::value* Find(const boost::json::object& node, std::string_view key)
{
    return node.if_contains(key);
}

void WriteReal(double real, std::string& out)
{
    if (!std::isfinite(real)) {
        out += "null";
        return;
    }
    // Whole reals are stored without a fraction; 2^53 bounds the range where that is exact.
    if (real == std::trunc(real) && std::fabs(real) < 9007199254740992.0) {
        out += std::to_string(static_cast<long long>(real));
        return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, real);
    out.append(buffer, result.ptr);
}

void WriteNode(const boost::json::value& node, std::string& out)
{
    switch (node.kind()) {
    case boost::json::kind::object: {
        out += '{';
        bool first = true;
        for (const auto& member : node.get_object()) {
            if (!first)
                out += ',';
            first = false;
            out += boost::json::serialize(boost::json::string_view(member.key()));
            out += ':';
            WriteNode(member.value(), out);
        }
        out += '}';
        break;
    }
    case boost::json::kind::array: {
        out += '[';
        bool first = true;
        for (const auto& element : node.get_array()) {
            if (!first)
                out += ',';
            first = false;
            WriteNode(element, out);
        }
        out += ']';
        break;
    }
    case boost::json::kind::double_:
        WriteReal(node.get_double(), out);
        break;
    default:
        out += boost::json::serialize(node);
        break;
    }
}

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
    if (node.is_string())
        return std::string(node.get_string());
    if (node.is_number() || node.is_bool())
        return Write(node);
    return std::nullopt;
}

} // namespace

boost::json::object ParseObject(std::string_view text)
{
    if (text.empty() || text.size() > maxTextBytes)
        return {};
    boost::json::parse_options options;
    options.max_depth = maxDepth;
    boost::system::error_code error;
    auto parsed = boost::json::parse(boost::json::string_view(text.data(), text.size()), error, {}, options);
    if (error || !parsed.is_object())
        return {};
    return std::move(parsed.get_object());
}

std::string Write(const boost::json::value& node)
{
    std::string out;
    WriteNode(node, out);
    return out;
}

std::string Write(const boost::json::object& node)
{
    std::string out;
    WriteNode(boost::json::value(node), out);
    return out;
}

std::string Key(std::string_view prefix, std::size_t index)
{
    std::string key(prefix);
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
    if (found->is_int64())
        return Saturate(static_cast<double>(found->get_int64()));
    if (found->is_uint64())
        return Saturate(static_cast<double>(found->get_uint64()));
    if (found->is_double())
        return Saturate(found->get_double());
    if (found->is_string()) {
        const auto& text = found->get_string();
        double real = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), real);
        return result.ec == std::errc() ? Saturate(real) : 0;
    }
    return 0;
}

double Real(const boost::json::object& node, std::string_view key)
{
    const auto* found = Find(node, key);
    if (!found || !found->is_number())
        return 0;
    return found->to_number<double>();
}

bool Bool(const boost::json::object& node, std::string_view key)
{
    const auto* found = Find(node, key);
    return found && found->is_bool() && found->get_bool();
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
    if (!found)
        return std::nullopt;
    return NodeAsText(*found).value_or(std::string());
}

std::string NodeText(const boost::json::object& node, std::string_view key)
{
    const auto* found = Find(node, key);
    return found ? Write(*found) : std::string("null");
}

} // namespace RecordJson
