/*
 * Keeps one hub reachable from everywhere and answers questions about campaign progress,
 * experience, inventory caps and currency storage by combining the loaded definitions with the
 * account held by the editor. Awake fills the definition pointers and the campaign's region index;
 * Start then queues the save load, which is guarded by a flag that outlives the hub object. The
 * Active queries follow the selected level in levelData, while the Campaign queries derive their
 * answer from the account's records. Most static queries go through Instance, so asking one can
 * create the hub. Building levels and storage come through function pointers that SetBaseQueries
 * must install beforehand.
 */
#include "game/data/hub/rpg_game_data.h"

#include "engine/assets/definition_loader.h"
#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_health_color_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/level_star_requirement.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/region_data.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/account_data_editor.h"
#include "game/data/save/max_inventory_data.h"
#include "game/data/save/save_load_manager.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<RPGGameData>> instance;
// Held outside the hub object, so a replacement hub does not repeat the start-up load.
engine::Static<bool> dataLoaded;

const char* const templateName = "RPGGameData";

RPGGameData::BaseQueries& BaseQueriesSet()
{
    // A function-local static is built on first use, so SetBaseQueries may be called even while
    // other files' globals are still being initialised. The pointers start null, which is why
    // callers test each one before calling it.
    static RPGGameData::BaseQueries queries;
    return queries;
}

int UpgradeLevelOf(const AccountData& account, std::string_view instanceID)
{
    return BaseQueriesSet().upgradeLevel ? BaseQueriesSet().upgradeLevel(account, instanceID) : 0;
}

} // namespace

RPGGameData& RPGGameData::Instance()
{
    engine::Ref<RPGGameData>& stored = *instance;
    if (stored && !stored->Node().Destroying())
        return *stored;
    auto& world = engine::World::Current();
    RPGGameData* found = world.FindObjectOfType<RPGGameData>(true);
    // A hub whose node is already being destroyed counts as absent; handing it out would leave the
    // caller with an object about to vanish.
    if (!found || found->Node().Destroying()) {
        engine::Node& node =
            engine::World::HasTemplate(templateName) ? world.Instantiate(templateName) : world.CreateNode(templateName);
        found = node.Get<RPGGameData>();
        // Covers both the bare node and a template that carries no hub component.
        if (found == nullptr)
            found = &node.Add<RPGGameData>();
    }
    // Only this line sets the stored reference. Awake merely compares against it, so a hub placed
    // in a scene becomes the stored one at the first Instance call that finds it.
    stored = found;
    return *found;
}

bool RPGGameData::DataLoaded()
{
    return *dataLoaded;
}

// The editor has to exist from construction on, because AccountData dereferences it unchecked and
// UseLoadedDefinitions already needs the account during Awake.
RPGGameData::RPGGameData() : editor(std::make_unique<AccountDataEditor>()) {}

// Defined here because the header only forward-declares AccountDataEditor, and unique_ptr needs
// the complete type to delete it.
RPGGameData::~RPGGameData() = default;

void RPGGameData::Awake()
{
    const engine::Ref<RPGGameData>& stored = *instance;
    // This hub carries on when nothing is stored, when it is itself the stored one, or when the
    // stored one is on its way out. Otherwise it leaves before touching the shared definition
    // instances or the campaign hook.
    if (stored && &*stored != this && !stored->Node().Destroying()) {
        // The first hub stays the only one.
        Node().Destroy();
        return;
    }
    engine::World::Current().DontDestroyOnLoad(Node());
    engine::Input().SetMultiTouchEnabled(false);
    UseLoadedDefinitions();
}

void RPGGameData::Start()
{
    if (!*dataLoaded)
        StartRoutine(LoadDataAsync());
}

engine::Routine RPGGameData::LoadDataAsync()
{
    co_await engine::EndOfFrame{};
    // Tested again because other code ran during the wait: two hubs that both passed the check in
    // Start would otherwise load the save twice.
    if (*dataLoaded)
        co_return;
    // The flag is raised once this call returns, and the outcome is not examined here, so
    // DataLoaded tells that the load was attempted, not that a save was found.
    editor->TryToLoadSaveData();
    *dataLoaded = true;
}

void RPGGameData::UseLoadedDefinitions()
{
    // Has to come first, since everything below reads from the loaded set. The master lists are
    // both kept in a field and installed as their class's current instance, so the two ways of
    // reaching them give the same object.
    GameDefinitions::Load();
    masterIDManager = GameDefinitions::Registry();
    MasterIDManager::SetInstance(masterIDManager);
    playerLevelInterpreterMasterList = GameDefinitions::First<PlayerLevelInterpreterMasterList>();
    PlayerLevelInterpreterMasterList::SetInstance(playerLevelInterpreterMasterList);
    characterManaContributionInterpreter = GameDefinitions::First<CharacterManaContributionInterpreter>();
    CharacterManaContributionInterpreter::SetInstance(characterManaContributionInterpreter);
    rankUpRequirementMasterList = GameDefinitions::First<RankUpRequirementMasterList>();
    RankUpRequirementMasterList::SetInstance(rankUpRequirementMasterList);
    awakenCharacterRequirementMasterList = GameDefinitions::First<AwakenCharacterRequirementMasterList>();
    AwakenCharacterRequirementMasterList::SetInstance(awakenCharacterRequirementMasterList);
    awakenWeaponRequirementMasterList = GameDefinitions::First<AwakenWeaponRequirementMasterList>();
    AwakenWeaponRequirementMasterList::SetInstance(awakenWeaponRequirementMasterList);
    // The three managers share one type, so they are told apart by name; First would give the same
    // object for each. The two cost curves below are looked up by name for the same reason.
    characterPowerUpRequirementManager = GameDefinitions::Set().Find<RequirementPowerUpManager>("PowerUp_Heroes");
    weaponPowerUpRequirementManager = GameDefinitions::Set().Find<RequirementPowerUpManager>("PowerUp_Weapons");
    accessoryPowerUpRequirementManager = GameDefinitions::Set().Find<RequirementPowerUpManager>("PowerUp_Accessories");
    powerUpCostCurve = GameDefinitions::Set().Find<RequirementCurvePatternObject>("PowerUpCostCurve");
    upgradeCostCurve = GameDefinitions::Set().Find<RequirementCurvePatternObject>("UpgradeCostCurve");
    levelInterpreter = GameDefinitions::First<PlayerLevelExpInterpreterEditor>();
    energyInterpreter = GameDefinitions::First<PlayerEnergyInterpreterEditor>();
    healthColorData = GameDefinitions::First<CharacterHealthColorData>();
    const auto& defaults = MasterIDManager::DefaultResources();
    _goldObject = defaults.gold.Get();
    // The default called ruridozo fills the Rerozode field, so both spellings stand for one
    // currency here.
    _rerozodeObject = defaults.ruridozo.Get();
    _energyObject = defaults.energy.Get();
    // Uses the setter instead of assigning the field, because the level id index, the records'
    // hook and a new account's campaign are built there.
    SetRegionDataMasterList(GameDefinitions::First<RegionDataMasterList>());
    // Runs last, so the base's callback receives a hub whose definitions are already filled in.
    if (BaseQueriesSet().useSettings)
        BaseQueriesSet().useSettings(*this);
}

void RPGGameData::SetBaseQueries(BaseQueries queries)
{
    // Replaces the whole set. useSettings is not called from here, so a hub that is already awake
    // does not pick up the base's settings through this call.
    BaseQueriesSet() = queries;
}

void RPGGameData::SetRegionDataMasterList(const RegionDataMasterList* list)
{
    regionDataMasterList = list;
    // Cleared before the null check, so a null list leaves no regions behind instead of those of
    // the previous list.
    regionLevelIds.clear();
    if (list != nullptr)
        for (const auto& regionRef : list->m_DataListRefs)
            if (const RegionData* region = regionRef.Get()) {
                // The subscript creates the entry even when none of the region's levels resolve.
                // RegionLevelIds then returns an empty list for that region and nullptr only for
                // one that is not authored.
                auto& ids = regionLevelIds[region->Id];
                for (const auto& levelRef : region->m_LevelDataList)
                    if (const ::LevelData* level = levelRef.Get())
                        ids.push_back(level->Id);
            }
    *RegionSaveData::regionLevelIds = [](std::uint16_t regionId) {
        // The hub is looked up on each call instead of being captured, so the hook does not hold
        // on to a hub that has since been replaced.
        return RPGGameData::Instance().RegionLevelIds(regionId);
    };
    // A new account's campaign has the authored shape, nothing cleared; stored progress then
    // fills it by position.
    auto& campaign = AccountData().campaignData;
    // Existing records are left alone: a later call with another list changes the index but not
    // the campaign.
    if (list != nullptr && campaign.regionSaveDataList.empty())
        for (const auto& regionRef : list->m_DataListRefs) {
            const RegionData* region = regionRef.Get();
            if (region == nullptr)
                continue;
            auto record = std::make_shared<RegionSaveData>();
            // Records keep ids as decimal text, so region 3 is stored as "3".
            record->regionID = std::to_string(region->Id);
            // Built from the index filled above, so the records have the same levels in the same
            // order, and unresolved references are missing from both.
            for (const std::uint16_t levelId : regionLevelIds[region->Id]) {
                auto levelRecord = std::make_shared<LevelSaveData>();
                levelRecord->levelID = std::to_string(levelId);
                record->levelSaveDataList.push_back(std::move(levelRecord));
            }
            campaign.regionSaveDataList.push_back(std::move(record));
        }
}

const std::vector<std::uint16_t>* RPGGameData::RegionLevelIds(std::uint16_t regionId) const
{
    // The pointer returned leads into the map and stays valid only until SetRegionDataMasterList
    // rebuilds it.
    const auto it = regionLevelIds.find(regionId);
    return it == regionLevelIds.end() ? nullptr : &it->second;
}

void RPGGameData::MoveToNextLevel()
{
    // Assigns directly, so OnLevelDataChanged is not raised as it would be by SetLevelData. The
    // result can be null when the account has no usable campaign record.
    levelData = NextCampaignLevelData();
}

bool RPGGameData::MoveToNextLevelDebug(int totalTurnCycles)
{
    const ::LevelData* next = NextCampaignLevelData();
    // The campaign query gives null when no current level can be derived from the records; the
    // step is then taken from the level being played.
    if (next == nullptr && levelData != nullptr)
        if (const RegionData* region = GetRegionData(levelData))
            next = region->GetNextLevelData(levelData);
    // Leaves before levelData is assigned, so a refusal keeps the running level selected.
    if (next == nullptr) {
        spdlog::warn("[RPGGameData] no campaign level to skip to");
        return false;
    }
    levelData = next;
    spdlog::info("SetLevelCleared");
    // The score goes to whatever levelData holds, so the assignment above must come first;
    // swapped, the turns would be credited to the level being left.
    SetCurrentLevelScore(totalTurnCycles);
    return true;
}

void RPGGameData::SetCurrentLevelScore(int turnsTaken)
{
    AccountData().TrySet_LevelScore(levelData, turnsTaken);
}

namespace {

const RegionDataMasterList* Regions()
{
    return RPGGameData::Instance().regionDataMasterList;
}

bool IsCleared(const LevelData* level)
{
    // A null level and a level without a record both count as not cleared, which lets the campaign
    // queries pass in a lookup result unchecked.
    const auto record = RPGGameData::GetLevelSaveData(level);
    return record && record->IsLevelComplete();
}

} // namespace

std::shared_ptr<LevelSaveData> RPGGameData::GetLevelSaveData(const ::LevelData* levelData)
{
    return levelData == nullptr ? nullptr : Instance().AccountData().campaignData.GetLevelSaveData(levelData->Id);
}

bool RPGGameData::IsLevelCompleted(const ::LevelData* levelData)
{
    return IsCleared(levelData);
}

int RPGGameData::GetLevelTotalStarCount(const ::LevelData* levelData)
{
    const auto record = GetLevelSaveData(levelData);
    return record ? LevelStarRequirement::GetStarCount(record->lowestTurnCount) : 0;
}

std::shared_ptr<RegionSaveData> RPGGameData::GetRegionSaveData(const RegionData* regionData)
{
    return regionData == nullptr ? nullptr : Instance().AccountData().campaignData.GetRegionSaveData(regionData->Id);
}

std::shared_ptr<RegionSaveData> RPGGameData::GetRegionSaveData(std::uint16_t regionId)
{
    return Instance().AccountData().GetRegionSaveData(regionId);
}

std::shared_ptr<RegionSaveData> RPGGameData::GetRegionSaveData(std::string_view regionName)
{
    return Instance().AccountData().GetRegionSaveData(regionName);
}

std::shared_ptr<RegionSaveData> RPGGameData::GetRegionSaveData(const ::LevelData* levelData)
{
    return Instance().AccountData().GetRegionSaveData(levelData);
}

bool RPGGameData::IsRegionCompleted(const RegionData* regionData)
{
    const auto record = GetRegionSaveData(regionData);
    return record && record->IsRegionComplete();
}

int RPGGameData::GetRegionTotalStarCount(const RegionData* regionData)
{
    const auto record = GetRegionSaveData(regionData);
    return record ? record->MaxStarsAcquired() : 0;
}

const RegionData* RPGGameData::GetRegionData(const RegionSaveData* regionSaveData)
{
    return regionSaveData == nullptr || Regions() == nullptr ? nullptr : Regions()->GetData(*regionSaveData);
}

const RegionData* RPGGameData::GetRegionData(const ::LevelData* levelData)
{
    return levelData == nullptr || Regions() == nullptr ? nullptr : Regions()->GetData(levelData);
}

int RPGGameData::ActiveRegionIndex()
{
    const auto* level = Instance().levelData;
    // -1 means that no level is selected or no region list is set, and has to be told apart from
    // index 0, the first region.
    return level == nullptr || Regions() == nullptr ? -1 : Regions()->GetDataIndex(level);
}

const RegionData* RPGGameData::ActiveRegionData()
{
    return GetRegionData(Instance().levelData);
}

int RPGGameData::ActiveLevelIndex()
{
    const RegionData* region = ActiveRegionData();
    return region == nullptr ? -1 : region->GetLevelIndex(Instance().levelData);
}

const LevelData* RPGGameData::ActiveLevelData()
{
    const RegionData* region = ActiveRegionData();
    // A selected level that belongs to no known region is still returned as it is.
    return region == nullptr ? Instance().levelData : region->GetLevelData(Instance().levelData);
}

const LevelData* RPGGameData::CurrentCampaignLevelData()
{
    const auto& campaign = Instance().AccountData().campaignData;
    const auto regionRecord = campaign.HighestRegionSaveData();
    const auto levelRecord = campaign.HighestLevelSaveData();
    const RegionData* region = GetRegionData(regionRecord.get());
    const auto levelId = levelRecord ? levelRecord->LevelID() : std::nullopt;
    // The level is looked up only inside the highest recorded region, so a missing record, an
    // unreadable id or an unknown region all give null.
    const ::LevelData* current = region != nullptr && levelId ? region->GetLevelData(*levelId) : nullptr;
    // Looking beyond the region is allowed only when both the region and its highest level are
    // complete; until then the highest recorded level is the answer.
    if (!regionRecord || !regionRecord->IsRegionComplete() || !levelRecord || !levelRecord->IsLevelComplete() ||
        region == nullptr)
        return current;
    const RegionData* next = Regions()->GetNextData(*region);
    const ::LevelData* ahead = next == nullptr ? nullptr : next->GetCurrentLevelData(0, campaign);
    // The next region takes over only once its level is cleared too. If region 1 is finished and
    // nothing in region 2 is cleared, the answer stays in region 1. IsCleared also covers a null
    // level when there is no further region.
    return IsCleared(ahead) ? ahead : current;
}

const LevelData* RPGGameData::NextCampaignLevelData()
{
    const ::LevelData* current = CurrentCampaignLevelData();
    const RegionData* region = GetRegionData(current);
    // Without a current level this returns null, and MoveToNextLevelDebug relies on that to choose
    // its fallback.
    if (region == nullptr)
        return current;
    const ::LevelData* next = region->GetNextLevelData(current);
    // Crosses into the next region only when the level ahead is both cleared and the last of its
    // region. If that level is C, C itself is returned while uncleared, and the next region's
    // first level once it is cleared.
    if (IsCleared(next) && region->IsLastLevelData(next)) {
        const RegionData* nextRegion = Regions()->GetNextData(*region);
        // At the end of the campaign the final level is returned again instead of null.
        return nextRegion == nullptr ? next : nextRegion->GetFirstLevelData();
    }
    return next;
}

const LevelData* RPGGameData::LastCampaignLevelData()
{
    const ::LevelData* current = CurrentCampaignLevelData();
    const RegionData* region = GetRegionData(current);
    if (region == nullptr)
        return current;
    const ::LevelData* previous = region->GetLastLevelData(current);
    // Getting the current level's own id back means no step was made inside this region, so the
    // search goes on in the region before. Reading current is valid here because GetRegionData
    // gives null for a null level.
    if (previous != nullptr && previous->Id != current->Id)
        return previous;
    const RegionData* before = Regions()->GetLastData(*region);
    // With no region before this one the result is whatever the step above gave, which may be the
    // current level itself.
    if (before == nullptr)
        return previous;
    // The earlier region is asked relative to that level only if it contains it as well; otherwise
    // it is asked without a reference level.
    if (before->IsLevelDataExist(previous))
        return before->GetLastLevelData(previous);
    return before->GetLastLevelData();
}

AccountData& RPGGameData::AccountData() const
{
    // Hands out the editor's own record, so writing through the reference changes the live account
    // even though this method is const.
    return *editor->accountData;
}

void RPGGameData::Load() const
{
    // The data read is dropped; the account in use is the editor's, which LoadDataAsync fills.
    [[maybe_unused]] const auto stored = SaveLoadManager::LoadData();
}

void RPGGameData::SetLevelData(const ::LevelData* value)
{
    // Assigned before the event is raised, so a listener that calls LevelData already sees the new
    // level.
    levelData = value;
    OnLevelDataChanged.Raise(value);
}

int RPGGameData::currentLevel() const
{
    // The level is derived from the total experience on each call and not stored, so it cannot
    // drift from currentXP. 0 stands for a missing curve.
    return levelInterpreter == nullptr
               ? 0
               : levelInterpreter->interpreter.ConvertXpToLevel(AccountData().accountStats.currentXP);
}

int RPGGameData::currentXPToNextLevel() const
{
    return levelInterpreter == nullptr
               ? 0
               : levelInterpreter->interpreter.XPToNextLevel(AccountData().accountStats.currentXP);
}

LevelGroup RPGGameData::currentLevelGroup() const
{
    return levelInterpreter == nullptr
               ? LevelGroup{}
               : levelInterpreter->interpreter.CurrentLevelGroup(AccountData().accountStats.currentXP);
}

float RPGGameData::currentProgressToNextLevel() const
{
    const LevelGroup group = currentLevelGroup();
    // A range without width, such as 500 to 500, has no fraction to show and counts as no
    // progress.
    if (group.rawVal_End <= group.rawVal_Start)
        return 0;
    return std::clamp(group.completionPercent(), 0.0f, 1.0f);
}

int RPGGameData::accountMaxEnergy() const
{
    return energyInterpreter == nullptr ? 0 : energyInterpreter->GetEnergyAtLevel(accountLevel());
}

void RPGGameData::XPTest(int startLevel, int endLevel) const
{
    if (!levelInterpreter)
        return;
    const auto& curve = levelInterpreter->interpreter;
    // Counted in 64 bits so that an end level at the top of the range still ends the walk.
    for (std::int64_t step = startLevel; step <= endLevel; ++step) {
        // The narrowing loses nothing, since step only takes values between two ints.
        const int level = static_cast<int>(step);
        const int xp = curve.GetXPToLevel(level);
        // A round trip from level to experience and back. The log shows the level that came back,
        // not the one asked for.
        const int reached = curve.ConvertXpToLevel(xp);
        spdlog::info("currentXP:{}, currentLevel:{}, nextLevel_BaseXP:{}, currentLevel_BaseXP:{}", xp, reached,
                     curve.XPToNextLevel(xp), curve.GetXPToLevel(reached));
    }
}

void RPGGameData::AddXP(int xpValue)
{
    AccountData().AddXP(xpValue);
}

int RPGGameData::currentCharacterMaxInventory() const
{
    // A missing building gives level 0, which is still looked up in the table, so the cap then is
    // the table's answer for level 0. Only a missing table makes the cap 0 outright.
    const int level = UpgradeLevelOf(AccountData(), maxCharacterInventoryBuildingInstance);
    return maxCharacterInventoryData == nullptr ? 0 : maxCharacterInventoryData->currentMaxInventory(level);
}

int RPGGameData::currentGadgetMaxInventory() const
{
    const int level = UpgradeLevelOf(AccountData(), maxGadgetInventoryBuildingInstance);
    return maxGadgetInventoryData == nullptr ? 0 : maxGadgetInventoryData->currentMaxInventory(level);
}

bool RPGGameData::canAcceptMoreCharacters() const
{
    const int owned = AccountData().inventorySaveData.totalAccount_Characters();
    const int cap = currentCharacterMaxInventory();
    spdlog::info("[canAcceptMoreCharacters]? {} vs {}", owned, cap);
    // Strictly less: with a cap of 50, 49 owned leaves room for one more and 50 does not. A cap of
    // 0 refuses everyone.
    return owned < cap;
}

bool RPGGameData::canAcceptMoreGadgets() const
{
    const int owned = AccountData().inventorySaveData.totalAccount_Equipables();
    const int cap = currentGadgetMaxInventory();
    spdlog::info("[canAcceptMoreGadgets]? {} vs {}", owned, cap);
    return owned < cap;
}

void RPGGameData::AddCharacter(const std::shared_ptr<SaveableCharacterData>& charData, bool isCloudSaving)
{
    // The pointer is tested before the definition, so a null record is refused too. The inventory
    // cap is not consulted here; callers ask canAcceptMoreCharacters themselves.
    if (!charData || charData->CharacterObject() == nullptr) {
        spdlog::error("Character Object == null, Object will not be added");
        return;
    }
    editor->AddCharacterToInventory(charData, isCloudSaving);
}

void RPGGameData::AddCharacter(const CharacterObject& charObj, int charXP, int charTier, int charAwaken,
                               const std::string& instanceID)
{
    spdlog::info("[AddResource] {} {} {} {}", charObj.MasterId(), charXP, charTier, charAwaken);
    editor->AddCharacterToInventory(charObj, charXP, charTier, charAwaken, instanceID);
}

void RPGGameData::AddEquipable(const std::shared_ptr<SaveableEquipableData>& equipableData, bool isCloudSaving)
{
    if (!equipableData || equipableData->EquipableObject() == nullptr) {
        spdlog::error("Gadget Object == null, Object will not be added");
        return;
    }
    // Reached only with a record that has a definition, so the editor need not expect one without.
    editor->AddEquipableToInventory(equipableData, isCloudSaving);
}

void RPGGameData::AddEquipable(const EquipableObject& eqpObj, int gadgetTier, const std::string& instanceID)
{
    spdlog::info("[AddResource] {}", eqpObj.displayName());
    spdlog::info("[AddResource] {} {}", eqpObj.MasterId(), gadgetTier);
    editor->AddEquipableToInventory(eqpObj, gadgetTier, instanceID);
}

namespace {

int StorageOf(const AccountData& account, const std::vector<std::string>& instanceIds)
{
    // Summed in 64 bits and limited only at the end: two storages of 1,500,000,000 add up to
    // 3,000,000,000 and come back as 2,147,483,647 instead of wrapping negative. An id listed
    // twice is counted twice, and without a storage query the total stays 0.
    long long total = 0;
    if (BaseQueriesSet().storage)
        for (const std::string& id : instanceIds)
            total += BaseQueriesSet().storage(account, id);
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

} // namespace

int RPGGameData::totalGoldStorage() const
{
    return StorageOf(AccountData(), _goldStorageInstances);
}

int RPGGameData::totalRerozodeStorage() const
{
    return StorageOf(AccountData(), _rerozodeStorageInstances);
}

int RPGGameData::GetMaxCurrencyStorage(const CurrencyObject* co) const
{
    // -1 means no cap, unlike 0, which is a real cap: Gold without any storage building gives 0.
    // Callers have to test for -1 before comparing an amount with the result.
    if (co == nullptr)
        return -1;
    if (RPGObjectData::Equals(co, _goldObject))
        return totalGoldStorage();
    if (RPGObjectData::Equals(co, _rerozodeObject))
        return totalRerozodeStorage();
    // Energy is capped by the account level, not by buildings, and maxEnergyLimit plays no part in
    // this answer.
    if (RPGObjectData::Equals(co, _energyObject))
        return accountMaxEnergy();
    return -1;
}
