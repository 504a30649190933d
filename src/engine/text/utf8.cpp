/*
 * Decodes and encodes UTF-8, and turns character counts into byte offsets. SequenceLength is the
 * strict decoder under the reading functions; Next adds the rule for stepping over broken bytes.
 * Counting and cutting walk the text with Next, so they agree on what one character is and take
 * time in line with the bytes they pass. Cuts come back as views into the caller's bytes, not as
 * copies.
 */
#include "engine/text/utf8.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

/// The length of the valid sequence at offset, or 0 when it is not valid.
std::size_t SequenceLength(std::string_view text, std::size_t offset, char32_t& value)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    // low and high bound the second byte alone; a few leads narrow them, and later bytes may be
    // any continuation byte. Leads C0, C1 and F5 upwards start no valid sequence.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        if (lead == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (offset + length > text.size())
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    // Keeps the payload bits of the lead: 5, 4 or 3 for lengths 2, 3 and 4. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t result = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i)))
            return 0;
        result = (result << 6) | (byte(i) & 0x3F);
    }
    value = result;
    return length;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset)
{
    char32_t value = replacement;
    std::size_t length = SequenceLength(text, offset, value);
    if (length == 0) {
        // A broken sequence is one character: a possible lead and the continuation bytes after it; any
        // other bad byte is one character alone.
        ++offset;
        // E2 82 before a letter is thus one U+FFFD, two bytes long, while two stray 0x80 bytes are
        // two characters.
        auto lead = static_cast<unsigned char>(text[offset - 1]);
        if (lead >= 0xC2 && lead <= 0xF4)
            while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset])))
                ++offset;
        return replacement;
    }
    offset += length;
    return value;
}

std::size_t Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        Next(text, offset);
    return count;
}

namespace {

// Stops at the end when the text holds fewer characters, so the result is valid for substr, which
// throws past the end.
std::size_t ByteOffset(std::string_view text, std::size_t characters)
{
    std::size_t offset = 0;
    for (std::size_t n = 0; n < characters && offset < text.size(); ++n)
        Next(text, offset);
    return offset;
}

} // namespace

std::string_view Substring(std::string_view text, std::size_t start, std::size_t count)
{
    std::size_t first = ByteOffset(text, start);
    std::string_view rest = text.substr(first);
    return rest.substr(0, ByteOffset(rest, count));
}

std::string_view Truncate(std::string_view text, std::size_t maxCharacters)
{
    return text.substr(0, ByteOffset(text, maxCharacters));
}

void Append(std::string& text, char32_t c)
{
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = replacement;
    auto put = [&](unsigned value) { text += static_cast<char>(value); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

bool IsValid(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        char32_t value = 0;
        // Asks SequenceLength, since Next returns U+FFFD both for bad bytes and for a U+FFFD
        // properly encoded in the text.
        std::size_t length = SequenceLength(text, offset, value);
        if (length == 0)
            return false;
        offset += length;
    }
    return true;
}

std::string Repair(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        char32_t value = 0;
        std::size_t length = SequenceLength(text, offset, value);
        if (length > 0) {
            out.append(text.substr(offset, length));
            offset += length;
        } else {
            // Called just to move offset, so a broken run becomes one U+FFFD, as Next counts it.
            // The result can outgrow the reserve: one bad byte becomes three.
            Next(text, offset);
            Append(out, replacement);
        }
    }
    return out;
}

} // namespace engine::utf8
