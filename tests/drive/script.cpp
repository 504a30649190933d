/*
 * Turns the text of a driver script into numbered commands, and the words of single commands into
 * board cells, seconds and weekdays. ParseScript reports failure through its error string, while
 * the smaller parsers return nullopt. No function keeps state between calls, so they can be used
 * in any order.
 */
#include "drive/script.h"

#include <array>
#include <charconv>
#include <fmt/format.h>
#include <sstream>

namespace drive {

std::vector<Command> ParseScript(std::string_view script, std::string& error)
{
    std::vector<Command> commands;
    std::istringstream in{std::string(script)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        Command c{number, line, {}, {}};
        std::string word;
        bool quoted = false, inWord = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char ch = line[i];
            // Starts a comment only between words: `tap A#1` keeps `A#1` whole, and a # inside
            // quotes is plain text.
            if (!quoted && ch == '#' && !inWord)
                break;
            // The quote may open in mid-word, so `Title="Two words"` stays one word. Setting
            // inWord makes an empty pair of quotes count as a word too.
            if (ch == '"') {
                quoted = !quoted;
                word += ch;
                inWord = true;
                continue;
            }
            if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) {
                if (inWord)
                    c.words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // word is built.
                word.clear();
                inWord = false;
                continue;
            }
            word += ch;
            inWord = true;
        }
        // Quotes cannot span lines. One bad line discards the commands already read; on success,
        // error is left untouched.
        if (quoted) {
            error = fmt::format("line {}: unclosed quote", number);
            return {};
        }
        if (inWord)
            c.words.push_back(std::move(word));
        if (c.words.empty())
            continue;
        // The name leaves the list, so `move 1 2 3 4` hands ParseMove exactly four words.
        c.name = c.words.front();
        c.words.erase(c.words.begin());
        commands.push_back(std::move(c));
    }
    return commands;
}

std::optional<std::pair<BoardCell, BoardCell>> ParseMove(const std::vector<std::string>& words)
{
    if (words.size() != 4)
        return std::nullopt;
    int values[4]{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& w = words[i];
        const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), values[i]);
        // from_chars stops at the first character it cannot use, so the end pointer is compared to
        // refuse `3x`.
        if (ec != std::errc() || p != w.data() + w.size() || values[i] < 0)
            return std::nullopt;
    }
    return std::pair{BoardCell{values[0], values[1]}, BoardCell{values[2], values[3]}};
}

std::optional<float> ParseSeconds(std::string_view word)
{
    // from_chars accepts no leading plus sign, so `+2.5` is read as `2.5`.
    if (!word.empty() && word.front() == '+')
        word.remove_prefix(1);
    float value = 0;
    const auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || p != word.data() + word.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<engine::DayOfWeek> WeekdayNamed(std::string_view word)
{
    // The index is cast straight to the enum, so this order must match the values of
    // engine::DayOfWeek.
    static constexpr std::array<std::string_view, 7> names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                              "Thursday", "Friday", "Saturday"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == word)
            return static_cast<engine::DayOfWeek>(i);
    return std::nullopt;
}

float SecondsToComingNoon(const engine::DateTime& utcNow, engine::DayOfWeek day)
{
    // Adding 7 keeps the remainder from going negative: from Friday (5) to Monday (1) it is (1 - 5
    // + 7) % 7 = 3 days.
    const int ahead = (static_cast<int>(day) - static_cast<int>(utcNow.DayOfWeek()) + 7) % 7;
    auto noon = utcNow.Date().Add(engine::TimeSpan::FromDays(ahead) + engine::TimeSpan::FromHours(12));
    // This can only hold when ahead is 0. Exactly at noon counts as past, which gives a full week,
    // 604800 seconds.
    if (noon <= utcNow)
        noon = noon.Add(engine::TimeSpan::FromDays(7));
    return static_cast<float>((noon - utcNow).TotalSeconds());
}

} // namespace drive
