/*
 * Passes raid actions on to GuildRaidCore for the guild that the GuildController currently holds,
 * naming itself as the host of the retries. Each action first asks CurrentGuild and does nothing
 * beyond its warning when there is no guild. Only GetRaidBossData touches the kept boss, replacing
 * it once an answer has been read in full.
 */
#include "game/competitive/guild/guild_raid_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/trackable.h"
#include "game/competitive/guild/guild_controller.h"
#include "protocol/record.h"

#include <spdlog/spdlog.h>

namespace HalvernCore::Social::Guild {

namespace {

GenericEntityKey Player()
{
    const auto key = GuildCore::PlayerEntityKey();
    return {key.Id, key.Type};
}

} // namespace

void GuildRaidController::Awake()
{
    // A controller that was set beforehand is kept; otherwise the one on the same node is used.
    if (!guildController)
        guildController = Node().Get<GuildController>();
}

std::optional<GenericEntityKey> GuildRaidController::CurrentGuild() const
{
    if (!guildController || !guildController->GuildEntityKey) {
        spdlog::warn("The raid controller's guild controller has no guild yet: get or create one first.");
        return std::nullopt;
    }
    const auto& key = *guildController->GuildEntityKey;
    return GenericEntityKey{key.Id, key.Type};
}

void GuildRaidController::SummonRaidBoss()
{
    if (auto guild = CurrentGuild())
        GuildRaidCore::SummonRaidBoss(*this, *guild);
}

void GuildRaidController::ChallengeRaidBoss()
{
    if (auto guild = CurrentGuild())
        GuildRaidCore::ChallengeRaidBoss(*this, *guild, Player());
}

void GuildRaidController::DamageRaidBoss()
{
    if (auto guild = CurrentGuild())
        GuildRaidCore::DamageRaidBoss(*this, *guild, Player(), damagePerFight);
}

void GuildRaidController::ResetRaidBoss()
{
    if (auto guild = CurrentGuild())
        GuildRaidCore::ResetRaidBoss(*this, *guild);
}

void GuildRaidController::GetRaidBossData()
{
    auto guild = CurrentGuild();
    if (!guild)
        return;
    // The answer can come after this component is gone, so the handler holds a Ref and tests it
    // before writing.
    const engine::Ref<GuildRaidController> self(this);
    GuildRaidCore::GetRaidBossData(*this, *guild, [self](const EntityObjectsResult& result) {
        const auto found = result.Objects.find(std::string(tavorin::protocol::functions::raidBossObjectName));
        if (!self || found == result.Objects.end())
            return;
        // Read into a local first: an unreadable object is logged, and the boss kept from before
        // stays whole.
        Guild::RaidBoss boss;
        if (auto problem = tavorin::protocol::FromJson(found->second.DataObject, boss)) {
            spdlog::error("The guild's raid boss cannot be read: {}", problem->Text());
            return;
        }
        self->raidBoss = std::move(boss);
    });
}

} // namespace HalvernCore::Social::Guild
