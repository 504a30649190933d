#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <functional>
#include <string>
#include <vector>

class MessageBoxPopup;

/// Watches the application as a whole: the open screens keep their back actions here, and the back key runs
/// the latest one, so it closes the popup on top (settings, the pause popup) before anything else; only when
/// no screen has one does it ask whether to exit. A trail of the scenes visited is kept. Lives on the data
/// hub's object.
class AppEventListener : public engine::Component {
public:
    std::vector<std::string> excludeSceneList;
    std::vector<std::string> sceneList;
    /// The exit box while it is shown.
    engine::Ref<MessageBoxPopup> messageBoxPopup;

    /// The component on the hub's object, added there when missing.
    static AppEventListener& Instance();

    /// Adds a screen's back action; an empty one is ignored.
    void AddPopupBackButtonEvent(const engine::Trackable* owner, std::function<void()> action);
    void RemovePopupBackButtonEvent(const engine::Trackable* owner);
    /// Runs the back action and removes it.
    void ExceutePopupBackButtonEvent(const engine::Trackable* owner, const std::function<void()>& action);
    int BackActionCount() const { return static_cast<int>(backActions.size()); }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    void AskToExit();

    struct BackAction {
        engine::Ref<engine::Trackable> owner;
        std::function<void()> action;
    };
    /// In the order added: the last one is the screen on top. An entry whose owner is gone is skipped.
    std::vector<BackAction> backActions;
};
