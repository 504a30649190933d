/*
 * Coordinates the world map's screens: it switches panels, fills the chapter texts and opens the
 * loadout and mastery popups. Opening a popup through the Show methods hides the surrounding bars,
 * sets m_PopupHidesMainMenu and subscribes to that popup's close event; the close handler undoes
 * all three. OnDestroy reads the same flag to bring the bars back when the menu goes first. Popups
 * and other widgets are optional, and calls for an absent one are skipped.
 */
#include "game/world_map/level_select_menu.h"

#include "engine/math/color.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui/navigation_menu.h"
#include "game/core/ui/sidebar_menu.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/region_save_data.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/world_map/level_select_chapter_panel.h"
#include "game/world_map/level_select_chapter_selection.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_mastery_popup.h"
#include "game/world_map/level_select_menu_2d.h"
#include "game/world_map/level_select_navigation.h"
#include "game/world_map/optional_ui.h"

namespace {

engine::Ref<LevelSelectMenu>& Current()
{
    static engine::Static<engine::Ref<LevelSelectMenu>> current;
    return *current;
}

// What the chapter view says while no region is open.
constexpr const char* chapterSelectTitle = "Chapter Select";
constexpr const char* chapterSelectDescription = "sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.";

} // namespace

LevelSelectMenu* LevelSelectMenu::Instance()
{
    return Current().Get();
}

// The latest menu to wake becomes the instance. The order matters: switching all panels off also
// hides the shared background, and the Quorel panel then turns it on again.
void LevelSelectMenu::Awake()
{
    Current() = this;
    SetAllMenuActive(false);
    SetMenuPanelQuorelActive(true);
}

void LevelSelectMenu::OnEnable()
{
    StartRoutine(HideHeaderAtFrameEnd());
}

engine::Routine LevelSelectMenu::HideHeaderAtFrameEnd()
{
    // The menu's header may come up later in the same frame.
    co_await engine::EndOfFrame{};
    // Looked up after the wait, so a header created later in the frame is found too.
    if (HeaderPrefabCanvas* header = HeaderPrefabCanvas::Instance())
        header->ToggleVisible(false);
}

void LevelSelectMenu::OnDisable()
{
    if (HeaderPrefabCanvas* header = HeaderPrefabCanvas::Instance())
        header->ToggleVisible(true);
}

void LevelSelectMenu::OnDestroy()
{
    // A newer menu may already have taken the slot, and destroying the old one must not clear it.
    if (Current().Get() == this)
        Current() = {};
    // A battle started from a popup takes the map away with the popup still open.
    LevelSelectMasteryPopup::OnPopupClose().Remove(this, &LevelSelectMenu::OnMasteryPopupClose);
    // Restores the bars only when a popup opened here still has them hidden.
    if (m_PopupHidesMainMenu)
        SetMainMenuActive(true);
}

// Without the popup or a level nothing changes, so the bars are not hidden for a popup that cannot
// open.
void LevelSelectMenu::ShowLevelSelectLoadoutPopup(const LevelData* levelData)
{
    if (!m_LevelSelectLoadoutPopup || !levelData)
        return;
    m_LevelSelectLoadoutPopup->Node().SetActive(true);
    m_PopupHidesMainMenu = true;
    SetMainMenuActive(false);
    m_LevelSelectLoadoutPopup->Initialize(levelData);
    // Owned by the menu, so a popup closed after the menu went calls nothing; held once however
    // often the popup opens.
    LevelSelectLoadoutPopup::OnPopupClose->Remove(this, &LevelSelectMenu::OnLoadoutPopupClose);
    LevelSelectLoadoutPopup::OnPopupClose->Add(this, &LevelSelectMenu::OnLoadoutPopupClose);
}

// Drops its own subscription first, so one opening leads to one restore. The menu hides this
// popup's node itself, whereas the mastery popup hides its own.
void LevelSelectMenu::OnLoadoutPopupClose()
{
    LevelSelectLoadoutPopup::OnPopupClose->Remove(this, &LevelSelectMenu::OnLoadoutPopupClose);
    m_PopupHidesMainMenu = false;
    SetMainMenuActive(true);
    if (m_LevelSelectLoadoutPopup)
        m_LevelSelectLoadoutPopup->Node().SetActive(false);
}

// A null region is passed on, and the popup resolves it to the current campaign region.
void LevelSelectMenu::ShowLevelSelectMasteryPopup(const RegionData* regionData, const engine::Trackable* owner,
                                                  std::function<void()> onPopupClose)
{
    if (!m_LevelSelectMasteryPopup)
        return;
    m_LevelSelectMasteryPopup->Node().SetActive(true);
    m_PopupHidesMainMenu = true;
    SetMainMenuActive(false);
    m_LevelSelectMasteryPopup->Initialize(regionData);
    auto& closed = LevelSelectMasteryPopup::OnPopupClose();
    // Shown twice, the menu still restores the bars once per close.
    closed.Remove(this, &LevelSelectMenu::OnMasteryPopupClose);
    closed.Add(this, &LevelSelectMenu::OnMasteryPopupClose);
    // The action is tied to its owner; given without one, it is dropped and not called.
    if (owner && onPopupClose)
        closed.Add(owner, std::move(onPopupClose));
}

// Runs at the start of the mastery popup's closing, so the bars return before the claim is sent
// and before the popup's node is hidden.
void LevelSelectMenu::OnMasteryPopupClose()
{
    LevelSelectMasteryPopup::OnPopupClose().Remove(this, &LevelSelectMenu::OnMasteryPopupClose);
    m_PopupHidesMainMenu = false;
    SetMainMenuActive(true);
}

// Each bar is toggled only when its present state differs, so repeated calls change nothing. The
// test covers parents as well: a bar under an inactive parent counts as hidden, and asking to hide
// it again does not touch its own state.
void LevelSelectMenu::SetMainMenuActive(bool active)
{
    if (NavigationMenu* bar = NavigationMenu::Instance(); bar && bar->Node().ActiveInHierarchy() != active)
        bar->ToggleVisible(active);
    if (SidebarMenu* side = SidebarMenu::Instance(); side && side->Node().ActiveInHierarchy() != active)
        side->ToggleVisible(active);
    if (LevelSelectNavigation* navigation = LevelSelectNavigation::Instance();
        navigation && navigation->Node().ActiveInHierarchy() != active)
        navigation->ToggleVisible(active);
    if (LevelSelectMenu2D* overlay = LevelSelectMenu2D::Instance();
        overlay && overlay->Node().ActiveInHierarchy() != active)
        overlay->ToggleVisible(active);
}

void LevelSelectMenu::SetLoadingIndicatorActive(bool active)
{
    if (m_LoadingIndicator)
        m_LoadingIndicator->SetActive(active);
}

// Builds the region panels and leaves the menu in its chapter view with the default texts.
void LevelSelectMenu::Initialize(const std::vector<const RegionData*>& regionDataList)
{
    if (m_LevelSelectChapterSelection)
        m_LevelSelectChapterSelection->InitializeRegionPanels(regionDataList);
    InitializeChapterSelectPanel(chapterSelectTitle, chapterSelectDescription);
}

// Also puts the default background back, replacing a region's picture.
void LevelSelectMenu::InitializeChapterSelectPanel(const std::string& title, const std::string& description)
{
    if (m_LevelSelectChapterPanel)
        m_LevelSelectChapterPanel->InitializeChapterSelectionPanel(title, description);
    SetSelectionBackground(m_ChapterDefaultBackground);
}

// Leaves the background alone; the caller sets a region's picture through SetSelectionBackground.
void LevelSelectMenu::InitializeLevelSelectPanel(const std::string& title, const std::string& description)
{
    if (m_LevelSelectChapterPanel)
        m_LevelSelectChapterPanel->InitializeLevelSelectionPanel(title, description);
}

// An empty name keeps the picture already shown.
void LevelSelectMenu::SetSelectionBackground(const std::string& sprite)
{
    if (m_SelectionBackground && !sprite.empty())
        m_SelectionBackground->SetSprite(engine::render::Textures::Sprite(sprite));
}

void LevelSelectMenu::SetSelectionBackgroundActive(bool active)
{
    if (m_SelectionBackground)
        m_SelectionBackground->Node().SetActive(active);
}

// The three panels share one background, and the last call decides whether it shows. To go from 2D
// to 3D, hide the 2D panel first and then show the 3D one; the other way round leaves the 3D panel
// without a background.
void LevelSelectMenu::SetMenuPanel2DActive(bool active)
{
    world_map_ui::SetActive(m_MenuPanel2D, active);
    SetSelectionBackgroundActive(active);
}

void LevelSelectMenu::SetMenuPanel3DActive(bool active)
{
    world_map_ui::SetActive(m_MenuPanel3D, active);
    SetSelectionBackgroundActive(active);
}

void LevelSelectMenu::SetAllMenuActive(bool active)
{
    SetMenuPanel2DActive(active);
    SetMenuPanel3DActive(active);
    SetMenuPanelQuorelActive(active);
}

void LevelSelectMenu::SetMenuPanelQuorelActive(bool active)
{
    world_map_ui::SetActive(m_MenuPanelQuorel, active);
    SetSelectionBackgroundActive(active);
}

// Switches the popup's node only: no level is set, the bars stay as they are and no close handler
// is added. Opening it for a level goes through ShowLevelSelectLoadoutPopup.
void LevelSelectMenu::SetLevelSelectLoadoutPopupActive(bool active)
{
    if (m_LevelSelectLoadoutPopup)
        m_LevelSelectLoadoutPopup->Node().SetActive(active);
}

// As with the loadout switch, this bypasses Initialize and the bars. Hiding the popup this way
// neither raises its close event nor claims the reward.
void LevelSelectMenu::SetChapterMasteryPopupActive(bool active)
{
    if (m_LevelSelectMasteryPopup)
        m_LevelSelectMasteryPopup->Node().SetActive(active);
}

// Switches the whole menu node, so OnEnable and OnDisable run and the header changes the opposite
// way: hiding the menu shows the header.
void LevelSelectMenu::ToggleVisible(bool visible)
{
    Node().SetActive(visible);
}
