#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

struct GuildRow {
    std::string guildId;
    std::string name;
    std::int64_t createdAt = 0;
};

struct GuildMemberRow {
    std::string guildId;
    std::string playerId;
    std::string roleId;
};

/// An application or an invitation: who is asked about, by whom (invitations only), for which role, until when.
struct GuildRequestRow {
    std::string guildId;
    std::string playerId;
    std::string invitedBy;
    std::string roleId;
    std::int64_t expiresAt = 0;
};

/// Guilds, their members with roles, and the applications and invitations that wait. Names are unique whatever
/// their letters' case. Requests past their time are left in place but never read.
class Guilds {
public:
    explicit Guilds(Database& database) : database(database) {}

    /// False when another guild has the name.
    bool Create(const std::string& guildId, const std::string& name, std::int64_t now);
    std::optional<GuildRow> Find(const std::string& guildId);
    std::optional<GuildRow> FindByName(const std::string& name);
    /// Removes the guild with its members and requests.
    void Delete(const std::string& guildId);

    void AddMember(const std::string& guildId, const std::string& playerId, const std::string& roleId,
                   std::int64_t now);
    void RemoveMember(const std::string& guildId, const std::string& playerId);
    std::optional<std::string> Role(const std::string& guildId, const std::string& playerId);
    /// The members of the given role first, then the others, each in the order they joined.
    std::vector<GuildMemberRow> Members(const std::string& guildId, const std::string& firstRole);
    int CountRole(const std::string& guildId, const std::string& roleId);
    /// The guilds the player belongs to, in the order he joined them.
    std::vector<GuildMemberRow> MembershipsOf(const std::string& playerId);

    /// Writes the application, or renews the one already there.
    void Apply(const std::string& guildId, const std::string& playerId, std::int64_t expiresAt);
    bool RemoveApplication(const std::string& guildId, const std::string& playerId);
    std::optional<GuildRequestRow> Application(const std::string& guildId, const std::string& playerId,
                                               std::int64_t now);
    std::vector<GuildRequestRow> Applications(const std::string& guildId, std::int64_t now);
    std::vector<GuildRequestRow> ApplicationsOf(const std::string& playerId, std::int64_t now);

    /// Writes the invitation, or renews the one already there.
    void Invite(const GuildRequestRow& invitation);
    bool RemoveInvitation(const std::string& guildId, const std::string& playerId);
    std::optional<GuildRequestRow> Invitation(const std::string& guildId, const std::string& playerId,
                                              std::int64_t now);
    std::vector<GuildRequestRow> Invitations(const std::string& guildId, std::int64_t now);
    std::vector<GuildRequestRow> InvitationsOf(const std::string& playerId, std::int64_t now);
    /// Drops every request of the player, as one who joins a guild is no longer looking for one.
    void RemoveRequestsOf(const std::string& playerId);

private:
    Database& database;
};

} // namespace tavorin::service::storage
