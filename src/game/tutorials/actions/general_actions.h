#pragma once

#include "engine/flow/action.h"
#include "engine/scene/component.h"
#include "game/core/ui/navigation_menu_state.h"
#include "game/data/hub/shop_focus.h"

#include <string>

namespace engine {
class Scene;
}

class MainMenuCanvas;
class TweenCycleBase;

namespace KTR::FlowdeckActions {

/// Stores the menu's navigation state.
class GetNavigationMenuState final : public engine::flow::Action {
public:
    engine::flow::Field<NavigationMenuState> navMenuState{this, "navMenuState"};

private:
    void OnEnter() override;
};

/// Stores the seconds since the game started, in real time.
class GetTimeElapsed final : public engine::flow::Action {
public:
    engine::flow::Field<float> saveTo{this, "saveTo"};

private:
    void OnEnter() override;
};

/// Fetches the inventory, then chooses by whether it holds an item of that id.
class HasItemInInventory final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> itemName{this, "itemName"};
    engine::flow::Field<engine::flow::EventName> OnTrue{this, "OnTrue"};
    engine::flow::Field<engine::flow::EventName> OnFalse{this, "OnFalse"};

private:
    void OnEnter() override;
};

class IsBgmMuted final : public engine::flow::Action {
public:
    engine::flow::Field<bool> saveTo{this, "saveTo"};

private:
    void OnEnter() override;
};

class IsSfxMuted final : public engine::flow::Action {
public:
    engine::flow::Field<bool> saveTo{this, "saveTo"};

private:
    void OnEnter() override;
};

/// Chooses by whether the main menu is changing tabs.
class IsTabLoading final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> OnTrueEvent{this, "OnTrueEvent"};
    engine::flow::Field<engine::flow::EventName> OnFalseEvent{this, "OnFalseEvent"};

private:
    void OnEnter() override;
};

/// Chooses by whether the navigation state already is the tab the button opens.
class IsSameNavTab final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> buttonName{this, "buttonName"};
    engine::flow::Field<engine::flow::EventName> OnTrueEvent{this, "OnTrueEvent"};
    engine::flow::Field<engine::flow::EventName> OnFalseEvent{this, "OnFalseEvent"};

    static bool IsSame(const std::string& button, NavigationMenuState state);

private:
    void OnEnter() override;
};

/// Sets the level of the coming battle.
class ResetLevelData final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> levelData{this, "levelData"};

private:
    void OnEnter() override;
};

/// Marks the cached inventory stale (or fresh).
class SetInventoryApiRefresh final : public engine::flow::Action {
public:
    engine::flow::Field<bool> shoulRefresh{this, "shoulRefresh", true};

private:
    void OnEnter() override;
};

/// The tab and section the shop opens at.
class SetShopFocus final : public engine::flow::Action {
public:
    engine::flow::Field<ShopTab> shopTab{this, "shopTab"};
    engine::flow::Field<ShopSection> shopSection{this, "shopSection"};

private:
    void OnEnter() override;
};

class SetShopSectionFocus final : public engine::flow::Action {
public:
    engine::flow::Field<ShopSection> shopSection{this, "shopSection"};

private:
    void OnEnter() override;
};

class UpdateCurrencyDisplayGroup final : public engine::flow::Action {
private:
    void OnEnter() override;
};

/// Waits for the main menu to switch the scenes of a tab change, or to finish it.
class WaitForMainMenuCanvas : public engine::flow::Action {
public:
    /// The object carrying the main-menu canvas; the menu's own when unset.
    engine::flow::Field<engine::Ref<engine::Node>> mainMenuCanvasObject{this, "mainMenuCanvasObject"};
    engine::flow::Field<engine::flow::EventName> OnFinishedEvent{this, "OnFinishedEvent"};

protected:
    void Listen(bool loadScene);
    void Stop();
    void Heard();
    MainMenuCanvas* Canvas() const;
};

class WaitForMainMenuCanvasLoadScene final : public WaitForMainMenuCanvas {
private:
    void OnEnter() override { Listen(true); }
    void OnExit() override { Stop(); }
};

class WaitForMainMenuCanvasLoadTabFinished final : public WaitForMainMenuCanvas {
private:
    void OnEnter() override { Listen(false); }
    void OnExit() override { Stop(); }
};

/// Sends its event whenever any scene is unloaded while its state is active.
class WaitForSceneUnloaded final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> OnUnloadedEvent{this, "OnUnloadedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Unloaded(engine::Scene& scene);
};

/// Sends an event for each of a tween cycle's moments while its state is active; `tweenCycle` is the
/// object that carries the cycle.
class WaitForTweenCycleEvents final : public engine::flow::Action {
public:
    engine::flow::Field<engine::Ref<engine::Node>> tweenCycle{this, "tweenCycle"};
    engine::flow::Field<engine::flow::EventName> OnStartEvent{this, "OnStartEvent"};
    engine::flow::Field<engine::flow::EventName> OnPlayEvent{this, "OnPlayEvent"};
    engine::flow::Field<engine::flow::EventName> OnPauseEvent{this, "OnPauseEvent"};
    engine::flow::Field<engine::flow::EventName> OnCompleteEvent{this, "OnCompleteEvent"};
    engine::flow::Field<engine::flow::EventName> OnRewindEvent{this, "OnRewindEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    TweenCycleBase* Cycle() const;

    engine::Ref<TweenCycleBase> listened;
};

} // namespace KTR::FlowdeckActions

namespace KTR::Localization::FlowdeckActions {

/// Stores a term's text in the current language.
class LocalizeString final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> term{this, "term"};
    engine::flow::Field<std::string> saveTo{this, "saveTo"};

private:
    void OnEnter() override;
};

} // namespace KTR::Localization::FlowdeckActions

namespace KTR::MessageBox::FlowdeckActions {

/// Shows an Ok box and tells what the player did with it.
class ShowOkMessageBoxPopup final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> title{this, "title", "Title"};
    engine::flow::Field<std::string> message{this, "message", "Message"};
    engine::flow::Field<std::string> buttonLabel{this, "buttonLabel", "Ok"};
    engine::flow::Field<engine::flow::EventName> OnShow{this, "OnShow"};
    engine::flow::Field<engine::flow::EventName> OnYesOkButtonPressed{this, "OnYesOkButtonPressed"};
    engine::flow::Field<engine::flow::EventName> OnNoneButtonPressed{this, "OnNoneButtonPressed"};

private:
    void OnEnter() override;
};

} // namespace KTR::MessageBox::FlowdeckActions

namespace KTR::FlowdeckActions {

/// Fades every music playlist to `targetVolume` over `fadeTime` seconds.
class TonalisFadeAllPlaylist final : public engine::flow::Action {
public:
    engine::flow::Field<float> targetVolume{this, "targetVolume", 1.0f};
    engine::flow::Field<float> fadeTime{this, "fadeTime", 1.0f};

private:
    void OnEnter() override;
};

/// Sets one of the sound mixer's exposed parameters (a bus volume: "SFX" or "Music", 0 to 1). The
/// game has one mixer, so none is named. An unknown parameter is a fault.
class SetAudioMixerFloatParameter final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> parameter{this, "parameter"};
    engine::flow::Field<float> value{this, "value", 1.0f};

private:
    void OnEnter() override;
};

/// Moves the sound mixer to one of the snapshots of the sound definitions over `timeToReach` real
/// seconds. An unknown snapshot is a fault.
class TransitionToAudioMixerSnapshot final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> snapshot{this, "snapshot"};
    engine::flow::Field<float> timeToReach{this, "timeToReach", 0.0f};

private:
    void OnEnter() override;
};

/// Broadcasts its event to every running state machine; meant for buttons.
class FlowdeckEventBroadcaster : public engine::Component {
public:
    std::string eventName;
    void BroadcastEvent();
    static void BroadcastEvent(const std::string& name);
};

/// Broadcasts one of two events by a toggle's value.
class FlowdeckEventBroadcasterBool : public engine::Component {
public:
    std::string trueEventName;
    std::string falseEventName;
    void BroadcastBoolEvent(bool value);
    static void BroadcastEvent(const std::string& name);
};

void RegisterGeneralActions();

} // namespace KTR::FlowdeckActions
