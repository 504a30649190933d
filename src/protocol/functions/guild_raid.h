#pragma once

#include "protocol/calls/login.h"
#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::functions {

// A guild's shared raid boss, kept as the object "RaidBoss" on the guild's entity. Its functions run for the
// guild's entity (through "ExecuteEntityFunction"), for members of that guild only, and answer the boss as it
// stands after them.

inline constexpr std::string_view raidBossObjectName = "RaidBoss";

struct RaidBossDamagerRecord {
    calls::EntityKeyRecord EntityKey;
    std::uint32_t Damage = 0;
    /// The fights the player has reported damage from.
    std::uint32_t Challenges = 0;
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(RaidBossDamagerRecord, (), (EntityKey, Damage, Challenges, DisplayName))

struct RaidBossChallengerRecord {
    calls::EntityKeyRecord EntityKey;
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(RaidBossChallengerRecord, (), (EntityKey, DisplayName))

struct RaidBossRecord {
    std::uint32_t Level = 0;
    std::int32_t MaxHealth = 0;
    std::int32_t CurrentHealth = 0;
    std::vector<RaidBossDamagerRecord> Damagers;
    std::vector<RaidBossChallengerRecord> Challengers;
};
BOOST_DESCRIBE_STRUCT(RaidBossRecord, (), (Level, MaxHealth, CurrentHealth, Damagers, Challengers))

struct RaidBossGuildArguments {
    calls::EntityKeyRecord GuildEntity;
};
BOOST_DESCRIBE_STRUCT(RaidBossGuildArguments, (), (GuildEntity))

struct ChallengeRaidBossArguments {
    calls::EntityKeyRecord GuildEntity;
    calls::EntityKeyRecord PlayerEntity;
    /// Shown for a player who has not chosen a name yet; a chosen one always wins.
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(ChallengeRaidBossArguments, (), (GuildEntity, PlayerEntity, DisplayName))

struct DamageRaidBossArguments {
    calls::EntityKeyRecord GuildEntity;
    calls::EntityKeyRecord PlayerEntity;
    std::uint32_t Damage = 0;
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(DamageRaidBossArguments, (), (GuildEntity, PlayerEntity, Damage, DisplayName))

/// A new boss of level 1, or of the next level once the last one has fallen; refused while one stands.
struct SummonRaidBoss : Function<RaidBossGuildArguments, RaidBossRecord> {
    static constexpr std::string_view name = "SummonRaidBoss";
};

/// Enters the player among the standing boss's challengers, once.
struct ChallengeRaidBoss : Function<ChallengeRaidBossArguments, RaidBossRecord> {
    static constexpr std::string_view name = "ChallengeRaidBoss";
};

/// A challenger's damage: the health falls, never below nought, and his total and fights grow.
struct DamageRaidBoss : Function<DamageRaidBossArguments, RaidBossRecord> {
    static constexpr std::string_view name = "DamageRaidBoss";
};

/// Full health again and no challengers or damagers; the guild's admins only.
struct ResetRaidBoss : Function<RaidBossGuildArguments, RaidBossRecord> {
    static constexpr std::string_view name = "ResetRaidBoss";
};

} // namespace tavorin::protocol::functions
