#include "protocol/functions/shell.h"
#include "service/economy/ledger.h"
#include "service/functions/live/functions.h"
#include "service/functions/shell/functions.h"

#include <algorithm>
#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace json = boost::json;
namespace wire = protocol::functions;

// "Maintenance" asks whether the game is open, "CMD" whether this client version is still accepted.
std::optional<wire::CheckApplicationVersionResult>
CheckApplicationVersion(Context& context, const wire::CheckApplicationVersionArguments& arguments)
{
    const auto& type = args::Limit("Type", arguments.Type, 16);
    const auto& version = args::Limit("Version", arguments.Version, 32);
    const auto& settings = context.content.settings;
    if (type == "Maintenance")
        return wire::CheckApplicationVersionResult{!settings.maintenance};
    if (type == "CMD")
        return wire::CheckApplicationVersionResult{std::ranges::find(settings.acceptedVersions, version) !=
                                                   settings.acceptedVersions.end()};
    Refuse(protocol::ErrorCode::InvalidArguments, "argument Type must be Maintenance or CMD");
}

// Every rank the player's heroes reached enters the codex as newly unlocked, until its reward is collected.
std::optional<wire::RecordCheckResult> CheckCodexUpdate(Context& context, const protocol::Nothing&)
{
    BringCodexUpToDate(context);
    return wire::RecordCheckResult{true};
}

// A new player has no campaign record yet; the game fills it from the title default afterwards, so the
// answer only has to exist.
std::optional<wire::RecordCheckResult> CheckCampaignUpdates(Context& context, const protocol::Nothing&)
{
    return wire::RecordCheckResult{!context.data.PlayerData(context.playerId, {"campaignDataKey"}).empty()};
}

std::optional<std::string> GetServerTime(Context& context, const protocol::Nothing&)
{
    return IsoTime(context.now);
}

// Draws `Quantity` indices, each uniform from `Min` up to but not including `Max`; indices may repeat.
std::optional<std::vector<std::int64_t>> GetRandomIndex(Context& context,
                                                        const wire::GetRandomIndexArguments& arguments)
{
    auto low = args::Range("Min", arguments.Min, 0, 2147483646);
    auto high = args::Range("Max", arguments.Max, low + 1, 2147483647);
    auto quantity = args::Range("Quantity", arguments.Quantity, 1, 100);
    std::vector<std::int64_t> indices;
    indices.reserve(static_cast<std::size_t>(quantity));
    for (std::int64_t i = 0; i < quantity; ++i)
        indices.push_back(low + Draw(context, static_cast<std::uint32_t>(high - low)));
    return indices;
}

} // namespace tavorin::service::functions
