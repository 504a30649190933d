#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/time/date_time.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneOperation;
namespace anim {
class Animator;
}
namespace ui {
class Image;
class Slider;
class Text;
} // namespace ui
} // namespace engine

/// What a transition shows while the scene loads.
enum class ProgressType { None = 0, Circle = 1, Bar = 2 };

/// The five arguments of one scene load.
struct LoadSceneParameters {
    std::string sceneName;
    bool showLoadingSprite = false;
    ProgressType showProgressBar = ProgressType::None;
    engine::LoadMode loadSceneMode = engine::LoadMode::Single;
    float fadeDuration = 0;
};

/// One requested transition, as a record; the service itself takes its arguments directly.
class SceneTransitionData {
public:
    SceneTransitionData(std::string sceneName, float fadeDuration, bool showLoadingSprite,
                        engine::LoadMode loadSceneMode);

    const std::string& sceneName() const { return _sceneName; }
    float fadeDuration() const { return _fadeDuration; }
    ProgressType progressType() const { return ProgressType::Circle; }
    bool showLoadingSprite() const { return _showLoadingSprite; }
    engine::LoadMode loadSceneMode() const { return _loadSceneMode; }
    const engine::DateTime& createdAt() const { return _createdAt; }

private:
    std::string _sceneName;
    float _fadeDuration;
    bool _showLoadingSprite;
    engine::LoadMode _loadSceneMode;
    engine::DateTime _createdAt;
};

/// The tips that the loading picture shows, one chosen at random per transition.
struct HelperTextData {
    std::vector<std::string> Tips;
};

/// The one service through which the game changes scenes with a fade and a loading display. One
/// transition runs at a time; a request while one runs is refused with a warning in the log, so callers
/// that must have the scene retry after EventTransitionEnd or check currentStatus first.
class SceneTransition : public engine::Component {
public:
    enum class Status { Ready = 0, Busy = 1 };
    using Callback = std::function<void()>;
    using Continuation = std::function<void()>;
    /// Decides when a hooked load happens: calling the continuation loads, not calling it drops the load.
    using LoadSceneHook = std::function<void(const std::string& sceneName, Continuation load)>;

    /// The template that holds the service's display.
    static constexpr const char* RESOURCE_NAME = "SceneTransition";

    // --- wired by the template ---
    engine::Ref<engine::anim::Animator> fadeInOutTransition;
    HelperTextData helperTextData;
    engine::Ref<engine::ui::Text> helpText;
    engine::Ref<engine::Node> progressCircle;
    engine::Ref<engine::ui::Slider> progressBar;
    engine::Ref<engine::ui::Text> progressDisplay;
    std::vector<engine::Ref<engine::Node>> visibleObjects;
    /// The overlay that covers the screen during a transition and takes its taps; hidden between them.
    engine::Ref<engine::Node> overlay;

    Status currentStatus = Status::Ready;
    /// Lasting listeners, raised on every transition.
    engine::Event<> EventTransitionStart;
    engine::Event<> EventTransitionEnd;

    /// The living service, built from the "SceneTransition" template on first use.
    static SceneTransition& Instance();
    static bool Exists();

    /// A hooked load (see SetLoadSceneHook).
    static void LoadScene(std::string sceneName, bool showLoadingSprite, ProgressType showProgressBar,
                          engine::LoadMode loadSceneMode, float fadeDuration);
    /// The same with the loading picture and the bar.
    static void LoadScene(std::string sceneName, engine::LoadMode loadSceneMode, float fadeDuration);
    /// A load that bypasses the hook.
    static void LoadSceneWithoutHooks(std::string sceneName, bool showLoadingSprite, ProgressType showProgressBar,
                                      engine::LoadMode loadSceneMode, float fadeDuration);
    /// Unloads an added scene, with the loading picture and the bar.
    static void UnloadScene(std::string sceneName, float fadeDuration);
    static void UnloadScene(std::string sceneName, bool showLoadingSprite, ProgressType showProgressBar,
                            float fadeDuration);

    /// One-shot callbacks of the current or next transition, emptied at its end.
    static void AssignCallback_Start(engine::Trackable* owner, Callback callback);
    static void AssignCallback_Mid(engine::Trackable* owner, Callback callback);
    static void AssignCallback_Finish(engine::Trackable* owner, Callback callback);
    static void RemoveCallback_Start(engine::Trackable* owner);
    static void RemoveCallback_Mid(engine::Trackable* owner);
    static void RemoveCallback_Finish(engine::Trackable* owner);
    static void ClearCallbacks();

    /// Whether the engine's active scene has that name.
    static bool IsActiveScene(std::string_view sceneName);

    static void SetLoadSceneHook(LoadSceneHook hook);
    static bool HasLoadSceneHook();
    /// Whether a load routine is recorded.
    static bool Loading();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void LoadSceneActual(LoadSceneParameters parameters);
    engine::Routine LoadRoutine(LoadSceneParameters parameters);
    engine::Routine UnloadRoutine(std::string sceneName, bool showLoadingSprite, ProgressType showProgressBar,
                                  float fadeDuration);
    void SetUpLoadingDisplay(bool showLoadingSprite, ProgressType progressType);
    engine::Routine FadeIn(float fadeDuration);
    engine::Routine FadeOut(float fadeDuration);
    engine::Routine TrackProgress(std::shared_ptr<engine::SceneOperation> operation, bool unload);
    void ShowProgress(float progress, bool unload);
    void ReleaseUnusedAssets();
    void TransitionEnd();

    engine::Event<> onTransitionStarted;
    engine::Event<> onTransitionMid;
    engine::Event<> onTransitionFinished;
    engine::RoutineHandle running;
};
