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
    json::object title{{"DisplayName", context.accounts.DisplayName(playerId).value_or("")},
                       {"AvatarUrl", context.accounts.AvatarUrl(playerId)}};
    return json::object{{"AccountInfo", {{"PlayerId", playerId}, {"TitleInfo", title}}}};
}

} // namespace tavorin::service
