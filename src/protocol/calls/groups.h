#pragma once

#include "protocol/calls/login.h"
#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

// Groups (the game's guilds): a group is an entity of type "group" with a unique name, members in roles, and the
// applications and invitations that wait for an answer. The creator holds the role "admins"; everyone who joins
// later holds "members". Only an admin invites, answers applications, removes others or deletes the group; a
// player applies, answers his own invitations and leaves. The caller is always the session's own entity: an
// entity key in the arguments names whom the call is about, never who calls.

struct GroupRoleRecord {
    std::string RoleId;
    std::string RoleName;
};
BOOST_DESCRIBE_STRUCT(GroupRoleRecord, (), (RoleId, RoleName))

struct GroupRecord {
    EntityKeyRecord Group;
    std::string GroupName;
    std::string AdminRoleId;
    std::string MemberRoleId;
    std::vector<GroupRoleRecord> Roles;
    /// UTC, as "2024-05-01T12:00:00Z".
    std::string Created;
};
BOOST_DESCRIBE_STRUCT(GroupRecord, (), (Group, GroupName, AdminRoleId, MemberRoleId, Roles, Created))

struct CreateGroupArguments {
    std::string GroupName;
};
BOOST_DESCRIBE_STRUCT(CreateGroupArguments, (), (GroupName))

/// A new group with the caller as its admin; the name is unique whatever its letters' case, and a player belongs
/// to one group at a time.
struct CreateGroup : Call<CreateGroupArguments, GroupRecord> {
    static constexpr std::string_view name = "CreateGroup";
};

struct GetGroupArguments {
    std::optional<std::string> GroupName;
    std::optional<EntityKeyRecord> Group;
};
BOOST_DESCRIBE_STRUCT(GetGroupArguments, (), (GroupName, Group))

/// A group found by its name or by its key.
struct GetGroup : Call<GetGroupArguments, GroupRecord> {
    static constexpr std::string_view name = "GetGroup";
};

struct GroupArguments {
    EntityKeyRecord Group;
};
BOOST_DESCRIBE_STRUCT(GroupArguments, (), (Group))

/// Deletes the group with its members, applications, invitations and objects; admins only.
struct DeleteGroup : Call<GroupArguments, Nothing> {
    static constexpr std::string_view name = "DeleteGroup";
};

struct GroupEntityArguments {
    EntityKeyRecord Group;
    EntityKeyRecord Entity;
};
BOOST_DESCRIBE_STRUCT(GroupEntityArguments, (), (Group, Entity))

struct GroupInvitationRecord {
    EntityKeyRecord Group;
    EntityKeyRecord InvitedByEntity;
    EntityKeyRecord InvitedEntity;
    std::string RoleId;
    std::string Expires;
};
BOOST_DESCRIBE_STRUCT(GroupInvitationRecord, (), (Group, InvitedByEntity, InvitedEntity, RoleId, Expires))

struct GroupApplicationRecord {
    EntityKeyRecord Group;
    EntityKeyRecord Entity;
    std::string Expires;
};
BOOST_DESCRIBE_STRUCT(GroupApplicationRecord, (), (Group, Entity, Expires))

/// An admin invites a player who is in no group; a second invitation only renews the first.
struct InviteToGroup : Call<GroupEntityArguments, GroupInvitationRecord> {
    static constexpr std::string_view name = "InviteToGroup";
};

/// The caller asks to join; Entity must be his own.
struct ApplyToGroup : Call<GroupEntityArguments, GroupApplicationRecord> {
    static constexpr std::string_view name = "ApplyToGroup";
};

/// An admin takes the applicant in as a member.
struct AcceptGroupApplication : Call<GroupEntityArguments, Nothing> {
    static constexpr std::string_view name = "AcceptGroupApplication";
};

/// The invited player joins; Entity must be his own.
struct AcceptGroupInvitation : Call<GroupEntityArguments, Nothing> {
    static constexpr std::string_view name = "AcceptGroupInvitation";
};

/// An admin rejects an application, or the applicant withdraws his own.
struct RemoveGroupApplication : Call<GroupEntityArguments, Nothing> {
    static constexpr std::string_view name = "RemoveGroupApplication";
};

/// An admin withdraws an invitation, or the invited player declines his own.
struct RemoveGroupInvitation : Call<GroupEntityArguments, Nothing> {
    static constexpr std::string_view name = "RemoveGroupInvitation";
};

struct RemoveMembersArguments {
    EntityKeyRecord Group;
    std::vector<EntityKeyRecord> Members;
};
BOOST_DESCRIBE_STRUCT(RemoveMembersArguments, (), (Group, Members))

/// An admin removes members; anyone may remove himself (leave). The group's last admin cannot leave it: he
/// deletes it instead.
struct RemoveMembers : Call<RemoveMembersArguments, Nothing> {
    static constexpr std::string_view name = "RemoveMembers";
};

struct GroupMemberRecord {
    EntityKeyRecord Key;
    /// The member's display name, empty while he has none.
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(GroupMemberRecord, (), (Key, DisplayName))

struct GroupRoleMembers {
    std::string RoleId;
    std::string RoleName;
    std::vector<GroupMemberRecord> Members;
};
BOOST_DESCRIBE_STRUCT(GroupRoleMembers, (), (RoleId, RoleName, Members))

struct ListGroupMembersResult {
    /// The admins first, then the members, each in the order they joined.
    std::vector<GroupRoleMembers> Members;
};
BOOST_DESCRIBE_STRUCT(ListGroupMembersResult, (), (Members))

/// Anyone may see who is in a group.
struct ListGroupMembers : Call<GroupArguments, ListGroupMembersResult> {
    static constexpr std::string_view name = "ListGroupMembers";
};

struct ListGroupApplicationsResult {
    std::vector<GroupApplicationRecord> Applications;
};
BOOST_DESCRIBE_STRUCT(ListGroupApplicationsResult, (), (Applications))

/// The applications that have not expired; admins only.
struct ListGroupApplications : Call<GroupArguments, ListGroupApplicationsResult> {
    static constexpr std::string_view name = "ListGroupApplications";
};

struct ListGroupInvitationsResult {
    std::vector<GroupInvitationRecord> Invitations;
};
BOOST_DESCRIBE_STRUCT(ListGroupInvitationsResult, (), (Invitations))

/// The invitations that have not expired; admins only.
struct ListGroupInvitations : Call<GroupArguments, ListGroupInvitationsResult> {
    static constexpr std::string_view name = "ListGroupInvitations";
};

struct EntityArguments {
    std::optional<EntityKeyRecord> Entity;
};
BOOST_DESCRIBE_STRUCT(EntityArguments, (), (Entity))

struct ListMembershipOpportunitiesResult {
    std::vector<GroupApplicationRecord> Applications;
    std::vector<GroupInvitationRecord> Invitations;
};
BOOST_DESCRIBE_STRUCT(ListMembershipOpportunitiesResult, (), (Applications, Invitations))

/// The caller's own open applications and invitations.
struct ListMembershipOpportunities : Call<EntityArguments, ListMembershipOpportunitiesResult> {
    static constexpr std::string_view name = "ListMembershipOpportunities";
};

struct GroupMembershipRecord {
    EntityKeyRecord Group;
    std::string GroupName;
    /// The roles the entity holds in the group.
    std::vector<GroupRoleRecord> Roles;
};
BOOST_DESCRIBE_STRUCT(GroupMembershipRecord, (), (Group, GroupName, Roles))

struct ListMembershipResult {
    std::vector<GroupMembershipRecord> Groups;
};
BOOST_DESCRIBE_STRUCT(ListMembershipResult, (), (Groups))

/// The groups the caller belongs to, with his roles in each.
struct ListMembership : Call<EntityArguments, ListMembershipResult> {
    static constexpr std::string_view name = "ListMembership";
};

} // namespace tavorin::protocol::calls
