#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin::protocol::calls {

struct GetServerTimeResult {
    /// UTC, as "2024-05-01T12:00:00Z".
    std::string Time;
};
BOOST_DESCRIBE_STRUCT(GetServerTimeResult, (), (Time))

struct GetServerTime : Call<Nothing, GetServerTimeResult> {
    static constexpr std::string_view name = "GetServerTime";
};

struct WriteEventArguments {
    std::string EventName;
    /// Whatever the game reports with the event, up to 4096 characters of JSON.
    std::optional<boost::json::object> Body;
};
BOOST_DESCRIBE_STRUCT(WriteEventArguments, (), (EventName, Body))

struct WriteEventResult {
    std::string EventId;
};
BOOST_DESCRIBE_STRUCT(WriteEventResult, (), (EventId))

struct WritePlayerEvent : Call<WriteEventArguments, WriteEventResult> {
    static constexpr std::string_view name = "WritePlayerEvent";
};

/// An event of the game as a whole, kept under no player.
struct WriteTitleEvent : Call<WriteEventArguments, WriteEventResult> {
    static constexpr std::string_view name = "WriteTitleEvent";
};

struct PushRegistrationArguments {
    std::string DeviceToken;
    std::optional<bool> SendPushNotificationConfirmation;
};
BOOST_DESCRIBE_STRUCT(PushRegistrationArguments, (), (DeviceToken, SendPushNotificationConfirmation))

struct AndroidDevicePushNotificationRegistration : Call<PushRegistrationArguments, Nothing> {
    static constexpr std::string_view name = "AndroidDevicePushNotificationRegistration";
};

} // namespace tavorin::protocol::calls
