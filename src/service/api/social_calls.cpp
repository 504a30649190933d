#include "service/api/social_calls.h"

#include <boost/json.hpp>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;

json::value GetAccountInfo(Context& context, const json::object& arguments)
{
    auto name = args::OptionalText(arguments, "TitleDisplayName", 64);
    auto playerId = args::OptionalText(arguments, "PlayerId", 32);
    if (!name.empty()) {
        auto found = context.accounts.FindByName(name);
        if (!found)
            Refuse(ErrorCode::AccountNotFound, "No player has this name.");
        playerId = *found;
    } else if (playerId.empty()) {
        playerId = context.playerId;
    } else if (!context.accounts.Exists(playerId)) {
        Refuse(ErrorCode::AccountNotFound, "There is no such player.");
    }
    auto displayName = context.accounts.DisplayName(playerId).value_or("");
    json::object title{{"DisplayName", displayName}, {"AvatarUrl", context.accounts.AvatarUrl(playerId)}};
    json::object info{{"PlayerId", playerId}, {"Username", displayName}, {"TitleInfo", title}};
    // An entry tells that the network is linked; identities are kept hashed, so it carries no id.
    if (context.accounts.HasIdentity(playerId, "facebook"))
        info["FacebookInfo"] = json::object{};
    if (context.accounts.HasIdentity(playerId, "google"))
        info["GoogleInfo"] = json::object{};
    return json::object{{"AccountInfo", info}};
}

} // namespace tavorin::service
