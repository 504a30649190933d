/*
 * Builds a chapter's list of levels and starts the battle of the one whose play button is pressed.
 * The popup's Initialize stores the chapter and rebuilds the rows; each row is instantiated from a
 * template and given its chapter and level. A press on a row passes both on to the shared browsing
 * state and the hub, then loads the battle scene.
 */
#include "game/world_map/level_select_chapter_popup.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/node_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/scene_transition.h"
#include "game/world_map/chapter_browsing.h"
#include "game/world_map/optional_ui.h"

namespace {

constexpr const char* battleScene = "RPGCombatScene_Zel";

} // namespace

// --- a level's row ----------------------------------------------------------------------------

void LevelSelectLevelPanel::Awake()
{
    if (m_PlayButton)
        m_PlayButton->onClick.Add(this, &LevelSelectLevelPanel::OnLevelButtonClick);
}

void LevelSelectLevelPanel::Initialize(const ChapterData* chapterData, const ::LevelData* levelData)
{
    // Stored before the null check, so a row initialized without a level forgets its earlier one,
    // and its button then does nothing.
    m_ChapterData = chapterData;
    m_LevelData = levelData;
    if (!chapterData || !levelData)
        return;
    SetLevelTitle(levelData->Title());
    // A level without a subtitle of its own shows only its chapter's title.
    const std::string& own = levelData->Subtitle();
    // Chapter "Forest" with level subtitle "Night" reads "Forest - Night".
    SetLevelSubtitle(own.empty() ? chapterData->ChapterTitle() : chapterData->ChapterTitle() + " - " + own);
}

void LevelSelectLevelPanel::SetLevelTitle(const std::string& title)
{
    world_map_ui::SetText(m_LevelTitle, title);
}

void LevelSelectLevelPanel::SetLevelSubtitle(const std::string& subtitle)
{
    world_map_ui::SetText(m_LevelSubtitle, subtitle);
}

void LevelSelectLevelPanel::OnLevelButtonClick()
{
    if (!m_LevelData)
        return;
    RPGGameData& hub = RPGGameData::Instance();
    // Chapter and level are set before the load is asked for, so the battle scene finds them in
    // place.
    ChapterBrowsing::Current().activeChapterData = m_ChapterData;
    hub.SetLevelData(m_LevelData);
    // One start: the rows cannot be tapped again on the way out.
    if (m_PlayButton)
        m_PlayButton->SetInteractable(false);
    SceneTransition::LoadScene(battleScene, engine::LoadMode::Single, 0.5f);
}

// --- the popup --------------------------------------------------------------------------------

void LevelSelectChapterPopup::Awake()
{
    if (m_CloseButton)
        m_CloseButton->onClick.Add(this, &LevelSelectChapterPopup::OnCloseButtonClicked);
}

void LevelSelectChapterPopup::Initialize(const ChapterData* chapterData)
{
    m_ChapterData = chapterData;
    SetChapterTitleName(chapterData ? chapterData->ChapterTitle() : "");
    PopulateLevelDataPanel();
}

void LevelSelectChapterPopup::SetChapterTitleName(const std::string& title)
{
    world_map_ui::SetText(m_ChapterTitleName, title);
}

void LevelSelectChapterPopup::PopulateLevelDataPanel()
{
    // The old rows go before the checks below, so a popup given no chapter ends up with an empty
    // list rather than the previous chapter's rows.
    for (auto& row : m_LevelPanelObjList)
        if (row)
            row->Destroy();
    m_LevelPanelObjList.clear();
    if (!m_ChapterData || !m_LevelPanelParent || m_LevelPanelObjRef.empty())
        return;
    for (const auto& level : m_ChapterData->LevelDataList()) {
        engine::Node& row = engine::World::Current().Instantiate(m_LevelPanelObjRef, m_LevelPanelParent.Get());
        if (auto* panel = row.Get<LevelSelectLevelPanel>())
            panel->Initialize(m_ChapterData, level.Get());
        row.SetActive(true);
        m_LevelPanelObjList.emplace_back(&row);
    }
    auto& rect = engine::ui::RectOf(*m_LevelPanelParent);
    // The width is kept and only the height follows the number of levels: four levels give 4 x 165
    // = 660.
    rect.SetSizeDelta({rect.SizeDelta().x, rowHeight * static_cast<float>(m_ChapterData->LevelDataList().size())});
}

void LevelSelectChapterPopup::OnCloseButtonClicked()
{
    // Only hides the popup; its rows stay until the next PopulateLevelDataPanel.
    Node().SetActive(false);
}
