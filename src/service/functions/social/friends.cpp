#include "protocol/functions/social.h"
#include "service/functions/social/functions.h"
#include "service/social/friend_tags.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;
namespace wire = protocol::functions;

namespace {

// Each player keeps a link per friend, so every change below writes both directions together.

const std::string& OtherPlayer(Context& context, const std::string& named)
{
    const auto& friendId = args::Limit("FriendId", named, 32);
    if (friendId == context.playerId || !context.accounts.Exists(friendId))
        Refuse(ErrorCode::AccountNotFound, "There is no such player.");
    return friendId;
}

const std::string& TagLine(std::string_view name, const std::string& line)
{
    args::Limit(name, line, 64);
    if (!ValidTagLine(line))
        Refuse(ErrorCode::InvalidArguments, fmt::format("argument {} must be tag names joined by '|'", name));
    return line;
}

/// Whether `friendId` has a pending request to the caller.
bool RequestedBy(Context& context, const std::string& friendId)
{
    auto link = context.friends.Find(context.playerId, friendId);
    return link && Holds(ReadTagLines(link->tags), {"Requester", "Acquaintance"});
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
std::optional<wire::SendFriendRequestResult> SendFriendRequest(Context& context,
                                                               const wire::SendFriendRequestArguments& arguments)
{
    const auto& friendId = OtherPlayer(context, arguments.FriendId);
    const auto& requester = TagLine("RequesterTag", arguments.RequesterTag);
    const auto& requestee = TagLine("RequesteeTag", arguments.RequesteeTag);
    bool linked = context.friends.Find(context.playerId, friendId) || context.friends.Find(friendId, context.playerId);
    if (!linked) {
        context.friends.Add(context.playerId, friendId, TagLines(std::vector<std::string>{requestee}), context.now);
        context.friends.Add(friendId, context.playerId, TagLines(std::vector<std::string>{requester}), context.now);
    }
    return wire::SendFriendRequestResult{!linked};
}

std::optional<wire::AcceptFriendRequestResult> AcceptFriendRequest(Context& context,
                                                                   const wire::FriendArguments& arguments)
{
    const auto& friendId = OtherPlayer(context, arguments.FriendId);
    if (!RequestedBy(context, friendId))
        Refuse(ErrorCode::InvalidRequest, "This player has not asked to be your friend.");
    AcceptBoth(context, friendId);
    return wire::AcceptFriendRequestResult{true};
}

// Refuses a received request or withdraws a sent one; an accepted friend is removed with RemoveFriend.
std::optional<wire::FriendRemovedResult> RejectFriendRequest(Context& context, const wire::FriendArguments& arguments)
{
    const auto& friendId = OtherPlayer(context, arguments.FriendId);
    auto link = context.friends.Find(context.playerId, friendId);
    if (!link || !Holds(ReadTagLines(link->tags), {"Acquaintance"}))
        Refuse(ErrorCode::InvalidRequest, "There is no friend request with this player.");
    DropBoth(context, friendId);
    return wire::FriendRemovedResult{true};
}

std::optional<wire::FriendRemovedResult> RemoveFriend(Context& context, const wire::FriendArguments& arguments)
{
    const auto& friendId = OtherPlayer(context, arguments.FriendId);
    if (!context.friends.Find(context.playerId, friendId))
        Refuse(ErrorCode::InvalidRequest, "This player is not your friend.");
    DropBoth(context, friendId);
    return wire::FriendRemovedResult{true};
}

// Links two players as friends at once. The other player's consent is his pending request to the caller, which
// becomes accepted; only a developer's session links two players without it.
std::optional<wire::AddFriendResult> AddFriend(Context& context, const wire::FriendArguments& arguments)
{
    const auto& friendId = OtherPlayer(context, arguments.FriendId);
    if (!RequestedBy(context, friendId) && !IsDeveloper(context))
        Refuse(ErrorCode::InvalidRequest, "This player has not asked to be your friend.");
    context.friends.Add(context.playerId, friendId, "[]", context.now);
    context.friends.Add(friendId, context.playerId, "[]", context.now);
    AcceptBoth(context, friendId);
    return wire::AddFriendResult{true};
}

} // namespace tavorin::service::functions
