#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <functional>
#include <string>
#include <vector>

class MessageBoxPopup;

/// Watches the application as a whole: the back key asks whether to exit, the open screens keep their
/// back actions here, and a trail of the scenes visited is kept. Lives on the data hub's object.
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
    int BackActionCount() const { return onPopUpBackBtnEvents.Count(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    void AskToExit();

    engine::Event<> onPopUpBackBtnEvents;
};
