#include "game/competitive/guild/guild_controller.h"

#include "engine/scene/trackable.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace HalvernCore::Social::Guild {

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
    const auto* guild = Current();
    if (guild == nullptr)
        return;
    const engine::Ref<GuildController> self(this);
    GuildCore::ListApplications(*guild, [self, onResult = std::move(onResult)](const ApplicationsResult& result) {
        if (self)
            self->guildApplications = result.Applications;
        if (onResult)
            onResult(result);
    });
}

void GuildController::FetchInvitiations(GuildCore::Callback<InvitationsResult> onResult)
{
    const auto* guild = Current();
    if (guild == nullptr)
        return;
    const engine::Ref<GuildController> self(this);
    GuildCore::ListInvitations(*guild, [self, onResult = std::move(onResult)](const InvitationsResult& result) {
        if (self)
            self->guildInvitations = result.Invitations;
        if (onResult)
            onResult(result);
    });
}

void GuildController::FetchMembers(GuildCore::Callback<MembersResult> onResult)
{
    const auto* guild = Current();
    if (guild == nullptr)
        return;
    const engine::Ref<GuildController> self(this);
    GuildCore::ListMembers(*guild, [self, onResult = std::move(onResult)](const MembersResult& result) {
        if (self)
            self->guildMemberRoles = result.Members;
        if (onResult)
            onResult(result);
    });
}

std::vector<GroupMember> GuildController::GetMembers() const
{
    if (guildMemberRoles.empty())
        throw NoFetchException();
    std::vector<GroupMember> members;
    for (const auto& role : guildMemberRoles)
        members.insert(members.end(), role.Members.begin(), role.Members.end());
    return members;
}

std::vector<GroupMember> GuildController::GetMembersOfRole(const std::string& roleName) const
{
    if (guildMemberRoles.empty())
        throw NoFetchException();
    const auto role = std::ranges::find(guildMemberRoles, roleName, &GroupRoleMembers::RoleName);
    return role == guildMemberRoles.end() ? std::vector<GroupMember>{} : role->Members;
}

} // namespace HalvernCore::Social::Guild
