/*
 * Answers an account lookup by settling on one player id, then filling the record from the account
 * store; a display name takes precedence over an id, and with neither the caller is used.
 */
#include "service/api/social_calls.h"

namespace tavorin::service {

using protocol::ErrorCode;
using namespace protocol::calls;

GetAccountInfoResult GetAccountInfo(Context& context, const GetAccountInfoArguments& arguments)
{
    const auto name = args::Limit("TitleDisplayName", arguments.TitleDisplayName.value_or(""), 64);
    auto playerId = args::Limit("PlayerId", arguments.PlayerId.value_or(""), 32);
    // When both are sent, PlayerId is ignored, even if it belongs to someone else.
    if (!name.empty()) {
        auto found = context.accounts.FindByName(name);
        if (!found)
            Refuse(ErrorCode::AccountNotFound, "No player has this name.");
        playerId = *found;
    } else if (playerId.empty()) {
        // The caller's own id skips the existence check, which is needed just for an id taken from
        // the arguments.
        playerId = context.playerId;
    } else if (!context.accounts.Exists(playerId)) {
        Refuse(ErrorCode::AccountNotFound, "There is no such player.");
    }
    // A player without a name is reported with an empty one, not refused.
    auto displayName = context.accounts.DisplayName(playerId).value_or("");
    AccountInfoRecord info{playerId, displayName, {displayName, context.accounts.AvatarUrl(playerId)}, {}, {}, {}};
    // An entry tells that the network is linked; identities are kept hashed, so it carries no id.
    if (context.accounts.HasIdentity(playerId, "facebook"))
        info.FacebookInfo.emplace();
    if (context.accounts.HasIdentity(playerId, "google"))
        info.GoogleInfo.emplace();
    return {std::move(info)};
}

} // namespace tavorin::service
