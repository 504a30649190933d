#include "service/social/seeded_players.h"

#include "service/social/friend_tags.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service {

namespace json = boost::json;

namespace {

// Seeded accounts predate every real one, so leaderboard ties rank them first and repeat in every database.
constexpr std::int64_t seededAt = 1'600'000'000;
constexpr int heroesEach = 3;
constexpr int partySlots = 5;

std::string HeroInstanceId(int player, int hero)
{
    return fmt::format("5EED{:06X}{:06X}", player + 1, hero + 1);
}

/// Account experience spread over the first levels, so the leaderboard around a new player has neighbours.
std::int64_t AccountXp(int index)
{
    return 150 + (static_cast<std::int64_t>(index) * 613) % 11000;
}

std::int64_t HeroXp(int index, int hero)
{
    return 20 + static_cast<std::int64_t>(index) * 37 + hero * 11;
}

std::int64_t HeroAwaken(int index, int hero)
{
    return hero == 0 ? index % 4 : 0;
}

std::string Party(int index)
{
    json::array heroes;
    for (int hero = 0; hero < partySlots; ++hero)
        heroes.emplace_back(hero < heroesEach ? HeroInstanceId(index, hero) : " ");
    json::array gear;
    for (int slot = 0; slot < partySlots; ++slot)
        gear.emplace_back(" ");
    return json::serialize(json::object{
        {"party.0", json::object{{"partyNameKey", "Default"}, {"heroIDsKey", heroes}, {"gearIDsKey", gear}}}});
}

void SeedOne(Context& context, int index)
{
    const auto& social = context.content.social;
    const auto& name = social.seededNames[static_cast<std::size_t>(index)];
    std::string playerId = SeededPlayerId(index);
    context.accounts.Create(playerId, seededAt + index);
    context.accounts.SetDisplayName(playerId, name);
    context.accounts.SetAvatarUrl(playerId, "dp.default");

    auto heroCount = static_cast<int>(social.supportCharacters.size());
    for (int hero = 0; hero < heroesEach; ++hero) {
        const auto& itemId = social.supportCharacters[static_cast<std::size_t>((index + hero) % heroCount)];
        json::object custom{{"xpTotalKey", std::to_string(HeroXp(index, hero))},
                            {"awakenKey", std::to_string(HeroAwaken(index, hero))},
                            {"weaponId", " "},
                            {"accessoryId", " "}};
        storage::ItemRow row;
        row.instanceId = HeroInstanceId(index, hero);
        row.playerId = playerId;
        row.itemId = itemId;
        row.itemClass = "character";
        row.customData = json::serialize(custom);
        row.purchasedAt = seededAt;
        context.inventory.Insert(row);
    }

    std::int64_t xp = AccountXp(index);
    context.statistics.Set(playerId, "xpTotalKey", xp);
    // The leader is the party's first hero: the support hero others borrow.
    context.statistics.Set(playerId, "SupportCharacterId", index % heroCount);
    context.statistics.Set(playerId, "SupportCharacterData", HeroXp(index, 0) + (HeroAwaken(index, 0) << 28));
    context.data.SetPlayerData(playerId, "partyDataKey", Party(index), seededAt, "Public");
    json::object stats{{"currentXPKey", xp},
                       {"displayPicIDKey", "dp.default"},
                       {"displayTitleIDKey", "title.default"},
                       {"displayNamekey", name}};
    context.data.SetPlayerData(playerId, "accountStatsKey", json::serialize(stats), seededAt, "Public");
}

} // namespace

std::string SeededPlayerId(int index)
{
    return fmt::format("5EED{:012X}", index + 1);
}

void SeedPlayers(Context& context)
{
    const auto& names = context.content.social.seededNames;
    for (int index = 0; index < static_cast<int>(names.size()); ++index)
        if (!context.accounts.Exists(SeededPlayerId(index)))
            SeedOne(context, index);
}

void BefriendSeededPlayers(Context& context, const std::string& playerId)
{
    const auto& social = context.content.social;
    int index = 0;
    for (; index < social.friendsOfNewAccount; ++index) {
        context.friends.Add(playerId, SeededPlayerId(index), "[]");
        context.friends.Add(SeededPlayerId(index), playerId, "[]");
    }
    for (; index < social.friendsOfNewAccount + social.requestsToNewAccount; ++index) {
        context.friends.Add(playerId, SeededPlayerId(index), TagLines({requesterLine}));
        context.friends.Add(SeededPlayerId(index), playerId, TagLines({requesteeLine}));
    }
}

} // namespace tavorin::service
