/*
 * Fills a database with the population's players and lets them act as friends of real ones. A
 * player is known by his index in the population: his id and the ids of his items are computed
 * from it, so no table maps them, and moving an entry would hand its place to another account.
 * SeedPlayers creates the accounts that are missing and refreshes the profile of the others. The
 * links made for a new account and the answers to friend requests then work on those same ids.
 */
#include "service/social/seeded_players.h"

#include "service/functions/social/functions.h"
#include "service/functions/social/raids.h"
#include "service/social/friend_tags.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service {

namespace json = boost::json;

namespace {

// Seeded accounts predate every real one, so leaderboard ties rank them first and repeat in every database.
constexpr std::int64_t seededAt = 1'600'000'000;
constexpr int partySlots = 5;

// Sixteen characters, as long as a player id: the first hero of the first player is
// 5EED000001000001. Party and SeedOne both build ids here, so a party slot names the very item
// that was inserted.
std::string HeroInstanceId(int player, int hero)
{
    return fmt::format("5EED{:06X}{:06X}", player + 1, hero + 1);
}

// The party record as the game writes it, so that others read it as any player's (the arena fights it).
std::string Party(int index, std::size_t heroes)
{
    json::object slots;
    json::object gear;
    for (int slot = 0; slot < partySlots; ++slot) {
        const auto key = "id." + std::to_string(slot);
        // A blank marks an empty slot: with two heroes, id.0 and id.1 are filled and id.2 to id.4
        // hold " ". Heroes past the fifth are owned but not in the party.
        slots[key] = static_cast<std::size_t>(slot) < heroes ? HeroInstanceId(index, slot) : " ";
        gear[key] = " ";
    }
    return json::serialize(json::object{{"party.0", json::object{{"saveableGadgetsKey", gear},
                                                                 {"masterCharacterIDKey", slots},
                                                                 {"partyDisplayNameKey", "Default"},
                                                                 {"partyindexKey", 0}}}});
}

std::int64_t SupportIndex(const SocialContent& social, const std::string& itemId)
{
    auto found = std::ranges::find(social.supportCharacters, itemId);
    // A hero outside the list gets 0, the same index as the first support character.
    return found == social.supportCharacters.end() ? 0 : found - social.supportCharacters.begin();
}

// Arena ratings spread round the starting rating, so a new player finds opponents on either side; each new
// period of the rating boards starts with them again.
void KeepRatings(Context& context, int index)
{
    const auto playerId = SeededPlayerId(index);
    for (const char* rating : {"ArenaMMR_Daily", "ArenaMMR_Weekly", "ArenaMMR_Monthly"})
        if (!context.statistics.Find(playerId, rating))
            context.statistics.Set(playerId, rating, 880 + 30 * index);
}

// The player needs at least one hero, since the first is taken as leader without a check.
void SeedOne(Context& context, int index)
{
    const auto& social = context.content.social;
    const auto& player = social.population[static_cast<std::size_t>(index)];
    std::string playerId = SeededPlayerId(index);
    // The account comes first because the name and avatar are updates of its row and would change
    // nothing without it. Each index is created one second after the one before.
    context.accounts.Create(playerId, seededAt + index);
    context.accounts.SetDisplayName(playerId, player.name);
    context.accounts.SetAvatarUrl(playerId, player.avatar);

    for (std::size_t hero = 0; hero < player.heroes.size(); ++hero) {
        const auto& seeded = player.heroes[hero];
        json::object custom{{"xpTotalKey", std::to_string(seeded.experience)},
                            {"awakenKey", std::to_string(seeded.awaken)},
                            {"weaponId", " "},
                            {"accessoryId", " "}};
        storage::ItemRow row;
        row.instanceId = HeroInstanceId(index, static_cast<int>(hero));
        row.playerId = playerId;
        row.itemId = seeded.itemId;
        row.itemClass = "character";
        row.customData = json::serialize(custom);
        row.purchasedAt = seededAt;
        context.inventory.Insert(row);
    }

    // His base: the starter's buildings, all at his level.
    int building = 0;
    for (const auto& grant : context.content.starterItems) {
        const auto* item = context.content.Item(grant.itemId);
        if (item == nullptr || item->itemClass != "building")
            continue;
        // The grant's data is copied, so the level set next stays out of the shared starter
        // content.
        json::object custom = grant.customData;
        custom["upgradeLevel"] = std::to_string(player.baseLevel);
        storage::ItemRow row;
        // The counter rises only for buildings, giving 5EED000001B00001 for the first player's
        // first. The B stands where a hero's number begins, which keeps the two kinds of id apart.
        row.instanceId = fmt::format("5EED{:06X}B{:05X}", index + 1, ++building);
        row.playerId = playerId;
        row.itemId = grant.itemId;
        row.itemClass = item->itemClass;
        row.customData = json::serialize(custom);
        row.purchasedAt = seededAt;
        context.inventory.Insert(row);
    }

    context.statistics.Set(playerId, "xpTotalKey", player.experience);
    // The leader is the party's first hero: the support hero others borrow.
    const auto& leader = player.heroes.front();
    context.statistics.Set(playerId, "SupportCharacterId", SupportIndex(social, leader.itemId));
    // Two numbers share one statistic: experience takes the low 28 bits and the awaken level those
    // above. Experience 1000 at level 2 gives 536870912 + 1000 = 536871912. Experience must stay
    // below 268435456, or it would run into the level.
    context.statistics.Set(playerId, "SupportCharacterData", leader.experience + (leader.awaken << 28));
    KeepRatings(context, index);
    context.data.SetPlayerData(playerId, "partyDataKey", Party(index, player.heroes.size()), seededAt, "Public");
    json::object stats{{"currentXPKey", player.experience},
                       {"displayPicIDKey", player.picture},
                       {"displayTitleIDKey", player.title},
                       {"displayNamekey", player.name}};
    context.data.SetPlayerData(playerId, "accountStatsKey", json::serialize(stats), seededAt, "Public");
}

/// A seeded player wears the picture and title his content gives him, in a database seeded before it did too;
/// the rest of his record, his experience among it, stays as it is.
void KeepProfile(Context& context, int index)
{
    const auto& player = context.content.social.population[static_cast<std::size_t>(index)];
    const auto playerId = SeededPlayerId(index);
    const std::string key = "accountStatsKey";
    auto stored = context.data.PlayerData(playerId, {key});
    if (stored.empty())
        return;
    boost::system::error_code error;
    auto parsed = json::parse(stored.front().value, error);
    // A record that cannot be read as an object is left alone rather than replaced.
    if (error || !parsed.is_object())
        return;
    auto& stats = parsed.as_object();
    const auto Wears = [&](std::string_view field, const std::string& value) {
        const auto* worn = stats.if_contains(field);
        return worn && worn->is_string() && worn->get_string() == value;
    };
    // When both already match nothing is written, so a repeated start costs only the read. A
    // missing field, or one that is not text, counts as a mismatch.
    if (Wears("displayPicIDKey", player.picture) && Wears("displayTitleIDKey", player.title))
        return;
    stats["displayPicIDKey"] = player.picture;
    stats["displayTitleIDKey"] = player.title;
    // The old time and permission are handed back, so the correction does not pass for a fresh
    // change by the player.
    context.data.SetPlayerData(playerId, key, json::serialize(stats), stored.front().updatedAt,
                               stored.front().permission);
}

/// Answers, as the seeded player `index`, every request he has had for long enough.
void AnswerAs(Context& context, int index)
{
    const auto& player = context.content.social.population[static_cast<std::size_t>(index)];
    // The friend functions get no player of their own to act for, only the context, so its player
    // is switched here. AnswerFriendRequests puts the real caller back.
    context.playerId = SeededPlayerId(index);
    for (const auto& link : context.friends.Of(context.playerId)) {
        // On the seeded player's own link, "Requester" means that the other one asked, so requests
        // he sent himself are passed over. With an answer time of 60 seconds, a request made at
        // 1000 waits at 1059 and is answered from 1060 on.
        if (!Holds(ReadTagLines(link.tags), {"Requester", "Acquaintance"}) ||
            link.since + context.content.social.answerAfterSeconds > context.now)
            continue;
        const protocol::functions::FriendArguments arguments{link.friendId};
        if (player.accepts)
            functions::AcceptFriendRequest(context, arguments);
        else
            functions::RejectFriendRequest(context, arguments);
    }
}

} // namespace

std::string SeededPlayerId(int index)
{
    return fmt::format("5EED{:012X}", index + 1);
}

void SeedPlayers(Context& context)
{
    const auto& population = context.content.social.population;
    // Safe to repeat on a filled database: an existing account is not seeded again, and a
    // population that has grown at its end gets just the new players.
    for (int index = 0; index < static_cast<int>(population.size()); ++index)
        if (!context.accounts.Exists(SeededPlayerId(index)))
            SeedOne(context, index);
        else
            KeepProfile(context, index);
}

void KeepSeededRatings(Context& context)
{
    for (int index = 0; index < static_cast<int>(context.content.social.population.size()); ++index)
        if (context.accounts.Exists(SeededPlayerId(index)))
            KeepRatings(context, index);
}

void BefriendSeededPlayers(Context& context, const std::string& playerId)
{
    const auto& social = context.content.social;
    int index = 0;
    // The index runs on into the second loop: with 3 friends and 2 requests, players 0 to 2 become
    // friends and 3 and 4 ask. The two counts together must stay within the population, as an id
    // is made for any index.
    for (; index < social.friendsOfNewAccount; ++index) {
        // A friendship is two links, one each way; an empty tag list means that nothing is
        // pending.
        context.friends.Add(playerId, SeededPlayerId(index), "[]", context.now);
        context.friends.Add(SeededPlayerId(index), playerId, "[]", context.now);
    }
    // The first seeded friend always has a friendship quest the newcomer can join.
    if (social.friendsOfNewAccount > 0)
        functions::OpenSeededQuest(context, SeededPlayerId(0), playerId);
    for (; index < social.friendsOfNewAccount + social.requestsToNewAccount; ++index) {
        // The newcomer's link says that the other asked, and the mirrored one that its owner did.
        // AnswerAs therefore leaves these requests for the newcomer to answer.
        context.friends.Add(playerId, SeededPlayerId(index), TagLines({requesterLine}), context.now);
        context.friends.Add(SeededPlayerId(index), playerId, TagLines({requesteeLine}), context.now);
    }
}

void AnswerFriendRequests(Context& context)
{
    const auto caller = context.playerId;
    for (int index = 0; index < static_cast<int>(context.content.social.population.size()); ++index)
        AnswerAs(context, index);
    context.playerId = caller;
}

} // namespace tavorin::service
