#include "game/data/hub/rpg_game_data.h"

#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/account_data.h"
#include "game/data/save/account_data_editor.h"
#include "game/data/save/max_inventory_data.h"
#include "game/data/save/save_load_manager.h"

#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<RPGGameData>> instance;
engine::Static<bool> dataLoaded;

const char* const templateName = "RPGGameData";

} // namespace

RPGGameData& RPGGameData::Instance()
{
    engine::Ref<RPGGameData>& stored = *instance;
    if (stored && !stored->Node().Destroying())
        return *stored;
    auto& world = engine::World::Current();
    RPGGameData* found = world.FindObjectOfType<RPGGameData>(true);
    if (!found || found->Node().Destroying()) {
        engine::Node& node =
            engine::World::HasTemplate(templateName) ? world.Instantiate(templateName) : world.CreateNode(templateName);
        found = node.Get<RPGGameData>();
        if (found == nullptr)
            found = &node.Add<RPGGameData>();
    }
    stored = found;
    return *found;
}

bool RPGGameData::DataLoaded()
{
    return *dataLoaded;
}

RPGGameData::RPGGameData() : editor(std::make_unique<AccountDataEditor>()) {}

RPGGameData::~RPGGameData() = default;

void RPGGameData::Awake()
{
    const engine::Ref<RPGGameData>& stored = *instance;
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
    if (*dataLoaded)
        co_return;
    editor->TryToLoadSaveData();
    *dataLoaded = true;
}

void RPGGameData::UseLoadedDefinitions()
{
    GameDefinitions::Load();
    masterIDManager = GameDefinitions::Registry();
    MasterIDManager::SetInstance(masterIDManager);
    playerLevelInterpreterMasterList = GameDefinitions::First<PlayerLevelInterpreterMasterList>();
    PlayerLevelInterpreterMasterList::SetInstance(playerLevelInterpreterMasterList);
    characterManaContributionInterpreter = GameDefinitions::First<CharacterManaContributionInterpreter>();
    CharacterManaContributionInterpreter::SetInstance(characterManaContributionInterpreter);
    levelInterpreter = GameDefinitions::First<PlayerLevelExpInterpreterEditor>();
    energyInterpreter = GameDefinitions::First<PlayerEnergyInterpreterEditor>();
    const auto& defaults = MasterIDManager::DefaultResources();
    _goldObject = defaults.gold.Get();
    _rerozodeObject = defaults.ruridozo.Get();
    _energyObject = defaults.energy.Get();
}

AccountData& RPGGameData::AccountData() const
{
    return *editor->accountData;
}

void RPGGameData::Load() const
{
    [[maybe_unused]] const auto stored = SaveLoadManager::LoadData();
}

void RPGGameData::SetLevelData(const ::LevelData* value)
{
    levelData = value;
    OnLevelDataChanged.Raise(value);
}

int RPGGameData::currentLevel() const
{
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
    if (group.end <= group.start)
        return 0;
    return std::clamp(static_cast<float>(group.current - group.start) / static_cast<float>(group.end - group.start),
                      0.0f, 1.0f);
}

int RPGGameData::accountMaxEnergy() const
{
    return energyInterpreter == nullptr ? 0 : energyInterpreter->GetEnergyAtLevel(accountLevel());
}

void RPGGameData::AddXP(int xpValue)
{
    AccountData().AddXP(xpValue);
}

int RPGGameData::currentCharacterMaxInventory() const
{
    const int level = AccountData().baseBuildingSaveData.GetUpgradeLevel(maxCharacterInventoryBuildingInstance);
    return maxCharacterInventoryData == nullptr ? 0 : maxCharacterInventoryData->currentMaxInventory(level);
}

int RPGGameData::currentGadgetMaxInventory() const
{
    const int level = AccountData().baseBuildingSaveData.GetUpgradeLevel(maxGadgetInventoryBuildingInstance);
    return maxGadgetInventoryData == nullptr ? 0 : maxGadgetInventoryData->currentMaxInventory(level);
}

bool RPGGameData::canAcceptMoreCharacters() const
{
    const int owned = AccountData().inventorySaveData.totalAccount_Characters();
    const int cap = currentCharacterMaxInventory();
    spdlog::info("[canAcceptMoreCharacters]? {} vs {}", owned, cap);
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
    editor->AddEquipableToInventory(equipableData, isCloudSaving);
}

void RPGGameData::AddEquipable(const EquipableObject& eqpObj, int gadgetTier, const std::string& instanceID)
{
    spdlog::info("[AddResource] {}", eqpObj.displayName());
    spdlog::info("[AddResource] {} {}", eqpObj.MasterId(), gadgetTier);
    editor->AddEquipableToInventory(eqpObj, gadgetTier, instanceID);
}
