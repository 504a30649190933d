#pragma once

#include "engine/time/date_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drive {

/// One line of a driver script: a command and its words. A word in double quotes keeps its spaces
/// and its quotes, so a target can tell a visible text from an object name.
struct Command {
    int line = 0;
    std::string text;
    std::string name;
    std::vector<std::string> words;
};

/// Splits a script into commands; blank lines and `#` comments are skipped. A line with an
/// unclosed quote is an error naming the line.
std::vector<Command> ParseScript(std::string_view script, std::string& error);

/// A board cell of the `move` command: column from the left, row from the bottom, from 0.
struct BoardCell {
    int column = 0;
    int row = 0;
};

/// `move C1 R1 C2 R2`: the two cells, or nullopt when the words are not four whole numbers of 0 or
/// more.
std::optional<std::pair<BoardCell, BoardCell>> ParseMove(const std::vector<std::string>& words);

/// "12.5" as seconds; nullopt when the word is no number.
std::optional<float> ParseSeconds(std::string_view word);

/// "Monday" to "Sunday" as a weekday; nullopt for any other word.
std::optional<engine::DayOfWeek> WeekdayNamed(std::string_view word);

/// `clock WEEKDAY`: the seconds from `utcNow` to the coming noon, universal time, of that weekday, so
/// a script lands on a known day whatever day it runs; today when its noon is still ahead.
float SecondsToComingNoon(const engine::DateTime& utcNow, engine::DayOfWeek day);

} // namespace drive
