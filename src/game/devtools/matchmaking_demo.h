#pragma once

#include "engine/scene/trackable.h"
#include "game/competitive/matchmaking/matchmaker_controller.h"

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace HalvernCore::Social::Matchmaking::Demo {

/// What the demo's ticket carries.
struct PlayerDeck {
    std::string PlayfabId;
    int Mmr = 100;
    std::vector<std::string> CardIds{"scarlett", "hurley", "eggbert", "pan", "rapunzel"};
};
BOOST_DESCRIBE_STRUCT(PlayerDeck, (), (PlayfabId, Mmr, CardIds))

/// Walks the matchmaking client step by step: each button opens once the step before it has answered, and the
/// entity, rating, ticket, state and match show every frame.
class MatchmakingDemo : public MatchmakerController {
public:
    engine::Ref<engine::ui::Button> GetEntityTokenButton;
    engine::Ref<engine::ui::Button> CreateMatchmakingTicketButton;
    engine::Ref<engine::ui::Button> GetMatchmakingTicketButton;
    engine::Ref<engine::ui::Button> GetMatchButton;
    engine::Ref<engine::ui::Text> entityIdDisplay;
    engine::Ref<engine::ui::Text> entityTypeDisplay;
    engine::Ref<engine::ui::Text> playerMmrDisplay;
    engine::Ref<engine::ui::Text> matchmakingTicketIdDisplay;
    engine::Ref<engine::ui::Text> matchmakingStatusDisplay;
    engine::Ref<engine::ui::Text> matchIdDisplay;
    /// The match's blocks, one a member, as they were logged.
    std::vector<std::string> matchLog;

protected:
    void Start() override;
    void Update() override;
    boost::json::value TicketData() override;
    void OnGetMatchResult(const MatchmakerCore::MatchResult& result) override;
};

} // namespace HalvernCore::Social::Matchmaking::Demo
