#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/core/ui/navigation_menu_state.h"
#include "game/data/hub/shop_focus.h"
#include "game/data/save/support_ally.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AccountData;
class AccountDataEditor;
class AwakenCharacterRequirementMasterList;
class AwakenWeaponRequirementMasterList;
class CharacterManaContributionInterpreter;
class RankUpRequirementMasterList;
class RequirementCurvePatternObject;
class RequirementPowerUpManager;
class CharacterObject;
class CurrencyObject;
class EquipableObject;
class MasterIDManager;
class MaxInventoryData;
class PlayerEnergyInterpreterEditor;
class PlayerLevelExpInterpreterEditor;
class PlayerLevelInterpreterMasterList;
class SaveableCharacterData;
class SaveableEquipableData;
class RegionSaveData;
class LevelSaveData;
class LevelData;
class PartyObject;
class CharacterHealthColorData;
class RegionData;
class RegionDataMasterList;
struct LevelGroup;

/// What kind of reward the coming battle grants.
enum class RewardType : std::int32_t {
    Campaign = 0,
    RewardHub = 1,
    DailyMissions = 2,
    BlitzRaid = 3,
    FriendshipQuest = 4
};

/// The one hub every scene reaches: the definitions' registries and curves, the player's account,
/// the context of the coming battle and the hand-over values between menus. It lives on a node
/// that survives scene loads.
class RPGGameData : public engine::Component {
public:
    /// The live hub: the one found in the loaded scenes, else one made from the "RPGGameData"
    /// template (or a bare node when none is registered), filled from the loaded definitions.
    static RPGGameData& Instance();

    // Definitions, set from the loaded content; all stay in memory for the run.
    const PlayerLevelExpInterpreterEditor* levelInterpreter = nullptr;
    const PlayerEnergyInterpreterEditor* energyInterpreter = nullptr;
    /// The colours of a unit's life as it runs down.
    const CharacterHealthColorData* healthColorData = nullptr;
    const MasterIDManager* masterIDManager = nullptr;
    const PlayerLevelInterpreterMasterList* playerLevelInterpreterMasterList = nullptr;
    const CharacterManaContributionInterpreter* characterManaContributionInterpreter = nullptr;
    const RankUpRequirementMasterList* rankUpRequirementMasterList = nullptr;
    const AwakenCharacterRequirementMasterList* awakenCharacterRequirementMasterList = nullptr;
    const AwakenWeaponRequirementMasterList* awakenWeaponRequirementMasterList = nullptr;
    /// The materials each power-up accepts, for heroes, weapons and accessories.
    const RequirementPowerUpManager* characterPowerUpRequirementManager = nullptr;
    const RequirementPowerUpManager* weaponPowerUpRequirementManager = nullptr;
    const RequirementPowerUpManager* accessoryPowerUpRequirementManager = nullptr;
    /// Power-up gold of heroes ("PowerUpCostCurve") and of gear ("UpgradeCostCurve"), by rarity.
    const RequirementCurvePatternObject* powerUpCostCurve = nullptr;
    const RequirementCurvePatternObject* upgradeCostCurve = nullptr;
    const CurrencyObject* _goldObject = nullptr;
    const CurrencyObject* _rerozodeObject = nullptr;
    const CurrencyObject* _energyObject = nullptr;
    const MaxInventoryData* maxCharacterInventoryData = nullptr;
    const MaxInventoryData* maxGadgetInventoryData = nullptr;
    /// All campaign regions in campaign order.
    const RegionDataMasterList* regionDataMasterList = nullptr;
    std::vector<std::string> _goldStorageInstances;
    std::vector<std::string> _rerozodeStorageInstances;
    std::string maxCharacterInventoryBuildingInstance;
    std::string maxGadgetInventoryBuildingInstance;
    /// The picture of a building upgrade's time requirement.
    engine::assets::PictureKey DEBUG_TIME_SPRITE;
    /// Building upgrades ignore their costs (developer setting).
    bool DEBUG_IGNORE_COSTS = false;

    /// The energy cap shown and used by the energy controller.
    int maxEnergyLimit = 0;
    /// The backend's energy beyond maxEnergyLimit (a refill can pass the cap), which the local energy record,
    /// capped by the controller, does not hold; the header adds it back so it shows what the backend holds.
    int energyAboveCap = 0;
    /// The main menu's selected section; the navigation bar follows it and never writes it.
    NavigationMenuState navigationMenuState = NavigationMenuState::LevelSelect;
    bool didFinishedLevel = false;
    bool requestShowNextLevelLoadout = false;
    /// What the coming battle costs, and in which currency.
    int playKeyCost = 0;
    const CurrencyObject* playKeyObject = nullptr;
    std::string rewardID;
    RewardType rewardType = RewardType::Campaign;
    /// The ally lent for the coming battle; cleared when a battle is left.
    std::optional<SupportAlly> activeSupportAlly;
    /// The tab and section the shop opens on; every way into the shop sets them first.
    ShopTab shopTabToFocus = ShopTab::Default;
    ShopSection shopSectionToFocus = ShopSection::Default;
    /// Whether the side menu shows its coloured look rather than its monochrome one.
    bool USE_COLORED_UI = true;
    /// Raised by SetLevelData, also when the level is the same.
    engine::Event<const ::LevelData*> OnLevelDataChanged;

    /// The start-up load has run in this process.
    static bool DataLoaded();

    RPGGameData();
    ~RPGGameData() override;

    ::AccountData& AccountData() const;
    AccountDataEditor& accountDataEditor() const { return *editor; }
    /// These keep nothing and restore nothing: records are written where they change.
    void Save() const {}
    void SetAccountData(const ::AccountData&) const {}
    void Load() const;

    const ::LevelData* LevelData() const { return levelData; }
    void SetLevelData(const ::LevelData* value);
    const PartyObject* ActivePlayerParty() const { return activePlayerParty; }
    void SetActivePlayerParty(const PartyObject* value) { activePlayerParty = value; }
    /// Keeps a party built for the coming battle (not a definition) alive until the next one.
    void SetActivePlayerParty(std::shared_ptr<const PartyObject> value)
    {
        heldPlayerParty = std::move(value);
        activePlayerParty = heldPlayerParty.get();
    }

    int currentLevel() const;
    int accountLevel() const { return currentLevel(); }
    int currentXPToNextLevel() const;
    LevelGroup currentLevelGroup() const;
    float currentProgressToNextLevel() const;
    int accountMaxEnergy() const;
    void AddXP(int xpValue);
    /// Developer check of the experience curve: logs, for each level from `startLevel` to
    /// `endLevel`, the experience it needs, the level that experience gives, the experience still
    /// missing from there and the experience that level needs.
    void XPTest(int startLevel, int endLevel) const;

    /// Inventory caps by the upgrade level of their building (limited to the table).
    int currentCharacterMaxInventory() const;
    int currentGadgetMaxInventory() const;
    bool canAcceptMoreCharacters() const;
    bool canAcceptMoreGadgets() const;

    /// The storage that the buildings listed as Gold (Rerozode) storage add at their levels; an id
    /// without a building adds nothing.
    int totalGoldStorage() const;
    int totalRerozodeStorage() const;
    /// The cap of Gold, Rerozode or Energy; −1 (no cap) for any other currency or none.
    int GetMaxCurrencyStorage(const CurrencyObject* co) const;

    /// What the hub asks of the base about the account's buildings; the base module supplies it once for the
    /// process. Without it no building has a level or storage, and the settings stay as they are.
    struct BaseQueries {
        /// The level of the first building with exactly this instance id; 0 when none.
        int (*upgradeLevel)(const ::AccountData& account, std::string_view instanceID) = nullptr;
        /// The storage that the buildings with exactly this instance id add at their levels.
        long long (*storage)(const ::AccountData& account, std::string_view instanceID) = nullptr;
        /// Takes the storage and inventory buildings and the time picture from the base's settings.
        void (*useSettings)(RPGGameData& hub) = nullptr;
    };
    static void SetBaseQueries(BaseQueries queries);

    void MoveToNextLevel();
    /// The testers' skip: moves to the next campaign level and gives it the running battle's
    /// turn cycles as its score. The caller then loads the battle of that level. A player with no
    /// campaign record yet goes on to the level after the running one; false, with nothing changed,
    /// when there is no level to go to (a battle without a level would be won before it began).
    bool MoveToNextLevelDebug(int totalTurnCycles);
    /// Keeps the turn count of the current level when it beats the stored one.
    void SetCurrentLevelScore(int turnsTaken);

    /// The level ids of an authored region, in level order; nullptr for an unknown region. The
    /// campaign records count stars only of levels listed here.
    const std::vector<std::uint16_t>* RegionLevelIds(std::uint16_t regionId) const;
    /// Uses `list` for the campaign queries and the records' level lists.
    void SetRegionDataMasterList(const RegionDataMasterList* list);

    static std::shared_ptr<LevelSaveData> GetLevelSaveData(const ::LevelData* levelData);
    static bool IsLevelCompleted(const ::LevelData* levelData);
    /// 0 without a record; −1 for a level never cleared; else the stars of its best turn count.
    static int GetLevelTotalStarCount(const ::LevelData* levelData);
    static std::shared_ptr<RegionSaveData> GetRegionSaveData(const RegionData* regionData);
    static std::shared_ptr<RegionSaveData> GetRegionSaveData(std::uint16_t regionId);
    static std::shared_ptr<RegionSaveData> GetRegionSaveData(std::string_view regionName);
    /// The region record that holds the level.
    static std::shared_ptr<RegionSaveData> GetRegionSaveData(const ::LevelData* levelData);
    static bool IsRegionCompleted(const RegionData* regionData);
    static int GetRegionTotalStarCount(const RegionData* regionData);
    static const RegionData* GetRegionData(const RegionSaveData* regionSaveData);
    static const RegionData* GetRegionData(const ::LevelData* levelData);
    static int ActiveRegionIndex();
    static const RegionData* ActiveRegionData();
    static int ActiveLevelIndex();
    static const ::LevelData* ActiveLevelData();
    /// The furthest level cleared, where the world map opens.
    static const ::LevelData* CurrentCampaignLevelData();
    /// The level to play next: the next one of the current region, or the next region's first.
    static const ::LevelData* NextCampaignLevelData();
    static const ::LevelData* LastCampaignLevelData();
    static const RegionData* CurrentCampaignRegionData() { return GetRegionData(CurrentCampaignLevelData()); }
    static const RegionData* NextCampaignRegionData() { return GetRegionData(NextCampaignLevelData()); }
    static const RegionData* LastCampaignRegionData() { return GetRegionData(LastCampaignLevelData()); }

    /// Refuses a record without a definition, with an error log.
    void AddCharacter(const std::shared_ptr<SaveableCharacterData>& charData, bool isCloudSaving);
    void AddCharacter(const CharacterObject& charObj, int charXP, int charTier, int charAwaken,
                      const std::string& instanceID);
    void AddEquipable(const std::shared_ptr<SaveableEquipableData>& equipableData, bool isCloudSaving);
    void AddEquipable(const EquipableObject& eqpObj, int gadgetTier, const std::string& instanceID);

private:
    void Awake() override;
    void Start() override;
    engine::Routine LoadDataAsync();
    /// Takes the registries and curves from the loaded definitions and makes them current.
    void UseLoadedDefinitions();

    std::unique_ptr<AccountDataEditor> editor;
    const ::LevelData* levelData = nullptr;
    std::shared_ptr<const PartyObject> heldPlayerParty;
    const PartyObject* activePlayerParty = nullptr;
    std::map<std::uint16_t, std::vector<std::uint16_t>> regionLevelIds;
};
