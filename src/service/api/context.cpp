/*
 * Holds what the call handlers share: refusing a call, reading and checking arguments, working out
 * statistic periods and writing times. Each failed check ends in Refuse, which throws a CallError,
 * so a handler can use a returned value without testing it again. The readers that take a JSON
 * object look the argument up by name, while Limit and Range check values already read into an
 * argument record.
 */
#include "service/api/context.h"

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace tavorin::service {

namespace json = boost::json;

void Refuse(protocol::ErrorCode code, std::string message)
{
    throw CallError{protocol::Error::Make(code, message)};
}

std::shared_ptr<const storage::Statistics::Versions> StatisticVersions(const TitleContent& content, std::int64_t now)
{
    // A statistic that never resets gets no entry. The finished map is shared as const, so it can
    // be handed to several contexts built for the same time.
    auto versions = std::make_shared<storage::Statistics::Versions>();
    for (const auto& statistic : content.statistics)
        if (statistic.reset != rules::ResetPeriod::Never)
            versions->emplace(statistic.name, rules::PeriodVersion(statistic.reset, now));
    return versions;
}

bool IsDeveloper(const Context& context)
{
    const auto& developers = context.content.settings.developers;
    // An empty player id is never a developer, even if the settings list holds an empty entry.
    return !context.playerId.empty() && std::ranges::find(developers, context.playerId) != developers.end();
}

namespace args {

namespace {

// Being noreturn, it lets the readers below dereference a pointer right after their null check.
[[noreturn]] void Bad(std::string_view name, std::string_view what)
{
    Refuse(protocol::ErrorCode::InvalidArguments, fmt::format("argument {} {}", name, what));
}

} // namespace

std::string Text(const json::object& arguments, std::string_view name, std::size_t maxLength)
{
    const auto* value = arguments.if_contains(name);
    if (value == nullptr)
        Bad(name, "is missing");
    if (!value->is_string())
        Bad(name, "must be text");
    if (value->get_string().size() > maxLength)
        Bad(name, fmt::format("is longer than {} characters", maxLength));
    return std::string(value->get_string());
}

// Returns the caller's own string, not a copy, so the result of passing a temporary must be copied
// within the same statement.
const std::string& Limit(std::string_view name, const std::string& text, std::size_t maxLength)
{
    if (text.size() > maxLength)
        Bad(name, fmt::format("is longer than {} characters", maxLength));
    return text;
}

const std::vector<std::string>& Limit(std::string_view name, const std::vector<std::string>& texts,
                                      std::size_t maxCount)
{
    if (texts.size() > maxCount)
        Bad(name, fmt::format("holds more than {} entries", maxCount));
    for (const auto& text : texts)
        if (text.size() > 256)
            Bad(name, "must be a list of short texts");
    return texts;
}

// Both bounds are allowed values.
std::int64_t Range(std::string_view name, std::int64_t number, std::int64_t low, std::int64_t high)
{
    if (number < low || number > high)
        Bad(name, fmt::format("must be from {} to {}", low, high));
    return number;
}

// Missing and null both give an empty text, so a caller cannot tell them from an empty text that
// was sent.
std::string OptionalText(const json::object& arguments, std::string_view name, std::size_t maxLength)
{
    return arguments.contains(name) && !arguments.at(name).is_null() ? Text(arguments, name, maxLength) : "";
}

std::int64_t Integer(const json::object& arguments, std::string_view name, std::int64_t low, std::int64_t high)
{
    const auto* value = arguments.if_contains(name);
    if (value == nullptr)
        Bad(name, "is missing");
    std::int64_t number = 0;
    if (value->is_int64())
        number = value->get_int64();
    else if (value->is_uint64() && value->get_uint64() <= static_cast<std::uint64_t>(high))
        number = static_cast<std::int64_t>(value->get_uint64());
    else if (value->is_uint64())
        Bad(name, fmt::format("must be at most {}", high));
    else
        Bad(name, "must be an integer");
    if (number < low || number > high)
        Bad(name, fmt::format("must be from {} to {}", low, high));
    return number;
}

// Only a missing argument gives the fallback, which is not checked against the range. A null
// counts as present and is refused by Integer.
std::int64_t OptionalInteger(const json::object& arguments, std::string_view name, std::int64_t fallback,
                             std::int64_t low, std::int64_t high)
{
    return arguments.contains(name) ? Integer(arguments, name, low, high) : fallback;
}

bool OptionalBool(const json::object& arguments, std::string_view name, bool fallback)
{
    const auto* value = arguments.if_contains(name);
    if (value == nullptr)
        return fallback;
    if (!value->is_bool())
        Bad(name, "must be true or false");
    return value->get_bool();
}

std::vector<std::string> TextList(const json::object& arguments, std::string_view name, std::size_t maxCount)
{
    const auto* value = arguments.if_contains(name);
    if (value == nullptr)
        Bad(name, "is missing");
    if (!value->is_array())
        Bad(name, "must be a list of texts");
    // The count is checked before anything is copied; an empty list passes.
    if (value->get_array().size() > maxCount)
        Bad(name, fmt::format("holds more than {} entries", maxCount));
    std::vector<std::string> texts;
    for (const auto& entry : value->get_array()) {
        // One bad entry refuses the whole list.
        if (!entry.is_string() || entry.get_string().size() > 256)
            Bad(name, "must be a list of short texts");
        texts.emplace_back(entry.get_string());
    }
    return texts;
}

// The result points into the given arguments and is valid only while they live unchanged.
const json::object& Object(const json::object& arguments, std::string_view name)
{
    const auto* value = arguments.if_contains(name);
    if (value == nullptr)
        Bad(name, "is missing");
    if (!value->is_object())
        Bad(name, "must be an object");
    return value->get_object();
}

} // namespace args

std::string IsoTime(std::int64_t seconds)
{
    // Written digit by digit: the C library's conversion takes a process-wide lock that other threads' local
    // times hold too.
    using namespace std::chrono;
    const sys_seconds at{std::chrono::seconds(seconds)};
    // Floor goes to the earlier day even before 1970, which keeps the time of day positive: -1
    // second gives 1969-12-31 and 23:59:59.
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss clock{at - day};
    const int year = static_cast<int>(date.year());
    // Put below writes exactly four year digits and no sign, so years outside 0 to 9999 are
    // formatted here instead.
    if (year < 0 || year > 9999) {
        std::time_t time = static_cast<std::time_t>(seconds);
        std::tm parts{};
        gmtime_r(&time, &parts);
        return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.tm_year + 1900, parts.tm_mon + 1,
                           parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    }
    std::string text = "0000-00-00T00:00:00Z";
    // Fills a field from its last digit to its first, which leaves leading zeros: May becomes "05"
    // at positions 5 and 6. The separators of the template stay untouched.
    const auto Put = [&text](std::size_t at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    Put(0, year, 4);
    Put(5, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    Put(8, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    Put(11, static_cast<int>(clock.hours().count()), 2);
    Put(14, static_cast<int>(clock.minutes().count()), 2);
    Put(17, static_cast<int>(clock.seconds().count()), 2);
    return text;
}

} // namespace tavorin::service
