#pragma once

#include "engine/scene/component.h"
#include "game/competitive/guild/guild_raid_core.h"

#include <optional>

namespace HalvernCore::Social::Guild {

class GuildController;

/// Runs the raid boss of the guild that the GuildController beside it holds, and keeps the boss as last read.
/// The four actions leave the kept boss as it was: GetRaidBossData reads the new one.
class GuildRaidController : public engine::Component {
public:
    engine::Ref<GuildController> guildController;
    /// What DamageRaidBoss reports for one fight.
    static constexpr std::uint32_t damagePerFight = 100;

    const std::optional<Guild::RaidBoss>& RaidBoss() const { return raidBoss; }
    bool HasRaidBoss() const { return raidBoss.has_value(); }

    void SummonRaidBoss();
    void ChallengeRaidBoss();
    void DamageRaidBoss();
    void ResetRaidBoss();
    /// Reads the guild's objects and keeps the one named "RaidBoss"; a guild without one leaves the kept boss.
    void GetRaidBossData();

protected:
    void Awake() override;

private:
    /// The guild's key, or none with a warning while the guild controller holds no guild.
    std::optional<GenericEntityKey> CurrentGuild() const;

    std::optional<Guild::RaidBoss> raidBoss;
};

} // namespace HalvernCore::Social::Guild
