/*
 * Fills a panel with one card per unique enemy hero of a level, followed by the team's power. Each
 * call of PopulateEnemies rebuilds the panel from the stored level, so it can be repeated without
 * doubling cards. Cards take saved-character records, so each enemy slot is first turned into one.
 */
#include "game/world_map/level_select_enemy_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/party_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_instance.h"

void LevelSelectEnemyPanel::Initialize(const LevelData* levelData)
{
    m_LevelData = levelData;
    PopulateEnemies();
}

std::shared_ptr<SaveableCharacterData> LevelSelectEnemyPanel::EnemyRecord(const std::string& masterId, int level,
                                                                          int awaken)
{
    // The record starts with no experience; its level is then expressed as the experience total
    // that PeekXP gives for it.
    auto record = std::make_shared<SaveableCharacterData>(masterId, 0, 0, awaken, std::string());
    record->xpTotal = record->PeekXP(level);
    return record;
}

void LevelSelectEnemyPanel::PopulateEnemies()
{
    DisposePanels();
    if (!m_LevelData) {
        SetEnemyPower(0);
        return;
    }
    int index = 0;
    for (const auto& [hero, slot] : m_LevelData->GetAllUniqueEnemySaveableData()) {
        // Without a parent or template no card is made, but the power is still shown.
        if (!hero || !slot || !m_EnemyParentT || m_EnemyPanelRef.empty())
            continue;
        engine::Node& node = engine::World::Current().Instantiate(m_EnemyPanelRef, m_EnemyParentT.Get());
        auto* card = node.Get<CharacterCardInstance>();
        // A template without the card component is destroyed at once, or it would stay under the
        // parent untracked by DisposePanels.
        if (!card) {
            node.Destroy();
            continue;
        }
        // The index rises only for cards made, so skipped heroes leave no gap.
        card->Initialize(EnemyRecord(hero->MasterId(), slot->level, slot->awaken), index++, 1.0f, {});
        m_EnemyPanelObjects.emplace_back(card);
    }
    // The last five enemies met, as the level counts its power; not the five strongest.
    SetEnemyPower(m_LevelData->GetTopCharacterPowerLevel(5));
}

void LevelSelectEnemyPanel::SetEnemyPower(int power)
{
    // 12500 is written as 12,500.
    SetEnemyPowerText(engine::Format("{0:N0}", power));
}

void LevelSelectEnemyPanel::SetEnemyHeaderText(const std::string& text)
{
    if (m_EnemyTitleLabel)
        m_EnemyTitleLabel->SetText(text);
}

void LevelSelectEnemyPanel::SetEnemyPowerText(const std::string& text)
{
    if (m_EnemyTeamPowerLabel)
        m_EnemyTeamPowerLabel->SetText(text);
}

void LevelSelectEnemyPanel::DisposePanels()
{
    for (const auto& card : m_EnemyPanelObjects)
        if (card)
            card->Node().Destroy();
    m_EnemyPanelObjects.clear();
}
