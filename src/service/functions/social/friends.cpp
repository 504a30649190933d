#include "service/functions/social/functions.h"
#include "service/social/friend_tags.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

// Each player keeps a link per friend, so every change below writes both directions together.

std::string OtherPlayer(Context& context, const json::object& arguments)
{
    auto friendId = args::Text(arguments, "FriendId", 32);
    if (friendId == context.playerId || !context.accounts.Exists(friendId))
        Refuse(ErrorCode::AccountNotFound, "There is no such player.");
    return friendId;
}

std::string TagLine(const json::object& arguments, std::string_view name)
{
    auto line = args::Text(arguments, name, 64);
    if (!ValidTagLine(line))
        Refuse(ErrorCode::InvalidArguments, fmt::format("argument {} must be tag names joined by '|'", name));
    return line;
}

void DropBoth(Context& context, const std::string& friendId)
{
    context.friends.Remove(context.playerId, friendId);
    context.friends.Remove(friendId, context.playerId);
}

void AcceptBoth(Context& context, const std::string& friendId)
{
    for (const auto& [from, to] : {std::pair{context.playerId, friendId}, std::pair{friendId, context.playerId}})
        if (auto link = context.friends.Find(from, to))
            context.friends.SetTags(from, to, TagLines(WithoutTag(ReadTagLines(link->tags), "Acquaintance")));
}

} // namespace

// The sender's link takes RequesteeTag and the receiver's RequesterTag. A request to a player already linked either
// way leaves both links as they are: the game sends it after battles without looking.
Result SendFriendRequest(Context& context, const json::object& arguments)
{
    auto friendId = OtherPlayer(context, arguments);
    auto requester = TagLine(arguments, "RequesterTag");
    auto requestee = TagLine(arguments, "RequesteeTag");
    bool linked = context.friends.Find(context.playerId, friendId) || context.friends.Find(friendId, context.playerId);
    if (!linked) {
        context.friends.Add(context.playerId, friendId, TagLines(std::vector<std::string>{requestee}));
        context.friends.Add(friendId, context.playerId, TagLines(std::vector<std::string>{requester}));
    }
    return json::object{{"Sent", !linked}};
}

Result AcceptFriendRequest(Context& context, const json::object& arguments)
{
    auto friendId = OtherPlayer(context, arguments);
    auto link = context.friends.Find(context.playerId, friendId);
    if (!link || !Holds(ReadTagLines(link->tags), {"Requester", "Acquaintance"}))
        Refuse(ErrorCode::InvalidRequest, "This player has not asked to be your friend.");
    AcceptBoth(context, friendId);
    return json::object{{"Accepted", true}};
}

// Refuses a received request or withdraws a sent one; an accepted friend is removed with RemoveFriend.
Result RejectFriendRequest(Context& context, const json::object& arguments)
{
    auto friendId = OtherPlayer(context, arguments);
    auto link = context.friends.Find(context.playerId, friendId);
    if (!link || !Holds(ReadTagLines(link->tags), {"Acquaintance"}))
        Refuse(ErrorCode::InvalidRequest, "There is no friend request with this player.");
    DropBoth(context, friendId);
    return json::object{{"Removed", true}};
}

Result RemoveFriend(Context& context, const json::object& arguments)
{
    auto friendId = OtherPlayer(context, arguments);
    if (!context.friends.Find(context.playerId, friendId))
        Refuse(ErrorCode::InvalidRequest, "This player is not your friend.");
    DropBoth(context, friendId);
    return json::object{{"Removed", true}};
}

// Links two players as friends at once; a pending request between them becomes accepted.
Result AddFriend(Context& context, const json::object& arguments)
{
    auto friendId = OtherPlayer(context, arguments);
    context.friends.Add(context.playerId, friendId, "[]");
    context.friends.Add(friendId, context.playerId, "[]");
    AcceptBoth(context, friendId);
    return json::object{{"Added", true}};
}

} // namespace tavorin::service::functions
