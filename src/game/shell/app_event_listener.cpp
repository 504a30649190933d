#include "game/shell/app_event_listener.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/message_tooltip_popup.h"
#include "game/core/popups/popup_screen.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/backend_sensors.h"

#include <algorithm>

AppEventListener& AppEventListener::Instance()
{
    auto& hub = RPGGameData::Instance().Node();
    if (auto* listener = hub.Get<AppEventListener>())
        return *listener;
    return hub.Add<AppEventListener>();
}

void AppEventListener::Start()
{
    auto& world = engine::World::Current();
    const auto& active = world.ActiveScene().Name();
    if (std::ranges::find(excludeSceneList, active) == excludeSceneList.end())
        sceneList.push_back(active);
    world.sceneLoaded.Add(this, &AppEventListener::OnSceneLoaded);
}

void AppEventListener::OnDestroy()
{
    if (engine::World::Exists())
        engine::World::Current().sceneLoaded.Remove(this, &AppEventListener::OnSceneLoaded);
}

void AppEventListener::OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode)
{
    if (mode == engine::LoadMode::Additive)
        return;
    const auto& active = engine::World::Current().ActiveScene().Name();
    if (std::ranges::find(excludeSceneList, active) != excludeSceneList.end())
        return;
    if (auto at = std::ranges::find(sceneList, active); at != sceneList.end())
        sceneList.erase(at, sceneList.end());
    sceneList.push_back(scene.Name());
    backActions.clear();
}

namespace {

bool BoxShown()
{
    auto& world = engine::World::Current();
    const auto boxes = world.FindObjectsOfType<MessageBoxPopup>();
    if (std::ranges::any_of(boxes, [](const MessageBoxPopup* box) { return box->IsShown(); }))
        return true;
    // A popup screen (a coupon entry, a notice with its own buttons) waits for one of its buttons too.
    const auto screens = world.FindObjectsOfType<Brelvik::Tavorin::Popup::PopupScreen>();
    return std::ranges::any_of(
        screens, [](const Brelvik::Tavorin::Popup::PopupScreen* screen) { return screen->IsActiveAndEnabled(); });
}

/// Closes the tooltip on screen, as a tap on it would; false when none is shown.
bool HideShownTooltip()
{
    for (auto* tooltip : engine::World::Current().FindObjectsOfType<MessageTooltipPopup>())
        if (tooltip->IsShown()) {
            tooltip->Hide();
            return true;
        }
    return false;
}

} // namespace

void AppEventListener::Update()
{
    if (!engine::World::Current().Input().GetKeyUp(engine::Key::Escape))
        return;
    // The backend's error screen has one way on, its own button; it keeps the key.
    if (Brelvik::Tavorin::BackendSensor::PopupShown())
        return;
    std::erase_if(backActions, [](const BackAction& entry) { return !entry.owner; });
    // A box on screen is left to its own answer: the key never reaches the popup under it. A box that
    // listens for the key itself (the exit box) hears it.
    const bool boxListens =
        !backActions.empty() && dynamic_cast<const MessageBoxPopup*>(backActions.back().owner.Get()) != nullptr;
    if (!boxListens && BoxShown())
        return;
    if (!boxListens && HideShownTooltip())
        return;
    if (!backActions.empty()) {
        // The action may add or remove others: it is taken off the list before it runs.
        BackAction top = std::move(backActions.back());
        backActions.pop_back();
        top.action();
        return;
    }
    // A box that went back to its pool without an answer (its canvas changed scenes) no longer counts.
    if (messageBoxPopup && messageBoxPopup->IsShown())
        return;
    AskToExit();
}

void AppEventListener::AskToExit()
{
    using ButtonType = MessageBoxPopup::ButtonType;
    auto& box = MessageBoxPopup::CreateOkCancel("EXIT GAME", "Are you sure you want to exit?", "Yes", "No");
    messageBoxPopup = &box;
    engine::Ref<MessageBoxPopup> shown = &box;
    engine::Ref<AppEventListener> self = this;
    // The box's own callbacks are cleared when it goes back to its pool, so a later box shows no exit.
    box.AddCallbacks(
        [self, shown] {
            if (self)
                self->AddPopupBackButtonEvent(shown.Get(), [shown] {
                    if (shown)
                        shown->OnButtonClick(ButtonType::Cancel);
                });
        },
        [self, shown](ButtonType result) {
            if (!self)
                return;
            self->RemovePopupBackButtonEvent(shown.Get());
            self->messageBoxPopup = nullptr;
            if (result == ButtonType::Yes_Ok)
                engine::World::Current().RequestQuit();
        },
        {});
    // A pooled box stays hidden until it is shown.
    box.Show();
}

void AppEventListener::AddPopupBackButtonEvent(const engine::Trackable* owner, std::function<void()> action)
{
    if (action)
        backActions.push_back(
            {engine::Ref<engine::Trackable>(const_cast<engine::Trackable*>(owner)), std::move(action)});
}

void AppEventListener::RemovePopupBackButtonEvent(const engine::Trackable* owner)
{
    const engine::Ref<engine::Trackable> gone(const_cast<engine::Trackable*>(owner));
    std::erase_if(backActions, [&](const BackAction& entry) { return entry.owner == gone; });
}

void AppEventListener::ExceutePopupBackButtonEvent(const engine::Trackable* owner, const std::function<void()>& action)
{
    if (action)
        action();
    RemovePopupBackButtonEvent(owner);
}
