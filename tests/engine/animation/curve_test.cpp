/*
 * Evaluates curves and gradients at chosen times and compares the results with values worked out
 * by hand. Curves are built from factories, from single keys or from JSON, and input that cannot
 * be read ends in std::invalid_argument. Gradients are checked the same way, with separate key
 * lists for colour and alpha.
 */
#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace engine::anim {
namespace {

TEST(CurveTest, HermiteSegmentsAndDuplicateKeys)
{
    Curve line = Curve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    // A key at a time already taken is refused with -1, and the old value of 10 stays.
    EXPECT_EQ(line.AddKey(2, 99), -1);
    EXPECT_EQ(line.KeyCount(), 2);
    EXPECT_EQ(line.Evaluate(2), 10);

    Curve s = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    EXPECT_LT(s.Evaluate(0.1f), 0.1f);
    EXPECT_EQ(s.Evaluate(-3), 0);
    EXPECT_EQ(s.Evaluate(4), 1);
    EXPECT_EQ(Curve().Evaluate(1), 0);

    // Keys arrive in any order and stay sorted.
    Curve c;
    c.AddKey(1, 5);
    EXPECT_EQ(c.AddKey(0, 1), 0);
    EXPECT_EQ(c.Keys().front().value, 1);
}

TEST(CurveTest, WrapModes)
{
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    // The keys span 2 seconds with a slope of 5. At 3.5, Loop reads 1.5 and gives 7.5, while
    // PingPong is on its way back at 0.5 and gives 2.5; before the first key, Loop takes -0.25 to
    // 1.75.
    for (const Case& k :
         {Case{WrapMode::Clamp, 3.5f, 10}, Case{WrapMode::Loop, 3.5f, 7.5f}, Case{WrapMode::PingPong, 3.5f, 2.5f},
          Case{WrapMode::PingPong, 2.5f, 7.5f}, Case{WrapMode::Loop, 2.25f, 1.25f},
          Case{WrapMode::PingPong, 2.25f, 8.75f}, Case{WrapMode::Loop, -0.25f, 8.75f}}) {
        Curve c = Curve::Linear(0, 0, 2, 10);
        c.SetPreWrap(k.mode);
        c.SetPostWrap(k.mode);
        EXPECT_FLOAT_EQ(c.Evaluate(k.time), k.expected) << static_cast<int>(k.mode) << " at " << k.time;
    }
}

TEST(CurveTest, ReadsJsonAndNamesBadKeys)
{
    Curve c = Curve::FromJson(boost::json::parse(R"([{"time":0,"value":0,"out":1},{"time":1,"value":1,"in":1}])"));
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.25f);
    Curve looped = Curve::FromJson(
        boost::json::parse(R"({"keys":[{"time":0,"value":0},{"time":1,"value":1}],"postWrap":"Loop"})"));
    EXPECT_EQ(looped.PostWrap(), WrapMode::Loop);

    for (const char* bad : {R"(3)", R"([{"time":0}])", R"([{"time":"a","value":1}])",
                            R"([{"time":0,"value":1,"speed":2}])", R"({"keys":[],"postWrap":"Bounce"})"})
        EXPECT_THROW(Curve::FromJson(boost::json::parse(bad)), std::invalid_argument) << bad;
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately)
{
    Gradient g = Gradient::FromJson(boost::json::parse(
        R"({"colors":[{"time":0,"color":"#FF0000"},{"time":1,"color":[0,0,1]}],"alphas":[{"time":0.5,"alpha":1},{"time":1,"alpha":0}]})"));
    // At 0.5 the colour is half way from red to blue, but alpha has only reached its first key, so
    // it is still 1.
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 1);
    EXPECT_FLOAT_EQ(g.Evaluate(0.75f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(2), (Color{0, 0, 1, 0}));

    Gradient fixed({{Color::Black(), 0}, {Color::White(), 0.5f}}, {}, Gradient::Mode::Fixed);
    // Fixed mode holds the last key passed instead of blending.
    EXPECT_EQ(fixed.Evaluate(0.4f), Color::Black());
    EXPECT_EQ(fixed.Evaluate(0.6f), Color::White());
    EXPECT_THROW(Gradient::FromJson(boost::json::parse(R"({"colors":[{"time":0,"color":"red"}]})")),
                 std::invalid_argument);
}

} // namespace
} // namespace engine::anim
