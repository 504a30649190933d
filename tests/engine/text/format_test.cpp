/*
 * Pins down the exact text that numbers and other values turn into. FormatValue applies one format
 * to one value, ToText gives the default text, and Format fills numbered items in a pattern, using
 * the part after an item's colon as that value's format. The expected strings settle the finer
 * points: rounding, signs of zero, when exponents appear. Malformed patterns and unfit formats are
 * expected to throw FormatError.
 */
#include "engine/text/format.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Case {
    // Keeps the type along with the number, and the type changes the text: -1 in hex has eight
    // digits as an int and sixteen as an int64, and 1.005 with F2 is 1.01 as a float but 1.00 as a
    // double.
    FormatArg value;
    const char* format;
    const char* expected;
};

TEST(FormatValue, MatchesTheRuntimeTextOfEachForm)
{
    // Ties round away from zero, so 2.5 gives 3 and -2.5 gives -3. The double 1.005 is stored
    // slightly below its written value and rounds down, while the float is first taken to seven
    // digits, 1.005000, and rounds up. A negative value that rounds to zero loses its sign and, in
    // a pattern with three parts, takes the zero part. Commas just before the decimal point divide
    // by a thousand each, so "0,,.0M" turns 1500000 into 1.5M. The smallest int64 is included
    // because its magnitude does not fit in an int64.
    const std::vector<Case> cases = {
        // Grouped thousands.
        {1234567, "N0", "1,234,567"},
        {-1234567, "n0", "-1,234,567"},
        {1234, "N2", "1,234.00"},
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1234.5f, "N1", "1,234.5"},
        {2.5f, "N0", "3"},
        {999999.5f, "n0", "1,000,000"},
        {1234.5678, "n", "1,234.57"},
        // Integer digits with a width.
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "d2", "123"},
        {std::numeric_limits<std::int64_t>::max(), "D20", "09223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
        {std::uint64_t{18446744073709551615u}, "D", "18446744073709551615"},
        {255, "X", "FF"},
        {-1, "x", "ffffffff"},
        {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        // Fixed decimals: doubles round their exact value, floats their 7 significant digits.
        {42, "F", "42.00"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"},
        {1.005f, "F2", "1.01"},
        {2.675, "f2", "2.67"},
        {-0.001, "F2", "0.00"},
        {12.3456f, "F1", "12.3"},
        {1e21, "F0", "1000000000000000000000"},
        // Percent, with the invariant blank before the sign.
        {0.125, "P1", "12.5 %"},
        {0.5f, "P0", "50 %"},
        {-0.0125, "P", "-1.25 %"},
        // Scientific and general.
        {12345.678, "E2", "1.23E+004"},
        {0.0, "e1", "0.0e+000"},
        {12345, "G2", "1.2E+04"},
        {3.14159, "G3", "3.14"},
        {0.5, "R", "0.5"},
        {0.1f, "R", "0.1"},
        {1.0f / 3.0f, "R", "0.33333334"},
        // Custom patterns.
        {7, "00", "07"},
        {7, "000", "007"},
        {1234, "00", "1234"},
        {1234567, "#,0", "1,234,567"},
        {0, "#,0", "0"},
        {0, "####", ""},
        {1234, "####", "1234"},
        {1234.5678, "#,##0.00", "1,234.57"},
        {0.5, "#,##0.00", "0.50"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {42, "0", "42"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {12.3456f, "0.00", "12.35"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {12.5, ".00", "12.50"},
        {1500000, "0,,.0M", "1.5M"},
        {0.5, "0%", "50%"},
        {50, "0'%'", "50%"},
        {12, "\\#0", "#12"},
        {12, "\"n=\"0", "n=12"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0);zero", "5"},
        {0, "0;(0);zero", "zero"},
        {-0.001, "0.0;(0.0);zero", "zero"},
        {-5, "$0", "-$5"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012345, "0.0e0", "1.2e-4"},
        // Values that ignore formats, and values without digits.
        {true, "N0", "True"},
        {"text", "0.00", "text"},
        {std::numeric_limits<double>::quiet_NaN(), "N2", "NaN"},
        {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
    };
    // The message names the format, since the rows share this one line and a failure would be hard
    // to place without it.
    for (const Case& c : cases)
        EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
}

TEST(FormatValue, DefaultTextOfFloatsHasSevenDigitsAndOfDoublesRoundTrips)
{
    // Seven digits are not enough to read each float back unchanged; the "R" format in the table
    // above gives 0.33333334 for the same value.
    EXPECT_EQ(ToText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(1234567.0f), "1234567");
    // Floats switch to an exponent at 1e7, as 1234567 above is still written out; doubles do so at
    // 1e15.
    EXPECT_EQ(ToText(1e7f), "1E+07");
    EXPECT_EQ(ToText(16777216.0f), "1.677722E+07");
    // The smallest power of ten written out in full; the next value, 1.5e-5, already takes an
    // exponent.
    EXPECT_EQ(ToText(0.0001f), "0.0001");
    EXPECT_EQ(ToText(1.5e-5f), "1.5E-05");
    EXPECT_EQ(ToText(-0.0f), "0");
    EXPECT_EQ(ToText(1.5f), "1.5");
    // Doubles get as many digits as it takes to read the same value back, here seventeen.
    EXPECT_EQ(ToText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ToText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(ToText(123456789012345.0), "123456789012345");
    EXPECT_EQ(ToText(1e15), "1E+15");
    EXPECT_EQ(ToText(-60.0), "-60");
    EXPECT_EQ(ToText(0.00001), "1E-05");
    EXPECT_EQ(ToText(std::numeric_limits<double>::max()), "1.7976931348623157E+308");
    EXPECT_EQ(ToText(-42), "-42");
    EXPECT_EQ(ToText(std::int64_t{10000000000}), "10000000000");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToText(12500, "N0"), "12,500");
}

TEST(Format, FillsItemsWithAlignmentAndEscapedBraces)
{
    EXPECT_EQ(Format("{0} of {1:N0}", 3, 12500), "3 of 12,500");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // The value is formatted first and then padded: "07" gets eight blanks in front to fill ten
    // places.
    EXPECT_EQ(Format("[{0,10:00}]", 7), "[        07]");
    // A negative width puts the padding after the text. A width never shortens, as the next check
    // shows.
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    EXPECT_EQ(Format("[{0,3}]", "long"), "[long]");
    // The outer pairs become single braces and the inner {0} is the item.
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    // The percent sign stands outside the braces, so it is plain text and 45.6 is not multiplied
    // by 100.
    EXPECT_EQ(Format("{0:0}%", 45.6), "46%");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 30), "01:02:30");
    EXPECT_EQ(Format("{0} {1} {2}", 1.5f, 2.25, true), "1.5 2.25 True");
    EXPECT_EQ(Format("{0}", std::string("owned")), "owned");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, BrokenPatternsAndFormatsThrow)
{
    // Items count from 0, so a single argument leaves {1} without a value.
    EXPECT_THROW(Format("{1}", 1), FormatError);
    EXPECT_THROW(Format("{0", 1), FormatError);
    EXPECT_THROW(Format("a } b", 1), FormatError);
    EXPECT_THROW(Format("{x}", 1), FormatError);
    // D takes integers only, so a double is refused even though the pattern itself is well formed.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(Format("{0:Q}", 1), FormatError);
}

} // namespace
} // namespace engine
