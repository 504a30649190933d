#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/backend/party_cloud_controller.h"
#include "protocol/calls/statistics.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Text;
} // namespace ui
} // namespace engine

class SaveablePartyData;

namespace Brelvik::Tavorin::Arena {

class ArenaClash;
class ArenaData;
class ArenaProfile;
struct ArenaParty;
struct ArenaPlayer;

/// The arena's lobby: fetches the player's arena record, searches an opponent among the players around him on the
/// monthly ranking (or sends the bot), lets him skip that opponent or fight, and starts the fight after the
/// versus intro.
class ArenaScene : public engine::Component {
public:
    static constexpr std::string_view sceneName = "ArenaScene";
    static constexpr std::string_view battleScene = "RPGCombatScene_Zel";
    static constexpr const char* FINDING_MATCH_TEXT = "Finding Opponent";
    static constexpr const char* OPPONENT_FOUND_TEXT = "Opponent Found";
    static constexpr const char* ERROR_FINDING_OPPONENT = "Failed to Find Opponent";
    static constexpr const char* CONNECTION_ERROR = "Connection Error";
    /// The hero whose portrait stands for an opponent none of whose heroes is known here.
    static constexpr const char* fallbackLeader = "Character_Angel_Mechanic";

    int levelRequirement = 1;
    const ArenaData* arenaData = nullptr;
    std::vector<tavorin::protocol::calls::LeaderboardRow> possibleOpponents;
    int opponentPoolCount = 10;
    engine::Ref<engine::Node> lockedPanel;
    engine::Ref<engine::Node> unlockedPanel;
    engine::Ref<ArenaProfile> playerProfile;
    engine::Ref<ArenaProfile> opponentProfile;
    engine::Ref<engine::Node> findMatchButtons;
    engine::Ref<engine::Node> matchFoundButtons;
    engine::Ref<engine::Node> refreshButton;
    engine::Ref<engine::Node> matchStatus;
    engine::Ref<engine::ui::Text> matchStatusText;
    engine::Ref<engine::Node> loadingImage;
    engine::Ref<engine::Node> backButton;
    engine::Ref<engine::ui::Text> reachLevelText;
    engine::Ref<ArenaClash> arenaClash;
    bool didGetPlayerArenaDetails = false;
    std::string leaderMasterId;
    std::vector<std::string> masterIds;
    /// The player's own heroes, held for his portrait.
    std::vector<std::string> playerHeroIds;

    void OnClickFindMatch();
    void OnClickFight();
    void OnClickCancel();
    void OnClickFetchArenaDetails();
    void OnClickBackButton();
    /// Opens the leaderboard screen over the lobby on the monthly PvP board, global, without type navigation.
    void OnClickLeaderboard();

    /// Builds a party from the player's first saved party; false when he has none.
    static bool BuildFirstParty(ArenaParty& party);
    /// Keeps the page's other players with a rating, leaving out the player himself.
    static std::vector<tavorin::protocol::calls::LeaderboardRow>
    FilterOpponents(const std::vector<tavorin::protocol::calls::LeaderboardRow>& page, const std::string& playerId);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FetchPlayerRecord();
    void OnPlayerRecordReceived(const ArenaPlayer& record);
    void OnPlayerRecordFailed();
    void ShowPlayerProfile();
    void ShowPlayerPortrait();
    void OnPossibleOpponentsFetched(const std::vector<tavorin::protocol::calls::LeaderboardRow>* page);
    void SetRandomOpponent();
    void OnOpponentPartyFetched(const PartyUtility::Models::Response::RetrieveMatchPartyData& heroes);
    void OnOpponentPartyFailed();
    void GenerateBot();
    void ShowOpponentProfile();
    void ShowOpponentFound();
    void PlayIntro();
    void StartMatch();
    void SetStatus(const char* text);
    void HoldLeader(std::string masterId);
    engine::Routine OpenLeaderboard();

    engine::RoutineSlot leaderboard;
};

/// Fills the opponent's five hero slots from the reported heroes, in order; a shorter list leaves the rest empty.
void FillOpponentParty(ArenaParty& party, const PartyUtility::Models::Response::RetrieveMatchPartyData& heroes);

} // namespace Brelvik::Tavorin::Arena
