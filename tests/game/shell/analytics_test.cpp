/*
 * Checks how a trigger turns its stored parameters into an event body and how that body is written
 * as JSON. Each stored parameter has a text, a number and a flag, and its type decides which one
 * is sent.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/shell/analytics_manager.h"
#include "game/shell/trigger_event.h"

#include <array>
#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

// Fills all three value fields whatever the type, so the test shows that the unused ones are
// ignored.
void Set(EventParameter& parameter, const std::string& name, EventParameter::EventBodyType type,
         const std::string& text, float number, bool flag)
{
    parameter.ParameterName = name;
    parameter.EventParameterType = type;
    parameter.stringValue = text;
    parameter.numberValue = number;
    parameter.boolValue = flag;
}

TEST(TriggerEvents, ParametersKeepTheirKindAndALaterNameWins)
{
    engine::World world;
    auto& trigger = world.CreateNode("Trigger").Add<TriggerEvent>();
    trigger.EventName = "OPENED";
    EXPECT_EQ(trigger.GetParameters(), std::nullopt) << "no parameters, no body";
    using Type = EventParameter::EventBodyType;
    std::array<EventParameter, 4> stored;
    Set(stored[0], "where", Type::STRING, "shop", 0, false);
    Set(stored[1], "count", Type::NUMERIC, "", 2, false);
    Set(stored[2], "where", Type::STRING, "base", 0, false);
    Set(stored[3], "first", Type::BOOL, "", 0, true);
    // The trigger holds pointers into the array, so the array has to stay alive while the
    // parameters are read.
    trigger.Parameters = {&stored[0], &stored[1], &stored[2], &stored[3]};
    const auto parameters = trigger.GetParameters();
    ASSERT_TRUE(parameters.has_value());
    // Four entries give three, as "where" occurs twice and "base" replaces "shop".
    EXPECT_EQ(parameters->size(), 3u);
    EXPECT_EQ(std::get<std::string>(parameters->at("where")), "base");
    EXPECT_EQ(std::get<double>(parameters->at("count")), 2.0);
    EXPECT_TRUE(std::get<bool>(parameters->at("first")));
    EXPECT_EQ(boost::json::serialize(HVAnalytics::ToJson(*parameters)), R"({"count":2E0,"first":true,"where":"base"})");
}

} // namespace
