/*
 * Checks the JSON helpers: Parse returns a result or an error text, Write turns a value back into
 * text, and the readers fetch members without throwing on missing or wrongly typed ones. The tests
 * cover round trips, refused input and limits, and the defaults the readers fall back on.
 */
#include "engine/assets/json.h"

#include <boost/json/value.hpp>
#include <gtest/gtest.h>
#include <string>

namespace engine::json {
namespace {

TEST(JsonTest, StoredRecordRoundTripKeepsOrderNullsAndRealForms)
{
    // The comparison is byte for byte, so this text has to be in the writer's own form already: no
    // spaces, members in their original order and 1e+300 with its plus sign.
    const std::string text = R"({"zeta":1,"alpha":{"y":2020,"mo":2,"d":29},"list":[null,3,"x",[]],)"
                             R"("whole":12,"zero":0,"half":0.5,"third":0.3333333333333333,"neg":-2.75,)"
                             R"("big":1e+300,"flag":true,"name":"a\"b\\c\n"})";
    const Parsed parsed = Parse(text);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(Write(parsed.result), text);

    // Reals that hold whole numbers are written as integers; others read back exactly.
    value record = {{"a", 12.0}, {"b", 0.0}, {"c", -0.0}, {"d", 0.1}, {"e", 2.5e-8}, {"f", 1.0 / 3.0}};
    const std::string written = Write(record);
    EXPECT_EQ(written, R"({"a":12,"b":0,"c":0,"d":0.1,"e":2.5e-08,"f":0.3333333333333333})");
    const Parsed again = Parse(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(Real(again.result, "f"), 1.0 / 3.0);
    EXPECT_EQ(Write(nullptr), "null");
}

TEST(JsonTest, HostileTextGivesAnErrorNotACrash)
{
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
    const std::string deep(100000, '[');
    const std::string wide = "[" + std::string(20000, '1') + "]";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"blank", "   \n"},
        {"truncated object", R"({"a":[1,2)"},
        {"truncated string", R"({"a":"abc)"},
        {"trailing garbage", R"({"a":1} x)"},
        {"bad token", "{a:1}"},
        {"deep nesting", deep},
        {"bad utf-8", "\"\xff\xfe\""},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.text);
        EXPECT_FALSE(parsed) << c.name;
        EXPECT_FALSE(parsed.error.empty()) << c.name;
    }
    EXPECT_NE(Parse(R"({"a":)").error.find("line 1"), std::string::npos);
    // The text is 20,002 bytes long against a limit of 1,000. The depth limit below is inclusive:
    // three nested arrays pass with maxDepth 3, four do not.
    EXPECT_FALSE(Parse(wide, Limits{.maxBytes = 1000}));
    EXPECT_TRUE(Parse("[[[1]]]", Limits{.maxDepth = 3}));
    EXPECT_FALSE(Parse("[[[[1]]]]", Limits{.maxDepth = 3}));
}

TEST(JsonTest, MissingOrWronglyTypedNodesReadAsDefaultsAndCanBeToldApart)
{
    const Parsed parsed = Parse(R"({"n":7,"r":2.0,"s":"text","b":true,"o":{"Inner":1},"a":[1,2,3],"nul":null})");
    ASSERT_TRUE(parsed);
    const value& v = parsed.result;
    EXPECT_EQ(Int(v, "n"), 7);
    EXPECT_EQ(Int(v, "r"), 2); // a whole real reads as an integer
    EXPECT_EQ(Real(v, "n"), 7.0);
    EXPECT_EQ(String(v, "s"), "text");
    EXPECT_TRUE(Bool(v, "b"));
    // An absent key, a string, a null and an object all read as zero or false. Text is not
    // converted to a number.
    for (const char* key : {"missing", "s", "nul", "o"}) {
        EXPECT_EQ(Int(v, key), 0) << key;
        EXPECT_EQ(Real(v, key), 0.0) << key;
        EXPECT_FALSE(Bool(v, key)) << key;
    }
    EXPECT_EQ(String(v, "n"), "");
    // Int cannot tell a stored 0 from a missing member. GetInt can: it returns an empty optional
    // when the node is absent or not an integer.
    EXPECT_FALSE(GetInt(Find(v, "missing")));
    EXPECT_FALSE(GetInt(Find(v, "s")));
    EXPECT_EQ(GetInt(Find(v, "n")), 7);
    EXPECT_EQ(Write(Find(v, "missing")), "null");
    EXPECT_EQ(Count(Find(v, "a")), 3u);
    // For an object Count gives the number of members, for an array its elements, and for a plain
    // value 0.
    EXPECT_EQ(Count(v), 7u);
    EXPECT_EQ(Count(Find(v, "s")), 0u);
    EXPECT_EQ(Int(*Find(v, "o"), "inner"), 0);
    ASSERT_NE(FindIgnoreCase(*Find(v, "o"), "INNER"), nullptr);
    EXPECT_EQ(GetInt(FindIgnoreCase(*Find(v, "o"), "inner")), 1);
    // Find accepts a null parent and returns null, so lookups can be chained without a test at
    // each level.
    EXPECT_EQ(Find(Find(&v, "missing"), "x"), nullptr);
    EXPECT_EQ(GetInt(At(*Find(v, "a"), 2)), 3);
    EXPECT_EQ(At(*Find(v, "a"), 3), nullptr);
}

} // namespace
} // namespace engine::json
