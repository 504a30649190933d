#pragma once

#include "engine/time/date_time.h"
#include "game/backend/backend_client.h"
#include "game/data/save/support_ally.h"
#include "game/social/friend_extensions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SaveableCharacterData;

namespace Brelvik::Tavorin::SupportCharacter {

class SupportCharacterConfig;

/// Support allies: publishes the player's support hero, builds the loadout's lists of allies from
/// friends and from strangers near the player, remembers whose hero was borrowed in the last 30
/// minutes, and thanks lenders. Failed requests are routed and call nothing back.
class SupportCharacterAPI {
public:
    static constexpr const char* KEY = "SupportCharacterId";
    static constexpr const char* KEY_DATA = "SupportCharacterData";
    static constexpr const char* KEY_TRACKING = "supportCharactersUsed";
    /// Bit widths of the xp total and the awaken count in "SupportCharacterData".
    static constexpr std::array<int, 2> DATA_BITSIZES = {28, 4};
    static constexpr double COOLDOWN_MINUTES = 30;

    using ResultCallback = std::function<void(const backend::ExecuteFunctionResult&)>;
    using AllyCallback = std::function<void(std::vector<SupportAlly>)>;
    using TrackedPlayers = std::map<std::string, std::string>;

    /// Publishes the leader of the current party; logs "no support character set" and sends
    /// nothing without one.
    static void UpdateSupportCharacter(const SupportCharacterConfig& config, ResultCallback onResult);
    static void UpdateSupportCharacter(int supportCharacterId,
                                       const std::shared_ptr<SaveableCharacterData>& characterData,
                                       ResultCallback onResult);

    /// Allies from the accepted friends, without those borrowed within the cooldown.
    static void GetFriendAllies(engine::DateTime time, const SupportCharacterConfig& config, AllyCallback onGenerate);
    static void GetFriendAllies(engine::DateTime time, const SupportCharacterConfig& config,
                                const std::vector<Social::Friends::FriendInfo>& friends, AllyCallback onGenerate);
    /// Allies from players near the player on experience who are not accepted friends (at most 9).
    static void GetRandomAllies(engine::DateTime time, const SupportCharacterConfig& config, AllyCallback onGenerate);
    static void GetRandomAllies(engine::DateTime time, const SupportCharacterConfig& config,
                                const std::vector<Social::Friends::PlayerLeaderboardEntry>& entries,
                                AllyCallback onGenerate);
    static SupportAlly CreateSupportAlly(const SupportCharacterConfig& config,
                                         const backend::PlayerProfileModel& profile, bool isFriend);

    /// The borrowed-players record: lender id to the tick count of the borrowing.
    static void GetTrackedPlayers(std::function<void(TrackedPlayers)> onFetch);
    static void TrackPlayer(const std::string& playerId, engine::DateTime time);
    static void ResetTrackedPlayers();

    /// `onFailure` runs after a refused or failed request has been routed.
    static void RewardSupportCharacter(const std::string& playerId, ResultCallback onResult,
                                       std::function<void()> onFailure = {});

    /// xp total + awaken x 2^28. An xp total too large for its field is clamped so it cannot
    /// spill into the awaken count.
    static std::int32_t Pack(int xpTotal, int awaken);
    /// The xp total and awaken count of a packed value, as stored (no awaken floor).
    static std::pair<int, int> Unpack(std::int32_t packed);
    /// Whether the record lets `playerId` be offered at `time`. An entry that is not a decimal
    /// tick count counts as absent.
    static bool IsOffered(const TrackedPlayers& tracked, const std::string& playerId, engine::DateTime time);
};

} // namespace Brelvik::Tavorin::SupportCharacter
