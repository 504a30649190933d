/*
 * Turns tagged text into a flat list of runs. ParseRichText scans for '<', ReadTag splits a
 * candidate into its parts, and Parser decides whether the tag means something. The parser keeps
 * the current style and a stack of the styles to return to, so each run carries its complete style
 * and readers need no nesting. The sprite list is shared by all parses and is consulted while
 * parsing.
 */
#include "engine/text/rich_text.h"

#include "engine/scene/statics.h"
#include "engine/text/encoding.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::text {
namespace {

Static<std::vector<std::string>> spriteSheet;

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values that
    // non-ASCII bytes have where char is signed.
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view v)
{
    // Both ends must carry the same quote character, and the size check keeps a lone quote from
    // counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

struct Tag {
    std::string name;
    std::string value;
    std::string attribute;
    bool closing = false;
    bool selfClosing = false;
};

// Reads "<name=value>", "</name>" or "<sprite name=x/>" from text starting with '<'.
std::optional<Tag> ReadTag(std::string_view text, std::size_t& length)
{
    const auto end = text.find('>');
    // An end below 2 means "<>", which has no body for the front() call further down.
    if (end == std::string_view::npos || end < 2)
        return std::nullopt;
    std::string_view body = text.substr(1, end - 1);
    length = end + 1;
    Tag tag;
    if (body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    if (!body.empty() && body.back() == '/') {
        tag.selfClosing = true;
        body.remove_suffix(1);
    }
    if (body.empty())
        return std::nullopt;
    const auto split = body.find_first_of("= ");
    tag.name = Lower(body.substr(0, split));
    if (split == std::string_view::npos)
        return tag;
    std::string_view rest = body.substr(split);
    // A space after the name must lead to "attribute=value"; dropping everything before '=' brings
    // both forms to the same shape, with `rest` starting at the '='.
    if (rest.front() == ' ') {
        rest.remove_prefix(1);
        const auto eq = rest.find('=');
        if (eq == std::string_view::npos)
            return std::nullopt;
        tag.attribute = Lower(rest.substr(0, eq));
        rest = rest.substr(eq);
    }
    tag.value = std::string(Unquote(rest.substr(1)));
    return tag;
}

class Parser {
public:
    explicit Parser(const RunStyle& base) : style(base) {}

    void Text(std::string_view s)
    {
        if (s.empty())
            return;
        // Text in an unchanged style extends the last run, so "a<b></b>b" becomes the single run
        // "ab". A picture's run is never extended.
        if (!runs.empty() && runs.back().sprite.empty() && runs.back().style == style)
            runs.back().text += s;
        else
            runs.push_back({std::string(s), style, {}});
    }

    bool Apply(const Tag& tag) { return tag.closing ? Close(tag) : Open(tag); }

    std::vector<Run> runs;

private:
    // Works on a copy of the style, so a rejected tag changes nothing.
    bool Open(const Tag& tag)
    {
        RunStyle next = style;
        const std::string& n = tag.name;
        if (n == "b")
            next.bold = true;
        else if (n == "i")
            next.italic = true;
        else if (n == "u")
            next.underline = true;
        else if (n == "s")
            next.strikethrough = true;
        else if (n == "size") {
            std::string_view v = tag.value;
            const bool percent = !v.empty() && v.back() == '%';
            if (percent)
                v.remove_suffix(1);
            float value = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
            // The whole value has to be a number, so "12px" is refused, as are zero and negative
            // sizes.
            if (ec != std::errc() || p != v.data() + v.size() || value <= 0)
                return false;
            // Percentages refer to the size in force here, so they multiply when nested: from 36,
            // 50% gives 18, and another 50% inside it gives 9.
            next.size = percent ? style.size * value / 100.0f : value;
        } else if (n == "color") {
            const auto c = ParseHtmlColor(tag.value);
            if (!c)
                return false;
            next.color = c;
        } else if (n == "font") {
            if (tag.value.empty())
                return false;
            next.font = tag.value;
        } else if (n == "sprite") {
            return Sprite(tag);
        } else {
            return false;
        }
        // A self-closing style tag such as "<b/>" is accepted and vanishes from the text, but
        // styles nothing, as no closing tag would end it.
        if (!tag.selfClosing) {
            stack.emplace_back(n, style);
            style = next;
        }
        return true;
    }

    bool Sprite(const Tag& tag)
    {
        std::string key;
        if (tag.attribute == "name") {
            key = tag.value;
        } else if (tag.attribute == "index") {
            int index = -1;
            const auto [p, ec] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), index);
            const auto& sheet = *spriteSheet;
            if (ec != std::errc() || index < 0 || index >= static_cast<int>(sheet.size()))
                return false;
            // The index becomes a key now, so a later change of the sheet does not affect runs
            // already parsed.
            key = sheet[static_cast<std::size_t>(index)];
        }
        if (key.empty())
            return false;
        runs.push_back({{}, style, key});
        return true;
    }

    // Returns to the style before the nearest open tag of this name and drops the tags opened
    // inside it. In "<b><i>x</b>y</i>", y is plain, and "</i>" finds no match and stays as text.
    bool Close(const Tag& tag)
    {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->first == tag.name) {
                style = it->second;
                // Stepping the reverse iterator once before base() gives the forward iterator to
                // the matched entry itself, so that entry is erased too.
                stack.erase(std::next(it).base(), stack.end());
                return true;
            }
        return false;
    }

    RunStyle style;
    std::vector<std::pair<std::string, RunStyle>> stack;
};

} // namespace

std::vector<Run> ParseRichText(std::string_view text, const RunStyle& base)
{
    Parser parser(base);
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        std::optional<Tag> tag;
        if (text[i] == '<')
            tag = ReadTag(text.substr(i), length);
        if (!tag) {
            ++i;
            continue;
        }
        // Try the tag on a copy: one we do not understand leaves the text as written.
        Parser attempt = parser;
        // The text before the tag is added first, so that it gets the style from before the tag.
        attempt.Text(text.substr(plainStart, i - plainStart));
        if (attempt.Apply(*tag)) {
            parser = std::move(attempt);
            i += length;
            plainStart = i;
        } else {
            // Moves on by one character, not past the '>', since a real tag may start inside the
            // failed one: in "a<b <b>x" the second "<b>" still makes x bold.
            ++i;
        }
    }
    parser.Text(text.substr(plainStart));
    return std::move(parser.runs);
}

// Pictures disappear as well, since their runs have empty text.
std::string StripTags(std::string_view text)
{
    std::string out;
    for (const Run& r : ParseRichText(text, {}))
        out += r.text;
    return out;
}

void SetSpriteSheet(std::vector<std::string> keys)
{
    *spriteSheet = std::move(keys);
}

} // namespace engine::text
