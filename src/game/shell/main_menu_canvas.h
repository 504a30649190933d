#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/navigation_menu_state.h"
#include "game/core/ui/ui_listener_handler.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class CanvasGroup;
}
} // namespace engine
class HeaderPrefabCanvas;

/// The main menu's hub: the bottom bar's buttons open one tab at a time behind a full-screen fade.
/// A tab's root is built from its template when the tab opens and destroyed when another opens.
class MainMenuCanvas : public UIListenerHandler {
public:
    /// One tab: where its root goes, the template it is built from and the root while it lives.
    struct MenuSceneData {
        engine::Ref<engine::Node> _parent;
        std::string scenePrefab;
        engine::Ref<engine::Node> sceneObj;
        /// Set when the root already lives in the scene: nothing is built for it.
        bool isInitialized = false;
        bool isLoaded = false;
        engine::Event<> OnLoad;
        engine::Event<> OnUnload;

        engine::Node* Parent() const { return _parent.Get(); }
        /// Builds the root once; a tab that is already loaded keeps the root it has.
        void LoadScene();
        void UnloadScene();
    };
    struct MenuSceneData_NMS {
        NavigationMenuState _NMS_Key = NavigationMenuState::None;
        std::string _sceneList_Key;

        NavigationMenuState nms_Key() const { return _NMS_Key; }
        const std::string& sceneListKey() const { return _sceneList_Key; }
    };

    /// The hub of the open main menu; nullptr before the first.
    static MainMenuCanvas* Instance();
    /// Run when a card viewer has opened over the menu: an open deck builder hears it.
    static void OnCardInfoViewerClicked();
    /// Run when a card viewer opened over the menu closes: an open deck builder hears it and the
    /// leader's voice stops.
    static void OnCardInfoViewerExit();
    /// Opens the deck builder on its heroes with the card at `selectedCardIndex` picked: a party
    /// slot when `isPartyCard`, else a hero list card (-1 picks nothing). `onExit` runs after the
    /// deck builder has closed.
    static void OnCardHold_Character(int selectedCardIndex, bool isPartyCard, std::function<void()> onExit = {});
    /// Opens the deck builder on its gear with the party's gear slot `selectedCardIndex` picked when
    /// `isPartyCard`, else nothing picked.
    static void OnCardHold_Gadget(int selectedCardIndex, bool isPartyCard);

    std::map<std::string, MenuSceneData> sceneList;
    std::vector<MenuSceneData_NMS> sceneList_NMS;
    /// The full-screen fade: alpha 1 covers the menu.
    engine::Ref<engine::ui::CanvasGroup> fadeInOutAnimator;
    engine::Ref<engine::Node> m_LevelSelectNavigationObj;
    engine::Ref<engine::Node> m_LevelSelectMenuObj;
    engine::Ref<HeaderPrefabCanvas> playHeaderPrefab;

    engine::Event<> OnLoadTabStarted;
    engine::Event<> OnLoadScene;
    engine::Event<> OnLoadTabFinished;

    bool IsTabLoading() const { return loadSceneCoroutine.Running(); }
    /// The stored tab key, or "BaseButton" while none is stored.
    std::string sceneOnStart() const;

    /// Opens the tab of the stored navigation state with a slow fade. A state without a tab falls back to
    /// sceneOnStart, then to the first tab, so the menu never opens empty.
    void InitNavigation();
    void OnNamedButtonClick(const std::string& buttonName) { OnButtonClick(buttonName, ""); }
    /// Opens the tab with that key; an unknown key does nothing.
    void LoadScene(const std::string& sceneName);
    void SetSceneObjectActive(const std::string& sceneId, bool active);
    /// Shows the header's parts that the open tab uses: a screen over the tab that hid or showed some
    /// calls it as it closes.
    void AdjustHeader() const;
    MenuSceneData* GetMenuSceneData_NMS(NavigationMenuState nms);

    /// Each sets the current tab state only; the tab opens with LoadScene or a click.
    void OnButtonClick_LevelSelect();
    void OnButtonClick_Base();
    void OnButtonClick_Deck();
    void OnButtonClick_Shop();
    void OnButtonClick_Arena();
    void OnButtonClick_Lobby();
    void OnButtonClick_Battle();
    void OnButtonClick_Events();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    /// Fades the cover in from its present alpha.
    engine::Routine Hide(float fadeDuration);
    /// Fades the cover out and lets taps through again.
    engine::Routine Show(float showDuration);
    engine::Routine LoadTab(std::string key, float fadeDuration);
    std::string KeyOf(NavigationMenuState state) const;

    engine::RoutineSlot loadSceneCoroutine;
};
