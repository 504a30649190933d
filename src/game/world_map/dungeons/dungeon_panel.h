#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/data/definitions/character_element.h"
#include "game/world_map/dungeons/dungeon_data.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class LevelSelectEnemyPanel;

/// The week row of the dungeon details: one object per weekday, Sunday first. An object is on for
/// each day absent from the mask, so the scene authors them as the covers of closed days.
class DungeonUI_Schedule : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> scheduleCheckList;

    void InitValues(int scheduleMask);
};

/// The enemies' strength at a glance: their power and the element most of them share. Built for
/// layouts that want it; the details panel shows the enemies' cards instead.
class DungeonUI_EnemyIntel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> enemyTeamPowerLabel;
    engine::Ref<engine::ui::Image> elementTypeImage;

    void InitValues(int enemyTeamPower, CharacterElement::ElementType elementType);
    /// The element of most enemies of a level, the first seen on a tie; none for a level without enemies.
    static const CharacterElement* MainElement(const ::LevelData& level);
};

/// The details of the chosen dungeon: name, description, week schedule, the level's enemies and the
/// start button's pass count. It holds the dungeon's level and the battle's definitions while shown.
class DungeonPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> dungeonName;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<DungeonUI_Schedule> schedule;
    engine::Ref<LevelSelectEnemyPanel> enemyIntel;
    engine::Ref<engine::ui::Image> keyIcon;
    engine::Ref<engine::ui::Text> keyCostLabel;
    std::vector<std::string> masterIds;
    std::string levelDataID;

    /// Loads the dungeon's level and the battle's heroes, then fills and shows the panel.
    void Show(const DungeonData& dungeonData);
    /// Runs the back action now and leaves the back-action list.
    void Hide();
    void BackButtonEvent();
    /// Shows the player's current amount of the dungeon's pass on the start button.
    void ShowPassCount(const DungeonData& dungeonData);

protected:
    void OnDisable() override;

private:
    void OnLevelLoaded(const DungeonData& dungeonData);
    void Fill(const DungeonData& dungeonData);
};
