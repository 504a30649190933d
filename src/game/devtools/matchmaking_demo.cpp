/*
 * Drives a matchmaking test panel on top of MatchmakerController. Start sees that a login is under
 * way and asks for the statistic; Update then copies the controller's state to the buttons and
 * texts on every frame, so no callback has to refresh the display. TicketData and OnGetMatchResult
 * are the two ends of one exchange: the first writes a PlayerDeck as JSON, the second reads that
 * shape back from each member's attributes.
 */
#include "game/devtools/matchmaking_demo.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "protocol/record.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace HalvernCore::Social::Matchmaking::Demo {

namespace {

void Show(const engine::Ref<engine::ui::Text>& display, const std::string& text)
{
    // An unset text is skipped, so a scene may leave displays out.
    if (display)
        display->SetText(text);
}

void Enable(const engine::Ref<engine::ui::Button>& button, bool on)
{
    if (button)
        button->SetInteractable(on);
}

} // namespace

void MatchmakingDemo::Start()
{
    // The game is signed in already; the demo signs in only when it runs without the game's session.
    if (!PlayfabSessionCore::IsLoggedIn() && !PlayfabSessionCore::IsLoggingIn())
        PlayfabSessionCore::Login();
    // An empty callback is enough, since Update shows StatisticValue on the next frame.
    GetStatistic([] {});
}

void MatchmakingDemo::Update()
{
    Enable(CreateMatchmakingTicketButton, HasEntityKey());
    Enable(GetMatchmakingTicketButton, HasTicketId());
    Enable(GetMatchButton, HasMatch());
    Show(entityIdDisplay, "EntityId: " + (HasEntityKey() ? EntityKey().Id : std::string()));
    Show(entityTypeDisplay, "EntityType: " + (HasEntityKey() ? EntityKey().Type : std::string()));
    Show(playerMmrDisplay, "Mmr: " + std::to_string(StatisticValue));
    Show(matchmakingTicketIdDisplay, "MatchmakingTicketId: " + MatchmakingTicketId);
    Show(matchmakingStatusDisplay, "MatchmakingStatus: " + MatchStatus);
    Show(matchIdDisplay, "MatchId: " + MatchId);
}

boost::json::value MatchmakingDemo::TicketData()
{
    // CardIds keeps its five default cards; the default Mmr of 100 gives way to the statistic.
    PlayerDeck deck;
    deck.PlayfabId = PlayfabSessionCore::PlayfabId();
    deck.Mmr = StatisticValue;
    return tavorin::protocol::ToJson(deck);
}

void MatchmakingDemo::OnGetMatchResult(const MatchmakerCore::MatchResult& result)
{
    // The log holds one match at a time.
    matchLog.clear();
    for (const auto& member : result.Members) {
        PlayerDeck deck;
        if (member.Attributes)
            if (auto problem = tavorin::protocol::FromJson(member.Attributes->DataObject, deck))
                spdlog::error("A ticket's deck does not read: {}", problem->Text());
        std::string block = fmt::format("======================= {} =======================", deck.PlayfabId);
        spdlog::info("{}", block);
        for (const auto& card : deck.CardIds) {
            spdlog::info("{}", card);
            block += "\n" + card;
        }
        matchLog.push_back(std::move(block));
    }
}

} // namespace HalvernCore::Social::Matchmaking::Demo
