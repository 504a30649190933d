/*
 * Fades a screen's canvas group in or out and can unload a scene afterwards. Show and Hide each
 * start the Animate routine, which raises onPlay, moves the alpha frame by frame and raises
 * onComplete on arrival. The screen's own handlers switch interactability on these events, and the
 * unloader listens to the same two.
 */
#include "game/core/ui/additive_screen.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace Brelvik::Tavorin {

void AdditiveScreen::Awake()
{
    // The group must exist before Start, where Show begins a fade that reads its alpha.
    if (!canvasGroup) {
        auto* group = Node().Get<engine::ui::CanvasGroup>();
        canvasGroup = group ? group : &Node().Add<engine::ui::CanvasGroup>();
    }
    onPlay.Add(this, &AdditiveScreen::OnPlayInteractable);
    onComplete.Add(this, &AdditiveScreen::OnCompleteInteractable);
}

void AdditiveScreen::Start()
{
    if (showOnStart)
        Show();
}

void AdditiveScreen::Show()
{
    animateTask.Stop();
    animateTask.Restart(this, Animate(true));
}

void AdditiveScreen::Hide()
{
    animateTask.Stop();
    animateTask.Restart(this, Animate(false));
}

AdditiveScreen::AdditiveSceneEvent* AdditiveScreen::EventOf(TransitionState state)
{
    switch (state) {
    case TransitionState::Play:
        return &onPlay;
    case TransitionState::Complete:
        return &onComplete;
    }
    return nullptr;
}

void AdditiveScreen::RemoveListener(TransitionState state, const engine::Trackable* owner)
{
    if (AdditiveSceneEvent* event = EventOf(state))
        event->RemoveAll(owner);
}

// With the default flags this gives true && false, so the screen is not interactable during a
// fade; OnCompleteInteractable then gives true && true.
void AdditiveScreen::OnPlayInteractable(bool)
{
    canvasGroup->SetInteractable(toggleInteractableOnAnimation && interactableOnAnimation);
}

void AdditiveScreen::OnCompleteInteractable(bool)
{
    canvasGroup->SetInteractable(toggleInteractableOnAnimation && !interactableOnAnimation);
}

engine::Routine AdditiveScreen::Animate(bool isVisible)
{
    const float target = isVisible ? 1.0f : 0.0f;
    const float origin = canvasGroup->Alpha();
    float elapsed = 0;
    onPlay.Raise(isVisible);
    while (true) {
        // A screen already at its target raises onComplete straight after onPlay, without waiting
        // a frame.
        if (canvasGroup->Alpha() == target) {
            onComplete.Raise(isVisible);
            co_return;
        }
        // The clamp lets t reach exactly 1, which puts the alpha on the target so the equality
        // test above can end the loop. Fading in from 0 over 0.15 s, t and alpha are 0.4 after
        // 0.06 s; a duration of 0 jumps to the target.
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        canvasGroup->SetAlpha(origin + (target - origin) * t);
        elapsed += engine::Time().DeltaTime();
        co_await engine::NextFrame{};
    }
}

void AdditiveScreenUnloader::Start()
{
    if (!additiveScreen) {
        auto* screen = Node().Get<AdditiveScreen>();
        additiveScreen = screen ? screen : &Node().Add<AdditiveScreen>();
    }
    additiveScreen->onPlay.Add(this, &AdditiveScreenUnloader::OnPlay);
    additiveScreen->onComplete.Add(this, &AdditiveScreenUnloader::OnComplete);
}

void AdditiveScreenUnloader::OnPlay(bool visible)
{
    // A screen on its way out lets taps through to what lies beneath: the fade and the unload after it
    // must not swallow the player's next tap.
    if (additiveScreen->canvasGroup)
        additiveScreen->canvasGroup->SetBlocksRaycasts(visible);
}

void AdditiveScreenUnloader::OnComplete(bool visible)
{
    // A Show during the fade out stops that routine before it raises onComplete(false), so the
    // scene stays loaded.
    if (!visible)
        engine::World::Current().UnloadScene(sceneName);
}

} // namespace Brelvik::Tavorin
