#pragma once

#include "engine/assets/asset_store.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "engine/time/date_time.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/world_map/dungeons/dungeon_data.h"
#include "game/world_map/dungeons/dungeon_window.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Pool;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class DungeonItem;
class DungeonPanel;
class DungeonScheduleObject;
class LoadoutDisplay;
class MessageBoxPopup;
class PartyObject;

/// The day-of-week dungeons screen: today's dungeons from the backend by difficulty tab, the
/// countdown to the end of the server day, the party, the chosen dungeon's details and its start,
/// which spends the dungeon's passes on the backend before the battle loads.
class DailyMissionManager : public UIListenerHandler, public DungeonWindow {
public:
    static constexpr const char* sceneName = "DailyMissionsScreen";
    static constexpr const char* battleScene = "RPGCombatScene_Zel";
    static constexpr const char* events = "dungeons";

    engine::Ref<engine::ui::Button> m_BackButton;
    /// The game's own week of dungeons, listed by Init_Local.
    const DungeonScheduleObject* _dungeonSchedule = nullptr;
    /// The pool that the entries of `dungeonItemPref` are spawned from.
    engine::Ref<engine::Pool> spawnPool;
    /// One reference per dungeon level.
    std::vector<engine::assets::AssetReference> dailyMissionLevels;
    /// Definitions the screen holds loaded.
    std::vector<std::string> masterIds;
    DungeonData::Difficulty currentDifficulty = DungeonData::Difficulty::Easy;

    /// The live screen, or none once it is destroyed.
    static DailyMissionManager* Instance();
    /// The dungeon data last read.
    static JsonWrapperClass_DungeonData& jsonDungeonData();
    /// Whether jsonDungeonData is reused without asking the backend.
    static bool& _isInitialized();
    /// Replaces the dungeon data from an answer's text and shows the current tab again from it.
    static void SetDungeonData(std::string_view dungeonJson);

    void Init_PlayfabServer();
    /// Lists the local schedule's dungeons open today, once, without asking the backend.
    void Init_Local();
    void InitDungeon_ByDay();
    void DifficultyTabChange(DungeonData::Difficulty difficulty);
    void DifficultyTabChange(int difficulty) { DifficultyTabChange(static_cast<DungeonData::Difficulty>(difficulty)); }
    void InitValues(const std::vector<DungeonData>& dangeonDataList, DungeonData::Difficulty difficulty);
    void CreateDangeon(const DungeonData& dungeonData, DungeonData::Difficulty difficulty);
    void ShowAndRefreshParties();

    void UI_StartDungeon();
    bool CanPlayDungeon() const;
    void PlayDungeon();
    void OnBackButtonClicked();
    /// The definitions a battle of `level` needs: the level's, the current saved party's heroes with
    /// their gear in slot order, then the support ally's hero when one is chosen.
    static std::vector<std::string> BattleMasterIds(const ::LevelData& level);
    /// The spawned entries, in list order.
    std::vector<DungeonItem*> Entries() const override;

    const engine::assets::AssetReference* FindAssetReference(std::string_view masterID) const;
    /// Loads and holds one dungeon level; onFinish runs once it is in, unless `owner` is gone.
    void LoadAddressableReference(std::string_view masterID, const engine::Trackable* owner,
                                  std::function<void()> onFinish) const;
    void UnloadAdressableReference(std::string_view masterID) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    void OnToggleValueChanged(const std::string& toggleName, bool value, const std::string& eventID) override;

private:
    void CheckInventoryThenPlay();
    void OnPassesSpent();
    void EnterBattle();
    void EndAttempt();
    void HoldMasterIds(std::vector<std::string> ids, std::function<void()> onFinish);
    void ReleaseMasterIds();

    engine::RoutineSlot counter;
    engine::RoutineSlot passWatch;
    engine::Ref<MessageBoxPopup> loadingBox;
};
