#pragma once

#include "game/backend/playfab_session_core.h"
#include "protocol/calls/social.h"
#include "protocol/calls/statistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brelvik::Social::Friends {

/// Tags on the player's link to another player.
enum class FriendTags : std::int32_t { None = 0, Requester = 1, Requestee = 2, Acquaintance = 4, Item = 8 };

/// What a friends-list caller asks for; other combinations are used as they come.
enum class FriendFetch : std::int32_t { Accepted = 1, Requesters = 2, Requestees = 4, All = 7 };

constexpr FriendTags operator|(FriendTags a, FriendTags b)
{
    return static_cast<FriendTags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr FriendFetch operator|(FriendFetch a, FriendFetch b)
{
    return static_cast<FriendFetch>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// One link in the player's friends list.
struct FriendInfo {
    std::string FriendPlayerId;
    std::string TitleDisplayName;
    /// Absent and empty differ: only a link with lines can be pending.
    std::optional<std::vector<std::string>> Tags;
    std::optional<backend::PlayerProfileModel> Profile;

    static FriendInfo From(const tavorin::protocol::calls::FriendRecord& record);
};

/// One row of a leaderboard around the player.
struct PlayerLeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    int Position = 0;
    int StatValue = 0;
    std::optional<backend::PlayerProfileModel> Profile;

    static PlayerLeaderboardEntry From(const tavorin::protocol::calls::LeaderboardRow& row);
};

/// The other player's profile as the link or row carries it; without one, a profile of his id and name.
backend::PlayerProfileModel ProfileOf(const FriendInfo& link);
backend::PlayerProfileModel ProfileOf(const PlayerLeaderboardEntry& row);

/// Tag lines and their reading. A line is tag names joined by '|', always in the order Requestee, Requester,
/// Acquaintance, Item; a tag stands on a line when one part equals its name exactly.
class FriendExtensions {
public:
    static constexpr char delimiter = '|';

    static std::string Tagline(FriendTags tags);
    static std::vector<std::string> ToList(FriendTags tags);
    static std::vector<std::string> ToArray(FriendTags tags) { return ToList(tags); }
    static std::string AppendTag(const std::string& line, const std::string& tag);
    static std::string RemoveTag(const std::string& line, const std::string& tag);

    static bool Flagged(std::string_view line, std::string_view tag);
    static bool Flagged(std::string_view line, const std::vector<std::string>& tags);
    static bool Flagged(const std::vector<std::string>& lines, std::string_view tag);
    static bool Flagged(const std::vector<std::string>& lines, const std::vector<std::string>& tags);
    static bool Flagged(FriendTags a, FriendTags b);
    static bool Flagged(FriendFetch a, FriendFetch b);
    /// Whether the link's lines name the other player as requester (1) or requestee (2), shared with `tags`;
    /// "Acquaintance" is not looked at.
    static bool Flagged(const FriendInfo& link, FriendTags tags);

    /// Links with no lines, or none holding "Acquaintance".
    static std::vector<FriendInfo> GetAcceptedFriends(const std::vector<FriendInfo>& links);
    /// Pending links the player sent (true) or received (false).
    static std::vector<FriendInfo> GetPendingFriends(const std::vector<FriendInfo>& links, bool selfRequested);
    /// All: the input itself; otherwise accepted, then sent, then received, as the bits ask.
    static std::vector<FriendInfo> Filter(const std::vector<FriendInfo>& links, FriendFetch fetchType);
};

} // namespace Brelvik::Social::Friends
