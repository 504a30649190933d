/*
 * Checks the stored date and time span records and the lenient JSON reader beneath them. Both
 * records keep plain integer fields exactly as given; limits and carrying over are applied when a
 * value is converted to a date, a total or certain texts. Small helpers build records field by
 * field, so that impossible values such as month 13 or 90 minutes can be tested. Broken, oversized
 * or mistyped text must lead to zero fields or defaults, never to an exception.
 */
#include "game/data/save/record_json.h"
#include "game/data/save/universal_date_time.h"
#include "game/data/save/universal_time_span.h"

#include <boost/json/object.hpp>
#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// Uses local_days, a calendar time without a zone, so the results do not depend on the time zone
// of the machine.
UniversalDateTime::DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s)
{
    return local_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
}

// Sets the fields one by one, past any conversion, so values outside the calendar reach the code
// under test as they are.
UniversalDateTime Fields(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    UniversalDateTime value;
    value.year = y;
    value.month = mo;
    value.day = d;
    value.hours = h;
    value.minutes = mi;
    value.seconds = s;
    return value;
}

// Like Fields, it does not carry over: Span(0, 0, 90, 0) keeps 90 minutes.
UniversalTimeSpan Span(int d, int h, int mi, int s)
{
    UniversalTimeSpan span;
    span.days = d;
    span.hours = h;
    span.minutes = mi;
    span.seconds = s;
    return span;
}

} // namespace

TEST(UniversalDateTime, RoundTripsLeapDayThroughItsExactJson)
{
    UniversalDateTime value(At(2020, 2, 29, 23, 59, 58));
    EXPECT_EQ(value.ToJSONString(), R"({"y":2020,"mo":2,"d":29,"h":23,"mi":59,"s":58})");

    // Starts from a zeroed record, so the equality below can only come from the text.
    UniversalDateTime back = Fields(0, 0, 0);
    back.InitFromJSON(value.ToJSONString());
    EXPECT_EQ(back, value);
    EXPECT_EQ(back.ToDateTime(), At(2020, 2, 29, 23, 59, 58));
}

TEST(UniversalDateTime, ClampsIntoTheCalendar)
{
    // Starts from sevens to show that missing keys set their fields to 0 and do not keep the old
    // ones.
    UniversalDateTime empty = Fields(7, 7, 7);
    empty.InitFromJSON("{}");
    EXPECT_EQ(empty, Fields(0, 0, 0));
    // There is no month or day 0, so the all-zero record converts to the first day of year 1.
    EXPECT_EQ(empty.ToDateTime(), At(1, 1, 1, 0, 0, 0));

    // The year field alone is cut at 9002, but carried hours can still move the date beyond it, as
    // the last case shows.
    EXPECT_EQ(year_month_day(floor<days>(Fields(20000, 1, 1).ToDateTime())).year(), year(9002));
    // An impossible day rolls forward; 25 hours roll into the next day.
    EXPECT_EQ(Fields(2021, 2, 31).ToDateTime(), At(2021, 3, 3, 0, 0, 0));
    // February 2021 has 28 days, so the 31st is three days past its end, March 3.
    EXPECT_EQ(Fields(2021, 1, 1, 25).ToDateTime(), At(2021, 1, 2, 1, 0, 0));
    // Month 13 is the January after; the day cannot move further than 31 days on.
    EXPECT_EQ(Fields(2021, 13, 99).ToDateTime(), At(2022, 2, 1, 0, 0, 0));
    // Negative times on the all-zero date stay on its first second; huge ones stop at year 9999.
    EXPECT_EQ(Fields(0, 0, 0, -5, -3, -1).ToDateTime(), At(1, 1, 1, 0, 0, 0));
    // Two billion hours are about 228,000 years, which is why the result has to be stopped rather
    // than added up.
    EXPECT_EQ(Fields(9999, 12, 31, 2'000'000'000).ToDateTime(), At(9999, 12, 31, 23, 59, 59));
}

TEST(UniversalDateTime, ElapsedSecondsAreStartMinusFinishAndSaturate)
{
    auto a = UniversalDateTime(At(2023, 5, 1, 12, 0, 0));
    auto later = UniversalDateTime(At(2023, 5, 1, 12, 0, 10));
    auto earlier = UniversalDateTime(At(2023, 5, 1, 11, 59, 50));
    // The sign is easy to get wrong: the first argument minus the second, so a later second time
    // gives a negative number.
    EXPECT_EQ(UniversalDateTime::TotalSecondsElapsed(a, later), -10);
    EXPECT_EQ(UniversalDateTime::TotalSecondsElapsed(a, earlier), 10);
    // About 2022 years are some 64 billion seconds, far more than an int holds, so the result
    // stops at the int limit.
    EXPECT_EQ(UniversalDateTime::TotalSecondsElapsed(a, Fields(0, 0, 0)), 2147483647);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int as a
    // literal.
    EXPECT_EQ(UniversalDateTime::TotalSecondsElapsed(Fields(0, 0, 0), a), -2147483647 - 1);
}

TEST(UniversalDateTime, TextForms)
{
    auto value = UniversalDateTime(At(2020, 3, 5, 7, 4, 9));
    // 5 March: ToString puts the day first and does not pad, while displayString puts the month
    // first with two digits each.
    EXPECT_EQ(value.ToString(), "5/3/2020 , 7:4:9");
    // Minutes and seconds only; the 7 hours are left out, not added to the minutes.
    EXPECT_EQ(value.ToString_MS(), "04:09");
    EXPECT_EQ(value.ToString_DH(), "5D 7H");
    EXPECT_EQ(value.displayString(), "03/05/2020 07:04:09");
    EXPECT_EQ(Fields(2020, 1, 1, 0, 12, 7).ToString_MS(), "12:07");
}

TEST(UniversalTimeSpan, BuildsFromDurationAndNormalisesOnlyWhenConverted)
{
    // Parts of a second are cut off, not rounded: 4900 ms gives 4 seconds. The total is 86400 +
    // 7200 + 180 + 4 = 93784.
    UniversalTimeSpan span(UniversalTimeSpan::Ticks(days(1) + hours(2) + minutes(3) + milliseconds(4900)));
    EXPECT_EQ(span.ToJSONString(), R"({"d":1,"h":2,"mi":3,"s":4})");
    EXPECT_EQ(span.totalSeconds(), 93784);
    EXPECT_EQ(span.ToString(), "1.02:03:04");

    // −3661 seconds split into −1 hour, −1 minute and −1 second. Each field carries the sign,
    // while the text shows it once in front; the sentence form gives nothing for negative spans.
    UniversalTimeSpan negative(UniversalTimeSpan::Ticks(-seconds(3661)));
    EXPECT_EQ(negative.ToJSONString(), R"({"d":0,"h":-1,"mi":-1,"s":-1})");
    EXPECT_EQ(negative.ToString(), "-01:01:01");
    EXPECT_EQ(negative.ToSentenceString(), "");

    // The record keeps 90 minutes, and so do the compact text and the JSON. The sentence and the
    // clock text carry them over to 1 hour 30.
    auto ninety = Span(0, 0, 90, 0);
    EXPECT_EQ(ninety.ToSentenceString(), "1Hour, 30Minutes, ");
    EXPECT_EQ(ninety.ToString(4), "M:90 ");
    EXPECT_EQ(ninety.totalSeconds(), 5400);
    EXPECT_EQ(ninety.ToString(), "01:30:00");
    EXPECT_EQ(Span(0, 0, 5, 0).ToString(), "00:05:00");
    // Two million days are 172.8 billion seconds, so the total stops at the largest int.
    EXPECT_EQ(Span(2'000'000, 0, 0, 0).totalSeconds(), 2147483647);

    UniversalTimeSpan back;
    back.InitFromJSON(ninety.ToJSONString());
    EXPECT_EQ(back.ToJSONString(), R"({"d":0,"h":0,"mi":90,"s":0})");
}

TEST(UniversalTimeSpan, CompactAndSentenceForms)
{
    struct Case {
        UniversalTimeSpan span;
        int limit;
        const char* compact;
        const char* sentence;
    };
    // `limit` counts only parts that are not zero, so "D:2 M:90 " skips the hours, and a limit of
    // 0 still shows one part. The sentence form ignores the limit and adds the plural from 2 on.
    // Both keep their separator at the end.
    const Case cases[] = {
        {Span(1, 2, 3, 0), 2, "D:1 H:2 ", "1Day, 2Hours, 3Minutes, "},
        {Span(0, 2, 5, 9), 1, "H:2 ", "2Hours, 5Minutes, 9Seconds, "},
        {Span(0, 2, 5, 9), 0, "H:2 ", "2Hours, 5Minutes, 9Seconds, "},
        {Span(0, 0, 0, 1), 4, "S:1 ", "1Second, "},
        {Span(0, 0, 0, 2), 4, "S:2 ", "2Seconds, "},
        {Span(2, 0, 90, 0), 4, "D:2 M:90 ", "2Days, 1Hour, 30Minutes, "},
        {Span(0, 0, 0, 0), 4, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(c.limit), c.compact);
        EXPECT_EQ(c.span.ToSentenceString(), c.sentence);
    }
    EXPECT_EQ(Span(0, 0, 5, 30).ToString_MS(), "05:30");
    EXPECT_EQ(Span(5, 7, 0, 0).ToString_DH(), "5D 7H");
    EXPECT_EQ(UniversalTimeComponentString("H:", 5).displayString(), "H:5");
}

TEST(RecordJson, HostileTextReadsAsAnObjectWithoutEntries)
{
    // 100,000 open brackets would exhaust the stack of a reader that recurses without a depth
    // limit.
    const std::string deep(100000, '[');
    // The filler alone has maxTextBytes characters, so with key and quotes the text, though valid
    // JSON, is over the limit.
    const std::string huge = "{\"y\":\"" + std::string(RecordJson::maxTextBytes, 'x') + "\"}";
    const std::string texts[] = {"", "null", "{", R"({"y":20)", "[1,2]", "\"text\"", "42", deep, huge};
    for (const auto& text : texts) {
        EXPECT_TRUE(RecordJson::ParseObject(text).empty());
        // All six fields start different from 0, so a read that merely gave up would be noticed.
        UniversalDateTime value = Fields(1, 2, 3, 4, 5, 6);
        value.InitFromJSON(text);
        EXPECT_EQ(value, Fields(0, 0, 0));
    }
}

TEST(RecordJson, LenientReadsAndStoredNumberForm)
{
    auto node = RecordJson::ParseObject(R"({"i":"12","r":2.9,"big":1e30,"b":true,"n":null,"t":5})");
    // Numeric text is converted, fractions are cut toward zero and large values stop at the int
    // limit. A bool is not taken for a number, nor the number 5 for a bool.
    EXPECT_EQ(RecordJson::Int(node, "i"), 12);
    EXPECT_EQ(RecordJson::Int(node, "r"), 2);
    EXPECT_EQ(RecordJson::Int(node, "big"), 2147483647);
    EXPECT_EQ(RecordJson::Int(node, "b"), 0);
    EXPECT_FALSE(RecordJson::Bool(node, "t"));
    EXPECT_EQ(RecordJson::Text(node, "t"), "5");
    // Null and missing differ by function: Text gives an empty string for a null value,
    // ConvertText gives nullopt for a missing key, and NodeText gives the word null.
    EXPECT_EQ(RecordJson::Text(node, "n"), "");
    EXPECT_EQ(RecordJson::ConvertText(node, "missing"), std::nullopt);
    EXPECT_EQ(RecordJson::NodeText(node, "missing"), "null");

    boost::json::object out;
    // Whole doubles are written without a fraction or exponent, so 3.0 becomes 3. JSON has no NaN,
    // so it is written as null to keep the text readable for a parser.
    out["whole"] = 3.0;
    out["half"] = 0.5;
    out["nan"] = std::nan("");
    out["text"] = "a\"b";
    EXPECT_EQ(RecordJson::Write(out), R"({"whole":3,"half":0.5,"nan":null,"text":"a\"b"})");
}
