/*
 * Checks the bit packing helpers, the text and time helpers and the run-down timer, mostly by
 * fixed inputs with exact results. Fields are laid out from the lowest bit up, and unpacking with
 * the same widths has to give back the values. Fields that do not fit and texts that are no number
 * are expected to throw, and where the message is compared its wording is part of the contract.
 */
#include "engine/math/color.h"
#include "engine/scene/world.h"
#include "game/core/utilities/bitpacker.h"
#include "game/core/utilities/core_extensions.h"
#include "game/core/utilities/text_extensions.h"
#include "game/core/utilities/time_extensions.h"
#include "game/core/utilities/timer.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace ce = Brelvik::CoreExtensions;
using Rows = std::vector<ce::PackRow>;
using Fields = std::vector<std::int32_t>;

// Turns a refusal into its message, and a success into the word packed, so that a test can compare
// both as text.
std::string PackError(const Rows& rows)
{
    try {
        ce::Pack(rows);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "packed";
}

TEST(PackingTest, FieldsRoundTripIncludingTheSignBit)
{
    struct Case {
        Rows rows;
        std::int32_t packed;
        std::vector<int> widths;
    };
    // The first case is 5 + 3 * 2^28 = 805306373. In the second, 8 in the top four bits sets bit
    // 31, so the result is negative and must still unpack to 8. The last puts 7 at bit 3 (56) and
    // 1 at bit 6 (64).
    const std::vector<Case> cases{
        {{{5, 28}, {3, 4}}, 805306373, {28, 4}},
        {{{1, 28}, {8, 4}}, -2147483647, {28, 4}},
        {{{1, 32}}, 1, {32}},
        {{{0, 3}, {7, 3}, {1, 1}}, 56 + 64, {3, 3, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ce::Pack(c.rows), c.packed);
        Fields fields;
        for (const auto& row : c.rows)
            fields.push_back(row[0]);
        EXPECT_EQ(ce::Unpack(c.packed, c.widths), fields);
    }
    EXPECT_EQ(ce::Unpack(-1, std::vector{32}), (Fields{-1}));
}

TEST(PackingTest, RefusesWhatWouldCorruptOtherFields)
{
    EXPECT_EQ(PackError({{16, 4}}), "16 > 15");
    EXPECT_EQ(PackError({{-1, 4}, {3, 4}}), "-1 < 0") << "a negative value would set the higher fields";
    EXPECT_EQ(PackError({{1, 20}, {1, 20}}), "fields of 40 bits do not fit 32") << "offsets would wrap";
    EXPECT_EQ(PackError({{0, 0}}), "a field width of 0 is outside 1 to 32");
    EXPECT_THROW(ce::Unpack(5, std::vector{30, 3}), std::invalid_argument);
}

TEST(PackingTest, ToolChecksCountThenRoomThenValues)
{
    HalvernCore::Utilities::Bitpacker tool;
    tool.bitSizes = {4, 4};
    // Fewer values than sizes are allowed; more are refused.
    EXPECT_EQ(tool.Pack({3}), 3);
    try {
        tool.Pack({1, 2, 3});
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Attempted to pack 3 values into an array of 2.");
    }
    tool.bitSizes = {16, 16};
    EXPECT_FALSE(tool.CanFit32());
    // Room is judged by all sizes, so even a single value is refused here.
    EXPECT_THROW(tool.Pack({1}), std::invalid_argument);
    tool.bitSizes = {4, 27};
    EXPECT_EQ(tool.GetMaxPerBit(), (Fields{15, (1 << 27) - 1}));
}

TEST(PackingTest, WideValuesAndTexts)
{
    std::uint32_t x = 0, y = 0;
    // The first value takes the low 32 bits: 1 + 2 * 2^32.
    EXPECT_EQ(ce::Pack(1u, 2u), 8589934593u);
    ce::Unpack(8589934593u, x, y);
    EXPECT_EQ(x, 1u);
    EXPECT_EQ(y, 2u);
    // Twenty digits hold the largest unsigned 64-bit number, so padded texts have one length.
    EXPECT_EQ(ce::Stringify(42), "00000000000000000042");
    EXPECT_EQ(ce::ToUlong(ce::Stringify(18446744073709551615u)), 18446744073709551615u);
    EXPECT_EQ(ce::ToLong("-12"), -12);
    for (const char* bad : {"", "12a", "99999999999999999999", " 1"})
        EXPECT_THROW(ce::ToLong(bad), std::invalid_argument) << bad;
    // The offset wraps at 32: 36 acts as 4, and four bits moved up by 4 are 0xF0.
    EXPECT_EQ(ce::GetMask(4, 36), 0xF0);
    EXPECT_EQ(ce::GetMask(32, 0), -1);
    EXPECT_EQ(ce::GetMax(30), 1 << 30);
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(ce::IsEmpty(absent));
    EXPECT_EQ(Brelvik::Extensions::Text::Color("hi", engine::Color{1, 0, 0, 1}), "<color=#FF0000FF>hi</color>");
    EXPECT_EQ(Brelvik::Extensions::Text::Font("a", "Title"), "<font=\"Title\">a</font>");
}

TEST(TimeTextTest, ClockTextsCutAndClamp)
{
    using engine::TimeSpan;
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(TimeSpan::FromSeconds(3661.9)), "01:01:01");
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(TimeSpan::FromHours(100)), "100:00:00");
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(TimeSpan::FromSeconds(-5)), "00:00:00");
    EXPECT_EQ(TimeSpanExtension::ToHHMM(TimeSpan::FromSeconds(59), "{0}h {1}m"), "00h 00m");
    EXPECT_EQ(HalvernCore::Utilities::HVUtilities::ToHHMMSS(7325), "02:02:05");

    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTimeExtension::FromUnixTime(1600000000)), 1600000000);
    // Halves go to the even second: 2.5 gives 2, 3.5 gives 4.
    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTimeExtension::EPOCH_TIME.AddSeconds(2.5)), 2);
    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTimeExtension::EPOCH_TIME.AddSeconds(3.5)), 4);
}

TEST(TimeTextTest, TimerFiresOncePerRunDown)
{
    engine::World world;
    Timer timer(0.5f);
    int fired = 0;
    timer.onTimerFinish = [&] { ++fired; };
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        world.Tick(0.2f);
        timer.Update();
        seen.push_back(fired);
    }
    // The total passes 0.5 at the third tick (0.6), and the further ticks do not fire again until
    // Refresh starts a new run.
    EXPECT_EQ(seen, (std::vector{0, 0, 1, 1, 1}));
    timer.Refresh(0.1f);
    world.Tick(0.2f);
    timer.Update();
    EXPECT_EQ(fired, 2);

    const auto id = HalvernCore::Utilities::HVUtilities::GenerateUniqueBase64GUID();
    // Sixteen bytes in base64 make 22 characters and two padding signs.
    EXPECT_EQ(id.size(), 24u);
    EXPECT_EQ(id.substr(22), "==");
}

} // namespace
