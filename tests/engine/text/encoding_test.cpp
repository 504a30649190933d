/*
 * Checks the text helpers against written-out bytes and values: UTF-8 counting, cutting and
 * repair, Base64, GUIDs, colours, integers and comparison without case. Non-ASCII input is spelt
 * as byte escapes, so the results do not depend on how the source is encoded. Bad input is
 * expected to give a replacement character or an empty result, not an exception. A World is needed
 * only for the GUIDs, which draw on its random numbers.
 */
#include "engine/scene/world.h"
#include "engine/text/encoding.h"
#include "engine/text/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// One character of each UTF-8 length, 1 + 2 + 3 + 4 bytes, and a final letter: 11 bytes but 5
// characters.
const std::string mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"; // a é € 😀 z

TEST(Utf8, CountsCutsAndIteratesByCharacter)
{
    EXPECT_EQ(utf8::Length(mixed), 5u);
    // Start and count are in characters: skipping "a" and taking two gives the five bytes of é and
    // €.
    EXPECT_EQ(utf8::Substring(mixed, 1, 2), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(utf8::Substring(mixed, 3), "\xF0\x9F\x98\x80z");
    // A start past the end gives an empty string, where std::string::substr would throw.
    EXPECT_EQ(utf8::Substring(mixed, 9, 2), "");
    EXPECT_EQ(utf8::Truncate(mixed, 4), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8::Truncate(mixed, 100), mixed);
    std::vector<char32_t> chars;
    for (char32_t c : utf8::Characters(mixed))
        chars.push_back(c);
    EXPECT_EQ(chars, (std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0x1F600, U'z'}));
    std::string built;
    for (char32_t c : chars)
        utf8::Append(built, c);
    EXPECT_EQ(built, mixed);
    std::string surrogate;
    // A lone surrogate has no UTF-8 form, so Append writes U+FFFD in its place.
    utf8::Append(surrogate, 0xD800);
    EXPECT_EQ(surrogate, "\xEF\xBF\xBD");
}

TEST(Utf8, InvalidBytesBecomeOneReplacementEach)
{
    struct Case {
        std::string input;
        // In characters, each replacement counting as one, so that Length agrees with the text
        // Repair returns.
        std::size_t length;
        std::string repaired;
    };
    const std::string r = "\xEF\xBF\xBD";
    // A sequence cut short gives one replacement for the bytes it had. C0 can start no sequence,
    // so AF after it is a stray of its own and the pair gives two, while the surrogate and the
    // value beyond the range have the right shape and give one each. The first literal is split
    // because "\xFFc" would be read as a single hex escape.
    const std::vector<Case> cases = {
        {"ab\xFF"
         "c",
         4, "ab" + r + "c"},        // never a lead byte
        {"\x80x", 2, r + "x"},      // stray continuation
        {"x\xE2\x82", 2, "x" + r},  // cut short at the end
        {"\xE2\x82x", 2, r + "x"},  // cut short before a letter
        {"\xC0\xAF", 2, r + r},     // overlong slash
        {"\xED\xA0\x80", 1, r},     // encoded surrogate
        {"\xF4\x90\x80\x80", 1, r}, // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(utf8::IsValid(c.input));
        EXPECT_EQ(utf8::Length(c.input), c.length);
        EXPECT_EQ(utf8::Repair(c.input), c.repaired);
        EXPECT_TRUE(utf8::IsValid(utf8::Repair(c.input)));
    }
    EXPECT_TRUE(utf8::IsValid(mixed));
    EXPECT_EQ(utf8::Repair(mixed), mixed);
}

TEST(Base64, EncodesAndRefusesBadInput)
{
    EXPECT_EQ(Base64Encode(std::string_view("")), "");
    // One byte left over gives two characters and "==", two bytes give three and "="; six bytes
    // divide evenly and need no padding.
    EXPECT_EQ(Base64Encode(std::string_view("f")), "Zg==");
    EXPECT_EQ(Base64Encode(std::string_view("fo")), "Zm8=");
    EXPECT_EQ(Base64Encode(std::string_view("foobar")), "Zm9vYmFy");
    // Line breaks are skipped, leaving eight characters that decode to five bytes.
    auto decoded = Base64Decode("Zm9v\r\nYmE=");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), "fooba");
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
    // In turn: a length that is no multiple of four, a foreign character, padding too early,
    // padding in front, a letter after padding, and bytes outside ASCII.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Z===", "=Zm9", "Zg=a", "Zm9vYmFy\xC3\xA9"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Guid, RandomFromTheWorldInBothForms)
{
    World world;
    world.Random().Seed(7);
    Guid a = Guid::New();
    std::string d = a.ToString();
    EXPECT_EQ(d.size(), 36u);
    EXPECT_EQ(d[8], '-');
    // The text is grouped 8-4-4-4-12, so index 14 opens the third group, with the version digit,
    // and index 19 the fourth, whose first digit carries the variant.
    EXPECT_EQ(d[14], '4');
    EXPECT_NE(std::string("89ab").find(d[19]), std::string::npos);
    std::string n = a.ToString('N');
    EXPECT_EQ(n.size(), 32u);
    std::string withoutHyphens = d;
    std::erase(withoutHyphens, '-');
    EXPECT_EQ(n, withoutHyphens);
    // 16 bytes make six groups of four Base64 characters, padding included.
    EXPECT_EQ(Base64Encode(a.Bytes()).size(), 24u);
    EXPECT_NE(Guid::New(), a);
    // The same seed restarts the sequence, so the first GUID drawn after it equals the first one
    // above.
    world.Random().Seed(7);
    EXPECT_EQ(Guid::New(), a);
}

TEST(TextHelpers, ColoursIntegersAndCaseInsensitiveComparison)
{
    EXPECT_EQ(ParseHtmlColor("#FF0000"), Color::Hex(0xFF0000));
    // Short forms double each digit, so f80 reads as FF8800, and the alpha digit 8 below as 88,
    // which is 136 of 255.
    EXPECT_EQ(ParseHtmlColor("#f80"), Color::Hex(0xFF8800));
    EXPECT_EQ(ParseHtmlColor("#00FF0080"), Color::Hex(0x00FF00, 128.0f / 255.0f));
    EXPECT_EQ(ParseHtmlColor("#0f08"), Color::Hex(0x00FF00, 136.0f / 255.0f));
    EXPECT_EQ(ParseHtmlColor("Red"), Color::Hex(0xFF0000));
    EXPECT_EQ(ParseHtmlColor("grey"), ParseHtmlColor("gray"));
    EXPECT_EQ(ParseHtmlColor("clear"), Color::Clear());
    EXPECT_EQ(ParseHtmlColor("lightblue"), Color::Hex(0xADD8E6));
    // Hex digits need the hash and a length of 3, 4, 6 or 8, and a name has to match in full.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "reddish", "FF0000"})
        EXPECT_FALSE(ParseHtmlColor(bad)) << bad;

    EXPECT_EQ(FirstInteger("Region 12"), 12);
    EXPECT_EQ(FirstInteger("Lv.007 x3"), 7);
    EXPECT_EQ(FirstInteger("2147483647"), 2147483647);
    // One past the largest int gives no value; it is neither wrapped nor clamped.
    EXPECT_FALSE(FirstInteger("2147483648"));
    EXPECT_FALSE(FirstInteger("id 99999999999999999999999"));
    EXPECT_FALSE(FirstInteger("none"));

    EXPECT_TRUE(EqualsIgnoreCase("Hero_Name", "hero_NAME"));
    // Folding reaches beyond ASCII: é and É differ in their second byte, A9 against 89.
    EXPECT_TRUE(EqualsIgnoreCase("\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89")); // été / ÉTÉ
    EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
    // A plain byte comparison would put "Banana" first, since capitals come before small letters.
    EXPECT_LT(CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(CompareIgnoreCase("b", "A"), 0);
}

} // namespace
} // namespace engine
