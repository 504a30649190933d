#pragma once

#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/animation/lerp_routine_data.h"
#include "game/core/ui/navigation_menu_state.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class LayoutElement;
class RectTransform;
class Text;
} // namespace engine::ui
class SceneData;

/// One tab of the navigation bar. It grows, lifts its icon and lights up while its section is the
/// hub's navigationMenuState, and shrinks back otherwise; clicking it only moves the highlight (the
/// menu's own screen hears the button by name and changes the state).
class NavigationMenuButton : public engine::Component {
public:
    /// Every resize step: the button's size, its anchored position and the step.
    engine::Event<glm::vec2, glm::vec2, float> onAnimationUpdate;

    const SceneData* _navigationSceneData = nullptr;
    engine::render::Sprite _activeBG;
    engine::render::Sprite _inactiveBG;
    float _preferredWidth_Active = 250;
    float _preferredWidth_Inactive = 75;
    float _preferredIconSize_Active = 75;
    float _preferredIconSize_Inactive = 50;
    float _preferredIconOffset_Active = -50;
    float _preferredIconOffset_Inactive = -75;
    engine::Color _mainIconColor_Active = engine::Color::White();
    engine::Color _mainIconColor_Inactive{0.5f, 0.5f, 0.5f, 1};
    engine::Color _textColor_Active = engine::Color::White();
    engine::Color _textColor_Inactive{0.5f, 0.5f, 0.5f, 1};
    engine::Color _etcIconColor_Active = engine::Color::White();
    engine::Color _etcIconColor_Inactive = engine::Color::Clear();
    LerpRoutineData _animData{.duration = 0.2f};

    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _bg;
    engine::Ref<engine::ui::Text> _label;
    engine::Ref<engine::ui::LayoutElement> _layoutElement;
    std::vector<engine::Ref<engine::ui::Image>> _arrowIcons;

    bool isThisStateSelected() const;
    engine::render::Sprite activeSprite() const;
    engine::render::Sprite inactiveSprite() const;
    std::string displayString() const;
    float currentPreferredWidth() const { return Pick(_preferredWidth_Active, _preferredWidth_Inactive); }
    float currentPreferredIconSize() const { return Pick(_preferredIconSize_Active, _preferredIconSize_Inactive); }
    float currentPreferredIconOffset() const
    {
        return Pick(_preferredIconOffset_Active, _preferredIconOffset_Inactive);
    }
    engine::Color currentPreferredIconColor() const { return Pick(_mainIconColor_Active, _mainIconColor_Inactive); }
    engine::Color currentPreferredEtcIconColor() const { return Pick(_etcIconColor_Active, _etcIconColor_Inactive); }
    engine::Color fontColorToUse() const { return Pick(_textColor_Active, _textColor_Inactive); }
    engine::render::Sprite bgToUse() const { return Pick(_activeBG, _inactiveBG); }
    engine::render::Sprite spriteToUse() const { return Pick(activeSprite(), inactiveSprite()); }
    glm::vec2 sizeDelta() const;
    glm::vec2 anchoredPosiion() const;

    /// Takes the current state: the look follows it, and the selected tab moves the highlight.
    void Initialize();
    void UpdateState();
    /// Logs and hands itself to the live bar; the navigation state stays as it is.
    void OnClicked();
    /// Restarts the resize from step 0; skipped while the button is inactive.
    void NewResizeCoroutine();
    void OnResizeUpdate();

    /// One step of each property from its present value toward its target.
    void UpdateRect(float lerpStep);
    void UpdateIconSize(float lerpStep);
    void UpdateIconOffset(float lerpStep);
    void Update_IconColor(float lerpStep);
    void Update_EtcGraphicColors(float lerpStep);
    void Immediately_UpdateEtcGraphicColors();

private:
    template <class T> T Pick(const T& active, const T& inactive) const
    {
        return isThisStateSelected() ? active : inactive;
    }
    engine::Routine ResizeCoroutine();

    engine::RoutineSlot _activeCoroutine;
};

/// The main menu's bottom bar: one button per section and a highlight that slides to the selected
/// one. It only follows the hub's state; the menu's screen changes the state and then calls
/// UpdateNavigationButtons. The highlight grows but never shrinks.
class NavigationMenu : public engine::Component {
public:
    /// The live bar: the last one created; nullptr when none lives.
    static NavigationMenu* Instance();

    /// Raised after every highlight step, not only the last.
    engine::Event<> onNavigationAnimationFinished;
    std::vector<engine::Ref<NavigationMenuButton>> _navigationMenuButtons;
    engine::Ref<engine::ui::RectTransform> _highlightRect;
    glm::vec2 cachedSizeDelta{0};
    glm::vec2 cachedAnchoredPos{0};
    /// The state at the previous click; starts as the hub's, so entering the menu leaves no tab.
    NavigationMenuState previousState = NavigationMenuState::None;

    void UpdateNavigationButtons();
    void OnNavigationButtonClicked(NavigationMenuButton& button);
    void OnNavigationButtonAnimate(glm::vec2 newSizeDelta, glm::vec2 newPosition, float lerpStep);
    void CacheHighlightRectData();
    void ClearNavigationButtonCallbacks();
    void ToggleVisible(bool val);

protected:
    void Awake() override;
    /// Keeps a settled highlight on the selected button when the bar's layout moves it (a resized window).
    void LateUpdate() override;

private:
    engine::Ref<NavigationMenuButton> followed;
    bool animating = false;
};
