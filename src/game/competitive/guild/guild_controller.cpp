/*
 * Holds the key of one guild and runs its management through GuildCore. GetGuild and CreateGuild
 * set the key only in their callbacks, so until one has run, actions that go through Current just
 * log a warning and send nothing. The member getters read the list that FetchMembers names as its
 * target, without requesting anything themselves.
 */
#include "game/competitive/guild/guild_controller.h"


#include <algorithm>
#include <spdlog/spdlog.h>

namespace HalvernCore::Social::Guild {

// The pointer aims into GuildEntityKey itself, so use it at once and don't store it: a reset ends
// the key it points to.
const EntityKey* GuildController::Current() const
{
    if (!GuildEntityKey) {
        spdlog::warn("The guild controller has no guild yet: get or create one first.");
        return nullptr;
    }
    return &*GuildEntityKey;
}

void GuildController::GetGuild(const std::string& guildName)
{
    const engine::Ref<GuildController> self(this);
    GuildCore::GetGuild(guildName, [self](const GroupRecord& group) {
        if (self)
            self->GuildEntityKey = group.Group;
    });
}

void GuildController::CreateGuild(const std::string& guildName)
{
    const engine::Ref<GuildController> self(this);
    GuildCore::CreateGuild(guildName, "", [self](const GroupRecord& group) {
        if (self)
            self->GuildEntityKey = group.Group;
    });
}

void GuildController::DisbandGuild()
{
    const auto* guild = Current();
    if (guild == nullptr)
        return;
    const engine::Ref<GuildController> self(this);
    // The key is dropped only in the callback, so until then other actions still go to this guild.
    GuildCore::DisbandGuild(guild->Id, [self] {
        if (self)
            self->GuildEntityKey.reset();
    });
}

void GuildController::InviteToGuild(const EntityKey& playerEntity)
{
    if (const auto* guild = Current())
        GuildCore::InviteToGuild(*guild, playerEntity);
}

void GuildController::AcceptApplication(const EntityKey& playerEntity)
{
    if (const auto* guild = Current())
        GuildCore::AcceptApplication(*guild, playerEntity);
}

void GuildController::RejectApplication(const EntityKey& playerEntity)
{
    if (const auto* guild = Current())
        GuildCore::RejectApplication(*guild, playerEntity);
}

void GuildController::KickMember(const EntityKey& playerEntity)
{
    if (const auto* guild = Current())
        GuildCore::KickMember(*guild, playerEntity);
}

void GuildController::FetchApplications(GuildCore::Callback<ApplicationsResult> onResult)
{
    // The three arguments pair the GuildCore request with the member list and the result field it
    // belongs to; they must match.
    Fetch(&GuildCore::ListApplications, &GuildController::guildApplications, &ApplicationsResult::Applications,
          std::move(onResult));
}

void GuildController::FetchInvitiations(GuildCore::Callback<InvitationsResult> onResult)
{
    Fetch(&GuildCore::ListInvitations, &GuildController::guildInvitations, &InvitationsResult::Invitations,
          std::move(onResult));
}

void GuildController::FetchMembers(GuildCore::Callback<MembersResult> onResult)
{
    Fetch(&GuildCore::ListMembers, &GuildController::guildMemberRoles, &MembersResult::Members, std::move(onResult));
}

std::vector<GroupMember> GuildController::GetMembers() const
{
    // An empty list counts as not fetched, so callers must wait for FetchMembers to deliver.
    if (guildMemberRoles.empty())
        throw NoFetchException();
    std::vector<GroupMember> members;
    // Roles are joined in list order without removing duplicates: roles of 2 and 3 members give 5
    // entries.
    for (const auto& role : guildMemberRoles)
        members.insert(members.end(), role.Members.begin(), role.Members.end());
    return members;
}

std::vector<GroupMember> GuildController::GetMembersOfRole(const std::string& roleName) const
{
    if (guildMemberRoles.empty())
        throw NoFetchException();
    const auto role = std::ranges::find(guildMemberRoles, roleName, &GroupRoleMembers::RoleName);
    // An unknown role name gives an empty vector, unlike the exception for an empty list.
    return role == guildMemberRoles.end() ? std::vector<GroupMember>{} : role->Members;
}

} // namespace HalvernCore::Social::Guild
