/*
 * Turns a friend link's tag lines to and from their stored JSON text and tests them. Parts cuts a
 * line at each '|', and the tests and the removal compare those whole parts, so a tag is not found
 * inside a longer name. Reading does not throw on damaged text, so a caller sees a bad record as a
 * link without tags.
 */
#include "service/social/friend_tags.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>

namespace tavorin::service {

namespace json = boost::json;

namespace {

std::vector<std::string_view> Parts(std::string_view line)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // With `<=`, the text after the last '|' is a part even when empty: "Item|" gives "Item" and
    // "", and an empty line gives one empty part. The parts are views into the caller's text and
    // must not outlive it.
    while (start <= line.size()) {
        std::size_t end = std::min(line.find('|', start), line.size());
        parts.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

std::string TagLines(const std::vector<std::string>& lines)
{
    return json::serialize(json::array(lines.begin(), lines.end()));
}

std::string TagLines(const std::vector<std::string_view>& lines)
{
    return TagLines(std::vector<std::string>(lines.begin(), lines.end()));
}

std::vector<std::string> ReadTagLines(const std::string& stored)
{
    std::error_code failure;
    auto value = json::parse(stored, failure);
    std::vector<std::string> lines;
    if (failure || !value.is_array())
        return lines;
    for (const auto& line : value.get_array())
        if (line.is_string())
            lines.emplace_back(line.get_string());
    return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::vector<std::string_view>& tags)
{
    // The tags must stand together in one line: "Requester" and "Acquaintance" on two separate
    // lines do not count as both. Their order within the line does not matter.
    return std::ranges::any_of(lines, [&](const std::string& line) {
        auto parts = Parts(line);
        return std::ranges::all_of(tags,
                                   [&](std::string_view tag) { return std::ranges::find(parts, tag) != parts.end(); });
    });
}

std::vector<std::string> WithoutTag(const std::vector<std::string>& lines, std::string_view tag)
{
    std::vector<std::string> result;
    for (const auto& line : lines) {
        std::string kept;
        for (auto part : Parts(line)) {
            if (part == tag)
                continue;
            if (!kept.empty())
                kept += '|';
            kept += part;
        }
        // A line that loses its last tag stays as an empty one, so the result has as many lines as
        // the input.
        result.push_back(std::move(kept));
    }
    return result;
}

bool ValidTagLine(std::string_view line)
{
    static constexpr std::array<std::string_view, 4> known = {"Requestee", "Requester", "Acquaintance", "Item"};
    if (line.empty() || line.size() > 64)
        return false;
    // An empty part is no known name, so "Item|" is refused as a whole.
    return std::ranges::all_of(Parts(line),
                               [](std::string_view part) { return std::ranges::find(known, part) != known.end(); });
}

} // namespace tavorin::service
