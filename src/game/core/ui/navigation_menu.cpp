/*
 * Animates the tabs of a bar and slides a highlight to the selected one. UpdateNavigationButtons
 * initializes each button, which restarts its resize routine; the selected button also hands
 * itself to the bar. The bar then listens to that button's onAnimationUpdate and moves the
 * highlight at each step. Once a step of 1 arrives, LateUpdate takes over and keeps the highlight
 * on the button. The selected state is read from RPGGameData and never written here, so it has to
 * be set before the buttons are updated.
 */
#include "game/core/ui/navigation_menu.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/events/party_events.h"
#include "game/data/definitions/scene_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <algorithm>
#include <glm/common.hpp>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<NavigationMenu>> instance;

// Clamping t makes a step beyond 1 land on the target instead of overshooting it.
float Lerp(float from, float to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float t)
{
    return glm::mix(from, to, std::clamp(t, 0.0f, 1.0f));
}

engine::Color Lerp(engine::Color from, engine::Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

engine::render::Sprite SpriteOf(const engine::assets::PictureKey& key)
{
    return key.Empty() ? engine::render::Sprite{} : engine::render::Textures::Sprite(key.key);
}

} // namespace

// --- NavigationMenuButton ---

bool NavigationMenuButton::isThisStateSelected() const
{
    // A button without scene data never counts as selected, so it takes the inactive look.
    return _navigationSceneData && RPGGameData::Instance().navigationMenuState == _navigationSceneData->menuState;
}

engine::render::Sprite NavigationMenuButton::activeSprite() const
{
    return _navigationSceneData ? SpriteOf(_navigationSceneData->displaySprite_active) : engine::render::Sprite{};
}

engine::render::Sprite NavigationMenuButton::inactiveSprite() const
{
    return _navigationSceneData ? SpriteOf(_navigationSceneData->displaySprite_inactive) : engine::render::Sprite{};
}

std::string NavigationMenuButton::displayString() const
{
    return _navigationSceneData ? _navigationSceneData->displayName() : std::string();
}

glm::vec2 NavigationMenuButton::sizeDelta() const
{
    return _rectTransform ? _rectTransform->SizeDelta() : glm::vec2(0);
}

glm::vec2 NavigationMenuButton::anchoredPosiion() const
{
    return _rectTransform ? _rectTransform->AnchoredPosition() : glm::vec2(0);
}

void NavigationMenuButton::Initialize()
{
    // Fetched first, because sizeDelta and anchoredPosiion report zero without it and the
    // highlight would be sent there.
    _rectTransform = &engine::ui::RectOf(Node());
    UpdateState();
    // Only the selected button reports to the bar, so a pass over all buttons leaves the bar
    // following that one.
    if (isThisStateSelected())
        OnClicked();
}

void NavigationMenuButton::UpdateState()
{
    if (_icon)
        _icon->SetSprite(spriteToUse());
    if (_label)
        _label->SetText(displayString());
    NewResizeCoroutine();
}

void NavigationMenuButton::OnClicked()
{
    spdlog::info("[OnClicked] {}", Node().Name());
    if (NavigationMenu* bar = NavigationMenu::Instance())
        bar->OnNavigationButtonClicked(*this);
}

void NavigationMenuButton::NewResizeCoroutine()
{
    // The icon and label text are already updated by then; sizes and colours keep their values
    // until a later call on an active button.
    if (!Node().ActiveInHierarchy())
        return;
    _activeCoroutine.Restart(this, ResizeCoroutine());
}

// Each step blends from the present value, not from the one at the start, so the motion runs ahead
// of a linear one: from width 75 to 250, a first step of 0.5 gives 162.5, and a following step of
// 0.75 gives 228.125. The loop ends only after a pass with a step of at least 1, which puts width,
// icon size and offset exactly on target.
engine::Routine NavigationMenuButton::ResizeCoroutine()
{
    _animData.Reinit();
    OnResizeUpdate();
    while (_animData.lerpStep < 1) {
        _animData.UpdateValues();
        const float step = _animData.lerpStep;
        UpdateRect(step);
        UpdateIconSize(step);
        UpdateIconOffset(step);
        Update_IconColor(step);
        OnResizeUpdate();
        co_await engine::Seconds{engine::Time().DeltaTime()};
    }
    // Reads size and position again after the last wait, so a layout change made meanwhile still
    // reaches the highlight.
    OnResizeUpdate();
}

void NavigationMenuButton::OnResizeUpdate()
{
    onAnimationUpdate.Raise(sizeDelta(), anchoredPosiion(), _animData.lerpStep);
}

void NavigationMenuButton::UpdateRect(float lerpStep)
{
    if (_layoutElement)
        _layoutElement->SetPreferredWidth(Lerp(_layoutElement->PreferredWidth(), currentPreferredWidth(), lerpStep));
}

void NavigationMenuButton::UpdateIconSize(float lerpStep)
{
    if (!_icon)
        return;
    auto& rect = engine::ui::RectOf(_icon->Node());
    // Only the width is read; using it for both edges keeps the icon square.
    const float edge = Lerp(rect.Size().x, currentPreferredIconSize(), lerpStep);
    rect.SetSizeDelta({edge, edge});
}

void NavigationMenuButton::UpdateIconOffset(float lerpStep)
{
    if (!_icon)
        return;
    auto& rect = engine::ui::RectOf(_icon->Node());
    const glm::vec2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition({at.x, Lerp(at.y, currentPreferredIconOffset(), lerpStep)});
}

void NavigationMenuButton::Update_IconColor(float lerpStep)
{
    // Read before the label is set to its own target below. In the opposite order the icon would
    // jump to its colour at once whenever both targets are equal.
    const engine::Color from = _label ? _label->GetColor() : currentPreferredIconColor();
    if (_icon)
        _icon->SetColor(Lerp(from, currentPreferredIconColor(), lerpStep));
    if (_label)
        _label->SetColor(fontColorToUse());
}

void NavigationMenuButton::Update_EtcGraphicColors(float lerpStep)
{
    // Without a label the start equals the target, so the arrows change in one step.
    const engine::Color from = _label ? _label->GetColor() : currentPreferredEtcIconColor();
    for (const auto& arrow : _arrowIcons)
        if (arrow)
            arrow->SetColor(Lerp(from, currentPreferredEtcIconColor(), lerpStep));
}

void NavigationMenuButton::Immediately_UpdateEtcGraphicColors()
{
    for (const auto& arrow : _arrowIcons)
        if (arrow)
            arrow->SetColor(currentPreferredEtcIconColor());
}

// --- NavigationMenu ---

NavigationMenu* NavigationMenu::Instance()
{
    return instance->Get();
}

void NavigationMenu::Awake()
{
    *instance = engine::Ref<NavigationMenu>(this);
    previousState = RPGGameData::Instance().navigationMenuState;
}

void NavigationMenu::UpdateNavigationButtons()
{
    for (const auto& button : _navigationMenuButtons)
        if (button)
            button->Initialize();
}

void NavigationMenu::OnNavigationButtonClicked(NavigationMenuButton& button)
{
    // Must come before any new step: the place the highlight has now is where the slide starts,
    // even if an earlier slide was cut short.
    CacheHighlightRectData();
    // Drops the listeners of all buttons before adding one, so the previous tab no longer moves
    // the highlight and a repeated click does not subscribe twice.
    ClearNavigationButtonCallbacks();
    button.onAnimationUpdate.Add(this, &NavigationMenu::OnNavigationButtonAnimate);
    followed = engine::Ref<NavigationMenuButton>(&button);
    // Holds LateUpdate back until the slide has reached its end.
    animating = true;
    // Leaving the deck tab is when edited parties are uploaded.
    if (previousState == NavigationMenuState::Deck && PartyEvents::onCheckPartyData->HasListeners())
        PartyEvents::onCheckPartyData->Raise();
    // Updated last, because the deck test above needs the state from the previous click.
    previousState = RPGGameData::Instance().navigationMenuState;
}

void NavigationMenu::OnNavigationButtonAnimate(glm::vec2 newSizeDelta, glm::vec2 newPosition, float lerpStep)
{
    if (_highlightRect) {
        // Only the width is tested, but the height is blended with it. A highlight already 250
        // wide keeps its size when a button reports 75.
        if (newSizeDelta.x > _highlightRect->Size().x)
            _highlightRect->SetSizeDelta(Lerp(cachedSizeDelta, newSizeDelta, lerpStep));
        // Blends from the cached start, unlike the button's own properties, so the path is linear
        // in the step as long as the target stays put.
        _highlightRect->SetAnchoredPosition(Lerp(cachedAnchoredPos, newPosition, lerpStep));
        if (lerpStep >= 1)
            CacheHighlightRectData();
    }
    animating = lerpStep < 1;
    onNavigationAnimationFinished.Raise();
}

void NavigationMenu::LateUpdate()
{
    // During a slide the animation steps own the position; writing it here as well would cut the
    // slide short.
    if (animating || !followed || !_highlightRect)
        return;
    const glm::vec2 at = followed->anchoredPosiion();
    if (_highlightRect->AnchoredPosition() == at)
        return;
    // Jumps without a slide, and the cache follows so that the next slide starts from here.
    _highlightRect->SetAnchoredPosition(at);
    CacheHighlightRectData();
}

void NavigationMenu::CacheHighlightRectData()
{
    if (!_highlightRect)
        return;
    cachedSizeDelta = _highlightRect->SizeDelta();
    cachedAnchoredPos = _highlightRect->AnchoredPosition();
}

void NavigationMenu::ClearNavigationButtonCallbacks()
{
    for (const auto& button : _navigationMenuButtons) {
        if (!button)
            continue;
        button->onAnimationUpdate.Clear();
        // The arrows take the colour for the current state at once, on the selected and the other
        // buttons alike.
        button->Immediately_UpdateEtcGraphicColors();
    }
}

void NavigationMenu::ToggleVisible(bool val)
{
    Node().SetActive(val);
}
