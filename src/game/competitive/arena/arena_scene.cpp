/*
 * Runs the arena lobby as a chain of callbacks: the player's record is fetched, an opponent is
 * drawn from a leaderboard page or built as a bot, and the battle scene loads once the definitions
 * are in and the intro has ended. Both fighters live in the shared ArenaMatch::Current(), which
 * the early steps fill and the portraits, intro and level preparation read, so the order of the
 * steps matters. Callbacks hold an engine::Ref to the scene and test it first, since an answer may
 * come after the lobby is gone. Each step switches its own buttons and panels, so a new exit path
 * must bring back what the search hid.
 */
#include "game/competitive/arena/arena_scene.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/playfab_session_core.h"
#include "game/competitive/arena/arena_clash.h"
#include "game/competitive/arena/arena_data.h"
#include "game/competitive/arena/arena_profile.h"
#include "game/competitive/arena/arena_utilities.h"
#include "game/competitive/leaderboards/leaderboard_menu.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/party_save_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_party_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Arena {

namespace calls = tavorin::protocol::calls;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

// An unset reference is skipped, so a lobby laid out without one of the nodes still runs.
void Show(const engine::Ref<engine::Node>& node, bool on)
{
    if (node)
        node->SetActive(on);
}

// Turns an id of nothing but spaces into an empty one; any other id comes back unchanged, outer
// spaces included.
std::string Trimmed(const std::string& id)
{
    return id.find_first_not_of(' ') == std::string::npos ? std::string() : id;
}

// Gives nullptr both for an id without an object and for an object that is not a character, so
// callers need one test.
const ::CharacterObject* Hero(std::string_view masterId)
{
    return dynamic_cast<const ::CharacterObject*>(MasterIDManager::GetObject(masterId));
}

engine::Color ElementColor(const ::CharacterObject& hero)
{
    const auto* element = hero.Element();
    return element ? element->baseColor.ToColor() : engine::Color::White();
}

} // namespace

// Fails without touching the party both when the list is empty and when its first entry is null.
bool ArenaScene::BuildFirstParty(ArenaParty& party)
{
    const auto& account = RPGGameData::Instance().AccountData();
    const auto& parties = account.partySaveData.savedParties;
    const SaveablePartyData* saved = parties.empty() ? nullptr : parties.front().get();
    if (saved == nullptr)
        return false;
    // Only the slots are replaced; the party's behaviours stay as they were.
    party.slots = LoadedParty::FromSaved(*saved, account);
    return true;
}

// Copies the rows in page order, taking a value of 0 as no rating. For player P, a page of A 1200,
// P 1100 and B 0 leaves only A.
std::vector<calls::LeaderboardRow> ArenaScene::FilterOpponents(const std::vector<calls::LeaderboardRow>& page,
                                                               const std::string& playerId)
{
    std::vector<calls::LeaderboardRow> kept;
    for (const auto& row : page)
        if (row.StatValue != 0 && row.PlayerId != playerId)
            kept.push_back(row);
    return kept;
}

void FillOpponentParty(ArenaParty& party, const PartyUtility::Models::Response::RetrieveMatchPartyData& heroes)
{
    // Cleared first, so a short list cannot leave heroes of the previous opponent in the later
    // slots.
    party.ClearHeroes();
    for (std::size_t i = 0; i < heroes.size() && i < ArenaParty::SlotCount; ++i) {
        const auto& entry = heroes[i].Character;
        auto hero = std::make_shared<SaveableCharacterData>(entry.masterId, entry.xpTotalKey, 0, entry.awakenKey,
                                                            entry.instanceId);
        // The ids are looked up among the player's own gear, so only matching items are worn.
        hero->EquipWeapon(Trimmed(entry.weaponId));
        hero->EquipAccessory(Trimmed(entry.accessoryId));
        party.slots.saveableCharacters[i] = std::move(hero);
    }
}

void ArenaScene::OnEnable()
{
    // The level gate comes before any request. While it holds, didGetPlayerArenaDetails stays
    // false, so enabling the lobby again after a level-up goes on to the fetch.
    const int level = RPGGameData::Instance().currentLevel();
    if (level < levelRequirement) {
        Show(lockedPanel, true);
        Show(unlockedPanel, false);
        if (reachLevelText)
            reachLevelText->SetText(fmt::format("Reach level {0} to enter the arena", levelRequirement));
        return;
    }
    // With the record already in, enabling again keeps the lobby and any opponent found as they
    // are. After a failed fetch the flag is false and the setup below runs afresh.
    if (didGetPlayerArenaDetails)
        return;
    Show(unlockedPanel, true);
    Show(lockedPanel, false);
    // The match is shared, so fighters left from an earlier visit are dropped before the new
    // record is written into it.
    ArenaMatch::Current().ClearData();
    possibleOpponents.clear();
    if (playerProfile)
        playerProfile->ClearProfile();
    if (opponentProfile)
        opponentProfile->ClearProfile();
    FetchPlayerRecord();
    Show(findMatchButtons, false);
    Show(matchFoundButtons, false);
    Show(matchStatus, false);
    Show(loadingImage, true);
}

// Ends in exactly one of two handlers, which take down the loading image and offer either the
// search or the refresh button.
void ArenaScene::FetchPlayerRecord()
{
    const engine::Ref<ArenaScene> self(this);
    ArenaUtilities::GetUserArenaDetails(
        PlayfabSessionCore::PlayfabId(),
        [self](const ArenaPlayer& record) {
            if (self)
                self->OnPlayerRecordReceived(record);
        },
        [self] {
            if (self)
                self->OnPlayerRecordFailed();
        });
}

void ArenaScene::OnPlayerRecordReceived(const ArenaPlayer& record)
{
    didGetPlayerArenaDetails = true;
    // The name and rating must be stored before ShowPlayerProfile, because the portrait step reads
    // them from the match and not from the record.
    auto& player = ArenaMatch::Current().player;
    player.playFabId = record.playFabId;
    player.name = record.name;
    player.mmrWeekly = record.mmrWeekly;
    player.mmrMonthly = record.mmrMonthly;
    player.position = record.position;
    player.winStreak = record.winStreak;
    ShowPlayerProfile();
    Show(findMatchButtons, true);
    Show(loadingImage, false);
}

void ArenaScene::OnPlayerRecordFailed()
{
    spdlog::error("Failed to get your MMR, do something");
    // Lets the next OnEnable fetch again; the refresh button offers the same without leaving the
    // lobby.
    didGetPlayerArenaDetails = false;
    Show(loadingImage, false);
    Show(refreshButton, true);
    SetStatus(CONNECTION_ERROR);
}

void ArenaScene::OnClickFetchArenaDetails()
{
    FetchPlayerRecord();
    // Hidden while the request runs, so that a second one cannot be started beside it;
    // OnPlayerRecordFailed shows it again.
    Show(refreshButton, false);
    Show(findMatchButtons, false);
    Show(matchFoundButtons, false);
    Show(matchStatus, false);
    Show(loadingImage, true);
}

void ArenaScene::ShowPlayerProfile()
{
    auto& player = ArenaMatch::Current().player;
    // Without a party only the portrait is missing: OnPlayerRecordReceived still goes on to show
    // the search button.
    if (!BuildFirstParty(player.party)) {
        spdlog::error("[ERROR] No player party found!");
        return;
    }
    // The portrait needs the heroes' definitions loaded; the lobby holds them until it closes.
    std::vector<std::string> heroes;
    // Empty slots are null pointers and have no id to load.
    for (const auto& hero : player.party.slots.saveableCharacters)
        if (hero)
            heroes.push_back(hero->masterID);
    const engine::Ref<ArenaScene> self(this);
    // The ids end up in playerHeroIds, which OnDestroy uses to release them. The portrait waits
    // for the callback because it needs the definitions.
    MasterIDManager::ReplaceHeldReferences(playerHeroIds, std::move(heroes), this, [self] {
        if (self)
            self->ShowPlayerPortrait();
    });
}

void ArenaScene::ShowPlayerPortrait()
{
    const auto& player = ArenaMatch::Current().player;
    // The first slot whose hero has a definition supplies the portrait: with slot 0 empty and slot
    // 1 filled, the hero of slot 1 is shown and the rest are ignored.
    for (const auto& hero : player.party.slots.saveableCharacters) {
        const ::CharacterObject* definition = hero ? hero->CharacterObject() : nullptr;
        if (definition == nullptr)
            continue;
        if (playerProfile && arenaData)
            playerProfile->ShowProfile(player.name, player.mmrMonthly, arenaData->GetRankTitle(player.mmrMonthly),
                                       definition->character.displayStats.GetPortraitHeadshot(hero->tier()).key,
                                       ElementColor(*definition));
        return;
    }
}

void ArenaScene::OnClickFindMatch()
{
    // Candidates left from the last page are used up first, down to one. With 9 of them, seven
    // skips leave 2 and the next search draws from those; an eighth leaves 1 and a new page is
    // requested.
    if (possibleOpponents.size() > 1) {
        SetRandomOpponent();
    } else {
        const engine::Ref<ArenaScene> self(this);
        calls::GetLeaderboardAroundPlayerArguments request;
        request.StatisticName = arenaData ? arenaData->mmrLeaderboardMonthly : "ArenaMMR_Monthly";
        request.MaxResultsCount = opponentPoolCount;
        backend::Call<calls::GetLeaderboardAroundPlayer>(
            request,
            [self](const calls::GetLeaderboardResult& page) {
                // An empty page is passed on as nullptr, like a failed request, so both lead to
                // the bot.
                if (self)
                    self->OnPossibleOpponentsFetched(page.Leaderboard.empty() ? nullptr : &page.Leaderboard);
            },
            [self](const backend::BackendError&) {
                if (self)
                    self->OnPossibleOpponentsFetched(nullptr);
            });
    }
    Show(findMatchButtons, false);
    // Leaving is blocked during the search; OnOpponentPartyFailed and OnClickCancel bring the
    // button back.
    Show(backButton, false);
    SetStatus(FINDING_MATCH_TEXT);
    Show(loadingImage, true);
}

// The page points into the backend's answer and is good only for this call, which is why
// FilterOpponents copies the rows it keeps.
void ArenaScene::OnPossibleOpponentsFetched(const std::vector<calls::LeaderboardRow>* page)
{
    spdlog::error("OnPossibleOpponentsFetched");
    if (page == nullptr || page->size() < 2) {
        GenerateBot();
        return;
    }
    // Replaces the whole pool, so a last candidate from the earlier page is dropped.
    possibleOpponents = FilterOpponents(*page, ArenaMatch::Current().player.playFabId);
    // A page of nobody else with a rating leaves none to pick: the bot steps in as for a short page.
    if (possibleOpponents.empty()) {
        GenerateBot();
        return;
    }
    SetRandomOpponent();
}

// The pool must not be empty, as the drawn index goes straight into it; both callers check that
// first. The drawn row stays in the pool until OnClickCancel removes it.
void ArenaScene::SetRandomOpponent()
{
    const int index = engine::Rng().Range(0, static_cast<int>(possibleOpponents.size()));
    const auto& entry = possibleOpponents[static_cast<std::size_t>(index)];
    auto& opponent = ArenaMatch::Current().opponent;
    // The row's data goes into the match before the party is requested, because
    // ShowOpponentProfile reads the name and rating from there.
    opponent.playFabId = entry.PlayerId;
    opponent.name = entry.DisplayName;
    opponent.mmrMonthly = static_cast<int>(entry.StatValue);
    opponent.position = static_cast<int>(entry.Position);
    spdlog::error("SetRandomOpponent {} {} index: {}", opponent.playFabId, opponent.name, index);
    const engine::Ref<ArenaScene> self(this);
    PartyUtility::PartyCloudUtility::RetrieveMatchPartyData(
        opponent.playFabId,
        [self](const PartyUtility::Models::Response::RetrieveMatchPartyData& party) {
            if (self)
                self->OnOpponentPartyFetched(party);
        },
        [self](const backend::BackendError&) {
            if (self)
                self->OnOpponentPartyFailed();
        });
    Show(loadingImage, true);
}

void ArenaScene::OnOpponentPartyFetched(const PartyUtility::Models::Response::RetrieveMatchPartyData& heroes)
{
    spdlog::error("OnOpponentPartyFetched");
    // The leader is the first reported hero with a character definition here. If the first id is
    // unknown and the second known, the second is shown; if none is known, the fallback stands in.
    std::string leader = fallbackLeader;
    for (const auto& entry : heroes)
        if (Hero(entry.Character.masterId) != nullptr) {
            leader = entry.Character.masterId;
            break;
        }
    HoldLeader(std::move(leader));
    FillOpponentParty(ArenaMatch::Current().opponent.party, heroes);
    // Does not wait for the leader's definition: the fight and skip buttons can appear before the
    // portrait does.
    ShowOpponentFound();
}

void ArenaScene::OnOpponentPartyFailed()
{
    spdlog::error("Failed to fetch opponent party, do something.");
    // Undoes what OnClickFindMatch hid, so the player can search again or leave.
    Show(findMatchButtons, true);
    Show(backButton, true);
    Show(loadingImage, false);
    SetStatus(ERROR_FINDING_OPPONENT);
}

void ArenaScene::GenerateBot()
{
    spdlog::error("Didnt find any one, generate a bot!");
    auto& match = ArenaMatch::Current();
    auto& opponent = match.opponent;
    // The bot carries the player's own id. FilterOpponents keeps that id out of the pool, so
    // skipping a bot removes no candidate.
    opponent.playFabId = match.player.playFabId;
    if (arenaData) {
        const auto& bot = arenaData->bot;
        opponent.name = bot.name;
        opponent.mmrMonthly = bot.mmrMonthly;
        opponent.mmrWeekly = bot.mmrWeekly;
        opponent.position = bot.position;
        // A fresh party clears both heroes and behaviours, so slots the bot does not fill keep
        // nothing of the previous opponent.
        opponent.party = ArenaParty{};
        for (std::size_t i = 0; i < bot.party.size() && i < ArenaParty::SlotCount; ++i) {
            const auto& hero = bot.party[i];
            // Behaviour and hero share the index: behaviours[2] drives the hero in slot 2.
            auto& behaviour = opponent.party.behaviours[i];
            behaviour.turnDelayUntilAttack = hero.turnDelayUntilAttack;
            behaviour.moveToNextAttackIfNotAvailable = hero.moveToNextAttackIfNotAvailable;
            opponent.party.slots.saveableCharacters[i] = std::make_shared<SaveableCharacterData>(
                hero.masterId.MasterId(), hero.xpTotal, 0, hero.awaken, hero.instanceId);
        }
    }
    HoldLeader(fallbackLeader);
    ShowOpponentFound();
}

// Holds one leader at a time: the previous one is released before the next is loaded, and an empty
// leaderMasterId means none is held.
void ArenaScene::HoldLeader(std::string masterId)
{
    if (!leaderMasterId.empty())
        MasterIDManager::UnloadAdressableReference(leaderMasterId);
    // Set before the load starts, since the callback looks the leader up by this member.
    leaderMasterId = std::move(masterId);
    const engine::Ref<ArenaScene> self(this);
    MasterIDManager::LoadAddressableReference(leaderMasterId, this, [self] {
        if (self)
            self->ShowOpponentProfile();
    });
}

// Uses the leader and opponent as they are when the load ends, not as they were when it began. If
// the leader's definition is not there, the profile is left alone.
void ArenaScene::ShowOpponentProfile()
{
    const auto* leader = Hero(leaderMasterId);
    const auto& opponent = ArenaMatch::Current().opponent;
    if (leader == nullptr || !opponentProfile || arenaData == nullptr)
        return;
    opponentProfile->ShowProfile(opponent.name, opponent.mmrMonthly, arenaData->GetRankTitle(opponent.mmrMonthly),
                                 leader->character.displayStats.GetPortraitHeadshot(0).key, ElementColor(*leader));
}

// Both the fetched party and the bot end here, so they look the same to the player.
void ArenaScene::ShowOpponentFound()
{
    Show(findMatchButtons, false);
    Show(matchFoundButtons, true);
    Show(loadingImage, false);
    SetStatus(OPPONENT_FOUND_TEXT);
}

void ArenaScene::OnClickCancel()
{
    auto& opponent = ArenaMatch::Current().opponent;
    // The row is looked up by the opponent's id, so this must come before ClearData.
    const auto skipped =
        std::find_if(possibleOpponents.begin(), possibleOpponents.end(),
                     [&](const calls::LeaderboardRow& row) { return row.PlayerId == opponent.playFabId; });
    // No match is normal after a bot.
    if (skipped != possibleOpponents.end())
        possibleOpponents.erase(skipped);
    opponent.ClearData();
    if (opponentProfile)
        opponentProfile->ClearProfile();
    Show(backButton, true);
    Show(findMatchButtons, true);
    Show(matchFoundButtons, false);
    Show(matchStatus, false);
}

void ArenaScene::OnClickFight()
{
    auto& match = ArenaMatch::Current();
    // The list is rebuilt for each fight: the level's ids first, then those of both parties. A
    // hero in both parties is listed twice.
    masterIds.clear();
    if (arenaData && arenaData->levelData)
        masterIds = arenaData->levelData->GetMasterIdList();
    for (const auto& list : {match.player.party.GetMasterIdList(), match.opponent.party.GetMasterIdList()})
        masterIds.insert(masterIds.end(), list.begin(), list.end());
    // Hidden during the load, so the fight cannot be started twice or the opponent skipped
    // halfway.
    Show(matchFoundButtons, false);
    Show(loadingImage, true);
    const engine::Ref<ArenaScene> self(this);
    MasterIDManager::LoadAddressableReferences(masterIds, this, [self] {
        if (self)
            self->PlayIntro();
    });
}

void ArenaScene::PlayIntro()
{
    Show(loadingImage, false);
    const auto& match = ArenaMatch::Current();
    // Without an intro the fight starts at once, so the scene reference is optional.
    if (!arenaClash) {
        StartMatch();
        return;
    }
    arenaClash->Init(match.player.party, match.opponent.party);
    const engine::Ref<ArenaScene> self(this);
    arenaClash->Play([self] {
        if (self)
            self->StartMatch();
    });
}

void ArenaScene::StartMatch()
{
    auto& hub = RPGGameData::Instance();
    auto& match = ArenaMatch::Current();
    ArenaParty fighters;
    // Built again from the saved party, separately from the copy in the match that the intro used.
    BuildFirstParty(fighters);
    hub.SetActivePlayerParty(std::shared_ptr<const PartyObject>(fighters.slots.ToPartyObject()));
    if (arenaData && arenaData->levelData)
        match.PrepareLevel(*arenaData->levelData);
    // The hub gets a plain pointer to a level the match owns, so PrepareLevel has to run first and
    // the match must keep that level while the hub uses it.
    hub.SetLevelData(match.level.get());
    // The hub is shared with the rest of the game; the key, cost, reward and support ally of an
    // earlier level would otherwise carry over into this fight.
    hub.playKeyObject = nullptr;
    hub.playKeyCost = 0;
    hub.rewardID.clear();
    hub.activeSupportAlly.reset();
    // Comes last, so the hub is fully set before the battle scene takes over.
    engine::World::Current().LoadScene(battleScene, engine::LoadMode::Single);
}

void ArenaScene::OnClickBackButton()
{
    engine::World::Current().UnloadScene(sceneName);
}

void ArenaScene::OnClickLeaderboard()
{
    auto& world = engine::World::Current();
    // Both tests are needed: the scene may already be in the world while its menu instance does
    // not exist yet, and loading it again would add a second one.
    if (!LeaderboardMenu::Instance() && world.FindScene(LeaderboardMenu::sceneName) == nullptr)
        world.LoadScene(LeaderboardMenu::sceneName, engine::LoadMode::Additive);
    // Goes through the one slot, so another press restarts the wait instead of adding a second.
    leaderboard.Restart(this, OpenLeaderboard());
}

engine::Routine ArenaScene::OpenLeaderboard()
{
    // The menu's instance may appear some time after the load was asked for, so the routine waits
    // for it before using it.
    co_await engine::Until([] { return LeaderboardMenu::Instance() != nullptr; });
    LeaderboardMenu::Instance()->ShowLeaderboard(LeaderboardType::PVP, LeaderboardScope::GLOBAL,
                                                 LeaderboardTimeframe::MONTHLY, true);
}

// Gives back the portrait definitions: the opponent's leader from HoldLeader, if there is one, and
// the player's heroes from ShowPlayerProfile.
void ArenaScene::OnDestroy()
{
    if (!leaderMasterId.empty())
        MasterIDManager::UnloadAdressableReference(leaderMasterId);
    MasterIDManager::UnloadAddressableReferences(playerHeroIds);
}

// Also shows the status node, which OnClickCancel and the fetch steps hide.
void ArenaScene::SetStatus(const char* text)
{
    Show(matchStatus, true);
    if (matchStatusText)
        matchStatusText->SetText(text);
}

} // namespace Brelvik::Tavorin::Arena
