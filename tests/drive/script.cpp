#include "drive/script.h"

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
            if (!quoted && ch == '#' && !inWord)
                break;
            if (ch == '"') {
                quoted = !quoted;
                word += ch;
                inWord = true;
                continue;
            }
            if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) {
                if (inWord)
                    c.words.push_back(std::move(word));
                word.clear();
                inWord = false;
                continue;
            }
            word += ch;
            inWord = true;
        }
        if (quoted) {
            error = fmt::format("line {}: unclosed quote", number);
            return {};
        }
        if (inWord)
            c.words.push_back(std::move(word));
        if (c.words.empty())
            continue;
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
        if (ec != std::errc() || p != w.data() + w.size() || values[i] < 0)
            return std::nullopt;
    }
    return std::pair{BoardCell{values[0], values[1]}, BoardCell{values[2], values[3]}};
}

std::optional<float> ParseSeconds(std::string_view word)
{
    if (!word.empty() && word.front() == '+')
        word.remove_prefix(1);
    float value = 0;
    const auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || p != word.data() + word.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace drive
