#pragma once

#include "engine/scene/component.h"
#include "game/competitive/guild/guild_core.h"

#include <vector>

namespace HalvernCore::Social::Guild {

/// The player's side of the guilds, always for the logged-in player's own entity: applies, answers invitations,
/// leaves, and keeps his opportunities and his roles as last fetched.
class ApplicantController : public engine::Component {
public:
    std::vector<GroupInvitation> guildInvitations;
    std::vector<GroupApplication> guildApplication;
    /// The player's roles in the guild of the last FetchMembership that found him in it.
    std::vector<GroupRole> guildRoles;

    EntityKey PlayerEntityKey() const { return GuildCore::PlayerEntityKey(); }
    const std::vector<GroupInvitation>& GuildInvitations() const { return guildInvitations; }
    const std::vector<GroupApplication>& GuildApplications() const { return guildApplication; }
    const std::vector<GroupRole>& GuildRoles() const { return guildRoles; }

    void ApplyToGuild(const EntityKey& guildEntity);
    void AcceptGuildInvite(const EntityKey& guildEntity);
    void RejectGuildInvite(const EntityKey& guildEntity);
    void LeaveGuild(const EntityKey& guildEntity);
    void FetchMembershipOpportunities(GuildCore::Callback<OpportunitiesResult> onResult = {});
    /// The player's memberships; his roles are kept when one is in `guildEntity`, else the last ones stay.
    void FetchMembership(const EntityKey& guildEntity, GuildCore::Callback<MembershipResult> onResult = {});
};

} // namespace HalvernCore::Social::Guild
