#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

struct FriendRow {
    std::string friendId;
    std::string tags;       ///< JSON array as text.
    std::int64_t since = 0; ///< when the link was made (Unix seconds).
};

/// Friend links, one row per direction.
class Friends {
public:
    explicit Friends(Database& database) : database(database) {}

    std::vector<FriendRow> Of(const std::string& playerId);
    std::optional<FriendRow> Find(const std::string& playerId, const std::string& friendId);
    void SetTags(const std::string& playerId, const std::string& friendId, const std::string& tags);
    /// False when the link already exists; an existing link is left as it is.
    bool Add(const std::string& playerId, const std::string& friendId, const std::string& tags, std::int64_t since = 0);
    bool Remove(const std::string& playerId, const std::string& friendId);

private:
    Database& database;
};

/// Rewards that may be paid only once per player, each under its own key ("starter", a rewards hub slot), and the
/// player's last reward preview.
class Grants {
public:
    explicit Grants(Database& database) : database(database) {}

    /// Records the grant; false when it was paid before.
    bool Claim(const std::string& playerId, const std::string& key, std::int64_t now);
    bool Claimed(const std::string& playerId, const std::string& key);

    struct Preview {
        std::string rewardType;
        std::string previewId;
        std::string body; ///< the rolled reward as JSON text.
    };
    /// Replaces the player's remembered preview.
    void SetPreview(const std::string& playerId, const Preview& preview);
    std::optional<Preview> LastPreview(const std::string& playerId);
    void ClearPreview(const std::string& playerId);

private:
    Database& database;
};

} // namespace tavorin::service::storage
