#pragma once

#include "protocol/calls/login.h"
#include "service/api/context.h"
#include "service/storage/guilds.h"

#include <string>

namespace tavorin::service::functions {

// Who is who in the guild calls: a player's entity is his player id of type "player", a guild's is its id of
// type "group". The roles are "admins" (the creator) and "members" (everyone who joins later).
inline constexpr const char* playerEntityType = "player";
inline constexpr const char* groupEntityType = "group";
inline constexpr const char* adminRole = "admins";
inline constexpr const char* memberRole = "members";

protocol::calls::EntityKeyRecord PlayerEntity(const std::string& playerId);
protocol::calls::EntityKeyRecord GuildEntity(const std::string& guildId);
/// The display name of a role id.
std::string RoleName(const std::string& roleId);

/// The guild an entity key names; refuses a key of another type or of no guild.
storage::GuildRow GuildOf(Context& context, const protocol::calls::EntityKeyRecord& key);
/// The player an entity key names; refuses a key of another type or of no account.
std::string PlayerOf(Context& context, const protocol::calls::EntityKeyRecord& key);
/// Refuses a key that is not the caller's own entity: nobody acts in another's name.
void RequireSelf(Context& context, const protocol::calls::EntityKeyRecord& key, const char* what);
/// The caller's role in the guild; refuses one who is not a member.
std::string RequireMember(Context& context, const storage::GuildRow& guild);
void RequireAdmin(Context& context, const storage::GuildRow& guild);

} // namespace tavorin::service::functions
