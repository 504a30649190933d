#pragma once

#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"

#include <string>

namespace engine::ui {
class Text;
}

/// The frame of the map's two views: the chapter selection over the whole world, or the footer of
/// one open region, and the back button that leaves the region (or, on the regions, the screen).
class LevelSelectChapterPanel : public UIListenerHandler {
public:
    static constexpr int CHAPTER_BUTTON_WIDTH = 300;
    static constexpr int CHAPTER_BUTTON_HEIGHT = 350;
    static constexpr const char* levelSelectHeader = "Level Select";

    engine::Ref<engine::Node> m_ChapterSelectionObj;
    engine::Ref<engine::Node> m_HeaderPanelObj;
    engine::Ref<engine::Node> m_FooterPanelObj;
    engine::Ref<engine::Node> m_ChapterSelectPanelObj;
    engine::Ref<engine::ui::Text> m_ChapterSelectHeaderText;
    engine::Ref<engine::ui::Text> m_ChapterSelectDescText;
    engine::Ref<engine::Node> m_LevelSelectPanelObj;
    engine::Ref<engine::ui::Text> m_LevelSelectHeaderText;
    engine::Ref<engine::ui::Text> m_LevelSelectDescText;
    engine::Ref<engine::ui::Text> m_LevelSelectFooterHeaderText;
    engine::Ref<engine::ui::Text> m_LevelSelectFooterDescText;
    /// The back button's object; its clicks come by name.
    engine::Ref<engine::Node> m_BackButton;
    /// What the back button closes when no region is open: the screen's own scene, by name.
    std::string m_AdditiveScreen;

    void InitializeChapterSelectionPanel(const std::string& title, const std::string& description);
    void InitializeLevelSelectionPanel(const std::string& title, const std::string& description);
    void SetLevelSelectPanelActive(bool active);
    void SetChapterSelectPanelActive(bool active);
    void SetFooterPanelActive(bool active);
    void SetChapterSelectionActive(bool active);
    void SetHeaderPanelActive(bool active);
    void SetBackButtonActive(bool active);
    void SetChapterSelectHeader(const std::string& text);
    void SetChapterSelectDescription(const std::string& text);
    void SetLevelSelectHeader(const std::string& text);
    void SetLevelSelectDescription(const std::string& text);
    void SetLevelSelectFooterHeader(const std::string& text);
    void SetLevelSelectFooterDescription(const std::string& text);
    void OnBackButtonClicked();
    /// Closes the screen's own scene, whichever view shows.
    void HideAdditiveScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    /// The back key does what the back button does: a region's levels go back to the regions, the regions
    /// close the map.
    void ListenForBack();
};
