#include "service/api/event_calls.h"

#include "protocol/calls/events.h"
#include "service/api/call_table.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;
using protocol::Nothing;
using namespace protocol::calls;

namespace {

GetServerTimeResult GetServerTime(Context& context, const Nothing&)
{
    return {IsoTime(context.now)};
}

// The event stream takes what the game reports; a body is any JSON object, kept as text.
WriteEventResult WriteEvent(Context& context, const WriteEventArguments& arguments, const std::string& playerId)
{
    const auto& name = args::Limit("EventName", arguments.EventName, 64);
    if (name.empty())
        Refuse(ErrorCode::InvalidArguments, "argument EventName must not be empty");
    std::string body = "{}";
    if (arguments.Body) {
        body = json::serialize(*arguments.Body);
        if (body.size() > 4096)
            Refuse(ErrorCode::InvalidArguments, "argument Body is longer than 4096 characters");
    }
    return {context.events.Write(playerId, name, body, context.now)};
}

WriteEventResult WritePlayerEvent(Context& context, const WriteEventArguments& arguments)
{
    return WriteEvent(context, arguments, context.playerId);
}

WriteEventResult WriteTitleEvent(Context& context, const WriteEventArguments& arguments)
{
    return WriteEvent(context, arguments, "");
}

// The device's push token, kept where only the server reads it; a confirmation push needs a push sender,
// which this backend does not run, so the flag is checked and acknowledged only.
Nothing AndroidDevicePushNotificationRegistration(Context& context, const PushRegistrationArguments& arguments)
{
    const auto& token = args::Limit("DeviceToken", arguments.DeviceToken, 4096);
    if (std::ranges::all_of(token, [](unsigned char c) { return std::isspace(c) != 0; }))
        Refuse(ErrorCode::InvalidArguments, "argument DeviceToken is blank");
    context.data.SetPlayerData(context.playerId, "_pushToken", token, context.now, "Private");
    return {};
}

} // namespace

void RegisterEventCalls(CallTable& table)
{
    table.Add<protocol::calls::GetServerTime>(GetServerTime);
    table.Add<protocol::calls::WritePlayerEvent>(WritePlayerEvent);
    table.Add<protocol::calls::WriteTitleEvent>(WriteTitleEvent);
    table.Add<protocol::calls::AndroidDevicePushNotificationRegistration>(AndroidDevicePushNotificationRegistration);
}

} // namespace tavorin::service
