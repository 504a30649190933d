/*
 * Gives the map tests a known campaign to start from: the real regions and levels, with blank
 * records written into the shared hub. Tests set progress through Clear and ClearRegion, build a
 * viewport with MakeMap or load the scene, and run frames through Settle. Because the hub and the
 * stored preferences outlive a test, SetUp rewrites the state the map reads, and TearDown deletes
 * the stored save again.
 */
#pragma once

#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/save_load_manager.h"
#include "game/world_map/level_select_camera_ortho.h"
#include "game/world_map/level_select_chapter_selection.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_menu_2d.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/level_select_node_generator.h"
#include "game/world_map/level_select_region_panel.h"
#include "game/world_map/level_select_world_generator.h"
#include "game/world_map/map_confiner.h"
#include "game/world_map/map_virtual_camera.h"
#include "scenes/world_map/world_map_scene.h"

#include <gtest/gtest.h>

namespace world_map_testing {

/// The game's own campaign with one record per authored level, none cleared.
class WorldMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        // A save left in the preferences could bring back old progress, so the key is deleted both
        // before and after a test.
        engine::Prefs().DeleteKey(SaveLoadManager::playerPrefKey);
        hub = &RPGGameData::Instance();
        ASSERT_NE(hub->regionDataMasterList, nullptr);
        hub->regionDataMasterList->LoadAllAddressableReferences(nullptr, {});
        world.Tick(1.0f / 60);
        // The references are loaded and a frame is run before the list is counted. Tests index
        // regions 0 to 3, so fewer than four would read past the end.
        ASSERT_GE(hub->regionDataMasterList->DataCount(), 4);
        auto& campaign = hub->AccountData().campaignData;
        campaign.regionSaveDataList.clear();
        for (const RegionData* region : hub->regionDataMasterList->DataList()) {
            auto record = std::make_shared<RegionSaveData>();
            // Records are matched to definitions by the number's text form, so an id of 12 is
            // stored as "12".
            record->regionID = std::to_string(region->Id);
            for (const LevelData* level : region->LevelDataList()) {
                auto levelRecord = std::make_shared<LevelSaveData>();
                levelRecord->levelID = std::to_string(level->Id);
                record->levelSaveDataList.push_back(levelRecord);
            }
            campaign.regionSaveDataList.push_back(record);
        }
        // These flags tell the map that a battle has just ended. Left over from another test, they
        // would make a new manager react to it.
        hub->didFinishedLevel = false;
        hub->requestShowNextLevelLoadout = false;
        scenes::RegisterWorldMapScenes();
    }
    void TearDown() override
    {
        engine::Prefs().DeleteKey(SaveLoadManager::playerPrefKey);
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    // Indexes count from zero and are not range checked. Region 0 is the prologue, so level 1-1 is
    // Level(1, 0).
    const RegionData* Region(int i) const { return hub->regionDataMasterList->DataList()[static_cast<std::size_t>(i)]; }
    const LevelData* Level(int region, int level) const
    {
        return Region(region)->LevelDataList()[static_cast<std::size_t>(level)];
    }
    // A level's record must already exist, as SetUp arranges. The value is overwritten, not
    // lowered, so a test can also make a result worse.
    void Clear(const LevelData* level, int turns) { RPGGameData::GetLevelSaveData(level)->lowestTurnCount = turns; }
    // Five turns is quick enough for three stars on a level; pass 9 for two.
    void ClearRegion(int region, int turns = 5)
    {
        for (const LevelData* level : Region(region)->LevelDataList())
            Clear(level, turns);
    }

    /// Lets a new manager finish reloading the region definitions, as the map does when it opens.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            world.Tick(1.0f / 60);
    }

    LevelSelectNode2D& MakeNode()
    {
        auto& node = world.Instantiate("LevelSelectNode2DQuorel");
        return *node.Get<LevelSelectNode2D>();
    }

    /// A map viewport of the reference size with its camera and content.
    struct Map {
        engine::Node* viewport = nullptr;
        LevelSelectCameraOrtho* camera = nullptr;
        MapVirtualCamera* virtualCamera = nullptr;
        MapConfiner* confiner = nullptr;
    };
    // The camera sits on the viewport and moves the content below it, which carries the virtual
    // camera and the confiner. The virtual camera is assigned before the confiner is handed over.
    // The confiner has no points yet: a test sets them or a region load does.
    Map MakeMap(glm::vec2 viewSize = {1080, 1920})
    {
        Map map;
        map.viewport = &world.CreateNode("Viewport");
        engine::ui::RectOf(*map.viewport).SetSizeDelta(viewSize);
        auto& content = map.viewport->AddChild("Content");
        engine::ui::RectOf(content).Place({0.5f, 0.5f}, {0, 0});
        map.virtualCamera = &content.Add<MapVirtualCamera>();
        map.camera = &map.viewport->Add<LevelSelectCameraOrtho>();
        map.camera->m_VirtualCamera = map.virtualCamera;
        map.confiner = &content.Add<MapConfiner>();
        map.camera->SetConfinerCollider2D(map.confiner);
        return map;
    }

    engine::World world;
    RPGGameData* hub = nullptr;
};

} // namespace world_map_testing
