#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "engine/time/date_time.h"
#include "game/base/unique_building_window.h"
#include "game/world_map/dungeons/dungeon_data.h"
#include "game/world_map/dungeons/dungeon_window.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}
class DungeonItem;
class DungeonPanel;
class DungeonScheduleObject;
class LoadoutDisplay;
class MessageBoxPopup;

/// The dungeon window of the base's dungeon building: every dungeon in all four difficulties, the
/// party, the countdown to the end of the server day, and a start that spends the dungeon's passes
/// from the inventory before the battle loads.
class AerodomeManager : public UniqueBuildingWindow, public DungeonWindow {
public:
    enum class CardParent { None, Characters, Gadgets };
    static constexpr const char* events = "aerodome";

    bool _isInitialized = false;
    /// The game's own week of dungeons, listed by Init_Local.
    const DungeonScheduleObject* _dungeonSchedule = nullptr;

    /// The live window, or none once it is destroyed.
    static AerodomeManager* Instance();

    void Initialize() override { Init_PlayfabServer(); }
    void OpenPopup() override;
    void ClosePopup() override;
    void Init_PlayfabServer();
    /// Lists the local schedule's dungeons open today, once, without asking the backend.
    void Init_Local();
    void InitDungeon_ByDay();
    /// Lists every dungeon of the data, each type in its four difficulties.
    void InitValues(const JsonWrapperClass_DungeonData& dungeons);
    /// Lists these dungeons, each as its Easy entry.
    void InitValues(const std::vector<DungeonData>& dangeonDataList);
    void CreateDangeon(const DungeonData& dungeonData, DungeonData::Difficulty difficulty);
    void ShowAndRefreshParties();
    void UI_BackButton() { ClosePopup(); }
    void UI_StartDungeon();
    bool CanPlayDungeon() const;
    std::vector<DungeonItem*> Entries() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void ClearEntries();
    /// Holds the dungeons' pass definitions, then runs `onFinish`: a pass is spent as a currency or
    /// an item by what its definition says.
    void HoldPasses(const std::vector<DungeonData>& dungeons, std::function<void()> onFinish);

    std::vector<std::string> heldPasses;

    engine::RoutineSlot counter;
    engine::RoutineSlot passWatch;
    std::vector<engine::Ref<engine::Node>> entries;
};
