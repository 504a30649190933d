/*
 * Connects game events to the amounts reported for each statistic. Some listeners report 1 for an
 * event that passes their test, while the two equipment listeners and the player level listener
 * report a current standing. The equipment listeners recount the saved parties through
 * BestPartyCount, using the parties the event brings or, when it brings none, those in the account
 * data. Each UnsubscribeFromEvents removes the same object and method pairs that its
 * SubscribeToEvents added.
 */
#include "game/live/challenges/challenge_listeners.h"

// The listeners that count friendship quests, hero upgrades, defeated enemies, recruits, equipment and the
// player's level.

#include "game/backend/party_cloud_controller.h"
#include "game/battle/status/status_handler.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/heroes/viewer/character_power_up.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "game/social/friendship_quest_panels.h"
#include "game/social/friendship_quest_stub.h"
#include "game/store/card_manager.h"
#include "game/store/playfab_store.h"

#include <algorithm>

namespace KTR::Challenges {

namespace {

using Brelvik::Tavorin::FriendshipQuest::FriendshipQuestCreatePanel;
using Brelvik::Tavorin::FriendshipQuest::FriendshipQuestStub;

// Resolves the ids of a party to owned heroes, in slot order. The result can be shorter than the
// party, since empty slots and ids without an owned hero are left out, and it holds no null
// pointers, so the tests in BestPartyCount need not check for them.
std::vector<std::shared_ptr<SaveableCharacterData>> PartyHeroes(const SaveablePartyData& party)
{
    std::vector<std::shared_ptr<SaveableCharacterData>> heroes;
    const auto& owned = RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters;
    for (const auto& id : party.saveableCharacters.idList) {
        if (SaveablePartySubclass::IsEmptySlotId(id))
            continue;
        if (auto hero = owned.FindSavableCharacterData(id))
            heroes.push_back(std::move(hero));
    }
    return heroes;
}

// Counts the matching heroes party by party and keeps the highest count, not the sum: parties with
// 2, 4 and 3 matches give 4. Without any party or any match the result is 0.
template <class Test> int BestPartyCount(const PartySaveData& parties, Test test)
{
    int best = 0;
    for (const auto& party : parties.savedParties) {
        // An entry in the saved parties may be null and has to be skipped before it is
        // dereferenced.
        if (!party)
            continue;
        const auto heroes = PartyHeroes(*party);
        best = std::max(best, static_cast<int>(std::ranges::count_if(heroes, test)));
    }
    return best;
}

// For events that bring no parties. It returns a reference into the account data, so a count made
// from it reflects the parties as they stand at that moment.
const PartySaveData& CurrentParties()
{
    return RPGGameData::Instance().AccountData().partySaveData;
}

} // namespace

void StartFriendshipQuestListener::SubscribeToEvents()
{
    FriendshipQuestCreatePanel::OnQuestStarted().Add(this, &StartFriendshipQuestListener::OnQuestStarted);
}

void StartFriendshipQuestListener::UnsubscribeFromEvents()
{
    FriendshipQuestCreatePanel::OnQuestStarted().Remove(this, &StartFriendshipQuestListener::OnQuestStarted);
}

// The player id is ignored, as each started quest counts as one whoever it is started with.
void StartFriendshipQuestListener::OnQuestStarted(const std::string&)
{
    Report(1);
}

void JoinFriendshipQuestListener::SubscribeToEvents()
{
    FriendshipQuestStub::OnEntered().Add(this, &JoinFriendshipQuestListener::OnEntered);
}

void JoinFriendshipQuestListener::UnsubscribeFromEvents()
{
    FriendshipQuestStub::OnEntered().Remove(this, &JoinFriendshipQuestListener::OnEntered);
}

void JoinFriendshipQuestListener::OnEntered()
{
    Report(1);
}

void FinishFriendshipQuestListener::SubscribeToEvents()
{
    FriendshipQuestStub::OnExited().Add(this, &FinishFriendshipQuestListener::OnExited);
}

void FinishFriendshipQuestListener::UnsubscribeFromEvents()
{
    FriendshipQuestStub::OnExited().Remove(this, &FinishFriendshipQuestListener::OnExited);
}

void FinishFriendshipQuestListener::OnExited()
{
    Report(1);
}

void PowerUpHeroListener::SubscribeToEvents()
{
    CardModelViewer_CharacterPowerUp::OnCharacterPowerUp->Add(this, &PowerUpHeroListener::OnPowerUp);
}

void PowerUpHeroListener::UnsubscribeFromEvents()
{
    CardModelViewer_CharacterPowerUp::OnCharacterPowerUp->Remove(this, &PowerUpHeroListener::OnPowerUp);
}

void PowerUpHeroListener::OnPowerUp(std::shared_ptr<SaveableCharacterData> hero)
{
    // The null test comes first because the rest reads the hero. Tier and level must both fit: a
    // tier 3 hero matches only the listener with Rank 3, and only when its level equals the
    // maximum the tier table gives for tier 3. Any level below that reports nothing.
    if (hero && hero->tier() == Rank && hero->GetLevel() == SaveableCharacterData::PeekMaxLevelInTier(Rank))
        Report(1);
}

void RankUpHeroListener::SubscribeToEvents()
{
    CardModelViewer_CharacterRankUp::OnHeroRankUp->Add(this, &RankUpHeroListener::OnRankUp);
}

void RankUpHeroListener::UnsubscribeFromEvents()
{
    CardModelViewer_CharacterRankUp::OnHeroRankUp->Remove(this, &RankUpHeroListener::OnRankUp);
}

void RankUpHeroListener::OnRankUp(std::shared_ptr<SaveableCharacterData> hero)
{
    // Compares the tier the hero has when the event arrives, so a hero now at tier 4 counts only
    // for the listener with Rank 4.
    if (hero && hero->tier() == Rank)
        Report(1);
}

void AwakenHeroListener::SubscribeToEvents()
{
    CardModelViewer_CharacterAwaken::OnHeroAwaken->Add(this, &AwakenHeroListener::OnAwaken);
}

void AwakenHeroListener::UnsubscribeFromEvents()
{
    CardModelViewer_CharacterAwaken::OnHeroAwaken->Remove(this, &AwakenHeroListener::OnAwaken);
}

void AwakenHeroListener::OnAwaken(std::shared_ptr<SaveableCharacterData> hero)
{
    // Level 4 reports nothing, while 5 and anything above it report 1. ReportAlways is used so
    // that an awakening counts even before the switch is on.
    if (hero && hero->awaken >= MAX_AWAKEN_LEVEL)
        ReportAlways(1);
}

void DefeatEnemyListener::SubscribeToEvents()
{
    StatusHandler::OnCharacterDeath().Add(this, &DefeatEnemyListener::OnDeath);
}

void DefeatEnemyListener::UnsubscribeFromEvents()
{
    StatusHandler::OnCharacterDeath().Remove(this, &DefeatEnemyListener::OnDeath);
}

void DefeatEnemyListener::OnDeath(CharacterInstance* unit)
{
    // The cast gives null for a null unit as well as for one that is not an enemy, so this one
    // test covers both.
    if (dynamic_cast<EnemyCharacterInstance*>(unit) != nullptr)
        Report(1);
}

void RecruitHeroListener::SubscribeToEvents()
{
    CardManager::OnPackOpened().Add(this, &RecruitHeroListener::OnPackOpened);
}

void RecruitHeroListener::UnsubscribeFromEvents()
{
    CardManager::OnPackOpened().Remove(this, &RecruitHeroListener::OnPackOpened);
}

void RecruitHeroListener::OnPackOpened(const HalvernCore::Models::Response::ItemInstanceData& item)
{
    const auto* store = HalvernCore::HVPlayFab::PlayFabStore::Instance();
    // The item's class comes from the store's catalog, so without a store the item cannot be
    // recognised as a hero and is not counted.
    if (store == nullptr)
        return;
    const auto& catalog = store->GetCatalogList();
    const auto found = catalog.find(item.ItemId);
    // The end test must stay first, since an item the catalog does not list has no entry to read.
    if (found != catalog.end() && found->second.ItemClass == "character")
        Report(1);
}

void EquipRankedHeroListener::SubscribeToEvents()
{
    // The count can change in two ways: a party gets other members, or a member reaches another
    // tier. Hence the two subscriptions.
    PartyCloudController::OnPartyUpdated->Add(this, &EquipRankedHeroListener::OnPartyUpdated);
    CardModelViewer_CharacterRankUp::OnHeroRankUp->Add(this, &EquipRankedHeroListener::OnRankUp);
}

void EquipRankedHeroListener::UnsubscribeFromEvents()
{
    PartyCloudController::OnPartyUpdated->Remove(this, &EquipRankedHeroListener::OnPartyUpdated);
    CardModelViewer_CharacterRankUp::OnHeroRankUp->Remove(this, &EquipRankedHeroListener::OnRankUp);
}

int EquipRankedHeroListener::Count(const PartySaveData& parties) const
{
    // The tier must match exactly. With Rank 6, a party of three tier 6 heroes and two tier 5
    // heroes counts 3.
    return BestPartyCount(parties, [rank = Rank](const auto& hero) { return hero->tier() == rank; });
}

void EquipRankedHeroListener::OnPartyUpdated(const PartySaveData& parties)
{
    Report(Count(parties));
}

// The hero that ranked up is not used: it may be in several parties or in none, so all parties are
// counted again.
void EquipRankedHeroListener::OnRankUp(std::shared_ptr<SaveableCharacterData>)
{
    Report(Count(CurrentParties()));
}

void EquipRareWeaponListener::SubscribeToEvents()
{
    PartyCloudController::OnPartyUpdated->Add(this, &EquipRareWeaponListener::OnPartyUpdated);
    // This event covers a weapon change on a hero already in a party, which alters the count
    // without a party save.
    SaveableCharacterData::OnWeaponEquipped->Add(this, &EquipRareWeaponListener::OnWeaponEquipped);
}

void EquipRareWeaponListener::UnsubscribeFromEvents()
{
    PartyCloudController::OnPartyUpdated->Remove(this, &EquipRareWeaponListener::OnPartyUpdated);
    SaveableCharacterData::OnWeaponEquipped->Remove(this, &EquipRareWeaponListener::OnWeaponEquipped);
}

int EquipRareWeaponListener::Count(const PartySaveData& parties) const
{
    // A hero may have no weapon, a weapon no definition and a definition no rarity data. Each step
    // passes a null on to the next, and such a hero does not match. The rarity must be equal, so a
    // listener for Epic does not count weapons of any other rarity.
    return BestPartyCount(parties, [rarity = Rarity](const auto& hero) {
        const auto& weapon = hero->EquipedWeaponSaveableData();
        const auto* definition = weapon ? weapon->EquipableObject() : nullptr;
        const auto* rarityData = definition ? definition->CardRarityData() : nullptr;
        return rarityData != nullptr && rarityData->rarity == rarity;
    });
}

void EquipRareWeaponListener::OnPartyUpdated(const PartySaveData& parties)
{
    Report(Count(parties));
}

void EquipRareWeaponListener::OnWeaponEquipped()
{
    // The event brings neither hero nor parties, so the count starts afresh from the account data.
    Report(Count(CurrentParties()));
}

void PlayerLevelListener::SubscribeToEvents()
{
    AccountData::OnXpUpdated->Add(this, &PlayerLevelListener::OnXpUpdated);
}

void PlayerLevelListener::UnsubscribeFromEvents()
{
    AccountData::OnXpUpdated->Remove(this, &PlayerLevelListener::OnXpUpdated);
}

void PlayerLevelListener::OnXpUpdated(int totalXp)
{
    const auto* levels = RPGGameData::Instance().levelInterpreter;
    // Reports the level reached by the whole total, not the experience gained, so a gain within
    // one level reports the same level again. Without a level interpreter nothing is reported.
    if (levels != nullptr)
        Report(levels->interpreter.ConvertXpToLevel(totalXp));
}

} // namespace KTR::Challenges
