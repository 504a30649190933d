#pragma once

#include <optional>
#include <string>
#include <string_view>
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

/// "12.5" as seconds; nullopt when the word is no number.
std::optional<float> ParseSeconds(std::string_view word);

} // namespace drive
