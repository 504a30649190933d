/*
 * Changes scenes behind a fade, through one service object that survives scene loads. A load
 * request passes the hook, if one is set, and then starts LoadRoutine; an unload goes straight to
 * UnloadRoutine. Both routines mark the service busy, set up the display, fade in, follow the
 * scene operation, fade out and finish in TransitionEnd, which frees the service for the next
 * request. One-shot callbacks are dropped at the end of a transition, while the two public events
 * keep their listeners.
 */
#include "game/shell/scene_transition.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace {

// Kept outside the service object, so a hook can be set before the service exists and remains when
// the object is destroyed.
struct TransitionState {
    engine::Ref<SceneTransition> instance;
    SceneTransition::LoadSceneHook hook;
    bool loading = false;
};

engine::Static<TransitionState> state;

} // namespace

SceneTransitionData::SceneTransitionData(std::string sceneName, float fadeDuration, bool showLoadingSprite,
                                         engine::LoadMode loadSceneMode)
    : _sceneName(std::move(sceneName)), _fadeDuration(fadeDuration), _showLoadingSprite(showLoadingSprite),
      _loadSceneMode(loadSceneMode), _createdAt(engine::DeviceClock::Now())
{
}

SceneTransition& SceneTransition::Instance()
{
    if (SceneTransition* living = state->instance.Get())
        return *living;
    auto& world = engine::World::Current();
    auto& root = world.Instantiate(RESOURCE_NAME);
    // The template's own wake registers it; a template without the component is a build fault.
    if (!state->instance)
        state->instance = &root.Require<SceneTransition>();
    return *state->instance;
}

bool SceneTransition::Exists()
{
    // Asks without building the service, unlike Instance().
    return static_cast<bool>(state->instance);
}

void SceneTransition::Awake()
{
    // A second copy destroys itself. It never became the instance, so its OnDestroy leaves the
    // shared state alone.
    if (state->instance && state->instance.Get() != this) {
        Node().Destroy();
        return;
    }
    state->instance = this;
    // A single load would otherwise remove the service in the middle of its own routine.
    engine::World::Current().DontDestroyOnLoad(Node());
    if (overlay)
        overlay->SetActive(false);
}

void SceneTransition::OnDestroy()
{
    if (state->instance.Get() == this) {
        state->instance = nullptr;
        // Left set, the flag would make the next instance drop each load request.
        state->loading = false;
    }
}

void SceneTransition::LoadScene(std::string sceneName, bool showLoadingSprite, ProgressType showProgressBar,
                                engine::LoadMode loadSceneMode, float fadeDuration)
{
    LoadSceneParameters parameters{std::move(sceneName), showLoadingSprite, showProgressBar, loadSceneMode,
                                   fadeDuration};
    if (!state->hook) {
        LoadSceneActual(std::move(parameters));
        return;
    }
    // Copied before the capture moves the parameters away, as C++ does not fix the order in which
    // the hook's two arguments are evaluated. The continuation then passes on a copy of its own
    // parameters, so it still works if the hook keeps it for later.
    auto name = parameters.sceneName;
    state->hook(name, [parameters = std::move(parameters)] { LoadSceneActual(parameters); });
}

void SceneTransition::LoadScene(std::string sceneName, engine::LoadMode loadSceneMode, float fadeDuration)
{
    LoadScene(std::move(sceneName), true, ProgressType::Bar, loadSceneMode, fadeDuration);
}

void SceneTransition::LoadSceneWithoutHooks(std::string sceneName, bool showLoadingSprite, ProgressType showProgressBar,
                                            engine::LoadMode loadSceneMode, float fadeDuration)
{
    LoadSceneActual({std::move(sceneName), showLoadingSprite, showProgressBar, loadSceneMode, fadeDuration});
}

void SceneTransition::LoadSceneActual(LoadSceneParameters parameters)
{
    auto& self = Instance();
    if (self.currentStatus == Status::Busy) {
        spdlog::warn("SceneTransition is still busy can't load scene");
        return;
    }
    if (state->loading)
        return;
    // Set here and not in the routine, so Loading() is true from the moment a load is accepted.
    state->loading = true;
    self.running = self.StartRoutine(self.LoadRoutine(std::move(parameters)));
}

void SceneTransition::UnloadScene(std::string sceneName, float fadeDuration)
{
    UnloadScene(std::move(sceneName), true, ProgressType::Bar, fadeDuration);
}

void SceneTransition::UnloadScene(std::string sceneName, bool showLoadingSprite, ProgressType showProgressBar,
                                  float fadeDuration)
{
    // An unload asks no hook and leaves the loading flag alone, so Loading() stays false while it
    // runs; currentStatus is what holds other requests off.
    auto& self = Instance();
    if (self.currentStatus == Status::Busy) {
        spdlog::warn("SceneTransition is still busy can't unload scene");
        return;
    }
    self.StartRoutine(self.UnloadRoutine(std::move(sceneName), showLoadingSprite, showProgressBar, fadeDuration));
}

engine::Routine SceneTransition::LoadRoutine(LoadSceneParameters parameters)
{
    currentStatus = Status::Busy;
    SetUpLoadingDisplay(parameters.showLoadingSprite, parameters.showProgressBar);
    onTransitionStarted.Raise();
    co_await FadeIn(parameters.fadeDuration);

    // A single load replaces every loaded scene but this service's own.
    auto& world = engine::World::Current();
    // Stays null for a name that has no scene builder. No scene is touched then, and the routine
    // still runs on to TransitionEnd, without which the service would stay busy.
    std::shared_ptr<engine::SceneOperation> operation;
    if (engine::FindSceneBuilder(parameters.sceneName)) {
        operation = world.LoadSceneAsync(parameters.sceneName, parameters.loadSceneMode);
        co_await TrackProgress(operation, false);
    }
    if (!operation || !operation->Succeeded()) {
        // The screen behind stays as it was; lifting the fade gives it back to the player.
        spdlog::error("SceneTransition: there is no scene named {}", parameters.sceneName);
    } else {
        // Single and additive loads alike make the new scene the active one.
        if (auto* loaded = operation->Result())
            world.SetActiveScene(*loaded);
        // Raised before the fade-out, so callbacks can prepare the new scene while the overlay is
        // still up. A failed load skips it.
        onTransitionMid.Raise();
        ReleaseUnusedAssets();
    }
    if (progressCircle)
        progressCircle->SetActive(false);
    co_await engine::EndOfFrame{};
    co_await FadeOut(parameters.fadeDuration);
    TransitionEnd();
}

engine::Routine SceneTransition::UnloadRoutine(std::string sceneName, bool showLoadingSprite,
                                               ProgressType showProgressBar, float fadeDuration)
{
    currentStatus = Status::Busy;
    SetUpLoadingDisplay(showLoadingSprite, showProgressBar);
    onTransitionStarted.Raise();
    // A fade of 0 or less would set an endless animator speed; it skips the fade instead.
    co_await FadeIn(fadeDuration);
    auto operation = engine::World::Current().UnloadScene(sceneName);
    co_await TrackProgress(operation, true);
    if (!operation->Succeeded())
        spdlog::warn("SceneTransition: the scene {} was not unloaded", sceneName);
    // Raised even when the unload failed, whereas LoadRoutine leaves it out after a failure.
    onTransitionMid.Raise();
    ReleaseUnusedAssets();
    if (progressCircle)
        progressCircle->SetActive(false);
    co_await engine::EndOfFrame{};
    co_await FadeOut(fadeDuration);
    TransitionEnd();
}

engine::Routine SceneTransition::FadeIn(float fadeDuration)
{
    if (fadeDuration <= 0)
        co_return;
    if (fadeInOutTransition) {
        // A duration of 0.2 seconds gives speed 5, at which a one-second clip lasts 0.2 seconds.
        fadeInOutTransition->SetSpeed(1.0f / fadeDuration);
        fadeInOutTransition->SetTrigger("FadeIn");
    }
    // The wait does not depend on the animator, so a template without one keeps the same timing.
    co_await engine::Seconds{fadeDuration};
}

engine::Routine SceneTransition::FadeOut(float fadeDuration)
{
    if (fadeDuration <= 0)
        co_return;
    // Sets no speed of its own but relies on the one FadeIn left, which fits because each routine
    // passes the same duration to both.
    if (fadeInOutTransition)
        fadeInOutTransition->SetTrigger("FadeOut");
    co_await engine::Seconds{fadeDuration};
}

engine::Routine SceneTransition::TrackProgress(std::shared_ptr<engine::SceneOperation> operation, bool unload)
{
    // Waits for the end of the operation, not for its success; the callers check that afterwards.
    while (!operation->Done()) {
        ShowProgress(operation->Progress(), unload);
        co_await engine::NextFrame{};
    }
    // The loop can end before it has shown the full value, and it never runs for an operation that
    // is done at once, so the display is completed here.
    if (progressBar)
        progressBar->SetValue(1, false);
    if (progressDisplay)
        progressDisplay->SetText("100%");
}

void SceneTransition::ShowProgress(float progress, bool unload)
{
    if (progressBar)
        progressBar->SetValue(progress, false);
    if (!progressDisplay)
        return;
    // Cuts instead of rounding: 0.996 shows 99%, so 100% does not appear early. At 0.004 a load
    // shows "0%" and an unload "%".
    auto percent = static_cast<int>(std::trunc(progress * 100));
    // The unload display keeps its own format, which leaves the number out at 0.
    progressDisplay->SetText(unload && percent == 0 ? "%" : std::to_string(percent) + "%");
}

void SceneTransition::SetUpLoadingDisplay(bool showLoadingSprite, ProgressType progressType)
{
    if (overlay)
        overlay->SetActive(true);
    for (auto& object : visibleObjects)
        if (object)
            object->SetActive(showLoadingSprite);
    if (progressBar) {
        progressBar->Node().SetActive(progressType == ProgressType::Bar);
        // The previous transition left the bar at 1, so it has to start over.
        progressBar->SetValue(0, false);
    }
    if (progressCircle)
        progressCircle->SetActive(progressType == ProgressType::Circle);
    if (progressDisplay)
        progressDisplay->Node().SetActive(progressType == ProgressType::Bar);
    // Lasting listeners hear of a start before the one-shot start callbacks, which the routines
    // raise next. At the end the order is the other way round.
    EventTransitionStart.Raise();
    if (showLoadingSprite && helpText && !helperTextData.Tips.empty()) {
        auto index = engine::Rng().Range(0, static_cast<int>(helperTextData.Tips.size()));
        helpText->SetText(helperTextData.Tips[static_cast<std::size_t>(index)]);
    }
}

// Assets are counted holds that the screens drop themselves, and there is no collector to run, so the
// release after a change has nothing of its own to free; the step stays for its place in the order.
void SceneTransition::ReleaseUnusedAssets() {}

// Both routines end here, after a failed operation too, so the overlay comes down and the service
// is free again in either case.
void SceneTransition::TransitionEnd()
{
    onTransitionFinished.Raise();
    EventTransitionEnd.Raise();
    ClearCallbacks();
    state->loading = false;
    currentStatus = Status::Ready;
    if (overlay)
        overlay->SetActive(false);
}

void SceneTransition::AssignCallback_Start(engine::Trackable* owner, Callback callback)
{
    // Instance() builds the service when none lives, so a callback can be assigned before the
    // first transition.
    Instance().onTransitionStarted.Add(owner, std::move(callback));
}
void SceneTransition::AssignCallback_Mid(engine::Trackable* owner, Callback callback)
{
    Instance().onTransitionMid.Add(owner, std::move(callback));
}
void SceneTransition::AssignCallback_Finish(engine::Trackable* owner, Callback callback)
{
    Instance().onTransitionFinished.Add(owner, std::move(callback));
}
void SceneTransition::RemoveCallback_Start(engine::Trackable* owner)
{
    Instance().onTransitionStarted.RemoveAll(owner);
}
void SceneTransition::RemoveCallback_Mid(engine::Trackable* owner)
{
    Instance().onTransitionMid.RemoveAll(owner);
}
void SceneTransition::RemoveCallback_Finish(engine::Trackable* owner)
{
    Instance().onTransitionFinished.RemoveAll(owner);
}

void SceneTransition::ClearCallbacks()
{
    // Drops the callbacks of every owner; the RemoveCallback methods take away those of a single
    // one.
    auto& self = Instance();
    self.onTransitionStarted.Clear();
    self.onTransitionMid.Clear();
    self.onTransitionFinished.Clear();
}

bool SceneTransition::IsActiveScene(std::string_view sceneName)
{
    return engine::World::Current().ActiveScene().Name() == sceneName;
}

void SceneTransition::SetLoadSceneHook(LoadSceneHook hook)
{
    // An empty function takes the hook out, and loads go straight through again.
    state->hook = std::move(hook);
}

bool SceneTransition::HasLoadSceneHook()
{
    return static_cast<bool>(state->hook);
}

bool SceneTransition::Loading()
{
    return state->loading;
}
