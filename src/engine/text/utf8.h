#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 text by character rather than by byte. A byte that does not start a valid sequence, or an
/// incomplete sequence, counts as one character and reads as U+FFFD, so nothing here fails on bad text.
namespace engine::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

/// Decodes the character at `offset` and moves `offset` past it; `offset` must be before the end.
char32_t Next(std::string_view text, std::size_t& offset);

/// The characters of a text, for range-for loops: `for (char32_t c : utf8::Characters(text))`.
class Characters {
public:
    explicit Characters(std::string_view text) : text(text) {}

    class Iterator {
    public:
        Iterator(std::string_view text, std::size_t offset) : text(text), offset(offset) {}
        char32_t operator*() const
        {
            std::size_t copy = offset;
            return Next(text, copy);
        }
        Iterator& operator++()
        {
            Next(text, offset);
            return *this;
        }
        bool operator==(const Iterator& other) const { return offset == other.offset; }

    private:
        std::string_view text;
        std::size_t offset;
    };

    Iterator begin() const { return {text, 0}; }
    Iterator end() const { return {text, text.size()}; }

private:
    std::string_view text;
};

std::size_t Length(std::string_view text);
/// Up to `count` characters from character `start`; empty when start is past the end.
std::string_view Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
/// The first `maxCharacters` characters, never splitting one.
std::string_view Truncate(std::string_view text, std::size_t maxCharacters);
/// Appends the encoding of `c`; surrogates and values beyond U+10FFFF append U+FFFD.
void Append(std::string& text, char32_t c);
bool IsValid(std::string_view text);
/// The text with every invalid byte or incomplete sequence replaced by U+FFFD.
std::string Repair(std::string_view text);

} // namespace engine::utf8
