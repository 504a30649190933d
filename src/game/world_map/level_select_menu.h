#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class LevelData;
class LevelSelectLoadoutPopup;
class LevelSelectRegionPanel;
class RegionData;

/// The world map's own screen: the chapter view (a row of region panels over the map picture)
/// and the level view's title panel with its back button, and the loading indicator.
class LevelSelectMenu : public engine::Component {
public:
    engine::Ref<engine::Node> m_LoadingIndicator;
    engine::Ref<engine::Node> m_ChapterSelectPanel;
    engine::Ref<engine::ui::Text> m_ChapterSelectHeader;
    engine::Ref<engine::ui::Text> m_ChapterSelectDescription;
    engine::Ref<engine::Node> m_LevelSelectPanel;
    engine::Ref<engine::ui::Text> m_LevelSelectHeader;
    engine::Ref<engine::ui::Text> m_LevelSelectDescription;
    engine::Ref<engine::ui::Button> m_BackButton;
    engine::Ref<engine::ui::Image> m_SelectionBackground;
    std::vector<engine::Ref<LevelSelectRegionPanel>> m_LevelSelectRegionPanelList;
    engine::Ref<LevelSelectLoadoutPopup> m_LevelSelectLoadoutPopup;
    /// Raised with true when the chapter view shows and false when it hides; never empty.
    engine::Event<bool> EventChapterSelectShown;

    /// The live menu, or none once it is destroyed.
    static LevelSelectMenu* Instance();

    void SetLoadingIndicatorActive(bool active);
    /// Fills the region panels: panel k shows region k + 1, so the first region (the prologue)
    /// has no panel; spare panels show empty and take no taps.
    void Initialize(const std::vector<const RegionData*>& regionDataList);
    void InitializeLevelSelectPanel(const std::string& title, const std::string& description);
    void InitializeChapterSelectPanel(const std::string& title, const std::string& description);
    /// The picture behind the chapter view.
    void SetSelectionBackground(const std::string& sprite);
    /// Opens the pre-battle loadout of a level and closes it again when the popup asks to.
    void ShowLevelSelectLoadoutPopup(const LevelData* levelData);
    void OnLoadoutPopupClose();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnBackButtonClicked();
};

/// One region on the chapter view: its number, star progress and whether it can be opened.
class LevelSelectRegionPanel : public engine::Component {
public:
    static constexpr int MAX_STAR_COUNT = 3;

    engine::Ref<engine::ui::Button> m_RegionButton;
    engine::Ref<engine::ui::Text> m_RegionTitleText;
    engine::Ref<engine::ui::Text> m_RegionNameText;
    engine::Ref<engine::ui::Text> m_RegionProgressText;
    engine::Ref<engine::Node> m_RegionLockedObj;
    std::vector<engine::Ref<engine::ui::Image>> m_ProgressIndicator;

    const RegionData* Region() const { return m_RegionData; }
    bool IsInteractable() const { return m_IsInteractable; }
    /// Shows a region, or an empty panel that takes no taps for none.
    void Initialize(const RegionData* regionData);
    void SetInteractable(bool interactable);
    /// Lights the first stars / 10 pips, all of them when there are more tens than pips.
    void SetRegionProgressIndicator(int stars);
    int LitIndicatorCount() const;
    void OnRegionButtonClicked();

private:
    void Awake() override;

    const RegionData* m_RegionData = nullptr;
    bool m_IsInteractable = false;
};
