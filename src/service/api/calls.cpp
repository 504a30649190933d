#include "protocol/calls/friend_leaderboards.h"
#include "protocol/calls/inventory.h"
#include "protocol/calls/player_data.h"
#include "protocol/calls/social.h"
#include "protocol/calls/statistics.h"
#include "protocol/display_name.h"
#include "service/api/call_table.h"
#include "service/api/content_calls.h"
#include "service/api/event_calls.h"
#include "service/api/identity_calls.h"
#include "service/api/login.h"
#include "service/api/module.h"
#include "service/api/social_calls.h"
#include "service/api/store_calls.h"
#include "service/economy/ledger.h"
#include "service/module.h"
#include "service/social/friend_tags.h"
#include "service/social/name_rules.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <stdexcept>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;
using protocol::Nothing;
using namespace protocol::calls;

namespace {

constexpr std::int64_t maxAmount = 2147483647;

/// The blitz raid's record holds one day's attempts: written before today began (universal time), it reads as the
/// title's fresh record, three attempts and no points.
void RestoreDailyRecord(Context& context, storage::KeyValue& entry)
{
    constexpr std::int64_t secondsPerDay = 86400;
    if (entry.key != "blitzRaidKey" || entry.updatedAt >= context.now / secondsPerDay * secondsPerDay)
        return;
    auto fresh = context.data.TitleData({entry.key});
    if (!fresh.empty())
        entry.value = fresh.front().value;
}

GetPlayerDataResult GetPlayerData(Context& context, const GetPlayerDataArguments& arguments)
{
    const auto keys = arguments.Keys ? args::Limit("Keys", *arguments.Keys) : std::vector<std::string>{};
    const auto owner = args::Limit("PlayerId", arguments.PlayerId.value_or(""), 32);
    bool other = !owner.empty() && owner != context.playerId;
    if (other && !context.accounts.Exists(owner))
        Refuse(ErrorCode::AccountNotFound, "no such player");
    GetPlayerDataResult result;
    for (auto entry : context.data.PlayerData(other ? owner : context.playerId, keys)) {
        const auto& readable = context.content.settings.readableByOthers;
        if (other && std::ranges::find(readable, entry.key) == readable.end())
            continue;
        RestoreDailyRecord(context, entry);
        result.Data.Set(entry.key, {entry.value, IsoTime(entry.updatedAt), entry.permission});
    }
    return result;
}

void RefuseServerKey(const std::string& key)
{
    if (key.starts_with("_"))
        Refuse(ErrorCode::InvalidArguments, "keys starting with _ belong to the server");
}

Nothing UpdatePlayerData(Context& context, const UpdatePlayerDataArguments& arguments)
{
    if (arguments.Data && arguments.Data->size() > 50)
        Refuse(ErrorCode::InvalidArguments, "argument Data holds more than 50 keys");
    if (arguments.Data)
        for (const auto& [key, value] : *arguments.Data) {
            if (key.empty() || key.size() > 64)
                Refuse(ErrorCode::InvalidArguments, "argument Data must map short keys to texts");
            RefuseServerKey(key);
            context.data.SetPlayerData(context.playerId, key, value, context.now, "Private");
        }
    if (arguments.KeysToRemove)
        for (const auto& key : args::Limit("KeysToRemove", *arguments.KeysToRemove)) {
            RefuseServerKey(key);
            context.data.RemovePlayerData(context.playerId, key);
        }
    return {};
}

GetTitleDataResult GetTitleData(Context& context, const GetTitleDataArguments& arguments)
{
    const auto keys = arguments.Keys ? args::Limit("Keys", *arguments.Keys) : std::vector<std::string>{};
    GetTitleDataResult result;
    for (const auto& entry : context.data.TitleData(keys))
        result.Data.Set(entry.key, entry.value);
    return result;
}

GetCatalogResult GetCatalog(Context& context, const GetCatalogArguments&)
{
    GetCatalogResult result;
    for (const auto& entry : context.data.CatalogItems())
        result.Catalog.push_back(json::parse(entry.value).as_object());
    return result;
}

/// Reads a record that the economy code built as JSON; a shape it does not have is the service's own fault.
template <class Record> Record Built(const json::object& built)
{
    Record record;
    if (auto problem = protocol::FromJson(json::value(built), record))
        throw std::logic_error("the economy built " + problem->path + " wrongly: " + problem->message);
    return record;
}

GetInventoryResult GetInventory(Context& context, const Nothing&)
{
    // Gifts that fell due since the last look (a leaderboard period that ended) are in the inventory it lists.
    for (const auto& module : Modules())
        if (module.settleDue)
            module.settleDue(context);
    Ledger ledger(context);
    GetInventoryResult result;
    for (const auto& row : context.inventory.Items(context.playerId))
        result.Inventory.push_back(ledger.Describe(row));
    for (const auto& currency : context.content.currencies) {
        result.VirtualCurrency.Set(currency.code, ledger.Balance(currency.code));
        if (currency.rechargeBase > 0)
            result.VirtualCurrencyRechargeTimes.Set(
                currency.code, Built<VirtualCurrencyRechargeTime>(ledger.RechargeRecord(currency.code)));
    }
    return result;
}

VirtualCurrencyResult MoveCurrency(Context& context, const VirtualCurrencyArguments& arguments, int sign)
{
    const auto& code = args::Limit("VirtualCurrency", arguments.VirtualCurrency, 2);
    auto amount = args::Range("Amount", arguments.Amount, 1, maxAmount);
    auto balance = Ledger(context).Change(code, sign * amount);
    return {context.playerId, code, sign * amount, balance};
}

VirtualCurrencyResult AddVirtualCurrency(Context& context, const VirtualCurrencyArguments& arguments)
{
    return MoveCurrency(context, arguments, 1);
}

VirtualCurrencyResult SubtractVirtualCurrency(Context& context, const VirtualCurrencyArguments& arguments)
{
    return MoveCurrency(context, arguments, -1);
}

ConsumeItemResult ConsumeItem(Context& context, const ConsumeItemArguments& arguments)
{
    const auto& instanceId = args::Limit("ItemInstanceId", arguments.ItemInstanceId, 32);
    auto count = args::Range("ConsumeCount", arguments.ConsumeCount, 1, maxAmount);
    auto item = context.inventory.Owned(context.playerId, instanceId);
    if (!item)
        Refuse(ErrorCode::ItemNotOwned, "you do not own this item");
    std::int64_t uses = item->remainingUses.value_or(1);
    if (uses < count)
        Refuse(ErrorCode::InsufficientFunds, "the item does not have that many uses");
    if (uses == count && !item->remainingUses)
        context.inventory.Remove(instanceId);
    else
        context.inventory.SetUses(instanceId, uses - count);
    return {instanceId, uses - count};
}

UnlockContainerResult OpenOwnedContainer(Context& context, const std::optional<storage::ItemRow>& box)
{
    const auto* item = box ? context.content.Item(box->itemId) : nullptr;
    if (!box || item == nullptr || (item->containerItems.empty() && item->containerCurrencies.empty()))
        Refuse(ErrorCode::ContainerNotOwned, "you do not own this container");
    return Built<UnlockContainerResult>(Ledger(context).OpenContainer(*box, *item));
}

UnlockContainerResult UnlockContainer(Context& context, const UnlockContainerArguments& arguments)
{
    const auto& instanceId = args::Limit("ContainerItemInstanceId", arguments.ContainerItemInstanceId, 32);
    return OpenOwnedContainer(context, context.inventory.Owned(context.playerId, instanceId));
}

// Opens one owned unit of a container named by its catalog id.
UnlockContainerResult UnlockContainerItem(Context& context, const UnlockContainerItemArguments& arguments)
{
    const auto& itemId = args::Limit("ContainerItemId", arguments.ContainerItemId, 64);
    return OpenOwnedContainer(context, context.inventory.Stack(context.playerId, itemId));
}

GetStatisticsResult GetStatistics(Context& context, const GetStatisticsArguments& arguments)
{
    GetStatisticsResult result;
    for (const auto& name : args::Limit("StatisticNames", arguments.StatisticNames))
        if (auto row = context.statistics.Find(context.playerId, name))
            result.Statistics.push_back({name, row->value, row->version});
    return result;
}

// Only the statistics the game defines are kept, each within the values that play can give it: one account
// cannot grow its profile, and with it every leaderboard and friend list that shows him.
Nothing UpdateStatistics(Context& context, const UpdateStatisticsArguments& arguments)
{
    if (arguments.Statistics.size() > 20)
        Refuse(ErrorCode::InvalidArguments, "argument Statistics must be a list of up to 20 entries");
    for (const auto& entry : arguments.Statistics) {
        const auto& name = args::Limit("StatisticName", entry.StatisticName, 64);
        const auto* definition = context.content.Statistic(name);
        if (definition == nullptr)
            Refuse(ErrorCode::InvalidArguments, fmt::format("the game keeps no statistic {}", name));
        if (definition->serverOnly)
            Refuse(ErrorCode::InvalidArguments, fmt::format("statistic {} is the server's to write", name));
        auto value = args::Range("Value", entry.Value, definition->min, definition->max);
        auto stored = context.statistics.Find(context.playerId, name);
        if (definition->onlyRises && stored && value < stored->value)
            Refuse(ErrorCode::InvalidArguments, fmt::format("statistic {} never goes down", name));
        // A board of the best keeps the period's best value; a later, lower write leaves it.
        if (definition->aggregation == StatisticDefinition::Aggregation::Max && stored)
            value = std::max(value, stored->value);
        context.statistics.Set(context.playerId, name, value);
    }
    return {};
}

/// The player's defined statistics, when the caller asked for statistics at all.
std::vector<ProfileStatistic> ShownStatistics(Context& context, const std::string& playerId,
                                              const std::optional<ProfileConstraintsRecord>& asked)
{
    std::vector<ProfileStatistic> shown;
    if (!asked || !asked->ShowStatistics)
        return shown;
    for (const auto& stat : context.statistics.All(playerId))
        if (context.content.Statistic(stat.name))
            shown.push_back({stat.name, stat.value, stat.version});
    return shown;
}

ListedProfile Profile(Context& context, const std::string& playerId,
                      const std::optional<ProfileConstraintsRecord>& asked)
{
    return {playerId, context.accounts.DisplayName(playerId).value_or(""), context.accounts.AvatarUrl(playerId),
            ShownStatistics(context, playerId, asked)};
}

const std::string& RankedStatistic(Context& context, const std::string& name)
{
    args::Limit("StatisticName", name, 64);
    if (context.content.Statistic(name) == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("the game keeps no statistic {}", name));
    return name;
}

/// The period of a ranking and, for a statistic that resets, when the current one ends.
GetLeaderboardResult Period(Context& context, const std::string& name, std::optional<std::int64_t> version = {})
{
    GetLeaderboardResult result;
    result.Version = version.value_or(context.statistics.Version(name));
    if (auto next = rules::NextReset(context.content.Statistic(name)->reset, context.now))
        result.NextReset = IsoTime(*next);
    return result;
}

GetLeaderboardResult Rows(Context& context, const std::string& name, int offset, int count,
                          const std::optional<ProfileConstraintsRecord>& asked,
                          std::optional<std::int64_t> version = std::nullopt)
{
    GetLeaderboardResult result = Period(context, name, version);
    int position = offset;
    for (const auto& row : context.statistics.Ranking(name, offset, count, version))
        result.Leaderboard.push_back({row.playerId, context.accounts.DisplayName(row.playerId).value_or(""), row.value,
                                      position++, Profile(context, row.playerId, asked)});
    return result;
}

GetLeaderboardResult GetLeaderboard(Context& context, const GetLeaderboardArguments& arguments)
{
    const auto& name = RankedStatistic(context, arguments.StatisticName);
    auto start = args::Range("StartPosition", arguments.StartPosition.value_or(0), 0, 1000000);
    auto count = args::Range("MaxResultsCount", arguments.MaxResultsCount.value_or(10), 1, 100);
    std::optional<std::int64_t> version;
    if (arguments.Version)
        version = args::Range("Version", *arguments.Version, 0, context.statistics.Version(name));
    return Rows(context, name, static_cast<int>(start), static_cast<int>(count), arguments.ProfileConstraints, version);
}

GetLeaderboardResult GetLeaderboardAroundPlayer(Context& context, const GetLeaderboardAroundPlayerArguments& arguments)
{
    const auto& name = RankedStatistic(context, arguments.StatisticName);
    auto count = static_cast<int>(args::Range("MaxResultsCount", arguments.MaxResultsCount.value_or(10), 1, 100));
    int position = context.statistics.Position(context.playerId, name);
    // Near either end the window shifts so it still holds `count` rows with the player's among them.
    int start = std::max(0, std::min(position - count / 2, context.statistics.Ranked() - count));
    return Rows(context, name, start, count, arguments.ProfileConstraints);
}

/// The player and every friend link, ranked on `name` best first; equal values keep the player first, then the links'
/// order.
std::vector<storage::StatisticRow> FriendRanking(Context& context, const std::string& name)
{
    std::vector<std::string> members{context.playerId};
    for (const auto& row : context.friends.Of(context.playerId))
        members.push_back(row.friendId);
    std::vector<storage::StatisticRow> ranked;
    for (const auto& id : members) {
        auto stored = context.statistics.Find(id, name);
        ranked.push_back({id, name, stored ? stored->value : 0, stored ? stored->version : 0});
    }
    std::ranges::stable_sort(ranked, std::ranges::greater{}, &storage::StatisticRow::value);
    return ranked;
}

GetLeaderboardResult FriendRows(Context& context, const std::vector<storage::StatisticRow>& ranked, int start,
                                int count, const std::optional<ProfileConstraintsRecord>& asked)
{
    GetLeaderboardResult result = Period(context, ranked.front().name);
    for (int position = start; position < static_cast<int>(ranked.size()) && position < start + count; ++position) {
        const auto& row = ranked[static_cast<std::size_t>(position)];
        result.Leaderboard.push_back({row.playerId, context.accounts.DisplayName(row.playerId).value_or(""), row.value,
                                      position, Profile(context, row.playerId, asked)});
    }
    return result;
}

GetLeaderboardResult GetFriendLeaderboard(Context& context, const GetFriendLeaderboardArguments& arguments)
{
    const auto& name = RankedStatistic(context, arguments.StatisticName);
    auto start = args::Range("StartPosition", arguments.StartPosition.value_or(0), 0, 1000000);
    auto count = args::Range("MaxResultsCount", arguments.MaxResultsCount.value_or(10), 1, 100);
    return FriendRows(context, FriendRanking(context, name), static_cast<int>(start), static_cast<int>(count),
                      arguments.ProfileConstraints);
}

GetLeaderboardResult GetFriendLeaderboardAroundPlayer(Context& context,
                                                      const GetFriendLeaderboardAroundPlayerArguments& arguments)
{
    const auto& name = RankedStatistic(context, arguments.StatisticName);
    auto count = static_cast<int>(args::Range("MaxResultsCount", arguments.MaxResultsCount.value_or(10), 1, 100));
    auto ranked = FriendRanking(context, name);
    auto self = std::ranges::find(ranked, context.playerId, &storage::StatisticRow::playerId);
    int position = static_cast<int>(self - ranked.begin());
    int start = std::max(0, std::min(position - count / 2, static_cast<int>(ranked.size()) - count));
    return FriendRows(context, ranked, start, count, arguments.ProfileConstraints);
}

GetFriendsResult GetFriends(Context& context, const GetFriendsArguments& arguments)
{
    GetFriendsResult result;
    for (const auto& row : context.friends.Of(context.playerId))
        result.Friends.push_back({row.friendId, context.accounts.DisplayName(row.friendId).value_or(""),
                                  ReadTagLines(row.tags),
                                  Profile(context, row.friendId, arguments.ProfileConstraints)});
    return result;
}

AddFriendResult AddFriend(Context& context, const FriendArguments& arguments)
{
    const auto& friendId = args::Limit("FriendPlayerId", arguments.FriendPlayerId, 32);
    if (friendId == context.playerId || !context.accounts.Exists(friendId))
        Refuse(ErrorCode::AccountNotFound, "no such player to befriend");
    // A link made without the other player's request is a developer's tool.
    if (!IsDeveloper(context))
        Refuse(ErrorCode::InvalidRequest, "only a developer's session adds a friend without a request");
    if (!context.friends.Add(context.playerId, friendId, "[]"))
        Refuse(ErrorCode::InvalidRequest, "already friends");
    return {true};
}

Nothing RemoveFriend(Context& context, const FriendArguments& arguments)
{
    const auto& friendId = args::Limit("FriendPlayerId", arguments.FriendPlayerId, 32);
    if (!context.friends.Remove(context.playerId, friendId))
        Refuse(ErrorCode::AccountNotFound, "not a friend");
    return {};
}

GetPlayerProfileResult GetPlayerProfile(Context& context, const GetPlayerProfileArguments& arguments)
{
    auto playerId = args::Limit("PlayerId", arguments.PlayerId.value_or(""), 32);
    if (playerId.empty())
        playerId = context.playerId;
    if (!context.accounts.Exists(playerId))
        Refuse(ErrorCode::AccountNotFound, "no such player");
    return {{playerId, context.accounts.AvatarUrl(playerId),
             ShownStatistics(context, playerId, arguments.ProfileConstraints), context.accounts.DisplayName(playerId)}};
}

UpdateDisplayNameResult UpdateDisplayName(Context& context, const UpdateDisplayNameArguments& arguments)
{
    const auto& name = args::Limit("DisplayName", arguments.DisplayName, 64);
    if (name.size() < 3 || name.size() > 25 || protocol::HasControlCharacter(name))
        Refuse(ErrorCode::InvalidArguments, "a name has 3 to 25 characters");
    const auto current = context.accounts.DisplayName(context.playerId);
    if (current == name)
        return {name};
    if (!context.accounts.SetDisplayName(context.playerId, name))
        Refuse(ErrorCode::NameNotAvailable, "that name is taken");
    // The price of a rename is paid here, in the rename's own transaction, so a refused name costs nothing.
    if (!IsFirstName(current.value_or("")))
        ChargeNameChange(context);
    return {name};
}

Nothing UpdateAvatarUrl(Context& context, const UpdateAvatarUrlArguments& arguments)
{
    const auto& url = args::Limit("ImageUrl", arguments.ImageUrl, 64);
    if (protocol::HasControlCharacter(url))
        Refuse(ErrorCode::InvalidArguments, "argument ImageUrl must be plain text");
    context.accounts.SetAvatarUrl(context.playerId, url);
    return {};
}

void Register(CallTable& table)
{
    table.Add<protocol::calls::GetContentManifest>(GetContentManifest);
    table.Add<protocol::calls::GetContentChunk>(GetContentChunk);
    table.Add<protocol::calls::GetPlayerData>(GetPlayerData);
    table.Add<protocol::calls::UpdatePlayerData>(UpdatePlayerData);
    table.Add<protocol::calls::GetTitleData>(GetTitleData);
    table.Add<protocol::calls::GetCatalog>(GetCatalog);
    table.Add<protocol::calls::GetInventory>(GetInventory);
    table.Add<protocol::calls::AddVirtualCurrency>(AddVirtualCurrency);
    table.Add<protocol::calls::SubtractVirtualCurrency>(SubtractVirtualCurrency);
    table.Add<protocol::calls::ConsumeItem>(ConsumeItem);
    table.Add<protocol::calls::UnlockContainer>(UnlockContainer);
    table.Add<protocol::calls::UnlockContainerItem>(UnlockContainerItem);
    table.Add<protocol::calls::GetStatistics>(GetStatistics);
    table.Add<protocol::calls::UpdateStatistics>(UpdateStatistics);
    table.Add<protocol::calls::GetLeaderboard>(GetLeaderboard);
    table.Add<protocol::calls::GetLeaderboardAroundPlayer>(GetLeaderboardAroundPlayer);
    table.Add<protocol::calls::GetFriendLeaderboard>(GetFriendLeaderboard);
    table.Add<protocol::calls::GetFriendLeaderboardAroundPlayer>(GetFriendLeaderboardAroundPlayer);
    table.Add<protocol::calls::GetFriends>(GetFriends);
    table.Add<protocol::calls::AddFriend>(AddFriend);
    table.Add<protocol::calls::RemoveFriend>(RemoveFriend);
    table.Add<protocol::calls::GetPlayerProfile>(GetPlayerProfile);
    table.Add<protocol::calls::UpdateDisplayName>(UpdateDisplayName);
    table.Add<protocol::calls::UpdateAvatarUrl>(UpdateAvatarUrl);
    table.Add<protocol::calls::GetAccountInfo>(GetAccountInfo);
    RegisterStoreCalls(table);
    RegisterEventCalls(table);
    RegisterLogins(table);
    RegisterIdentityCalls(table);
}

} // namespace

Module ApiModule()
{
    return {"api", Register};
}

} // namespace tavorin::service
