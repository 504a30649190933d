/*
 * Holds one side's groups and drives them through a battle. Filling the side first clears what
 * stood there, then walks the slots in order, spawning a group or telling the side that a slot is
 * empty. Most battle events are handed to each group or unit in list order, so the order of the
 * list is the order of effects. Lookups return pointers into groups the list owns, or null. Leader
 * skills are applied separately, once the groups exist, and an ally's leader skill uses a unit
 * that stands outside the list.
 */
#include "game/battle/sides/entity_manager_rpg.h"

#include "engine/scene/node.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/skill_manager.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/support_ally.h"

#include <algorithm>
#include <spdlog/spdlog.h>

// Defined here, where the group type is complete, because destroying the list destroys the groups
// it owns.
EntityManager_RPG::~EntityManager_RPG() = default;

// Groups whose unit is missing are skipped, so the visitor gets a reference and needs no test of
// its own.
template <class F> void EntityManager_RPG::ForEachUnit(F&& visit) const
{
    for (const auto& group : groups)
        if (CharacterInstance* unit = group->characterInstance())
            visit(*unit);
}

namespace {

/// One entry a group, in list order.
template <class Groups, class F> auto EachOf(const Groups& groups, F read)
{
    // The expression inside decltype is not evaluated, so an empty list is fine: front() is not
    // really called.
    std::vector<decltype(read(*groups.front()))> out;
    out.reserve(groups.size());
    for (const auto& group : groups)
        out.push_back(read(*group));
    return out;
}

} // namespace

std::vector<CharacterInstance*> EntityManager_RPG::allCharacterInstances() const
{
    // A group without a unit still gives an entry, which is null. Index 2 here is therefore always
    // the unit of group 2.
    return EachOf(groups, [](const EntityGroup_RPG& group) { return group.characterInstance(); });
}

std::vector<const CharacterObject*> EntityManager_RPG::allCharacterObjects() const
{
    return EachOf(groups, [](const EntityGroup_RPG& group) { return group.characterObject(); });
}

std::vector<const PartySlotCharacter*> EntityManager_RPG::allCharacterData() const
{
    return EachOf(groups, [](const EntityGroup_RPG& group) { return group.characterData(); });
}

EntityGroup_RPG* EntityManager_RPG::GetEntityGroup_ByInstanceID(std::string_view instanceID) const
{
    for (const auto& group : groups)
        if (group->entityInstanceID() == instanceID)
            return group.get();
    return nullptr;
}

EntityGroup_RPG* EntityManager_RPG::GetEntityGroup_ByMasterID(std::string_view masterID) const
{
    // Two units of the same character share a master id, and the first in the list wins. Use the
    // instance id to reach a certain one.
    for (const auto& group : groups)
        if (group->masterID() == masterID)
            return group.get();
    return nullptr;
}

const CharacterObject* EntityManager_RPG::Get_CO_ByID(std::string_view masterID)
{
    // The cast also gives null when the id belongs to a definition of another kind.
    return dynamic_cast<const CharacterObject*>(MasterIDManager::GetObject(masterID));
}

bool EntityManager_RPG::isCharacterInfoActive() const
{
    return std::ranges::any_of(groups, [](const auto& group) { return group->isCharacterInfoActive(); });
}

const Character* EntityManager_RPG::characterData_ByMasterID(std::string_view masterID)
{
    const CharacterObject* object = Get_CO_ByID(masterID);
    return object ? &object->character : nullptr;
}

SideViews& EntityManager_RPG::views() const
{
    // A side without views gets this shared stand-by object, so the callers can use the result
    // without testing it.
    static SideViews none;
    return _views ? *_views : none;
}

void EntityManager_RPG::SetViews(std::unique_ptr<SideViews> views)
{
    _views = std::move(views);
}

void EntityManager_RPG::Initialize()
{
    // Only drops the groups. ClearEntities is the one that also removes effects and destroys the
    // spawned nodes.
    groups.clear();
}

void EntityManager_RPG::ClearEntities()
{
    // The effects hosted by a cleared unit go with it; none may fire on a unit without a group.
    RPGGameManager* manager = RPGGameManager::Instance();
    // The views hear of it first, while the groups and their units are still there to be looked
    // at.
    views().OnClearing();
    for (const auto& group : groups) {
        // Effects are found by their unit, so they have to be removed before Clear destroys it.
        if (manager && manager->_statusHandler)
            manager->statusHandler().RemoveEffectsOn(group->characterInstance());
        group->Clear();
    }
    groups.clear();
}

void EntityManager_RPG::SetPossibleWorldSpawnPoints(const std::vector<engine::Ref<engine::Node>>& possibleSpawns)
{
    if (EntitySpawner* spawner = _worldInstanceSpawner.Get())
        spawner->SetPossibleSpawns(possibleSpawns);
}

void EntityManager_RPG::SpawnArrayOfEntities(
    const SlotArray& cdArray, const std::array<int, SlotCount>& additionalAttackArray,
    const std::array<int, SlotCount>& additionalHpArray,
    const std::array<PartyObjectCharacterCombatStatsModMultiplier, SlotCount>& csmArray,
    const std::array<CharacterEnemyBehaviour, SlotCount>& characterEnemyBehaviours)
{
    if (dynamic_cast<EntityManager_Player*>(this))
        spdlog::info("[EntityManager_Player] SPawnArrayOfEntites");
    // An emptied list also makes the instance ids of the new groups count from 0 again.
    ClearEntities();
    // The arrays run in parallel: entry i of each belongs to slot i. Empty slots are reported and
    // not just skipped, so that the spawners can keep their points in line with the slots.
    for (std::size_t i = 0; i < cdArray.size(); ++i) {
        const PartySlotCharacter* slot = cdArray[i];
        if (!slot || slot->masterID.MasterId().empty() || !slot->Character()) {
            OnEmptySlot();
            continue;
        }
        SpawnNewEntity(*slot, additionalAttackArray[i], additionalHpArray[i], csmArray[i], characterEnemyBehaviours[i]);
    }
}

bool EntityManager_RPG::IsLevelBoss(const PartySlotCharacter& characterData)
{
    // The very record of the level's boss slot; an equal record of another wave is no boss.
    const LevelData* level = RPGGameData::Instance().LevelData();
    // Without a level, or in one with no boss, no record can match.
    if (!level || !level->IsBossLevel())
        return false;
    const auto waves = level->GetPartyObjectList();
    const int wave = level->BossWaveIdx();
    // The boss slot is counted from 1 in the level data, the wave from 0. A BossIdx of 3 means
    // slot 2 here, and a BossIdx of 0 gives -1, which the test below turns away.
    const int slot = level->BossIdx() - 1;
    // All bounds are tested before the lookup, and a wave with no party in it is refused as well.
    if (wave < 0 || wave >= static_cast<int>(waves.size()) || !waves[static_cast<std::size_t>(wave)] || slot < 0 ||
        slot >= SlotCount)
        return false;
    return waves[static_cast<std::size_t>(wave)]->saveableCharacters()[static_cast<std::size_t>(slot)] ==
           &characterData;
}

std::string EntityManager_RPG::NextInstanceID() const
{
    // Uses the present length of the list, so it has to be called before Append: with two groups
    // listed the new id ends in 2. Ids stay distinct as long as groups are added one after the
    // other and removed all at once.
    return _baseEntityInstanceID + std::to_string(groups.size());
}

EntityGroup_RPG* EntityManager_RPG::Append(std::unique_ptr<EntityGroup_RPG> group)
{
    // Taken before the move empties the pointer. It stays valid while the list grows, since the
    // list holds pointers and not the groups, and ends with the next clearing.
    EntityGroup_RPG* raw = group.get();
    groups.push_back(std::move(group));
    return raw;
}

engine::Node* EntityManager_RPG::TrySpawn(EntitySpawner* spawner)
{
    // Null both for a missing spawner and for one that cannot spawn now, so the callers test a
    // single result.
    return spawner && spawner->canSpawn() ? spawner->NewSpawnedPrefab() : nullptr;
}

EntityGroup_RPG*
EntityManager_RPG::SpawnNewEntity(const PartySlotCharacter& characterData, int additionalAttack, int additionalHp,
                                  const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier,
                                  const CharacterEnemyBehaviour& characterEnemyBehaviour)
{
    auto group = std::make_unique<EntityGroup_RPG>();
    group->Initialize(&characterData, additionalAttack, additionalHp, combatStatsModifier, characterEnemyBehaviour);
    engine::Node* unitNode = TrySpawn(_characterInstanceSpawner.Get());
    group->Register_CharacterInstance(EntitySpawner::Take<CharacterInstance>(unitNode));
    group->SetViews(views().SpawnViews(*group, unitNode));
    return Append(std::move(group));
}

void EntityManager_RPG::OnTurnStart()
{
    ForEachUnit([](CharacterInstance& unit) { unit.OnTurnStarted(); });
}

void EntityManager_RPG::OnTurnEnd()
{
    // Goes through the groups, whereas OnSkillUsed below asks the units directly and so skips
    // groups that have none.
    ForEachGroup([](EntityGroup_RPG& group) { group.CheckActiveEffects(); });
}

void EntityManager_RPG::OnSkillUsed()
{
    ForEachUnit([](CharacterInstance& unit) { unit.CheckActiveEffects(); });
}

void EntityManager_RPG::OnEnemyEntitiesKilled()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.OnEnemyEntitiesKilled(); });
}

void EntityManager_RPG::ShowLootOf(EntityGroup_RPG& group)
{
    group.Show_Loot();
}

void EntityManager_RPG::ResetEntityCountdowns()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.ResetEntityCountdowns(); });
}

void EntityManager_RPG::Try_ReviveEntities(float reviveValue)
{
    // Every unit of the side, fallen or standing, gets the same share of its maximum life.
    ForEachGroup([reviveValue](EntityGroup_RPG& group) { group.Try_Revive(reviveValue); });
}

void EntityManager_RPG::Check_IsSkillReady(int manaCount)
{
    // The same count goes to each unit, which works out for itself what it means for its skill.
    ForEachUnit([manaCount](CharacterInstance& unit) { unit.OnManaUpdate(manaCount); });
}

void EntityManager_RPG::CheckActiveEffects()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.CheckActiveEffects(); });
}

void EntityManager_RPG::Show_EffectIconInstances()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.Show_EffectIconInstances(); });
}

void EntityManager_RPG::OnGameOver()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.OnGameOver(); });
}

void EntityManager_RPG::TryShow_EffectEvents()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.Show_EffectMessageEvents(); });
}

void EntityManager_RPG::TryToggle_EntityUI(bool val)
{
    ForEachGroup([val](EntityGroup_RPG& group) { group.TryToggle_EntityUI(val); });
}

void EntityManager_RPG::Try_ApplyLeaderSkill()
{
    const PartyObject* party = RPGGameData::Instance().ActivePlayerParty();
    if (!party || !party->slot1Saveable || !party->slot1Saveable->Character())
        return;
    // The leader is the very record of the first slot; the same hero from another record is not.
    const PartySlotCharacter* leader = &*party->slot1Saveable;
    // Compares addresses, so the search fails if the side was spawned from copies of the party's
    // records.
    const auto found =
        std::ranges::find_if(groups, [leader](const auto& group) { return group->characterData() == leader; });
    // The manager may be running the enemy side; the player's leader skill is applied only to a
    // group of the player's.
    if (found != groups.end() && (*found)->isPlayerGroup())
        Try_ApplyLeaderSkill((*found)->characterInstance());
}

void EntityManager_RPG::Try_ApplyLeaderSkill(CharacterInstance* characterInstance)
{
    // A missing unit is passed over in silence, while a missing or invalid leader skill is logged,
    // as the unit was expected to have one.
    if (!characterInstance)
        return;
    const PassiveSkill* leader = characterInstance->skills().leaderSkill();
    if (!leader) {
        spdlog::error("[Could not Apply Leader Skill] {}; [Leader Skill does not exist.] ",
                      characterInstance->displayName());
        return;
    }
    if (!leader->isSkillEffectsValid()) {
        spdlog::error("[Could not Apply Leader Skill] {}; [Leader Skill does not have valid effects.] ",
                      leader->debugName);
        return;
    }
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->skillManager().Init_PassiveSkill(*leader, characterInstance);
}

void EntityManager_RPG::Try_ApplyAllyLeaderSkill()
{
    // Having no ally is a normal case and ends the call without a message.
    const auto& ally = RPGGameData::Instance().activeSupportAlly;
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!ally || !ally->saveableCharacterData() || !manager)
        return;
    const SaveableCharacterData& saved = *ally->saveableCharacterData();
    if (!saved.CharacterObject())
        return;
    // The slot is a member and not a local because the unit below is initialized with a pointer to
    // it. A new call replaces the slot of the earlier ally.
    allySlot.emplace();
    allySlot->masterID = engine::assets::DefinitionRef<CharacterObject>(saved.CharacterObject()->MasterId());
    // The reference is built from an id alone and has to be resolved before Character() is asked
    // for below.
    allySlot->masterID.Resolve(GameDefinitions::Set());
    allySlot->level = saved.GetLevel();
    allySlot->awaken = saved.awaken;
    if (!allySlot->Character())
        return;
    // The ally's unit joins no group and no party: it only carries the ally's leader skill.
    auto& unit = manager->Node().AddChild("AllyCharacterInstance").Add<CharacterInstance>();
    unit.Initialize(&*allySlot, 0, 0, {});
    // Takes the same path as the party's own leader, with the same checks and messages.
    Try_ApplyLeaderSkill(&unit);
}
