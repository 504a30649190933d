#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
class LevelData;
class LevelSelectChapterPanel;
class LevelSelectChapterSelection;
class LevelSelectLoadoutPopup;
class LevelSelectMasteryPopup;
class RegionData;

/// The world map's own screen: the chapter panel with its region selection, the backdrop behind
/// it, the loading indicator, and the two popups over the map. While a popup shows, the app's
/// bars step aside; while the map shows, the menu's header does.
class LevelSelectMenu : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_SelectionBackground;
    /// The backdrop of the chapter view, a picture key.
    std::string m_ChapterDefaultBackground;
    engine::Ref<engine::Node> m_LoadingIndicator;
    /// The menu panels of the flat and the 3D map, when the scene has them.
    engine::Ref<engine::Node> m_MenuPanel2D;
    engine::Ref<engine::Node> m_MenuPanel3D;
    /// The map's menu layout, the one shown after start.
    engine::Ref<engine::Node> m_MenuPanelQuorel;
    engine::Ref<LevelSelectChapterPanel> m_LevelSelectChapterPanel;
    engine::Ref<LevelSelectChapterSelection> m_LevelSelectChapterSelection;
    /// The pre-battle loadout popup, when the map holds one.
    engine::Ref<LevelSelectLoadoutPopup> m_LevelSelectLoadoutPopup;
    engine::Ref<LevelSelectMasteryPopup> m_LevelSelectMasteryPopup;

    /// The live menu, or none once it is destroyed.
    static LevelSelectMenu* Instance();

    void SetLoadingIndicatorActive(bool active);
    /// Fills the region panels and opens the chapter view.
    void Initialize(const std::vector<const RegionData*>& regionDataList);
    void InitializeLevelSelectPanel(const std::string& title, const std::string& description);
    void InitializeChapterSelectPanel(const std::string& title, const std::string& description);
    /// The picture behind the chapter view.
    void SetSelectionBackground(const std::string& sprite);
    void SetSelectionBackgroundActive(bool active);
    /// Each shows its menu panel, and the backdrop with it.
    void SetMenuPanel2DActive(bool active);
    void SetMenuPanel3DActive(bool active);
    void SetMenuPanelQuorelActive(bool active);
    void SetMenuActive(bool active) { SetMenuPanelQuorelActive(active); }
    /// All three panels, the flat map's first.
    void SetAllMenuActive(bool active);
    /// Whether a popup has the app's bars set aside.
    bool IsPopupShown() const { return m_PopupHidesMainMenu; }
    void SetLevelSelectLoadoutPopupActive(bool active);
    void SetChapterMasteryPopupActive(bool active);
    void ToggleVisible(bool visible);

    /// Opens the loadout popup for a level, when the map holds one, and hides the app's bars.
    void ShowLevelSelectLoadoutPopup(const LevelData* levelData);
    /// The loadout popup closed: the bars come back.
    void OnLoadoutPopupClose();
    /// Opens the mastery popup for a region. The caller's action, given with its owner, joins the
    /// popup's close event and stays there for as long as that owner lives.
    void ShowLevelSelectMasteryPopup(const RegionData* regionData, const engine::Trackable* owner = nullptr,
                                     std::function<void()> onPopupClose = {});
    void OnMasteryPopupClose();
    /// Shows or hides the navigation bar, the side menu, the region view's bar and the region
    /// overlay, each only when it exists and stands otherwise.
    static void SetMainMenuActive(bool active);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine HideHeaderAtFrameEnd();

    /// A popup has put the app's bars aside; a map destroyed under it brings them back.
    bool m_PopupHidesMainMenu = false;
};

/// Marks the map's user interface in the scene.
class LevelSelectUI : public engine::Component {};
