#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/backend/backend_calls.h"
#include "game/competitive/matchmaking/matchmaker_controller.h"
#include "protocol/functions/gym.h"

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SaveableCharacterData;
class SaveablePartyData;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Trellick::Matchmaking {

enum class GymBadge { Bronze, Silver, Gold, Platinum, Champion };
BOOST_DESCRIBE_ENUM(GymBadge, Bronze, Silver, Gold, Platinum, Champion)

/// One hero as a gym ticket carries it.
struct VrkCharacterData {
    std::string MasterId;
    int XpTotal = 0;
    int Awaken = 0;
    /// Carried in the format; nothing fills it.
    int Tier = 0;

    static VrkCharacterData From(const SaveableCharacterData& hero);
    std::shared_ptr<SaveableCharacterData> ToSaveableCharacterData() const;
};
BOOST_DESCRIBE_STRUCT(VrkCharacterData, (), (MasterId, XpTotal, Awaken, Tier))

/// The player as his gym ticket describes him.
struct VrkGymTicketData {
    std::string PlayFabId;
    std::string DisplayName;
    int Mmr = 100;
    std::vector<VrkCharacterData> PartyData;
};
BOOST_DESCRIBE_STRUCT(VrkGymTicketData, (), (PlayFabId, DisplayName, Mmr, PartyData))

/// One badge with its picture and the ratings it was drawn for.
struct BadgeData {
    GymBadge badge = GymBadge::Bronze;
    std::string icon;
    int min = 0;
    int max = 0;

    std::string Label() const;
    int Value() const { return static_cast<int>(badge); }
};

/// The gym's rating rules and its two reports.
struct VrkGymExtensions {
    static constexpr const char* statisticName = "Mmr";
    static constexpr int pointsOnWin = 15;
    static constexpr int pointsOnLoss = 15;
    static constexpr int pointsOnHardWin = 30;
    static constexpr int pointsOnEasyLoss = 30;

    using OnResult = std::function<void(const tavorin::protocol::functions::UpdateMmrResult&)>;

    static GymBadge ToBadge(int mmr);
    /// Double points for beating a player of a higher badge.
    static int WinPoints(const VrkGymTicketData& winner, const VrkGymTicketData& loser);
    /// Double points lost to a player of a lower badge.
    static int LossPoints(const VrkGymTicketData& loser, const VrkGymTicketData& winner);
    static void WinAgainst(const VrkGymTicketData& winner, const VrkGymTicketData& loser, OnResult onResult = {});
    static void LoseAgainst(const VrkGymTicketData& loser, const VrkGymTicketData& winner, OnResult onResult = {});
    /// A script error goes to OnCloudscriptError; a result to onResult, or to OnCloudscriptResult without one.
    static void
    HandleCloudscriptResponse(const backend::FunctionAnswer<tavorin::protocol::functions::UpdateMmr>& answer,
                              const OnResult& onResult);
    static void OnCloudscriptError(const backend::ScriptError& error);
    static void OnCloudscriptResult(const backend::ExecuteFunctionResult& result);
    /// The heroes of the player's selected party in slot order; empty and unknown ids are skipped. The argument is
    /// not read: the selection always is.
    static std::vector<VrkCharacterData> ToSaveableCharacterData(const SaveablePartyData* party = nullptr);
};

/// One player of the gym: name, rating and badge.
class VrkGymProfile : public engine::Component {
public:
    std::array<BadgeData, 5> badgeTable{{{GymBadge::Bronze, "", 0, 400},
                                         {GymBadge::Silver, "", 401, 800},
                                         {GymBadge::Gold, "", 801, 1200},
                                         {GymBadge::Platinum, "", 1201, 1600},
                                         {GymBadge::Champion, "", 1601, 2000}}};
    engine::Ref<engine::ui::Text> playerNameDisplay;
    engine::Ref<engine::ui::Text> mmrDisplay;
    engine::Ref<engine::ui::Image> badgeDisplay;

private:
    std::string badgeIcon;

public:
    std::string PlayerName() const;
    void SetPlayerName(const std::string& name);
    int Mmr() const;
    void SetMmr(int mmr);
    std::string BadgeIcon() const { return badgeIcon; }
    void SetBadgeIcon(const std::string& icon);
    const BadgeData& GetBadgeData(GymBadge badge) const { return badgeTable[static_cast<std::size_t>(badge)]; }
};

/// The gym's real-time search: a ticket with the player's name, rating and party goes into the queue, is polled
/// until the service pairs two players, and both tickets fill the two profiles.
class VrkGymMatchmaking : public HalvernCore::Social::Matchmaking::MatchmakerController {
public:
    std::function<void()> onSearch;
    std::function<void()> onCancel;
    std::function<void(const VrkGymTicketData&, const VrkGymTicketData&, const std::string& matchId,
                       const std::string& playerId)>
        onMatch;
    engine::Ref<engine::ui::Text> logContainer;
    engine::Ref<VrkGymProfile> playerProfile;
    engine::Ref<VrkGymProfile> opponentProfile;

    std::string Log() const;
    void SetLog(const std::string& text);
    void FindMatch();
    void Cancel();
    void Cancel(const backend::BackendError& error);
    bool Searching() const;
    void UpdateGymProfile(VrkGymProfile& profile, const VrkGymTicketData& ticket);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    boost::json::value TicketData() override;
    void OnGetMatchResult(const HalvernCore::Social::Matchmaking::MatchmakerCore::MatchResult& result) override;

private:
    engine::Routine CreateTicket();
    engine::Routine PollTicket();
    engine::Routine FetchMatch();

    engine::RoutineSlot createMatchmakingTicketTask;
    engine::RoutineSlot getMatchmakingTicketTask;
    engine::RoutineSlot getMatchTask;
};

} // namespace Trellick::Matchmaking
