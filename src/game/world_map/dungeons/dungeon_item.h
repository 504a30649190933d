#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/world_map/dungeons/dungeon_data.h"

#include <array>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

/// One entry of the dungeon list: picture, name, difficulty and the player's passes; a tap opens it.
class DungeonItem : public engine::Component {
public:
    /// Experience Easy/Normal/Hard+, rush Easy/Normal/Hard+, affinity Monday to Friday, other affinity.
    std::array<std::string, 12> dungeonTypeSprites;
    engine::Ref<engine::ui::Image> dangeonImage;
    engine::Ref<engine::ui::Text> dangeonNameLabel;
    engine::Ref<engine::ui::Text> dangeonDifficultyLabel;
    engine::Ref<engine::ui::Text> keyCost;
    engine::Ref<engine::ui::Image> keyImage;
    engine::Ref<engine::ui::Button> button;

    const DungeonData& dungeonData() const { return _dungeonData; }
    /// The dungeon screen's day has ended.
    bool ended() const;

    /// Shows a dungeon and makes `onClick` the tap action, replacing that of an earlier use.
    void InitValues(const DungeonData& dungeonData, std::function<void()> onClick, DungeonData::Difficulty difficulty);
    void SetDungeonSprite(DungeonData::Difficulty difficulty);
    /// Shows the player's current amount of the dungeon's pass.
    void ShowPassCount();
    /// The index into dungeonTypeSprites for a dungeon at a difficulty.
    static int SpriteIndex(const DungeonData& dungeonData, DungeonData::Difficulty difficulty);
    void OnClick();

protected:
    void Awake() override;

private:
    DungeonData _dungeonData;
    std::function<void()> onClick;
};
