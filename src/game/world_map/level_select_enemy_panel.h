#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}
class CharacterCardInstance;
class LevelData;
class SaveableCharacterData;

/// What a level holds: one card per enemy hero (its strongest showing) and the enemy team's power.
class LevelSelectEnemyPanel : public engine::Component {
public:
    static constexpr const char* ENEMY_POWER_FORMAT = "{0}";

    engine::Ref<engine::ui::Text> m_EnemyTitleLabel;
    engine::Ref<engine::ui::Text> m_EnemyTeamPowerLabel;
    engine::Ref<engine::Node> m_EnemyParentT;
    /// The registered template each card is made from.
    std::string m_EnemyPanelRef;
    std::vector<engine::Ref<CharacterCardInstance>> m_EnemyPanelObjects;

    const LevelData* Level() const { return m_LevelData; }
    void Initialize(const LevelData* levelData);
    void PopulateEnemies();
    /// The power as the game writes large numbers, with thousands separators.
    void SetEnemyPower(int power);
    void SetEnemyHeaderText(const std::string& text);
    void SetEnemyPowerText(const std::string& text);
    void DisposePanels();

    /// A display record of an enemy slot: the hero at the slot's level and awaken count.
    static std::shared_ptr<SaveableCharacterData> EnemyRecord(const std::string& masterId, int level, int awaken);

private:
    const LevelData* m_LevelData = nullptr;
};
