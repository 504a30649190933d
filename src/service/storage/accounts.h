#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavorin::service::storage {

class Database;

/// Accounts, their login identities and their sessions. Identities and tokens arrive already hashed.
class Accounts {
public:
    explicit Accounts(Database& database) : database(database) {}

    std::optional<std::string> FindByIdentity(const std::string& kind, const std::string& hash);
    std::optional<std::string> FindByName(const std::string& displayName);
    void Create(const std::string& playerId, std::int64_t now);
    void AddIdentity(const std::string& kind, const std::string& hash, const std::string& playerId);
    /// Gives an identity that another account holds to `playerId`.
    void MoveIdentity(const std::string& kind, const std::string& hash, const std::string& playerId);
    /// Removes the player's identity of that kind; false when the player has none.
    bool RemoveIdentity(const std::string& playerId, const std::string& kind);
    bool HasIdentity(const std::string& playerId, const std::string& kind);
    int IdentityCount(const std::string& playerId);
    bool Exists(const std::string& playerId);

    std::optional<std::string> DisplayName(const std::string& playerId);
    /// False when another account holds the name.
    bool SetDisplayName(const std::string& playerId, const std::string& name);
    std::string AvatarUrl(const std::string& playerId);
    void SetAvatarUrl(const std::string& playerId, const std::string& url);

    void CreateSession(const std::string& tokenHash, const std::string& playerId, std::int64_t expiresAt);
    /// The player of an unexpired session.
    std::optional<std::string> SessionPlayer(const std::string& tokenHash, std::int64_t now);
    void DropExpiredSessions(std::int64_t now);

private:
    Database& database;
};

} // namespace tavorin::service::storage
