/*
 * Runs up to three login packages for a player, handing out one gift on each new login day until
 * the package's count is used up. RetrieveLilyPackage loads the saved state, lets Advance move
 * each package on within that one object, and writes it back at the end. The saved day number
 * keeps a second call on the same day from granting again. A gift counts as opened once its
 * instance has left the inventory.
 */
#include "service/functions/live/lily_packages.h"

#include "service/economy/ledger.h"

#include <array>
#include <boost/json.hpp>
#include <charconv>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
namespace wire = protocol::functions;

namespace {

constexpr std::int64_t day = 86400;
// The server's own record of each package's progress; the game cannot write a key that starts with "_".
constexpr const char* stateKey = "_lilyPackages";

struct PackageType {
    std::string package;
    std::string ticket;
    std::string initial;
    std::string consecutive;
};

PackageType Type(int n)
{
    return {fmt::format("lb_package{}", n), fmt::format("LB_Package{}_Ticket", n),
            fmt::format("LB_Package{}_Initial", n), fmt::format("LB_Package{}_Consecutive", n)};
}

// Gives 0 when the item or its count is missing, or when the text does not start with a number.
// Advance then ends the package without a gift.
std::int64_t LoginCount(const Context& context, const std::string& packageId)
{
    const auto* item = context.content.Item(packageId);
    const auto* count = item ? item->customData.if_contains("LoginCount") : nullptr;
    std::int64_t days = 0;
    if (count && count->is_string()) {
        const auto text = count->get_string();
        std::from_chars(text.data(), text.data() + text.size(), days);
    }
    return days;
}

// Text that cannot be parsed gives an empty state, so a package still owned starts again from its
// first day.
json::object LoadState(Context& context)
{
    auto stored = context.data.PlayerData(context.playerId, {stateKey});
    if (stored.empty())
        return {};
    boost::system::error_code error;
    auto parsed = json::parse(stored.front().value, error);
    return !error && parsed.is_object() ? std::move(parsed.as_object()) : json::object{};
}

std::int64_t Int(const json::object& entry, std::string_view key)
{
    const auto* value = entry.if_contains(key);
    return value && value->is_int64() ? value->as_int64() : 0;
}

std::string Text(const json::object& entry, std::string_view key)
{
    const auto* value = entry.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

// Loops because the player may hold more than one instance of the id.
void RemoveOwned(Context& context, const std::string& itemId)
{
    while (auto owned = context.inventory.Stack(context.playerId, itemId))
        context.inventory.Remove(owned->instanceId);
}

/// One package's day: a new login day moves it on and grants that day's gift; the last day's gift opened on an
/// earlier day ends it. Answers none for a package that has ended or is not owned.
std::optional<wire::LilyPackageRecord> Advance(Context& context, const PackageType& type, json::object& state)
{
    Ledger ledger(context);
    const std::int64_t today = context.now / day;
    auto* stored = state.if_contains(type.package);
    if (stored == nullptr) {
        // Ownership matters only until an entry exists. Later the package item is swapped for its
        // ticket, so the entry alone has to carry the progress.
        const auto bought = context.inventory.Stack(context.playerId, type.package);
        if (!bought)
            return std::nullopt;
        stored = &(state[type.package] = json::object{{"Instance", bought->instanceId},
                                                      {"Count", LoginCount(context, type.package)},
                                                      {"Index", 0},
                                                      {"Day", -1},
                                                      {"Gift", ""}});
    }
    auto& entry = stored->as_object();
    const std::int64_t count = Int(entry, "Count");
    auto claimed = [&] {
        const auto gift = Text(entry, "Gift");
        return !gift.empty() && !context.inventory.Owned(context.playerId, gift);
    };
    // A new entry has Day -1, so the first call after buying counts as a new day. Missed days cost
    // nothing, since the index moves by one however long the gap. With a count of 3, gifts come on
    // three login days and the fourth removes the package.
    if (Int(entry, "Day") != today) {
        if (Int(entry, "Index") >= count) {
            // Every day has been given: the package is used up and may be bought again.
            RemoveOwned(context, type.package);
            RemoveOwned(context, type.ticket);
            state.erase(type.package);
            return std::nullopt;
        }
        const std::int64_t index = Int(entry, "Index") + 1;
        const auto gift = ledger.GrantItem(index == 1 ? type.initial : type.consecutive, 1, {});
        entry["Index"] = index;
        entry["Day"] = today;
        entry["Gift"] = gift.at("ItemInstanceId");
    }
    const std::int64_t index = Int(entry, "Index");
    // Asked after the grant above, so on a new day it looks at the new gift, not the one before.
    const bool opened = claimed();
    // Once the first day's gift is open the package is held as its ticket.
    if (opened || index > 1) {
        // The test keeps later calls from granting a second ticket.
        if (!context.inventory.Stack(context.playerId, type.ticket))
            ledger.GrantItem(type.ticket, 1, {});
        RemoveOwned(context, type.package);
    }
    return wire::LilyPackageRecord{Text(entry, "Instance"),
                                   opened || index > 1 ? type.ticket : type.package,
                                   count,
                                   Text(entry, "Gift"),
                                   !Text(entry, "Gift").empty(),
                                   opened,
                                   index};
}

} // namespace

std::optional<std::vector<wire::LilyPackageRecord>> RetrieveLilyPackage(Context& context, const protocol::Nothing&)
{
    auto state = LoadState(context);
    std::vector<wire::LilyPackageRecord> records;
    for (int n = 1; n <= 3; ++n)
        if (auto record = Advance(context, Type(n), state))
            records.push_back(std::move(*record));
    // Without this write, the next call on the same day would grant the gifts again.
    context.data.SetPlayerData(context.playerId, stateKey, json::serialize(state), context.now, "Private");
    return records;
}

} // namespace tavorin::service::functions
