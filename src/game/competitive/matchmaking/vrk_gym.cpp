/*
 * Runs the gym's rated search and scores its fights. FindMatch starts three routines side by side,
 * each waiting for what the one before obtains: an entity key leads to a ticket, the ticket id to
 * polling, and a found match to its fetch. TicketData puts the rating and the selected party into
 * the ticket, and OnGetMatchResult reads both players' tickets back to fill the two profiles. The
 * rating comes from StatisticValue, which Start shows once GetStatistic has answered.
 * VrkGymExtensions scores by comparing badges rather than raw ratings, then hands the points to
 * ReportFight.
 */
#include "game/competitive/matchmaking/vrk_gym.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_utility.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/party_save_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_party_data.h"
#include "protocol/record.h"

#include <boost/describe/enum_to_string.hpp>
#include <charconv>
#include <spdlog/spdlog.h>

namespace Trellick::Matchmaking {

using HalvernCore::Social::PlayfabSessionCore;
using HalvernCore::Social::Matchmaking::MatchmakerCore;
using HalvernCore::Utilities::NetworkUtility;
namespace wire = tavorin::protocol::functions;

namespace {

void LogHeroes(const std::vector<VrkCharacterData>& heroes)
{
    for (const auto& hero : heroes) {
        spdlog::info("Master Id : {}", hero.MasterId);
        spdlog::info("Xp Total : {}", hero.XpTotal);
        spdlog::info("Awaken : {}", hero.Awaken);
        spdlog::info("Tier : {}", hero.Tier);
    }
}

// Wins and losses both pass through here, with a negative score for a loss. Failure has two
// routes: a failed call raises DefaultError, while a script error arrives inside the answer and is
// handled by HandleCloudscriptResponse.
void ReportFight(const std::string& playerId, int score, bool won, VrkGymExtensions::OnResult onResult)
{
    backend::Execute<wire::UpdateMmr>(
        {playerId, score, won}, false,
        [onResult = std::move(onResult)](const backend::FunctionAnswer<wire::UpdateMmr>& answer) {
            VrkGymExtensions::HandleCloudscriptResponse(answer, onResult);
        },
        [](const backend::BackendError& error) { NetworkUtility::DefaultError().Raise(error); });
}

// A member without attributes yields the default ticket: empty id, rating 100 and no heroes. A
// ticket that does not parse is logged, and the caller still gets a ticket to work with.
VrkGymTicketData ReadTicket(const tavorin::protocol::calls::MatchmakingPlayer& member)
{
    VrkGymTicketData ticket;
    if (member.Attributes)
        if (auto problem = tavorin::protocol::FromJson(member.Attributes->DataObject, ticket))
            spdlog::error("A gym ticket does not read: {}", problem->Text());
    return ticket;
}

} // namespace

VrkCharacterData VrkCharacterData::From(const SaveableCharacterData& hero)
{
    return {hero.masterID, hero.xpTotal, hero.awaken, 0};
}

std::shared_ptr<SaveableCharacterData> VrkCharacterData::ToSaveableCharacterData() const
{
    return std::make_shared<SaveableCharacterData>(MasterId, XpTotal, 0, Awaken, std::string());
}

std::string BadgeData::Label() const
{
    // A value outside the five enumerators gives an empty string.
    return boost::describe::enum_to_string(badge, "");
}

// A rating on a bound belongs to the higher badge: 399 is Bronze, 400 is Silver, 1600 is Champion.
// The tests run upwards, so each needs only its upper bound, and a negative rating is Bronze.
GymBadge VrkGymExtensions::ToBadge(int mmr)
{
    if (mmr < 400)
        return GymBadge::Bronze;
    if (mmr < 800)
        return GymBadge::Silver;
    if (mmr < 1200)
        return GymBadge::Gold;
    if (mmr < 1600)
        return GymBadge::Platinum;
    return GymBadge::Champion;
}

int VrkGymExtensions::WinPoints(const VrkGymTicketData& winner, const VrkGymTicketData& loser)
{
    // The enumerators stand in rising order, so < ranks the badges. A winner at 390 (Bronze) over
    // a loser at 410 (Silver) earns 30, while 410 over 790 earns 15 because both are Silver.
    return ToBadge(winner.Mmr) < ToBadge(loser.Mmr) ? pointsOnHardWin : pointsOnWin;
}

int VrkGymExtensions::LossPoints(const VrkGymTicketData& loser, const VrkGymTicketData& winner)
{
    // The result is negative, ready to be sent as the score. A loser at 810 (Gold) against a
    // winner at 790 (Silver) gets -30; against an equal or higher badge it is -15.
    return -(ToBadge(winner.Mmr) < ToBadge(loser.Mmr) ? pointsOnEasyLoss : pointsOnLoss);
}

void VrkGymExtensions::WinAgainst(const VrkGymTicketData& winner, const VrkGymTicketData& loser, OnResult onResult)
{
    ReportFight(winner.PlayFabId, WinPoints(winner, loser), true, std::move(onResult));
}

void VrkGymExtensions::LoseAgainst(const VrkGymTicketData& loser, const VrkGymTicketData& winner, OnResult onResult)
{
    ReportFight(loser.PlayFabId, LossPoints(loser, winner), false, std::move(onResult));
}

void VrkGymExtensions::HandleCloudscriptResponse(const backend::FunctionAnswer<wire::UpdateMmr>& answer,
                                                 const OnResult& onResult)
{
    if (answer.Error) {
        OnCloudscriptError(*answer.Error);
        return;
    }
    // The callback needs a result to receive, so an answer with neither error nor result goes to
    // OnCloudscriptResult even when a callback was given.
    if (onResult && answer.Result)
        onResult(*answer.Result);
    else
        OnCloudscriptResult(answer);
}

void VrkGymExtensions::OnCloudscriptError(const backend::ScriptError& error)
{
    spdlog::error("{}: {}", error.Name, error.Message);
}

void VrkGymExtensions::OnCloudscriptResult(const backend::ExecuteFunctionResult& result)
{
    NetworkUtility::DefaultResult().Raise("ExecuteFunctionRequest", result.FunctionName);
}

std::vector<VrkCharacterData> VrkGymExtensions::ToSaveableCharacterData(const SaveablePartyData* /*party*/)
{
    std::vector<VrkCharacterData> heroes;
    const auto& account = RPGGameData::Instance().AccountData();
    const auto selected = account.partySaveData.CurrentSelectedParty();
    // Without a selected party the ticket simply carries no heroes.
    if (!selected)
        return heroes;
    for (const auto& id : selected->saveableCharacters.idList)
        if (auto hero = id.empty() ? nullptr : account.inventorySaveData.ownedCharacters.FindSavableCharacterData(id))
            heroes.push_back(VrkCharacterData::From(*hero));
    return heroes;
}

std::string VrkGymProfile::PlayerName() const
{
    return playerNameDisplay ? playerNameDisplay->GetText() : std::string();
}

void VrkGymProfile::SetPlayerName(const std::string& name)
{
    if (playerNameDisplay)
        playerNameDisplay->SetText(name);
}

int VrkGymProfile::Mmr() const
{
    int value = 0;
    if (mmrDisplay) {
        const auto& text = mmrDisplay->GetText();
        // Text that does not start with a number, or holds one too large for an int, leaves value
        // at 0. Parsing stops at the first non-digit, so "850 pts" reads as 850.
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

void VrkGymProfile::SetMmr(int mmr)
{
    if (mmrDisplay)
        mmrDisplay->SetText(std::to_string(mmr));
}

void VrkGymProfile::SetBadgeIcon(const std::string& icon)
{
    // The name is kept even when no picture can be shown. An empty name leaves the previous sprite
    // in place.
    badgeIcon = icon;
    if (badgeDisplay && !icon.empty())
        badgeDisplay->SetSprite(engine::render::Textures::Sprite(icon));
}

std::string VrkGymMatchmaking::Log() const
{
    return logContainer ? logContainer->GetText() : std::string();
}

void VrkGymMatchmaking::SetLog(const std::string& text)
{
    if (logContainer)
        logContainer->SetText(text);
}

void VrkGymMatchmaking::Start()
{
    SetLog("Updating Statistic");
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before touching any member.
    const engine::Ref<VrkGymMatchmaking> self(this);
    GetStatistic([self] {
        if (!self || !self->playerProfile)
            return;
        const auto& profile = PlayfabSessionCore::PlayerProfile();
        self->playerProfile->SetPlayerName(profile ? profile->DisplayName : std::string());
        self->playerProfile->SetMmr(self->StatisticValue);
        self->playerProfile->SetBadgeIcon(
            self->playerProfile->GetBadgeData(VrkGymExtensions::ToBadge(self->StatisticValue)).icon);
        self->SetLog("Ready");
    });
}

void VrkGymMatchmaking::OnEnable()
{
    const engine::Ref<VrkGymMatchmaking> self(this);
    // Registered under this, which is the key OnDisable uses to remove it; enabling and disabling
    // therefore have to stay paired. Any matchmaker error ends the search through Cancel.
    MatchmakerCore::OnError().Add(this, [self](const backend::BackendError& error) {
        if (self)
            self->Cancel(error);
    });
}

void VrkGymMatchmaking::OnDisable()
{
    MatchmakerCore::OnError().RemoveAll(this);
}

void VrkGymMatchmaking::FindMatch()
{
    if (onSearch)
        onSearch();
    // The token request is only started here. CreateTicket waits for the key, so FindMatch need
    // not block on it.
    if (!HasEntityKey()) {
        SetLog("Getting Token");
        GetEntityToken();
    }
    // The starting order carries no meaning, since each routine waits for its own condition.
    // Restart is used so that a repeated FindMatch takes over the slots.
    createMatchmakingTicketTask.Restart(this, CreateTicket());
    getMatchmakingTicketTask.Restart(this, PollTicket());
    getMatchTask.Restart(this, FetchMatch());
}

bool VrkGymMatchmaking::Searching() const
{
    return createMatchmakingTicketTask.Running() || getMatchmakingTicketTask.Running() || getMatchTask.Running();
}

void VrkGymMatchmaking::Cancel()
{
    // Only an existing ticket is withdrawn at the service; before that, stopping the routines is
    // enough. onCancel is raised even when no search was running.
    if (HasTicketId())
        CancelTicket();
    createMatchmakingTicketTask.Stop();
    getMatchmakingTicketTask.Stop();
    getMatchTask.Stop();
    if (onCancel)
        onCancel();
}

void VrkGymMatchmaking::Cancel(const backend::BackendError& /*error*/)
{
    Cancel();
}

engine::Routine VrkGymMatchmaking::CreateTicket()
{
    co_await engine::Until([] { return MatchmakerCore::HasEntityKey(); });
    SetLog("Creating Matchmaking Ticket");
    CreateMatchmakingTicket();
    // Clears the slot from within its own routine, as the other two routines do at their end, so
    // that Searching stops counting it.
    createMatchmakingTicketTask.Clear();
}

engine::Routine VrkGymMatchmaking::PollTicket()
{
    co_await engine::Until([this] { return HasTicketId(); });
    SetLog("Finding Matches");
    // Asks first and waits afterwards, so the first request goes out at once. A match is noticed
    // here only on the next wake, up to ticketStatusFetchInterval later, but FetchMatch watches
    // HasMatch itself and is not held up by that.
    while (!HasMatch()) {
        GetMatchmakingTicket();
        co_await engine::Seconds{ticketStatusFetchInterval};
    }
    getMatchmakingTicketTask.Clear();
}

engine::Routine VrkGymMatchmaking::FetchMatch()
{
    co_await engine::Until([this] { return HasMatch(); });
    SetLog("Fetching Match");
    GetMatch();
    getMatchTask.Clear();
}

boost::json::value VrkGymMatchmaking::TicketData()
{
    auto heroes = VrkGymExtensions::ToSaveableCharacterData();
    // Logged before the list is moved into the ticket below, which leaves heroes unusable.
    LogHeroes(heroes);
    const auto& profile = PlayfabSessionCore::PlayerProfile();
    VrkGymTicketData ticket{PlayfabSessionCore::PlayfabId(), profile ? profile->DisplayName : std::string(),
                            StatisticValue, std::move(heroes)};
    return tavorin::protocol::ToJson(ticket);
}

void VrkGymMatchmaking::OnGetMatchResult(const MatchmakerCore::MatchResult& result)
{
    // Both of the first two members are indexed below. A shorter result leaves the profiles as
    // they were and does not raise onMatch.
    if (result.Members.size() < 2) {
        spdlog::error("A match of fewer than two players cannot be shown.");
        return;
    }
    const VrkGymTicketData a = ReadTicket(result.Members[0]);
    const VrkGymTicketData b = ReadTicket(result.Members[1]);
    const std::string& playerId = PlayfabSessionCore::PlayfabId();
    // Only A's id is compared; when it differs, the local player is taken to be B.
    const bool playerIsA = a.PlayFabId == playerId;
    spdlog::info("Player A");
    LogHeroes(a.PartyData);
    spdlog::info("Player B");
    LogHeroes(b.PartyData);
    if (playerProfile)
        UpdateGymProfile(*playerProfile, playerIsA ? a : b);
    if (opponentProfile)
        UpdateGymProfile(*opponentProfile, playerIsA ? b : a);
    SetLog("Matched");
    // The tickets are passed in the service's member order, not as player and opponent, so a
    // listener must compare playerId to tell which is its own.
    if (onMatch)
        onMatch(a, b, result.MatchId, playerId);
}

void VrkGymMatchmaking::UpdateGymProfile(VrkGymProfile& profile, const VrkGymTicketData& ticket)
{
    profile.SetPlayerName(ticket.DisplayName);
    profile.SetMmr(ticket.Mmr);
    profile.SetBadgeIcon(profile.GetBadgeData(VrkGymExtensions::ToBadge(ticket.Mmr)).icon);
}

} // namespace Trellick::Matchmaking
