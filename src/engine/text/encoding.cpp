/*
 * Converts between text and binary values: Base64, GUIDs, HTML colours, embedded integers, and
 * case-insensitive comparison. The parsers return nullopt on input they reject, never a partial
 * result. Colour names are matched through the same upper-casing comparison that callers use, and
 * new GUIDs draw on the current world's random generator, so they need a world to exist.
 */
#include "engine/text/encoding.h"

#include "engine/scene/world.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of the alphabet table; -1 marks a foreign character, which includes '='.
int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Colours are packed with red in the top byte and alpha in the lowest, the same layout
// ParseHtmlColor builds from eight hex digits.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

constexpr std::array<NamedColor, 25> namedColors = {{
    {"aqua", 0x00FFFFFF},        {"black", 0x000000FF},   {"blue", 0x0000FFFF},     {"brown", 0xA52A2AFF},
    {"clear", 0x00000000},       {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},
    {"gray", 0x808080FF},        {"green", 0x008000FF},   {"grey", 0x808080FF},     {"lightblue", 0xADD8E6FF},
    {"lime", 0x00FF00FF},        {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},
    {"olive", 0x808000FF},       {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},
    {"silver", 0xC0C0C0FF},      {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},
    {"transparent", 0x00000000},
}};

// Splits the packed value: the upper 24 bits go on as RGB and the low byte becomes alpha from 0 to
// 1, so 0x80 gives about 0.502.
Color FromRgba(std::uint32_t rgba)
{
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255.0f);
}

// Maps one character to one character, without regard to locale; whatever lies outside the handled
// ranges comes back unchanged.
char32_t UpperInvariant(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c < 0x80)
        return c;
    // In these blocks the capital lies 32 below. The division sign 0xF7 sits among the Latin-1
    // letters but has no case, and final sigma 0x3C2 would land on an unassigned code point.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
        return c - 32;
    // The capital of this letter lies outside Latin-1, so no fixed offset reaches it.
    if (c == 0xFF)
        return 0x178;
    // Final sigma shares its capital with ordinary sigma, so the two compare equal.
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    // Latin Extended-A pairs: upper even and lower odd, except two runs where it is the other way.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // In these two runs the capitals are the odd code points: 0x13A goes to 0x139, whereas
        // elsewhere 0x101 goes to 0x100.
        bool oddUpperRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        bool lower = oddUpperRun ? (c % 2 == 0) : (c % 2 == 1);
        return lower ? c - 1 : c;
    }
    return c;
}

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes)
{
    std::string out;
    // Each started group of three bytes takes four characters: four bytes give (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes missing from the last group count as zero bits. The single byte 0x4D gives the
        // sextets 19 and 16, then two pads: "TQ==".
        std::uint32_t block = static_cast<std::uint32_t>(bytes[i]) << 16;
        std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        if (count > 1)
            block |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (count > 2)
            block |= bytes[i + 2];
        out += alphabet[(block >> 18) & 63];
        out += alphabet[(block >> 12) & 63];
        out += count > 1 ? alphabet[(block >> 6) & 63] : '=';
        out += count > 2 ? alphabet[block & 63] : '=';
    }
    return out;
}

std::string Base64Encode(std::string_view bytes)
{
    return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            clean += c;
    // Empty text passes this test and decodes to an empty vector, not to nullopt.
    if (clean.size() % 4 != 0)
        return std::nullopt;
    // At most two '=' at the very end count as padding. One anywhere else reaches Base64Value as a
    // foreign character and fails the decode.
    std::size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    std::vector<std::uint8_t> out;
    out.reserve(clean.size() / 4 * 3);
    std::size_t digits = clean.size() - padding;
    std::uint32_t block = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        int value = Base64Value(clean[i]);
        if (value < 0)
            return std::nullopt;
        block = (block << 6) | static_cast<std::uint32_t>(value);
        // Four sextets make 24 bits, hence three bytes; the casts keep the low eight bits of each
        // shift.
        if (i % 4 == 3) {
            out.push_back(static_cast<std::uint8_t>(block >> 16));
            out.push_back(static_cast<std::uint8_t>(block >> 8));
            out.push_back(static_cast<std::uint8_t>(block));
            block = 0;
        }
    }
    // Three sextets hold 18 bits, two bytes and two filler bits; two sextets hold 12, one byte and
    // four filler bits. The shifts drop the filler without checking it.
    if (padding == 1) {
        out.push_back(static_cast<std::uint8_t>(block >> 10));
        out.push_back(static_cast<std::uint8_t>(block >> 2));
    } else if (padding == 2) {
        out.push_back(static_cast<std::uint8_t>(block >> 4));
    }
    return out;
}

// Takes four words from the shared generator, so making an id also moves on the sequence that
// other users of Rng see.
Guid Guid::New()
{
    Guid guid;
    Random& random = Rng();
    for (std::size_t i = 0; i < 16; i += 4) {
        std::uint32_t word = random.Next();
        for (std::size_t b = 0; b < 4; ++b)
            guid.bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    // Version 4 in the high nibble of the third group (stored little-endian), variant 10xx.
    guid.bytes[7] = static_cast<std::uint8_t>((guid.bytes[7] & 0x0F) | 0x40);
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80);
    return guid;
}

std::string Guid::ToString(char form) const
{
    // Undoes the little-endian storage of the first three groups, so that they print with the most
    // significant byte first.
    static constexpr std::array<std::size_t, 16> order = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    static constexpr std::string_view hex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < 16; ++i) {
        // Hyphens fall before bytes 4, 6, 8 and 10, giving 8-4-4-4-12. A form other than 'N' or
        // 'n' gets the hyphenated text.
        if (form != 'N' && form != 'n' && (i == 4 || i == 6 || i == 8 || i == 10))
            out += '-';
        std::uint8_t b = bytes[order[i]];
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

// Equal ids give equal hashes. The result is negative when the top bit of the combined word is
// set.
std::int32_t Guid::HashCode() const
{
    std::uint32_t hash = 0;
    for (std::size_t i = 0; i < 16; i += 4)
        hash ^= static_cast<std::uint32_t>(bytes[i]) | static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                static_cast<std::uint32_t>(bytes[i + 2]) << 16 | static_cast<std::uint32_t>(bytes[i + 3]) << 24;
    return static_cast<std::int32_t>(hash);
}

std::optional<Color> ParseHtmlColor(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text[0] != '#') {
        auto found =
            std::ranges::find_if(namedColors, [&](const NamedColor& c) { return EqualsIgnoreCase(c.name, text); });
        if (found == namedColors.end())
            return std::nullopt;
        return FromRgba(found->rgba);
    }
    std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        int v = HexValue(c);
        if (v < 0)
            return std::nullopt;
        // Eight hex digits fill the 32 bits exactly, and the length check above keeps longer runs
        // from shifting digits out.
        value = (value << 4) | static_cast<std::uint32_t>(v);
        // Short forms double each digit: #F80 is #FF8800.
        if (digits.size() <= 4)
            value = (value << 4) | static_cast<std::uint32_t>(v);
    }
    // Forms without alpha become opaque: #F80 has grown to 0xFF8800 by now and ends as 0xFF8800FF.
    if (digits.size() == 3 || digits.size() == 6)
        value = (value << 8) | 0xFF;
    return FromRgba(value);
}

// A sign is not part of the run, so "-5" gives 5.
std::optional<int> FirstInteger(std::string_view text)
{
    auto first = std::ranges::find_if(text, [](char c) { return c >= '0' && c <= '9'; });
    if (first == text.end())
        return std::nullopt;
    long long value = 0;
    for (auto it = first; it != text.end() && *it >= '0' && *it <= '9'; ++it) {
        value = value * 10 + (*it - '0');
        // Testing after each digit keeps the running value far below the limit of long long,
        // however long the run is.
        if (value > 2147483647)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

// Walks both texts by decoded character, with separate byte positions because equal characters may
// follow different byte counts. Order is by upper-cased code point, not by any language's
// collation.
int CompareIgnoreCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t ca = UpperInvariant(utf8::Next(a, i));
        char32_t cb = UpperInvariant(utf8::Next(b, j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // All shared characters matched, so the text with something left sorts last: "ab" comes before
    // "ABC".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return CompareIgnoreCase(a, b) == 0;
}

} // namespace engine
