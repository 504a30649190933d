/*
 * Runs a guild's shared raid boss: summoning it, joining the fight, reporting damage and resetting
 * it. The whole state is one JSON record stored as an object of the guild, which each function
 * reads, changes as a local copy and writes back whole through WriteBoss. A boss must be summoned
 * before it can be challenged, and a player must challenge it before his damage counts. When its
 * health reaches nought, the next summon brings a boss one level higher with empty lists.
 */
#include "service/functions/competitive/guild_raid.h"

#include "protocol/display_name.h"
#include "protocol/functions/guild_raid.h"
#include "service/functions/competitive/guild_rules.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace calls = protocol::calls;
namespace raid = protocol::functions;
namespace json = boost::json;
using protocol::ErrorCode;

namespace {

// A boss has a thousand health a level; each one that falls makes way for the next level, up to the last.
constexpr std::int32_t healthPerLevel = 1000;
// At this level the health is 999 * 1000 = 999000, well inside the std::int32_t that Fresh
// computes it in.
constexpr std::uint32_t highestLevel = 999;
// What one fight can report, however strong the party.
constexpr std::int64_t mostDamage = 100000;

const std::string objectName(raid::raidBossObjectName);

/// The guild the function runs for, which must be the one its arguments name.
storage::GuildRow Guild(Context& context, const calls::EntityKeyRecord& entity, const calls::EntityKeyRecord& named)
{
    // ExecuteEntityFunction has checked the caller against entity, not against the guild in the
    // arguments; without this comparison the two could differ. An entity that is a player is then
    // refused by GuildOf.
    if (named.Id != entity.Id)
        Refuse(ErrorCode::InvalidArguments, "the function runs for the guild its arguments name");
    return GuildOf(context, entity);
}

std::optional<raid::RaidBossRecord> ReadBoss(Context& context, const storage::GuildRow& guild)
{
    auto row = context.objects.Find(groupEntityType, guild.guildId, objectName);
    // No record means no boss was ever summoned for this guild, which SummonRaidBoss takes as the
    // cue to start at level 1.
    if (!row)
        return std::nullopt;
    std::error_code failure;
    auto data = json::parse(row->data, failure);
    raid::RaidBossRecord boss;
    // An unreadable record is refused and not treated as absent; otherwise the next summon would
    // overwrite it with a level 1 boss and lose the guild's progress.
    if (failure || protocol::FromJson(data, boss))
        Refuse(ErrorCode::InternalError, "the guild's raid boss record cannot be read; nothing was changed");
    return boss;
}

raid::RaidBossRecord RequireBoss(Context& context, const storage::GuildRow& guild)
{
    auto boss = ReadBoss(context, guild);
    if (!boss)
        Refuse(ErrorCode::InvalidRequest, "the guild has no raid boss; summon one first");
    return *boss;
}

// Used by the functions that fight. ResetRaidBoss takes RequireBoss instead, so a fallen boss can
// be reset too.
raid::RaidBossRecord RequireStanding(Context& context, const storage::GuildRow& guild)
{
    auto boss = RequireBoss(context, guild);
    if (boss.CurrentHealth <= 0)
        Refuse(ErrorCode::InvalidRequest, "the guild's raid boss has fallen; summon the next one");
    return boss;
}

// Replaces the stored record and answers the same one, so the game gets the boss's full state
// after each change.
std::optional<raid::RaidBossRecord> WriteBoss(Context& context, const storage::GuildRow& guild,
                                              raid::RaidBossRecord boss)
{
    context.objects.Set(groupEntityType, guild.guildId, objectName, json::serialize(protocol::ToJson(boss)),
                        context.now);
    return boss;
}

// A level 3 boss starts with 3000 for both its health figures and with nobody among its
// challengers or damagers.
raid::RaidBossRecord Fresh(std::uint32_t level)
{
    const auto health = static_cast<std::int32_t>(level) * healthPerLevel;
    return {level, health, health, {}, {}};
}

/// The name the boss shows for the caller: his chosen one, or else the one his game gives him meanwhile.
std::string ShownName(Context& context, const std::string& given)
{
    // The given name is checked only when it is used; a player with a chosen name is not refused
    // for a bad one in the arguments.
    if (auto chosen = context.accounts.DisplayName(context.playerId); chosen && !chosen->empty())
        return *chosen;
    args::Limit("DisplayName", given, 25);
    if (protocol::HasControlCharacter(given))
        Refuse(ErrorCode::InvalidArguments, "argument DisplayName must be plain text");
    return given;
}

bool IsCaller(const Context& context, const calls::EntityKeyRecord& key)
{
    return key.Id == context.playerId;
}

std::optional<raid::RaidBossRecord> SummonRaidBoss(Context& context, const calls::EntityKeyRecord& entity,
                                                   const raid::RaidBossGuildArguments& arguments)
{
    const auto guild = Guild(context, entity, arguments.GuildEntity);
    const auto boss = ReadBoss(context, guild);
    if (!boss)
        return WriteBoss(context, guild, Fresh(1));
    if (boss->CurrentHealth > 0)
        Refuse(ErrorCode::InvalidRequest, "the guild's raid boss is still standing");
    // The level moves on only from a fallen boss: level 4 gives way to level 5 with 5000 health,
    // and level 999 is followed by 999 again.
    return WriteBoss(context, guild, Fresh(std::min(boss->Level + 1, highestLevel)));
}

std::optional<raid::RaidBossRecord> ChallengeRaidBoss(Context& context, const calls::EntityKeyRecord& entity,
                                                      const raid::ChallengeRaidBossArguments& arguments)
{
    const auto guild = Guild(context, entity, arguments.GuildEntity);
    RequireSelf(context, arguments.PlayerEntity, "challenges");
    auto boss = RequireStanding(context, guild);
    const auto name = ShownName(context, arguments.DisplayName);
    auto& challengers = boss.Challengers;
    auto known =
        std::ranges::find_if(challengers, [&](const auto& entry) { return IsCaller(context, entry.EntityKey); });
    // Challenging again adds no second entry but refreshes the name, so each player stands in the
    // list once.
    if (known == challengers.end())
        challengers.push_back({PlayerEntity(context.playerId), name});
    else
        known->DisplayName = name;
    return WriteBoss(context, guild, std::move(boss));
}

std::optional<raid::RaidBossRecord> DamageRaidBoss(Context& context, const calls::EntityKeyRecord& entity,
                                                   const raid::DamageRaidBossArguments& arguments)
{
    const auto guild = Guild(context, entity, arguments.GuildEntity);
    RequireSelf(context, arguments.PlayerEntity, "damages the boss");
    // The range check comes before the cast: at most 100000 is let through, so the narrowing to 32
    // bits loses nothing.
    const auto damage = static_cast<std::int32_t>(args::Range("Damage", arguments.Damage, 1, mostDamage));
    auto boss = RequireStanding(context, guild);
    if (std::ranges::none_of(boss.Challengers, [&](const auto& entry) { return IsCaller(context, entry.EntityKey); }))
        Refuse(ErrorCode::InvalidRequest, "challenge the raid boss before damaging it");
    // The health stops at nought, and the damage counted is what the boss really lost.
    const auto dealt = std::min(damage, boss.CurrentHealth);
    // With 300 health left, a report of 500 deals 300 and leaves exactly 0, the value that lets
    // SummonRaidBoss go on. Only the local copy changes here, so a refusal from ShownName below
    // stores nothing.
    boss.CurrentHealth -= dealt;
    const auto name = ShownName(context, arguments.DisplayName);
    auto& damagers = boss.Damagers;
    auto known = std::ranges::find_if(damagers, [&](const auto& entry) { return IsCaller(context, entry.EntityKey); });
    // A first hit adds an entry with zero totals, and insert returns its position, so the lines
    // below serve new and known damagers alike.
    if (known == damagers.end())
        known = damagers.insert(damagers.end(), {PlayerEntity(context.playerId), 0, 0, name});
    known->Damage += static_cast<std::uint32_t>(dealt);
    // Counts the damage reports accepted from this player, not his calls to ChallengeRaidBoss.
    known->Challenges += 1;
    known->DisplayName = name;
    return WriteBoss(context, guild, std::move(boss));
}

std::optional<raid::RaidBossRecord> ResetRaidBoss(Context& context, const calls::EntityKeyRecord& entity,
                                                  const raid::RaidBossGuildArguments& arguments)
{
    const auto guild = Guild(context, entity, arguments.GuildEntity);
    RequireAdmin(context, guild);
    const auto boss = RequireBoss(context, guild);
    // Keeps the level but restores full health and empties both lists, so everyone must challenge
    // again before dealing damage.
    return WriteBoss(context, guild, Fresh(boss.Level));
}

} // namespace

std::span<const EntityFunction> GuildRaidFunctions()
{
    // Static because the span returned points into this array and must outlive the call.
    static const std::array functions = {
        DeclaredEntityFunction<raid::SummonRaidBoss>(SummonRaidBoss),
        DeclaredEntityFunction<raid::ChallengeRaidBoss>(ChallengeRaidBoss),
        DeclaredEntityFunction<raid::DamageRaidBoss>(DamageRaidBoss),
        DeclaredEntityFunction<raid::ResetRaidBoss>(ResetRaidBoss),
    };
    return functions;
}

} // namespace tavorin::service::functions
