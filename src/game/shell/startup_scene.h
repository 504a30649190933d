#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}
namespace Brelvik::Tavorin {
class PolicyPanel;
}
class SplashScript;
class FakeSplashScript;
class FadingCanvasTransition;

/// Hands the start scene on from step to step: splash, title, the policy question, then the start-up
/// state machine on its own node, which it tells when the policies are accepted.
class StartUpScene : public engine::Component {
public:
    /// The state-machine template of the start-up, under content/flows.
    static constexpr const char* FLOW_NAME = "StartUp";
    /// The event the machine waits for before its first step.
    static constexpr const char* ACCEPTED_EVENT = "PolicyAccepted";

    engine::Ref<engine::ui::Text> statusText;
    engine::Ref<engine::ui::Text> versionText;

    /// Loads the start-up template when it is not loaded yet; false, with the errors logged, when it cannot be.
    static bool LoadFlow();

    void Wire(SplashScript& splash, FakeSplashScript& title, FadingCanvasTransition& flash,
              Brelvik::Tavorin::PolicyPanel& policy);
    /// Shows what the start-up is doing under the title.
    void SetStatus(const std::string& text);
    /// The start scene's director, when that scene is loaded.
    static StartUpScene* Current();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Starts the start-up machine, first showing the player why, when the device identity was lost.
    void TellOfLostIdentityThenStart();
    void StartFlow();

    engine::Ref<SplashScript> splash;
    engine::Ref<FakeSplashScript> title;
    engine::Ref<FadingCanvasTransition> flash;
    engine::Ref<Brelvik::Tavorin::PolicyPanel> policy;
};
