#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/competitive/guild/guild_core.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace HalvernCore::Social::Guild {

/// Asked for members before any were fetched.
class NoFetchException : public std::logic_error {
public:
    NoFetchException() : std::logic_error("NoFetchException: Guild Members have not yet been fetched.") {}
};

/// The guild's side: finds or creates the current guild, and invites, answers applications, kicks and lists for
/// it. Keeps the lists it last fetched; a failed call keeps the key and the lists as they were.
class GuildController : public engine::Component {
public:
    /// The current guild: set by GetGuild and CreateGuild, gone after DisbandGuild.
    std::optional<EntityKey> GuildEntityKey;
    std::vector<GroupApplication> guildApplications;
    std::vector<GroupInvitation> guildInvitations;
    std::vector<GroupRoleMembers> guildMemberRoles;

    const std::vector<GroupApplication>& GuildApplications() const { return guildApplications; }
    const std::vector<GroupInvitation>& GuildInvitations() const { return guildInvitations; }
    const std::vector<GroupRoleMembers>& GuildMemberRoles() const { return guildMemberRoles; }
    bool HasGuildEntityKey() const { return GuildEntityKey.has_value(); }

    void GetGuild(const std::string& guildName);
    /// Creates the guild with an empty message.
    void CreateGuild(const std::string& guildName);
    void DisbandGuild();
    void InviteToGuild(const EntityKey& playerEntity);
    void AcceptApplication(const EntityKey& playerEntity);
    void RejectApplication(const EntityKey& playerEntity);
    void KickMember(const EntityKey& playerEntity);
    void FetchApplications(GuildCore::Callback<ApplicationsResult> onResult = {});
    void FetchInvitiations(GuildCore::Callback<InvitationsResult> onResult = {});
    void FetchMembers(GuildCore::Callback<MembersResult> onResult = {});

    /// Every fetched member, role by role; throws NoFetchException before members were fetched.
    std::vector<GroupMember> GetMembers() const;
    /// The members of the first fetched role of that name (none when no role has it); throws NoFetchException
    /// before members were fetched.
    std::vector<GroupMember> GetMembersOfRole(const std::string& roleName) const;

private:
    /// The current guild, or none with a warning: the calls on a guild need one.
    const EntityKey* Current() const;
    /// Asks the current guild's list through `list`, keeps the answer's `member` in `store` while this controller
    /// lives, then hands the answer on.
    template <class Result, class Stored>
    void Fetch(void (*list)(const EntityKey&, GuildCore::Callback<Result>), Stored GuildController::*store,
               Stored Result::*member, GuildCore::Callback<Result> onResult)
    {
        const auto* guild = Current();
        if (guild == nullptr)
            return;
        const engine::Ref<GuildController> self(this);
        list(*guild, [self, store, member, onResult = std::move(onResult)](const Result& result) {
            if (self)
                (*self).*store = result.*member;
            if (onResult)
                onResult(result);
        });
    }
};

} // namespace HalvernCore::Social::Guild
