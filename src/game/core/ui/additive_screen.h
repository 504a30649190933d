#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class CanvasGroup;
}

namespace Brelvik::Tavorin {

/// The root of a screen loaded on top of another scene: it fades its canvas group in and out, one
/// fade at a time, each from the present alpha. A hidden screen stays interactable by default.
class AdditiveScreen : public engine::Component {
public:
    enum class TransitionState { Play = 0, Complete = 1 };
    /// Raised with the target visibility.
    using AdditiveSceneEvent = engine::Event<bool>;

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float duration = 0.15f;
    bool showOnStart = true;
    bool interactableOnAnimation = false;
    bool toggleInteractableOnAnimation = true;
    /// When a fade starts and when it has reached its alpha.
    AdditiveSceneEvent onPlay;
    AdditiveSceneEvent onComplete;

    void Show();
    void Hide();
    bool Animating() const { return animateTask.Running(); }

    /// Listens on onPlay for Play and on onComplete for Complete; other values do nothing.
    template <class F> void AddListener(TransitionState state, const engine::Trackable* owner, F&& action)
    {
        if (AdditiveSceneEvent* event = EventOf(state))
            event->Add(owner, std::forward<F>(action));
    }
    void RemoveListener(TransitionState state, const engine::Trackable* owner);

protected:
    void Awake() override;
    void Start() override;

private:
    AdditiveSceneEvent* EventOf(TransitionState state);
    engine::Routine Animate(bool isVisible);
    void OnPlayInteractable(bool);
    void OnCompleteInteractable(bool);

    engine::RoutineSlot animateTask;
};

/// Unloads a scene once its additive screen has finished hiding; never after a show. While the screen
/// hides it takes no taps, so they reach the screen beneath.
class AdditiveScreenUnloader : public engine::Component {
public:
    engine::Ref<AdditiveScreen> additiveScreen;
    std::string sceneName;

protected:
    void Start() override;

private:
    void OnPlay(bool visible);
    void OnComplete(bool visible);
};

} // namespace Brelvik::Tavorin
