#pragma once

#include "engine/events/multicast.h"
#include "game/backend/backend_client.h"
#include "protocol/calls/groups.h"

#include <functional>
#include <string>
#include <vector>

namespace HalvernCore::Social::Guild {

/// An entity key as the guild calls write it: a guild's ("group") or a player's ("player").
using EntityKey = tavorin::protocol::calls::EntityKeyRecord;
using GroupRecord = tavorin::protocol::calls::GroupRecord;
using GroupApplication = tavorin::protocol::calls::GroupApplicationRecord;
using GroupInvitation = tavorin::protocol::calls::GroupInvitationRecord;
using GroupRole = tavorin::protocol::calls::GroupRoleRecord;
using GroupMember = tavorin::protocol::calls::GroupMemberRecord;
using GroupRoleMembers = tavorin::protocol::calls::GroupRoleMembers;
using MembersResult = tavorin::protocol::calls::ListGroupMembersResult;
using ApplicationsResult = tavorin::protocol::calls::ListGroupApplicationsResult;
using InvitationsResult = tavorin::protocol::calls::ListGroupInvitationsResult;
using OpportunitiesResult = tavorin::protocol::calls::ListMembershipOpportunitiesResult;
using MembershipResult = tavorin::protocol::calls::ListMembershipResult;

/// The guild calls, one operation a call, and the two player events of a guild's birth and end. Every result
/// also reaches OnGenericResult, every error OnGenericError; a caller may pass no callback of its own.
class GuildCore {
public:
    using Done = std::function<void()>;
    template <class T> using Callback = std::function<void(const T&)>;

    /// Raised with the kinds of the request and of the result of every guild call and event that succeeded; its
    /// first listener hands them to GenericResult.
    static engine::Event<const std::string&, const std::string&>& OnGenericResult();
    /// The end of the result chain; its first listener logs "{0}: successful response of type: {1}.".
    static engine::Event<const std::string&, const std::string&>& GenericResult();
    /// Raised with every error of a guild call or event; its first listener logs the error's report.
    static engine::Event<const backend::BackendError&>& OnGenericError();

    /// The logged-in player's entity.
    static EntityKey PlayerEntityKey();

    static void GetGuild(const std::string& guildName, Callback<GroupRecord> onResult = {});
    /// Creates the guild, then writes "guild_created" with its id, the name, the message and the country.
    static void CreateGuild(const std::string& guildName, const std::string& guildMessage,
                            Callback<GroupRecord> onResult = {});
    /// Deletes the guild of that id, then writes "guild_disbanded" with the id.
    static void DisbandGuild(const std::string& guildId, Done onResult = {});
    static void InviteToGuild(const EntityKey& guildEntity, const EntityKey& playerEntity,
                              Callback<GroupInvitation> onResult = {});
    static void ApplyToGuild(const EntityKey& guildEntity, const EntityKey& playerEntity,
                             Callback<GroupApplication> onResult = {});
    static void AcceptApplication(const EntityKey& guildEntity, const EntityKey& playerEntity, Done onResult = {});
    static void AcceptInvitation(const EntityKey& guildEntity, const EntityKey& playerEntity, Done onResult = {});
    static void RejectApplication(const EntityKey& guildEntity, const EntityKey& playerEntity, Done onResult = {});
    static void RejectInvitation(const EntityKey& guildEntity, const EntityKey& playerEntity, Done onResult = {});
    static void ListMembers(const EntityKey& guildEntity, Callback<MembersResult> onResult = {});
    static void ListApplications(const EntityKey& guildEntity, Callback<ApplicationsResult> onResult = {});
    static void ListInvitations(const EntityKey& guildEntity, Callback<InvitationsResult> onResult = {});
    static void ListMembershipOpportunities(const EntityKey& playerEntity, Callback<OpportunitiesResult> onResult = {});
    static void KickMembers(const EntityKey& guildEntityKey, const std::vector<EntityKey>& playerEntityKeys,
                            Done onResult = {});
    static void KickMember(const EntityKey& guildEntityKey, const EntityKey& playerEntityKey, Done onResult = {});
    /// Removes the logged-in player himself from the guild.
    static void LeaveGuild(const EntityKey& guildEntity, Done onResult = {});
    /// The guilds the logged-in player belongs to, with his roles in each.
    static void GetMembership(Callback<MembershipResult> onResult = {});
};

} // namespace HalvernCore::Social::Guild
