#include "service/api/call_table.h"
#include "service/api/content_calls.h"
#include "service/api/module.h"
#include "service/api/social_calls.h"
#include "service/api/store_calls.h"
#include "service/economy/ledger.h"
#include "service/social/friend_tags.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr std::int64_t maxAmount = 2147483647;

json::value GetPlayerData(Context& context, const json::object& arguments)
{
    auto keys = arguments.contains("Keys") ? args::TextList(arguments, "Keys") : std::vector<std::string>{};
    auto owner = args::OptionalText(arguments, "PlayerId", 32);
    bool other = !owner.empty() && owner != context.playerId;
    if (other && !context.accounts.Exists(owner))
        Refuse(ErrorCode::AccountNotFound, "no such player");
    json::object data;
    for (const auto& entry : context.data.PlayerData(other ? owner : context.playerId, keys)) {
        const auto& readable = context.content.settings.readableByOthers;
        if (other && std::ranges::find(readable, entry.key) == readable.end())
            continue;
        data[entry.key] = {
            {"Value", entry.value}, {"LastUpdated", IsoTime(entry.updatedAt)}, {"Permission", entry.permission}};
    }
    return json::object{{"Data", data}};
}

json::value UpdatePlayerData(Context& context, const json::object& arguments)
{
    const auto* data = arguments.if_contains("Data");
    if (data && !data->is_object())
        Refuse(ErrorCode::InvalidArguments, "argument Data must be an object of texts");
    if (data && data->get_object().size() > 50)
        Refuse(ErrorCode::InvalidArguments, "argument Data holds more than 50 keys");
    if (data)
        for (const auto& entry : data->get_object()) {
            if (!entry.value().is_string() || entry.key().empty() || entry.key().size() > 64)
                Refuse(ErrorCode::InvalidArguments, "argument Data must map short keys to texts");
            if (entry.key().starts_with("_"))
                Refuse(ErrorCode::InvalidArguments, "keys starting with _ belong to the server");
            context.data.SetPlayerData(context.playerId, entry.key(), std::string(entry.value().get_string()),
                                       context.now, "Private");
        }
    if (arguments.contains("KeysToRemove"))
        for (const auto& key : args::TextList(arguments, "KeysToRemove")) {
            if (key.starts_with("_"))
                Refuse(ErrorCode::InvalidArguments, "keys starting with _ belong to the server");
            context.data.RemovePlayerData(context.playerId, key);
        }
    return json::object{};
}

json::value GetTitleData(Context& context, const json::object& arguments)
{
    auto keys = arguments.contains("Keys") ? args::TextList(arguments, "Keys") : std::vector<std::string>{};
    json::object data;
    for (const auto& entry : context.data.TitleData(keys))
        data[entry.key] = entry.value;
    return json::object{{"Data", data}};
}

json::value GetCatalog(Context& context, const json::object&)
{
    json::array items;
    for (const auto& entry : context.data.CatalogItems())
        items.push_back(json::parse(entry.value));
    return json::object{{"Catalog", items}};
}

json::value GetInventory(Context& context, const json::object&)
{
    Ledger ledger(context);
    json::array items;
    for (const auto& row : context.inventory.Items(context.playerId))
        items.push_back(ledger.Describe(row));
    json::object balances;
    json::object recharges;
    for (const auto& currency : context.content.currencies) {
        balances[currency.code] = ledger.Balance(currency.code);
        if (currency.rechargeBase > 0)
            recharges[currency.code] = ledger.RechargeRecord(currency.code);
    }
    return json::object{
        {"Inventory", items}, {"VirtualCurrency", balances}, {"VirtualCurrencyRechargeTimes", recharges}};
}

json::value MoveCurrency(Context& context, const json::object& arguments, int sign)
{
    auto code = args::Text(arguments, "VirtualCurrency", 2);
    auto amount = args::Integer(arguments, "Amount", 1, maxAmount);
    auto balance = Ledger(context).Change(code, sign * amount);
    return json::object{{"PlayerId", context.playerId},
                        {"VirtualCurrency", code},
                        {"BalanceChange", sign * amount},
                        {"Balance", balance}};
}

json::value AddVirtualCurrency(Context& context, const json::object& arguments)
{
    return MoveCurrency(context, arguments, 1);
}

json::value SubtractVirtualCurrency(Context& context, const json::object& arguments)
{
    return MoveCurrency(context, arguments, -1);
}

json::value ConsumeItem(Context& context, const json::object& arguments)
{
    auto instanceId = args::Text(arguments, "ItemInstanceId", 32);
    auto count = args::Integer(arguments, "ConsumeCount", 1, maxAmount);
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
    return json::object{{"ItemInstanceId", instanceId}, {"RemainingUses", uses - count}};
}

json::value OpenOwnedContainer(Context& context, const std::optional<storage::ItemRow>& box)
{
    const auto* item = box ? context.content.Item(box->itemId) : nullptr;
    if (!box || item == nullptr || (item->containerItems.empty() && item->containerCurrencies.empty()))
        Refuse(ErrorCode::ContainerNotOwned, "you do not own this container");
    return Ledger(context).OpenContainer(*box, *item);
}

json::value UnlockContainer(Context& context, const json::object& arguments)
{
    auto instanceId = args::Text(arguments, "ContainerItemInstanceId", 32);
    return OpenOwnedContainer(context, context.inventory.Owned(context.playerId, instanceId));
}

// Opens one owned unit of a container named by its catalog id.
json::value UnlockContainerItem(Context& context, const json::object& arguments)
{
    auto itemId = args::Text(arguments, "ContainerItemId", 64);
    return OpenOwnedContainer(context, context.inventory.Stack(context.playerId, itemId));
}

json::value GetStatistics(Context& context, const json::object& arguments)
{
    auto names = args::TextList(arguments, "StatisticNames");
    json::array statistics;
    for (const auto& name : names)
        if (auto row = context.statistics.Find(context.playerId, name))
            statistics.push_back({{"StatisticName", name}, {"Value", row->value}, {"Version", row->version}});
    return json::object{{"Statistics", statistics}};
}

json::value UpdateStatistics(Context& context, const json::object& arguments)
{
    const auto* list = arguments.if_contains("Statistics");
    if (list == nullptr || !list->is_array() || list->get_array().size() > 20)
        Refuse(ErrorCode::InvalidArguments, "argument Statistics must be a list of up to 20 entries");
    for (const auto& entry : list->get_array()) {
        if (!entry.is_object())
            Refuse(ErrorCode::InvalidArguments, "each statistic must be an object");
        auto name = args::Text(entry.get_object(), "StatisticName", 64);
        auto value = args::Integer(entry.get_object(), "Value", -2147483648LL, maxAmount);
        context.statistics.Set(context.playerId, name, value);
    }
    return json::object{};
}

json::object Profile(Context& context, const std::string& playerId)
{
    json::array statistics;
    for (const auto& stat : context.statistics.All(playerId))
        statistics.push_back({{"Name", stat.name}, {"Value", stat.value}, {"Version", stat.version}});
    return {{"PlayerId", playerId},
            {"DisplayName", context.accounts.DisplayName(playerId).value_or("")},
            {"AvatarUrl", context.accounts.AvatarUrl(playerId)},
            {"Statistics", statistics}};
}

json::array Rows(Context& context, const std::string& name, int offset, int count)
{
    json::array rows;
    int position = offset;
    for (const auto& row : context.statistics.Ranking(name, offset, count))
        rows.push_back({{"PlayerId", row.playerId},
                        {"DisplayName", context.accounts.DisplayName(row.playerId).value_or("")},
                        {"StatValue", row.value},
                        {"Position", position++},
                        {"Profile", Profile(context, row.playerId)}});
    return rows;
}

json::value GetLeaderboard(Context& context, const json::object& arguments)
{
    auto name = args::Text(arguments, "StatisticName", 64);
    auto start = args::OptionalInteger(arguments, "StartPosition", 0, 0, 1000000);
    auto count = args::OptionalInteger(arguments, "MaxResultsCount", 10, 1, 100);
    return json::object{{"Leaderboard", Rows(context, name, static_cast<int>(start), static_cast<int>(count))}};
}

json::value GetLeaderboardAroundPlayer(Context& context, const json::object& arguments)
{
    auto name = args::Text(arguments, "StatisticName", 64);
    auto count = static_cast<int>(args::OptionalInteger(arguments, "MaxResultsCount", 10, 1, 100));
    int position = context.statistics.Position(context.playerId, name);
    // Near either end the window shifts so it still holds `count` rows with the player's among them.
    int start = std::max(0, std::min(position - count / 2, context.statistics.Ranked() - count));
    return json::object{{"Leaderboard", Rows(context, name, start, count)}};
}

json::value GetFriends(Context& context, const json::object&)
{
    json::array friends;
    for (const auto& row : context.friends.Of(context.playerId)) {
        auto lines = ReadTagLines(row.tags);
        friends.push_back({{"FriendPlayerId", row.friendId},
                           {"TitleDisplayName", context.accounts.DisplayName(row.friendId).value_or("")},
                           {"Tags", json::array(lines.begin(), lines.end())},
                           {"Profile", Profile(context, row.friendId)}});
    }
    return json::object{{"Friends", friends}};
}

json::value AddFriend(Context& context, const json::object& arguments)
{
    auto friendId = args::Text(arguments, "FriendPlayerId", 32);
    if (friendId == context.playerId || !context.accounts.Exists(friendId))
        Refuse(ErrorCode::AccountNotFound, "no such player to befriend");
    if (!context.friends.Add(context.playerId, friendId, "[]"))
        Refuse(ErrorCode::InvalidRequest, "already friends");
    return json::object{{"Created", true}};
}

json::value RemoveFriend(Context& context, const json::object& arguments)
{
    auto friendId = args::Text(arguments, "FriendPlayerId", 32);
    if (!context.friends.Remove(context.playerId, friendId))
        Refuse(ErrorCode::AccountNotFound, "not a friend");
    return json::object{};
}

json::value GetServerTime(Context& context, const json::object&)
{
    return json::object{{"Time", IsoTime(context.now)}};
}

json::value GetPlayerProfile(Context& context, const json::object& arguments)
{
    auto playerId = args::OptionalText(arguments, "PlayerId", 32);
    if (playerId.empty())
        playerId = context.playerId;
    if (!context.accounts.Exists(playerId))
        Refuse(ErrorCode::AccountNotFound, "no such player");
    json::array statistics;
    for (const auto& stat : context.statistics.All(playerId))
        statistics.push_back({{"Name", stat.name}, {"Value", stat.value}, {"Version", stat.version}});
    json::object profile{
        {"PlayerId", playerId}, {"AvatarUrl", context.accounts.AvatarUrl(playerId)}, {"Statistics", statistics}};
    if (auto name = context.accounts.DisplayName(playerId))
        profile["DisplayName"] = *name;
    return json::object{{"PlayerProfile", profile}};
}

json::value UpdateDisplayName(Context& context, const json::object& arguments)
{
    auto name = args::Text(arguments, "DisplayName", 64);
    if (name.size() < 3 || name.size() > 25)
        Refuse(ErrorCode::InvalidArguments, "a name has 3 to 25 characters");
    if (!context.accounts.SetDisplayName(context.playerId, name))
        Refuse(ErrorCode::NameNotAvailable, "that name is taken");
    return json::object{{"DisplayName", name}};
}

// The event stream takes what the game reports; a body is any JSON object, kept as text.
json::value WriteEvent(Context& context, const json::object& arguments, const std::string& playerId)
{
    auto name = args::Text(arguments, "EventName", 64);
    if (name.empty())
        Refuse(ErrorCode::InvalidArguments, "argument EventName must not be empty");
    std::string body = "{}";
    if (const auto* given = arguments.if_contains("Body"); given && !given->is_null()) {
        if (!given->is_object())
            Refuse(ErrorCode::InvalidArguments, "argument Body must be an object");
        body = json::serialize(*given);
        if (body.size() > 4096)
            Refuse(ErrorCode::InvalidArguments, "argument Body is longer than 4096 characters");
    }
    return json::object{{"EventId", context.events.Write(playerId, name, body, context.now)}};
}

json::value WritePlayerEvent(Context& context, const json::object& arguments)
{
    return WriteEvent(context, arguments, context.playerId);
}

json::value WriteTitleEvent(Context& context, const json::object& arguments)
{
    return WriteEvent(context, arguments, "");
}

// The device's push token, kept where only the server reads it; a confirmation push needs a push sender,
// which this backend does not run, so the flag is checked and acknowledged only.
json::value AndroidDevicePushNotificationRegistration(Context& context, const json::object& arguments)
{
    auto token = args::Text(arguments, "DeviceToken", 4096);
    if (std::ranges::all_of(token, [](unsigned char c) { return std::isspace(c) != 0; }))
        Refuse(ErrorCode::InvalidArguments, "argument DeviceToken is blank");
    args::OptionalBool(arguments, "SendPushNotificationConfirmation", false);
    context.data.SetPlayerData(context.playerId, "_pushToken", token, context.now, "Private");
    return json::object{};
}

} // namespace

namespace {

void Register(CallTable& table)
{
    table.AddCall("GetContentManifest", GetContentManifest);
    table.AddCall("GetContentChunk", GetContentChunk);
    table.AddCall("GetPlayerData", GetPlayerData);
    table.AddCall("UpdatePlayerData", UpdatePlayerData);
    table.AddCall("GetTitleData", GetTitleData);
    table.AddCall("GetCatalog", GetCatalog);
    table.AddCall("GetInventory", GetInventory);
    table.AddCall("AddVirtualCurrency", AddVirtualCurrency);
    table.AddCall("SubtractVirtualCurrency", SubtractVirtualCurrency);
    table.AddCall("ConsumeItem", ConsumeItem);
    table.AddCall("UnlockContainer", UnlockContainer);
    table.AddCall("UnlockContainerItem", UnlockContainerItem);
    table.AddCall("GetStatistics", GetStatistics);
    table.AddCall("UpdateStatistics", UpdateStatistics);
    table.AddCall("GetLeaderboard", GetLeaderboard);
    table.AddCall("GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer);
    table.AddCall("GetFriends", GetFriends);
    table.AddCall("AddFriend", AddFriend);
    table.AddCall("RemoveFriend", RemoveFriend);
    table.AddCall("GetServerTime", GetServerTime);
    table.AddCall("GetPlayerProfile", GetPlayerProfile);
    table.AddCall("UpdateDisplayName", UpdateDisplayName);
    table.AddCall("GetAccountInfo", GetAccountInfo);
    table.AddCall("GetStoreItems", GetStoreItems);
    table.AddCall("PurchaseItem", PurchaseItem);
    table.AddCall("RedeemCoupon", RedeemCoupon);
    table.AddCall("WritePlayerEvent", WritePlayerEvent);
    table.AddCall("WriteTitleEvent", WriteTitleEvent);
    table.AddCall("AndroidDevicePushNotificationRegistration", AndroidDevicePushNotificationRegistration);
}

} // namespace

Module ApiModule()
{
    return {"api", Register};
}

} // namespace tavorin::service
