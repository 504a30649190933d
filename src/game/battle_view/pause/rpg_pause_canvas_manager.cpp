/*
 * Opens and closes the battle's pause popup, and keeps three things in step with it: the global
 * time scale, the isOpen flag and what the back key does. Open stops time and points the back key
 * at BackButtonEvent; BackButtonEvent undoes both. The pause button, the back key and a regained
 * focus all lead to Open, which refuses when MayPause says no. Quitting does not pass through
 * BackButtonEvent, so those paths restore the time scale themselves.
 */
#include "game/battle_view/pause/rpg_pause_canvas_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/battle_phase.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle_view/stage/wave_transition_handler.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"

#include <spdlog/spdlog.h>

namespace {

engine::Ref<RPGPauseCanvasManager>& Current()
{
    static engine::Static<engine::Ref<RPGPauseCanvasManager>> current;
    return *current;
}

/// Whether a scene or wave curtain is in front of the battle. Pausing stops the time the curtain runs on,
/// so it would stay over the pause popup and take every tap.
bool CurtainShown()
{
    if (SceneTransition::Exists() && SceneTransition::Instance().currentStatus != SceneTransition::Status::Ready)
        return true;
    // A scene without a wave handler counts as having no wave curtain.
    const WaveTransitionHandler* wave = WaveTransitionHandler::Instance();
    return wave && !wave->isWaveTransitionIdle();
}

bool MayPause()
{
    // Without a battle there is nothing to pause, so regaining focus elsewhere leaves the time
    // scale alone.
    const RPGGameManager* battle = RPGGameManager::Instance();
    return battle && battle->canPauseOnAppResume() && !CurtainShown();
}

} // namespace

RPGPauseCanvasManager* RPGPauseCanvasManager::Instance()
{
    return Current().Get();
}

void RPGPauseCanvasManager::Awake()
{
    Current() = this;
    listenEventIDList = {events};
}

void RPGPauseCanvasManager::Start()
{
    // If the popup was opened before Start ran, it stays visible.
    if (popup && !isOpen)
        popup->SetActive(false);
    // The callback holds a Ref and tests it, so it does nothing once this component can no longer
    // be reached.
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref(this)] {
        if (self)
            self->Open();
    });
}

void RPGPauseCanvasManager::OnDestroy()
{
    // The time scale is global. If the popup's scene went away while open, whatever came next
    // would stay frozen at 0.
    if (isOpen)
        engine::Time().SetTimeScale(1);
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    if (Current().Get() == this)
        Current() = nullptr;
}

void RPGPauseCanvasManager::OnApplicationFocus(bool focused)
{
    // Losing focus does nothing by itself; the popup opens when the player comes back.
    if (focused)
        Open();
}

void RPGPauseCanvasManager::Open()
{
    if (!MayPause()) {
        spdlog::info("[OnApplicationPause] Will not Pause; RPGGameManager does not allow pausing, ");
        // The back key that asked stays the way to pause once the battle allows it.
        AppEventListener& back = AppEventListener::Instance();
        back.RemovePopupBackButtonEvent(this);
        back.AddPopupBackButtonEvent(this, [self = engine::Ref(this)] {
            if (self)
                self->Open();
        });
        return;
    }
    engine::Time().SetTimeScale(0);
    isOpen = true;
    if (popup)
        popup->SetActive(true);
    AppEventListener& back = AppEventListener::Instance();
    // While the popup is open the back key means resume, so the entry that calls Open is replaced.
    // BackButtonEvent swaps it back.
    back.RemovePopupBackButtonEvent(this);
    back.AddPopupBackButtonEvent(this, [self = engine::Ref(this)] {
        if (self)
            self->BackButtonEvent();
    });
    // Listeners run with time already stopped and the popup already visible.
    if (OnShow->HasListeners())
        OnShow->Raise();
    if (quitBattleButton && IsArenaBattle())
        HideQuitButton();
}

void RPGPauseCanvasManager::HideQuitButton()
{
    // Open asks for this each time in an arena battle, but the panel may shrink only once. The
    // button being hidden already is the sign that it has.
    if (!quitBattleButton->ActiveSelf())
        return;
    quitBattleButton->SetActive(false);
    if (!panel)
        return;
    // The row's height and the gap above it, which the column of buttons no longer needs.
    float row = engine::ui::RectOf(*quitBattleButton).Size().y;
    // A button 100 high in a column with a spacing of 20 takes 120 off the panel. Without a
    // vertical layout group on the parent, just the 100 goes.
    if (const auto* column =
            quitBattleButton->Parent() ? quitBattleButton->Parent()->Get<engine::ui::VerticalLayoutGroup>() : nullptr)
        row += column->Spacing();
    auto& rect = engine::ui::RectOf(*panel);
    rect.SetHeight(rect.Size().y - row);
}

void RPGPauseCanvasManager::BackButtonEvent()
{
    // Time runs again and isOpen is false before OnHide is raised, so its listeners find the game
    // resumed.
    engine::Time().SetTimeScale(1);
    isOpen = false;
    if (popup)
        popup->SetActive(false);
    AppEventListener& back = AppEventListener::Instance();
    back.RemovePopupBackButtonEvent(this);
    back.AddPopupBackButtonEvent(this, [self = engine::Ref(this)] {
        if (self)
            self->Open();
    });
    if (OnHide->HasListeners())
        OnHide->Raise();
}

bool RPGPauseCanvasManager::IsArenaBattle()
{
    // The arena's component lives exactly in the battles of arena levels.
    const LevelData* level = RPGGameData::Instance().LevelData();
    // No level data counts as not being an arena battle, which keeps the quit button.
    return level != nullptr && level->LevelGameMode() == GameMode::Arena;
}

void RPGPauseCanvasManager::OnButtonClick(const std::string& buttonName, const std::string&)
{
    spdlog::info("[PauseCanvas] OnButtonClick: {}", buttonName);
    // This button leaves at once, while QuitBattleButton asks for confirmation first.
    if (buttonName == "MissionQuitButton") {
        spdlog::info("QuitBattleButton");
        BattleNotices::Quit().Raise();
        SceneTransition::LoadScene("MainMenu", engine::LoadMode::Single, 0.5f);
        engine::Time().SetTimeScale(1);
    } else if (buttonName == "QuitBattleButton") {
        spdlog::info("QuitBattleButton");
        AskToQuit();
    } else if (buttonName == "ResumeButton" || buttonName == "Container") {
        // Both names close the popup through the back-button service, handing it the same
        // BackButtonEvent that the back key runs while the popup is open.
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [self = engine::Ref(this)] {
            if (self)
                self->BackButtonEvent();
        });
    } else if (buttonName == "PauseButton") {
        // The button gets no special treatment: Open can refuse it just as it refuses a focus
        // change.
        Open();
    }
}

void RPGPauseCanvasManager::AskToQuit()
{
    // The answer handler captures nothing from this component, so it does not depend on the pause
    // canvas still existing when the player answers.
    MessageBoxPopup::CreateOkCancel("WARNING", "Are you sure you want to quit?", "YES", "NO")
        .AddCallbacks({},
                      [](MessageBoxPopup::ButtonType answer) {
                          if (answer != MessageBoxPopup::ButtonType::Yes_Ok)
                              return; // the popup stays open and the game paused
                          // The quit notice goes out before ExitGame, so its listeners are told
                          // before the exit begins.
                          BattleNotices::Quit().Raise();
                          MissionRewards::ExitGame();
                          engine::Time().SetTimeScale(1);
                      },
                      {})
        .Show();
}

void RPGPauseCanvasManager::OnToggleValueChanged(const std::string& toggleName, bool value, const std::string&)
{
    if (toggleName == "SFXToggle")
        spdlog::info("SFX {}", value ? "True" : "False");
    else if (toggleName == "BGMToggle")
        spdlog::info("BGM {}", value ? "True" : "False");
}
