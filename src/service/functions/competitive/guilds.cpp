/*
 * Answers the guild calls: creating, finding and deleting guilds, applying and inviting, joining,
 * leaving and listing. A player belongs to at most one guild, so each way in checks
 * RequireGuildless and then goes through Join, which also clears his open requests. Handlers
 * resolve the guild first, then check the caller's right to act, then change storage through
 * context.guilds. Applications and invitations carry an expiry time and are read against
 * context.now.
 */
#include "service/functions/competitive/guilds.h"

#include "protocol/calls/groups.h"
#include "protocol/display_name.h"
#include "service/economy/ledger.h"
#include "service/functions/competitive/guild_rules.h"

#include <algorithm>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace calls = protocol::calls;
using protocol::ErrorCode;
using protocol::Nothing;

namespace {

// An application or invitation nobody answers lapses after a week.
constexpr std::int64_t requestSeconds = 7 * 86400;

// The roles are the same two for every guild, so they are filled in from the constants and not
// read from storage.
calls::GroupRecord Describe(const storage::GuildRow& guild)
{
    return {GuildEntity(guild.guildId),
            guild.name,
            adminRole,
            memberRole,
            {{adminRole, RoleName(adminRole)}, {memberRole, RoleName(memberRole)}},
            IsoTime(guild.createdAt)};
}

calls::GroupApplicationRecord Application(const storage::GuildRequestRow& row)
{
    return {GuildEntity(row.guildId), PlayerEntity(row.playerId), IsoTime(row.expiresAt)};
}

calls::GroupInvitationRecord Invitation(const storage::GuildRequestRow& row)
{
    // The inviting player comes before the invited one; both are player entities, so swapping them
    // would still compile.
    return {GuildEntity(row.guildId), PlayerEntity(row.invitedBy), PlayerEntity(row.playerId), row.roleId,
            IsoTime(row.expiresAt)};
}

/// Refuses a player who already belongs to a guild: to this one, or to another.
void RequireGuildless(Context& context, const std::string& playerId, const std::string& guildId)
{
    const auto memberships = context.guilds.MembershipsOf(playerId);
    if (memberships.empty())
        return;
    // Looking at the first membership is enough because a player has at most one; the guild id
    // only decides which message he gets.
    if (memberships.front().guildId == guildId)
        Refuse(ErrorCode::AlreadyInGroup, "the player is already a member of this guild");
    Refuse(ErrorCode::AlreadyInGroup, "the player already belongs to a guild");
}

/// Makes the player a member; whatever else he had asked for or been offered lapses.
void Join(Context& context, const std::string& guildId, const std::string& playerId, const std::string& role)
{
    // Nothing is checked here: callers must have run RequireGuildless first. Clearing the requests
    // keeps an old invitation or application from being accepted after the player has joined.
    context.guilds.AddMember(guildId, playerId, role, context.now);
    context.guilds.RemoveRequestsOf(playerId);
}

const std::string& GuildName(const std::string& name)
{
    args::Limit("GroupName", name, 64);
    const bool blank = std::ranges::all_of(name, [](char c) { return c == ' '; });
    // The length tests come first because front and back may not be called on an empty string.
    // "Ab" is too short, and "Red " fails for its last space.
    if (name.size() < 3 || name.size() > 25 || blank || protocol::HasControlCharacter(name) || name.front() == ' ' ||
        name.back() == ' ')
        Refuse(ErrorCode::InvalidArguments, "a guild's name has 3 to 25 characters and no space at either end");
    return name;
}

calls::GroupRecord CreateGroup(Context& context, const calls::CreateGroupArguments& arguments)
{
    const auto& name = GuildName(arguments.GroupName);
    RequireGuildless(context, context.playerId, "");
    storage::GuildRow guild{NewId(), name, context.now};
    // The result of Create itself tells whether the name was free, so no separate lookup is made
    // beforehand.
    if (!context.guilds.Create(guild.guildId, guild.name, guild.createdAt))
        Refuse(ErrorCode::GroupNameNotAvailable, "another guild has that name");
    // The creator is the guild's first admin. Everyone who joins later comes in with the member
    // role, since invitations and accepted applications give no other.
    Join(context, guild.guildId, context.playerId, adminRole);
    return Describe(guild);
}

calls::GroupRecord GetGroup(Context& context, const calls::GetGroupArguments& arguments)
{
    // GroupName wins when both are given, and Group is then not looked at.
    if (arguments.GroupName) {
        auto guild = context.guilds.FindByName(args::Limit("GroupName", *arguments.GroupName, 64));
        if (!guild)
            Refuse(ErrorCode::GroupNotFound, fmt::format("no guild is named \"{}\"", *arguments.GroupName));
        return Describe(*guild);
    }
    if (!arguments.Group)
        Refuse(ErrorCode::InvalidArguments, "name the guild by GroupName or Group");
    return Describe(GuildOf(context, *arguments.Group));
}

Nothing DeleteGroup(Context& context, const calls::GroupArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    RequireAdmin(context, guild);
    context.guilds.Delete(guild.guildId);
    // The guild's objects, its raid boss among them, are stored apart from the guild and must be
    // removed as well, or they would stay behind under an id that no longer names a guild.
    context.objects.RemoveAll(groupEntityType, guild.guildId);
    return {};
}

calls::GroupInvitationRecord InviteToGroup(Context& context, const calls::GroupEntityArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    // The admin check comes before the player is looked up, so a caller who is no admin gets the
    // same refusal whether or not that player exists.
    RequireAdmin(context, guild);
    const auto invited = PlayerOf(context, arguments.Entity);
    RequireGuildless(context, invited, guild.guildId);
    // The caller is recorded as the inviter and the role is fixed to member. The expiry is stored
    // with the row, so changing requestSeconds affects new requests only.
    storage::GuildRequestRow row{guild.guildId, invited, context.playerId, memberRole, context.now + requestSeconds};
    context.guilds.Invite(row);
    return Invitation(row);
}

calls::GroupApplicationRecord ApplyToGroup(Context& context, const calls::GroupEntityArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    RequireSelf(context, arguments.Entity, "applies");
    RequireGuildless(context, context.playerId, guild.guildId);
    // The row is built mainly to describe the answer: Apply is given just the guild, the player
    // and the expiry, and Application reads the same three.
    storage::GuildRequestRow row{guild.guildId, context.playerId, "", memberRole, context.now + requestSeconds};
    context.guilds.Apply(row.guildId, row.playerId, row.expiresAt);
    return Application(row);
}

Nothing AcceptGroupApplication(Context& context, const calls::GroupEntityArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    RequireAdmin(context, guild);
    const auto applicant = PlayerOf(context, arguments.Entity);
    if (!context.guilds.Application(guild.guildId, applicant, context.now))
        Refuse(ErrorCode::InvalidRequest, "the player has not applied to this guild");
    // Checked again although it was checked on applying, since the player may have joined another
    // guild in the days between.
    RequireGuildless(context, applicant, guild.guildId);
    Join(context, guild.guildId, applicant, memberRole);
    return {};
}

Nothing AcceptGroupInvitation(Context& context, const calls::GroupEntityArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    RequireSelf(context, arguments.Entity, "accepts invitations");
    // The lookup takes the caller's own id, so a player can accept only what was offered to him.
    const auto invitation = context.guilds.Invitation(guild.guildId, context.playerId, context.now);
    if (!invitation)
        Refuse(ErrorCode::InvalidRequest, "the guild has not invited this player");
    RequireGuildless(context, context.playerId, guild.guildId);
    // The role comes from the invitation and not from the arguments, so the player cannot choose
    // it himself.
    Join(context, guild.guildId, context.playerId, invitation->roleId);
    return {};
}

/// The player a request is about, when the caller may answer it: a guild's admin, or the player himself.
std::string Answerable(Context& context, const storage::GuildRow& guild, const calls::EntityKeyRecord& entity)
{
    // The player himself needs no admin role, which lets him withdraw a request or leave. A key
    // with his id but another type takes the admin path, and PlayerOf then refuses it for its
    // type.
    if (entity.Id != context.playerId || entity.Type != playerEntityType)
        RequireAdmin(context, guild);
    return PlayerOf(context, entity);
}

Nothing RemoveGroupApplication(Context& context, const calls::GroupEntityArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    // Answerable runs as an argument, so the caller's right is settled before anything is removed.
    // One call thus serves both a player withdrawing his application and an admin declining it.
    if (!context.guilds.RemoveApplication(guild.guildId, Answerable(context, guild, arguments.Entity)))
        Refuse(ErrorCode::InvalidRequest, "the player has not applied to this guild");
    return {};
}

Nothing RemoveGroupInvitation(Context& context, const calls::GroupEntityArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    // Works as RemoveGroupApplication does: the invited player declines, or an admin takes the
    // invitation back.
    if (!context.guilds.RemoveInvitation(guild.guildId, Answerable(context, guild, arguments.Entity)))
        Refuse(ErrorCode::InvalidRequest, "the guild has not invited this player");
    return {};
}

Nothing RemoveMembers(Context& context, const calls::RemoveMembersArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    if (arguments.Members.empty() || arguments.Members.size() > 100)
        Refuse(ErrorCode::InvalidArguments, "argument Members must list 1 to 100 entities");
    int adminsLeaving = 0;
    std::vector<std::string> leaving;
    // This pass only checks and collects; removal waits for the loop at the end, so a refusal for
    // one entry leaves all the listed members in place.
    for (const auto& entity : arguments.Members) {
        const auto player = Answerable(context, guild, entity);
        const auto role = context.guilds.Role(guild.guildId, player);
        if (!role)
            Refuse(ErrorCode::InvalidRequest, "the player is not a member of this guild");
        // A player listed twice counts once. With two admins in the guild, listing one of them
        // twice must give 1 leaving and not 2, or the check below would refuse a removal that
        // leaves an admin behind.
        if (std::ranges::find(leaving, player) != leaving.end())
            continue;
        adminsLeaving += *role == adminRole ? 1 : 0;
        leaving.push_back(player);
    }
    // Refuses when every admin would go: with two admins, removing one passes and removing both
    // does not, even if ordinary members remain. A list of ordinary members alone skips the count.
    if (adminsLeaving > 0 && adminsLeaving == context.guilds.CountRole(guild.guildId, adminRole))
        Refuse(ErrorCode::InvalidRequest, "the guild's last admin cannot leave it; delete the guild instead");
    for (const auto& player : leaving)
        context.guilds.RemoveMember(guild.guildId, player);
    return {};
}

calls::ListGroupMembersResult ListGroupMembers(Context& context, const calls::GroupArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    calls::ListGroupMembersResult result;
    // The order matters: admins take index 0 and members index 1, which the loop below relies on.
    // Both roles are answered even when one has nobody in it.
    for (const char* role : {adminRole, memberRole})
        result.Members.push_back({role, RoleName(role), {}});
    for (const auto& member : context.guilds.Members(guild.guildId, adminRole)) {
        auto& role = result.Members[member.roleId == adminRole ? 0 : 1];
        // A member without a display name is still listed, with an empty one.
        role.Members.push_back(
            {PlayerEntity(member.playerId), context.accounts.DisplayName(member.playerId).value_or("")});
    }
    return result;
}

calls::ListGroupApplicationsResult ListGroupApplications(Context& context, const calls::GroupArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    // Only admins see who has applied, as only they can accept.
    RequireAdmin(context, guild);
    calls::ListGroupApplicationsResult result;
    for (const auto& row : context.guilds.Applications(guild.guildId, context.now))
        result.Applications.push_back(Application(row));
    return result;
}

calls::ListGroupInvitationsResult ListGroupInvitations(Context& context, const calls::GroupArguments& arguments)
{
    const auto guild = GuildOf(context, arguments.Group);
    RequireAdmin(context, guild);
    calls::ListGroupInvitationsResult result;
    for (const auto& row : context.guilds.Invitations(guild.guildId, context.now))
        result.Invitations.push_back(Invitation(row));
    return result;
}

calls::ListMembershipOpportunitiesResult ListMembershipOpportunities(Context& context,
                                                                     const calls::EntityArguments& arguments)
{
    // The entity may be left out; when it is given it must be the caller's own. The lists are read
    // by context.playerId either way.
    if (arguments.Entity)
        RequireSelf(context, *arguments.Entity, "lists his opportunities");
    calls::ListMembershipOpportunitiesResult result;
    for (const auto& row : context.guilds.ApplicationsOf(context.playerId, context.now))
        result.Applications.push_back(Application(row));
    for (const auto& row : context.guilds.InvitationsOf(context.playerId, context.now))
        result.Invitations.push_back(Invitation(row));
    return result;
}

calls::ListMembershipResult ListMembership(Context& context, const calls::EntityArguments& arguments)
{
    if (arguments.Entity)
        RequireSelf(context, *arguments.Entity, "lists his memberships");
    calls::ListMembershipResult result;
    for (const auto& membership : context.guilds.MembershipsOf(context.playerId)) {
        const auto guild = context.guilds.Find(membership.guildId);
        // If the guild's row is not found, the membership is still listed, with an empty name.
        result.Groups.push_back({GuildEntity(membership.guildId),
                                 guild ? guild->name : "",
                                 {{membership.roleId, RoleName(membership.roleId)}}});
    }
    return result;
}

} // namespace

// The handlers are local to this source file, so a new one can be reached only once it is added
// here.
void RegisterGuilds(CallTable& table)
{
    table.Add<calls::CreateGroup>(CreateGroup);
    table.Add<calls::GetGroup>(GetGroup);
    table.Add<calls::DeleteGroup>(DeleteGroup);
    table.Add<calls::InviteToGroup>(InviteToGroup);
    table.Add<calls::ApplyToGroup>(ApplyToGroup);
    table.Add<calls::AcceptGroupApplication>(AcceptGroupApplication);
    table.Add<calls::AcceptGroupInvitation>(AcceptGroupInvitation);
    table.Add<calls::RemoveGroupApplication>(RemoveGroupApplication);
    table.Add<calls::RemoveGroupInvitation>(RemoveGroupInvitation);
    table.Add<calls::RemoveMembers>(RemoveMembers);
    table.Add<calls::ListGroupMembers>(ListGroupMembers);
    table.Add<calls::ListGroupApplications>(ListGroupApplications);
    table.Add<calls::ListGroupInvitations>(ListGroupInvitations);
    table.Add<calls::ListMembershipOpportunities>(ListMembershipOpportunities);
    table.Add<calls::ListMembership>(ListMembership);
}

} // namespace tavorin::service::functions
