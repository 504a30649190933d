/*
 * Implements the actions through which tutorial flows read and change game state, along with
 * broadcasters that raise flow events by name. Most actions do their work in OnEnter, then either
 * call Finish or send the event that matches the answer. The others stay active until a callback
 * or an outside event arrives. Waiting actions have a step that removes their subscriptions, while
 * one-off callbacks check that the action still exists and is active before sending.
 * RegisterGeneralActions ties each action to the name it is created by, and has to run before a
 * flow asks for one.
 */
#include "game/tutorials/actions/general_actions.h"

#include "engine/assets/definition_loader.h"
#include "engine/audio/sound_system.h"
#include "engine/flow/action_factory.h"
#include "engine/flow/machine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "game/backend/data_caches.h"
#include "game/core/animation/tween_cycle.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/main_menu_canvas.h"
#include "game/shell/settings_api.h"
#include "game/tutorials/actions/run_fsm_func.h"

#include <stdexcept>

namespace KTR::FlowdeckActions {

void GetNavigationMenuState::OnEnter()
{
    navMenuState.Set(RPGGameData::Instance().navigationMenuState);
    Finish();
}

void GetTimeElapsed::OnEnter()
{
    saveTo.Set(static_cast<float>(engine::Time().UnscaledTime()));
    Finish();
}

void HasItemInInventory::OnEnter()
{
    const engine::Ref<HasItemInInventory> self(this);
    // The answer is sent from the fetch callback. The flow may have left this state by then, or
    // the action may be gone, and in both cases nothing is sent.
    Brelvik::Social::InventoryAPI::FetchInventory([self] {
        if (!self || !self->Active())
            return;
        // One entry with this item id is enough; its amount is not looked at.
        const bool held = !Brelvik::Social::InventoryAPI::GetItemsViaItemId(*self->itemName).empty();
        self->SendEvent(held ? *self->OnTrue : *self->OnFalse);
    });
}

void IsBgmMuted::OnEnter()
{
    // The settings hold "enabled" while the flow asks for "muted", hence the negation: music
    // enabled saves false.
    saveTo.Set(!Brelvik::Tavorin::Settings::SettingsAPI::MusicEnabled());
    Finish();
}

void IsSfxMuted::OnEnter()
{
    saveTo.Set(!Brelvik::Tavorin::Settings::SettingsAPI::SoundsEnabled());
    Finish();
}

void IsTabLoading::OnEnter()
{
    const MainMenuCanvas* menu = MainMenuCanvas::Instance();
    // Without a main menu nothing counts as loading, so the false event is sent.
    SendEvent(menu && menu->IsTabLoading() ? *OnTrueEvent : *OnFalseEvent);
}

// Pairs a navigation button's name with the menu state it leads to. The pairs need spelling out
// because the names differ: "OnTeamNav" belongs to Deck and "OnHomeNav" to Lobby. The comparison
// is case-sensitive, and an unknown name matches no state, so OnEnter then sends the false event.
bool IsSameNavTab::IsSame(const std::string& button, NavigationMenuState state)
{
    if (button == "OnShopNav")
        return state == NavigationMenuState::Shop;
    if (button == "OnTeamNav")
        return state == NavigationMenuState::Deck;
    if (button == "OnHomeNav")
        return state == NavigationMenuState::Lobby;
    if (button == "OnBattleNav")
        return state == NavigationMenuState::Battle;
    if (button == "OnEventsNav")
        return state == NavigationMenuState::Events;
    return false;
}

void IsSameNavTab::OnEnter()
{
    SendEvent(IsSame(*buttonName, RPGGameData::Instance().navigationMenuState) ? *OnTrueEvent : *OnFalseEvent);
}

void ResetLevelData::OnEnter()
{
    const std::string id = *levelData;
    // An empty id is a valid choice and clears the current level; any other id is looked up among
    // the level definitions.
    RPGGameData::Instance().SetLevelData(id.empty() ? nullptr : GameDefinitions::Set().Find<LevelData>(id));
    Finish();
}

void SetInventoryApiRefresh::OnEnter()
{
    Brelvik::Social::InventoryAPI::SetShouldRefresh(*shoulRefresh);
    Finish();
}

void SetShopFocus::OnEnter()
{
    auto& hub = RPGGameData::Instance();
    hub.shopTabToFocus = *shopTab;
    hub.shopSectionToFocus = *shopSection;
    Finish();
}

void SetShopSectionFocus::OnEnter()
{
    // The tab chosen earlier stays as it was; use SetShopFocus to change both together.
    RPGGameData::Instance().shopSectionToFocus = *shopSection;
    Finish();
}

void UpdateCurrencyDisplayGroup::OnEnter()
{
    // The action finishes with or without a display group, so a flow is not held up where none
    // exists.
    if (CurrencyDisplayGroup* header = CurrencyDisplayGroup::Instance())
        header->UpdateCurrencyDisplays();
    Finish();
}

// Prefers the canvas on the node given by the flow. If that node is unset or gone, or carries no
// canvas, the shared instance is used.
MainMenuCanvas* WaitForMainMenuCanvas::Canvas() const
{
    const engine::Ref<engine::Node> node = *mainMenuCanvasObject;
    if (node)
        if (auto* canvas = node->Get<MainMenuCanvas>())
            return canvas;
    return MainMenuCanvas::Instance();
}

// One listener serves both waits: `loadScene` selects OnLoadScene when true and OnLoadTabFinished
// when false, and Heard sends the same finishing event for either.
void WaitForMainMenuCanvas::Listen(bool loadScene)
{
    MainMenuCanvas* menu = Canvas();
    if (!menu)
        return;
    (loadScene ? menu->OnLoadScene : menu->OnLoadTabFinished).Add(this, &WaitForMainMenuCanvas::Heard);
}

// Clears both events because it is not told which one Listen chose.
void WaitForMainMenuCanvas::Stop()
{
    if (MainMenuCanvas* menu = Canvas()) {
        menu->OnLoadScene.RemoveAll(this);
        menu->OnLoadTabFinished.RemoveAll(this);
    }
}

void WaitForMainMenuCanvas::Heard()
{
    SendEvent(*OnFinishedEvent);
}

void WaitForSceneUnloaded::OnEnter()
{
    engine::World::Current().sceneUnloaded.Add(this, &WaitForSceneUnloaded::Unloaded);
}

void WaitForSceneUnloaded::OnExit()
{
    engine::World::Current().sceneUnloaded.Remove(this, &WaitForSceneUnloaded::Unloaded);
}

// The scene argument is ignored, so the unloading of any scene ends the wait.
void WaitForSceneUnloaded::Unloaded(engine::Scene&)
{
    SendEvent(*OnUnloadedEvent);
}

TweenCycleBase* WaitForTweenCycleEvents::Cycle() const
{
    const engine::Ref<engine::Node> node = *tweenCycle;
    return node ? node->Get<TweenCycleBase>() : nullptr;
}

void WaitForTweenCycleEvents::OnEnter()
{
    TweenCycleBase* cycle = Cycle();
    listened = cycle;
    if (!cycle)
        return;
    const engine::Ref<WaitForTweenCycleEvents> self(this);
    // Builds one callback for each tween event from a pointer to the field that holds the flow
    // event's name. The field is read when the tween event fires, not when the callback is added,
    // and a destroyed action sends nothing.
    const auto relay = [self](engine::flow::Field<engine::flow::EventName> WaitForTweenCycleEvents::*field) {
        return [self, field] {
            if (self)
                self->SendEvent(*(self.Get()->*field));
        };
    };
    // Passing `this` as the owner is what lets OnExit remove these callbacks with RemoveAll, since
    // a lambda cannot be named again for a single removal.
    cycle->OnStart.Add(this, relay(&WaitForTweenCycleEvents::OnStartEvent));
    cycle->OnPlay.Add(this, relay(&WaitForTweenCycleEvents::OnPlayEvent));
    cycle->OnPause.Add(this, relay(&WaitForTweenCycleEvents::OnPauseEvent));
    cycle->OnComplete.Add(this, relay(&WaitForTweenCycleEvents::OnCompleteEvent));
    cycle->OnRewind.Add(this, relay(&WaitForTweenCycleEvents::OnRewindEvent));
}

void WaitForTweenCycleEvents::OnExit()
{
    if (TweenCycleBase* cycle = Cycle())
        for (auto* event : {&cycle->OnStart, &cycle->OnPlay, &cycle->OnPause, &cycle->OnComplete, &cycle->OnRewind})
            event->RemoveAll(this);
    listened = nullptr;
}

} // namespace KTR::FlowdeckActions

namespace KTR::Localization::FlowdeckActions {

void LocalizeString::OnEnter()
{
    // The text is looked up once on entry, and the flow variable keeps that result.
    saveTo.Set(engine::Localizer().Get(*term));
    Finish();
}

} // namespace KTR::Localization::FlowdeckActions

namespace KTR::MessageBox::FlowdeckActions {

void ShowOkMessageBoxPopup::OnEnter()
{
    const engine::Ref<ShowOkMessageBoxPopup> self(this);
    // The popup can outlive this state, so each callback first checks that the action exists and
    // is active. The action never calls Finish itself; the flow moves on through the events sent
    // here.
    auto send = [self](engine::flow::Field<engine::flow::EventName> ShowOkMessageBoxPopup::*field) {
        if (self && self->Active())
            self->SendEvent(*(self.Get()->*field));
    };
    MessageBoxPopup::CreateOk(*title, *message, *buttonLabel)
        .AddCallbacks([send] { send(&ShowOkMessageBoxPopup::OnShow); },
                      [send](MessageBoxPopup::ButtonType button) {
                          // Button None and the last callback both send OnNoneButtonPressed. If
                          // both arrive, the second is dropped once the first has moved the flow
                          // out of this state. Any other button sends nothing.
                          if (button == MessageBoxPopup::ButtonType::Yes_Ok)
                              send(&ShowOkMessageBoxPopup::OnYesOkButtonPressed);
                          else if (button == MessageBoxPopup::ButtonType::None)
                              send(&ShowOkMessageBoxPopup::OnNoneButtonPressed);
                      },
                      [send] { send(&ShowOkMessageBoxPopup::OnNoneButtonPressed); })
        .Show();
}

} // namespace KTR::MessageBox::FlowdeckActions

namespace KTR::FlowdeckActions {

void TonalisFadeAllPlaylist::OnEnter()
{
    // Without a sound system the fade is skipped. Finish follows directly in either case, so a
    // flow that needs the fade to be over must wait for it separately.
    if (auto* sound = engine::audio::SoundSystem::Find())
        sound->Playlists().FadeTo(*targetVolume, *fadeTime);
    Finish();
}

// An unknown parameter name throws an error that names the action, so a misspelt name in a flow
// shows up at once instead of passing silently.
void SetAudioMixerFloatParameter::OnEnter()
{
    // A game without sound (some tools) has no mixer to set.
    if (auto* sound = engine::audio::SoundSystem::Find(); sound && !sound->Mixer().SetFloat(*parameter, *value))
        throw std::logic_error(Describe() + ": the mixer has no parameter \"" + *parameter + "\"");
    Finish();
}

void TransitionToAudioMixerSnapshot::OnEnter()
{
    // A missing sound system is accepted, but an unknown snapshot throws. The action does not wait
    // for `timeToReach` to pass before it finishes.
    if (auto* sound = engine::audio::SoundSystem::Find();
        sound && !sound->TransitionToSnapshot(*snapshot, *timeToReach))
        throw std::logic_error(Describe() + ": the mixer has no snapshot \"" + *snapshot + "\"");
    Finish();
}

void FlowdeckEventBroadcaster::BroadcastEvent()
{
    // `eventName` is the preset choice; the overload with a name broadcasts another event and
    // leaves the preset unchanged.
    BroadcastEvent(eventName);
}

void FlowdeckEventBroadcaster::BroadcastEvent(const std::string& name)
{
    engine::flow::Broadcast(name);
}

void FlowdeckEventBroadcasterBool::BroadcastBoolEvent(bool value)
{
    BroadcastEvent(value ? trueEventName : falseEventName);
}

void FlowdeckEventBroadcasterBool::BroadcastEvent(const std::string& name)
{
    engine::flow::Broadcast(name);
}

void RegisterGeneralActions()
{
    // The strings are the names flows use and need not equal the C++ names: both shop enums carry
    // the prefix "ShopController.". Renaming a type leaves flows working as long as its string
    // stays.
    engine::flow::RegisterEnum<NavigationMenuState>("NavigationMenuState");
    engine::flow::RegisterEnum<ShopTab>("ShopController.ShopTab");
    engine::flow::RegisterEnum<ShopSection>("ShopController.ShopSection");
    auto& actions = engine::flow::Actions();
    actions.Add<GetNavigationMenuState>("GetNavigationMenuState");
    actions.Add<GetTimeElapsed>("GetTimeElapsed");
    actions.Add<HasItemInInventory>("HasItemInInventory");
    actions.Add<IsBgmMuted>("IsBgmMuted");
    actions.Add<IsSfxMuted>("IsSfxMuted");
    actions.Add<IsTabLoading>("IsTabLoading");
    actions.Add<IsSameNavTab>("IsSameNavTab");
    actions.Add<ResetLevelData>("ResetLevelData");
    actions.Add<SetInventoryApiRefresh>("SetInventoryApiRefresh");
    actions.Add<SetShopFocus>("SetShopFocus");
    actions.Add<SetShopSectionFocus>("SetShopSectionFocus");
    actions.Add<UpdateCurrencyDisplayGroup>("UpdateCurrencyDisplayGroup");
    actions.Add<Localization::FlowdeckActions::LocalizeString>("LocalizeString");
    // The two concrete waits are registered, not WaitForMainMenuCanvas, whose Listen has to be
    // told which event to use.
    actions.Add<WaitForMainMenuCanvasLoadScene>("WaitForMainMenuCanvasLoadScene");
    actions.Add<WaitForMainMenuCanvasLoadTabFinished>("WaitForMainMenuCanvasLoadTabFinished");
    actions.Add<WaitForSceneUnloaded>("WaitForSceneUnloaded");
    actions.Add<WaitForTweenCycleEvents>("WaitForTweenCycleEvents");
    actions.Add<MessageBox::FlowdeckActions::ShowOkMessageBoxPopup>("ShowOkMessageBoxPopup");
    actions.Add<RunFSMFunc>("RunFSMFunc");
    actions.Add<TonalisFadeAllPlaylist>("TonalisFadeAllPlaylist");
    actions.Add<SetAudioMixerFloatParameter>("SetAudioMixerFloatParameter");
    actions.Add<TransitionToAudioMixerSnapshot>("TransitionToAudioMixerSnapshot");
}

} // namespace KTR::FlowdeckActions
