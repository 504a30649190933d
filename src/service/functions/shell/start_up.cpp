#include "service/economy/ledger.h"
#include "service/functions/shell/functions.h"

#include <algorithm>
#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace json = boost::json;

// "Maintenance" asks whether the game is open, "CMD" whether this client version is still accepted.
Result CheckApplicationVersion(Context& context, const json::object& arguments)
{
    auto type = args::Text(arguments, "Type", 16);
    auto version = args::Text(arguments, "Version", 32);
    const auto& settings = context.content.settings;
    if (type == "Maintenance")
        return json::object{{"Flag", !settings.maintenance}};
    if (type == "CMD")
        return json::object{
            {"Flag", std::ranges::find(settings.acceptedVersions, version) != settings.acceptedVersions.end()}};
    Refuse(protocol::ErrorCode::InvalidArguments, "argument Type must be Maintenance or CMD");
}

// The codex starts empty; later features add unlocked entries, so a new player gets the empty record.
Result CheckCodexUpdate(Context& context, const json::object&)
{
    if (context.data.PlayerData(context.playerId, {"codexKey"}).empty())
        context.data.SetPlayerData(context.playerId, "codexKey", "{}", context.now, "Private");
    return json::object{{"Updated", true}};
}

// A new player has no campaign record yet; the game fills it from the title default afterwards, so the
// answer only has to exist.
Result CheckCampaignUpdates(Context& context, const json::object&)
{
    bool stored = !context.data.PlayerData(context.playerId, {"campaignDataKey"}).empty();
    return json::object{{"Updated", stored}};
}

Result GetServerTime(Context& context, const json::object&)
{
    return json::value(IsoTime(context.now));
}

// Draws `Quantity` indices, each uniform from `Min` up to but not including `Max`; indices may repeat.
Result GetRandomIndex(Context&, const json::object& arguments)
{
    auto low = args::Integer(arguments, "Min", 0, 2147483646);
    auto high = args::Integer(arguments, "Max", low + 1, 2147483647);
    auto quantity = args::Integer(arguments, "Quantity", 1, 100);
    json::array indices;
    for (std::int64_t i = 0; i < quantity; ++i)
        indices.emplace_back(low + Draw(static_cast<std::uint32_t>(high - low)));
    return indices;
}

} // namespace tavorin::service::functions
