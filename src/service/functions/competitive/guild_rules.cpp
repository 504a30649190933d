/*
 * Holds the identity and permission rules shared by the guild calls and entity functions. Keys are
 * built for players and guilds, resolved back to a stored guild or an existing player, and checked
 * against context.playerId. A failed check leaves through Refuse, so callers use the returned
 * value without testing it.
 */
#include "service/functions/competitive/guild_rules.h"

#include <fmt/format.h>

namespace tavorin::service::functions {

using protocol::ErrorCode;
using protocol::calls::EntityKeyRecord;

EntityKeyRecord PlayerEntity(const std::string& playerId)
{
    return {playerId, playerEntityType};
}

EntityKeyRecord GuildEntity(const std::string& guildId)
{
    return {guildId, groupEntityType};
}

// Any id other than the admin role's is shown as "Members".
std::string RoleName(const std::string& roleId)
{
    return roleId == adminRole ? "Admins" : "Members";
}

storage::GuildRow GuildOf(Context& context, const EntityKeyRecord& key)
{
    args::Limit("Group.Id", key.Id, 64);
    // A key whose type was left out names a guild too: the client deletes by id alone.
    if (!key.Type.empty() && key.Type != groupEntityType)
        Refuse(ErrorCode::InvalidArguments, fmt::format("an entity of type {} is not a guild", key.Type));
    // An empty id is not looked up and ends in the same refusal as an unknown one.
    auto guild = key.Id.empty() ? std::nullopt : context.guilds.Find(key.Id);
    if (!guild)
        Refuse(ErrorCode::GroupNotFound, "no such guild");
    return *guild;
}

std::string PlayerOf(Context& context, const EntityKeyRecord& key)
{
    args::Limit("Entity.Id", key.Id, 32);
    if (key.Type != playerEntityType)
        Refuse(ErrorCode::InvalidArguments, "the entity must be a player");
    if (!context.accounts.Exists(key.Id))
        Refuse(ErrorCode::AccountNotFound, "no such player");
    return key.Id;
}

// The text in what completes the message: "applies" gives "a player applies only for himself".
void RequireSelf(Context& context, const EntityKeyRecord& key, const char* what)
{
    if (key.Id != context.playerId || key.Type != playerEntityType)
        Refuse(ErrorCode::NotAuthorized, fmt::format("a player {} only for himself", what));
}

std::string RequireMember(Context& context, const storage::GuildRow& guild)
{
    auto role = context.guilds.Role(guild.guildId, context.playerId);
    if (!role)
        Refuse(ErrorCode::NotAuthorized, "only a member of the guild may do that");
    return *role;
}

void RequireAdmin(Context& context, const storage::GuildRow& guild)
{
    // A caller with no role at all compares unequal too, so this also refuses non-members.
    if (context.guilds.Role(guild.guildId, context.playerId) != adminRole)
        Refuse(ErrorCode::NotAuthorized, "only an admin of the guild may do that");
}

} // namespace tavorin::service::functions
