#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ChapterData;
class LevelData;

/// One level's row of the chapter popup: its title, the chapter it belongs to, and a play button
/// that starts its battle at once.
class LevelSelectLevelPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_LevelTitle;
    engine::Ref<engine::ui::Text> m_LevelSubtitle;
    engine::Ref<engine::ui::Button> m_PlayButton;

    const ChapterData* Chapter() const { return m_ChapterData; }
    const ::LevelData* LevelData() const { return m_LevelData; }
    /// Shows the level as part of the chapter; with either missing the texts stay as they are.
    void Initialize(const ChapterData* chapterData, const ::LevelData* levelData);
    void SetLevelTitle(const std::string& title);
    void SetLevelSubtitle(const std::string& subtitle);
    /// The chapter and level become the battle's, and the battle scene loads.
    void OnLevelButtonClick();

private:
    void Awake() override;

    const ChapterData* m_ChapterData = nullptr;
    const ::LevelData* m_LevelData = nullptr;
};

/// Lists a chapter's levels, one row each with its own play button.
class LevelSelectChapterPopup : public engine::Component {
public:
    /// The height of one row.
    static constexpr float rowHeight = 165;

    /// The template of a row.
    std::string m_LevelPanelObjRef;
    engine::Ref<engine::Node> m_LevelPanelParent;
    engine::Ref<engine::ui::Text> m_ChapterTitleName;
    engine::Ref<engine::ui::Button> m_CloseButton;

    const std::vector<engine::Ref<engine::Node>>& LevelPanels() const { return m_LevelPanelObjList; }
    void Initialize(const ChapterData* chapterData);
    void SetChapterTitleName(const std::string& title);
    /// Rows anew for the chapter's levels, in its order; the row parent grows to hold them.
    void PopulateLevelDataPanel();
    void OnCloseButtonClicked();

private:
    void Awake() override;

    std::vector<engine::Ref<engine::Node>> m_LevelPanelObjList;
    const ChapterData* m_ChapterData = nullptr;
};
