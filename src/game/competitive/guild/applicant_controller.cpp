/*
 * Forwards the player's guild actions to GuildCore and caches what the two fetches bring back. The
 * four actions pass no callback and leave the cached lists as they are, so a later fetch is needed
 * before the getters can reflect them. Both fetches update the cache first and run the caller's
 * callback after it.
 */
#include "game/competitive/guild/applicant_controller.h"

#include "engine/scene/trackable.h"

#include <algorithm>

namespace HalvernCore::Social::Guild {

void ApplicantController::ApplyToGuild(const EntityKey& guildEntity)
{
    GuildCore::ApplyToGuild(guildEntity, PlayerEntityKey());
}

void ApplicantController::AcceptGuildInvite(const EntityKey& guildEntity)
{
    GuildCore::AcceptInvitation(guildEntity, PlayerEntityKey());
}

void ApplicantController::RejectGuildInvite(const EntityKey& guildEntity)
{
    GuildCore::RejectInvitation(guildEntity, PlayerEntityKey());
}

void ApplicantController::LeaveGuild(const EntityKey& guildEntity)
{
    GuildCore::LeaveGuild(guildEntity);
}

void ApplicantController::FetchMembershipOpportunities(GuildCore::Callback<OpportunitiesResult> onResult)
{
    // The Ref is tested when the result arrives, so the lists are written only while it still
    // holds the controller; the caller's callback runs either way.
    const engine::Ref<ApplicantController> self(this);
    GuildCore::ListMembershipOpportunities(PlayerEntityKey(),
                                           [self, onResult = std::move(onResult)](const OpportunitiesResult& result) {
                                               if (self) {
                                                   self->guildInvitations = result.Invitations;
                                                   self->guildApplication = result.Applications;
                                               }
                                               if (onResult)
                                                   onResult(result);
                                           });
}

void ApplicantController::FetchMembership(const EntityKey& guildEntity, GuildCore::Callback<MembershipResult> onResult)
{
    const engine::Ref<ApplicantController> self(this);
    // The request names no guild, so the id is copied into the lambda, where it outlives the
    // guildEntity reference and picks one group from the result.
    GuildCore::GetMembership(
        [self, guildId = guildEntity.Id, onResult = std::move(onResult)](const MembershipResult& result) {
            const auto found =
                std::ranges::find_if(result.Groups, [&](const auto& group) { return group.Group.Id == guildId; });
            if (self && found != result.Groups.end())
                self->guildRoles = found->Roles;
            if (onResult)
                onResult(result);
        });
}

} // namespace HalvernCore::Social::Guild
