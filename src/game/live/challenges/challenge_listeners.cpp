/*
 * Owns the run's challenge listeners, gates their reports with one shared switch and counts
 * finished battles. Initialize builds the list and subscribes each listener; after that an event
 * that concerns a listener goes through Report, which checks the switch, to
 * ChallengeUpdateRequestManager under the listener's id. ReportAlways skips the switch. The
 * switch, the list and the subscribed flag share one static TrackerState.
 */
#include "game/live/challenges/challenge_listeners.h"

#include "engine/math/mathf.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/live/challenges/challenge_update_request_manager.h"

#include <algorithm>

namespace KTR::Challenges {

namespace {

/// What lives for one run: the switch, the listeners and whether they were subscribed.
struct TrackerState : engine::Trackable {
    bool enabled = false;
    bool initialized = false;
    std::vector<std::unique_ptr<ChallengeListener>> listeners;
};

engine::Static<TrackerState> state;

std::vector<std::unique_ptr<ChallengeListener>> MakeListeners()
{
    std::vector<std::unique_ptr<ChallengeListener>> list;
    list.push_back(std::make_unique<FinishStoryMissionChallengeListener>("s0"));
    list.push_back(std::make_unique<EarnBlitzPointsListener>("s1"));
    list.push_back(std::make_unique<StartFriendshipQuestListener>("s2"));
    list.push_back(std::make_unique<JoinFriendshipQuestListener>("s3"));
    list.push_back(std::make_unique<FinishFriendshipQuestListener>("s4"));
    list.push_back(std::make_unique<FinishAffinityDailyMissionChallengeListener>("s10"));
    list.push_back(std::make_unique<FinishGoldDailyMissionChallengeListener>("s11"));
    list.push_back(std::make_unique<FinishExpDailyMissionChallengeListener>("s12"));
    // Ranks 1 to 6 give the ids s14 to s19 with levels 10 to 60; rank 3, for example, becomes s16
    // with level 30.
    for (int rank = 1; rank <= 6; ++rank)
        list.push_back(std::make_unique<PowerUpHeroListener>("s" + std::to_string(13 + rank), rank, 10 * rank));
    // These ids carry on where the loop above ends: ranks 2 to 6 give s20 to s24. Rank 1 has no
    // entry here.
    for (int rank = 2; rank <= 6; ++rank)
        list.push_back(std::make_unique<RankUpHeroListener>("s" + std::to_string(18 + rank), rank));
    list.push_back(std::make_unique<AwakenHeroListener>("s25"));
    list.push_back(std::make_unique<DefeatEnemyListener>("s26"));
    list.push_back(std::make_unique<RecruitHeroListener>("s27"));
    list.push_back(std::make_unique<EquipRankedHeroListener>("s29", 6));
    list.push_back(std::make_unique<EquipRareWeaponListener>("s30", CardRarityData::Rarity::Epic));
    list.push_back(std::make_unique<PlayerLevelListener>("s31"));
    list.push_back(std::make_unique<FinishBlitzRaidChallengeListener>("s42"));
    return list;
}

/// The owned heroes of one saved party, skipping empty slots and ids no owned hero has.
} // namespace

bool ChallengeListener::enabled()
{
    return state->enabled;
}

void ChallengeListener::SetEnabled(bool value)
{
    state->enabled = value;
}

void ChallengeListener::Report(int amount)
{
    // An event that comes while the switch is off is dropped, not kept for later.
    if (enabled())
        ReportAlways(amount);
}

void ChallengeListener::ReportAlways(int amount)
{
    ChallengeUpdateRequestManager::Instance().AddRequest(id, amount);
}

void MissionChallengeListener::SubscribeToEvents()
{
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Add(this, &MissionChallengeListener::OnMissionFinished);
    // Wins and losses lead to the same handler, so with countsLosses set a lost battle reports
    // just as a won one does.
    if (countsLosses)
        RPGGameManager::OnMissionTypeFinishedUnsuccessfully().Add(this, &MissionChallengeListener::OnMissionFinished);
}

void MissionChallengeListener::UnsubscribeFromEvents()
{
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Remove(this, &MissionChallengeListener::OnMissionFinished);
    // Mirrors the test in SubscribeToEvents, so that exactly the handlers added there are removed.
    if (countsLosses)
        RPGGameManager::OnMissionTypeFinishedUnsuccessfully().Remove(this,
                                                                     &MissionChallengeListener::OnMissionFinished);
}

void MissionChallengeListener::OnMissionFinished(GameMode gameMode)
{
    if (gameMode == mode)
        Report(Amount());
}

int EarnBlitzPointsListener::Amount() const
{
    // The raid's manager holds the attempts of the battle just played; without one no raid was played.
    const auto* manager = BlitzRaidManager::Instance();
    // The empty test has to come before std::ranges::max, which requires at least one element.
    if (manager == nullptr || manager->AttemptPoints().empty())
        return 0;
    // The best attempt counts, not the sum: attempts of 10.2, 12.5 and 11 give 12, as the half
    // goes to the even neighbour.
    return engine::mathf::TruncateToInt(engine::mathf::Round(std::ranges::max(manager->AttemptPoints())));
}

// Builds the list on the first request. The events are given the listeners by address, so the list
// must not be replaced once they are subscribed.
const std::vector<std::unique_ptr<ChallengeListener>>& ChallengeTracker::challengeListeners()
{
    if (state->listeners.empty())
        state->listeners = MakeListeners();
    return state->listeners;
}

void ChallengeTracker::Initialize()
{
    if (state->initialized)
        return;
    // Set before the loop, so a call that arrives during subscription returns at once and no
    // handler is added twice.
    state->initialized = true;
    for (const auto& listener : challengeListeners())
        listener->SubscribeToEvents();
}

void ChallengeTracker::InitializeAfterFirstScene(engine::World& world)
{
    // ChallengeTracker has only static methods, so the shared state stands in as the subscriber.
    // The handler is not removed after the first load; the initialized flag makes further calls do
    // nothing.
    world.sceneLoaded.Add(&state.Get(), [](engine::Scene&, engine::LoadMode) { Initialize(); });
}

} // namespace KTR::Challenges
