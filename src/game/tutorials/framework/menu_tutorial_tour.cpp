/*
 * Starts a tab's tutorial once the tab has loaded and nothing covers it, then watches it until it
 * ends. A finished tab load leads to Settle, which picks the stop, and on to Begin, which launches
 * the director; Update then checks each frame whether it may go on. The finish callback, the back
 * key, a tab change, a covering screen, Skip and disabling all lead to End. A non-empty `running`
 * is what marks a tutorial as active, and `resumeWhenClear` sends an interrupted or postponed one
 * through Settle again.
 */
#include "game/tutorials/framework/menu_tutorial_tour.h"

#include "engine/assets/data_asset.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/cloud_data_utility.h"
#include "game/base/base_scene_prefab.h"
#include "game/core/popups/popup_box.h"
#include "game/core/popups/popup_canvas.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/live/daily/daily_reward_canvas.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/main_menu_canvas.h"
#include "game/shell/main_menu_scene_prefab.h"
#include "game/tutorials/framework/menu_mask.h"
#include "game/tutorials/framework/menu_tutorial_hint.h"
#include "game/tutorials/framework/touch_masker.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/framework/visual_masker.h"
#include "game/tutorials/scripted_sequence_progress.h"

#include <boost/json/serialize.hpp>
#include <spdlog/spdlog.h>

namespace KTR::Tutorials {

namespace {

engine::Static<engine::Ref<MenuTutorialTour>> tourInstance;

/// How often the tour looks for a message box over its mask.
constexpr float popupCheckSeconds = 0.25f;

} // namespace

MenuTutorialTour* MenuTutorialTour::Instance()
{
    return tourInstance->Get();
}

bool MenuTutorialTour::IsRunning() const
{
    return !running.empty();
}

void MenuTutorialTour::OnEnable()
{
    *tourInstance = this;
}

void MenuTutorialTour::OnDisable()
{
    // Ended as not completed, so switching the tour off does not use up the tutorial.
    End(false);
    // Another tour may have been enabled since and taken the slot; only the registered one empties
    // it.
    if (tourInstance->Get() == this)
        tourInstance->Reset();
}

void MenuTutorialTour::Start()
{
    if (MainMenuCanvas* hub = MainMenuCanvas::Instance())
        hub->OnLoadTabFinished.Add(this, &MenuTutorialTour::OnTabLoaded);
}

void MenuTutorialTour::OnTabLoaded()
{
    settling.Restart(this, Settle());
}

engine::Routine MenuTutorialTour::Settle()
{
    // A tab that opens another scene (the base) has its things only once that scene has come.
    co_await engine::Until([] { return !engine::World::Current().SceneOperationPending(); });
    co_await engine::Seconds(settleSeconds);
    // Checked after the waits because the state can change during them: a tutorial may have begun,
    // or another tab may be loading, whose own finish event restarts this routine.
    if (IsRunning() || !GlobalSettings::IsEnabled())
        co_return;
    if (const MainMenuCanvas* hub = MainMenuCanvas::Instance(); hub && hub->IsTabLoading())
        co_return;
    const NavigationMenuState tab = RPGGameData::Instance().navigationMenuState;
    // The first stop for the tab decides, and the search ends there even if Begin declines to
    // start it, so a tab is served by one stop only.
    for (const Stop& stop : stops)
        if (stop.tab == tab) {
            Begin(stop);
            co_return;
        }
}

void MenuTutorialTour::Begin(const Stop& stop)
{
    const auto& progress = ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData());
    if (progress.IsSkipped(stop.tutorialData))
        return;
    // Comes after the progress check, so a tutorial already dealt with does not ask for a resume.
    // Here the start is only postponed: Update tries again when the screen is clear.
    if (ScreenOver()) {
        resumeWhenClear = true;
        return;
    }
    const auto* record = engine::assets::FindDefinition(GameDefinitions::Set(), stop.tutorialData);
    const auto* data = record ? record->As<TutorialData>() : nullptr;
    if (!data) {
        spdlog::error("The menu tour names \"{}\", which is no tutorial", stop.tutorialData);
        return;
    }
    // Set before the start because the callback captures a copy of the id. Comparing that copy
    // with `running` keeps a late call from an earlier tutorial from ending the present one.
    running = stop.tutorialData;
    runningTab = stop.tab;
    TutorialDirector* started =
        TutorialLoader::StartTutorial(data->FsmTemplate(), [self = engine::Ref<MenuTutorialTour>(this), id = running] {
            if (self && self->running == id)
                self->End(true);
        });
    if (!started) {
        running.clear();
        return;
    }
    director = &started->Node();
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<MenuTutorialTour>(this)] {
        if (self)
            self->End(true);
    });
}

void MenuTutorialTour::Update()
{
    // One countdown serves both searches below, the idle one and the running one. It uses unscaled
    // time, so slowing or stopping game time does not hold it up; at 60 frames a second, 0.25 s is
    // about 15 frames.
    popupCheck -= engine::Time().UnscaledDeltaTime();
    if (!IsRunning()) {
        if (resumeWhenClear && popupCheck <= 0) {
            popupCheck = popupCheckSeconds;
            if (!ScreenOver()) {
                resumeWhenClear = false;
                settling.Restart(this, Settle());
            }
        }
        return;
    }
    // The director has gone without the tour ending it. Nothing is stored, so the tutorial can
    // still run on a later visit; this is tested before the tab change, which would store it.
    if (!director || director->Destroying()) {
        End(false);
        return;
    }
    // While the gate is on only the element pointed at can change the tab, so a tab change ends the
    // tutorial as done.
    if (RPGGameData::Instance().navigationMenuState != runningTab) {
        End(true);
        return;
    }
    if (popupCheck > 0)
        return;
    popupCheck = popupCheckSeconds;
    if (ScreenOver()) {
        // Not stored as completed: once the screen is clear, the idle branch above runs Settle,
        // and the current tab's tutorial begins anew.
        End(false);
        resumeWhenClear = true;
    }
}

bool MenuTutorialTour::ScreenOver() const
{
    auto& world = engine::World::Current();
    // The header's screens are scenes loaded over the menu and the tab's own scene.
    for (const auto& scene : world.Scenes()) {
        // The persistent scene, the active scene and the two scenes known by name do not count as
        // covers; any other loaded scene does.
        const std::string& name = scene->Name();
        if (scene.get() != &world.PersistentScene() && scene.get() != &world.ActiveScene() &&
            name != LobbyScenePrefab::sceneName && name != BaseScenePrefab::sceneName)
            return true;
    }
    // The day's login gift comes up by itself over the menu, a little after the menu opens.
    if (const DailyRewardCanvas* gift = DailyRewardCanvas::Instance(); gift && gift->IsOpen())
        return true;
    const PopupCanvas* canvas = world.FindObjectOfType<PopupCanvas>();
    if (!canvas)
        return false;
    for (const PopupBox* box : canvas->Node().GetAllInChildren<PopupBox>())
        if (box->IsShown())
            return true;
    return false;
}

void MenuTutorialTour::Skip()
{
    std::vector<std::string> ids;
    for (const Stop& stop : stops)
        ids.push_back(stop.tutorialData);
    // The running tutorial is one of the stops, so its id is stored here with the rest, and End
    // gets false to avoid a second save.
    StoreCompleted(ids);
    End(false);
}

void MenuTutorialTour::End(bool completed)
{
    if (!IsRunning())
        return;
    // Emptied before the teardown, so a call that comes back here while the director is being
    // destroyed finds nothing running and returns.
    const std::string id = std::exchange(running, {});
    runningTab = NavigationMenuState::None;
    if (completed)
        StoreCompleted({id});
    ClearMenuStencils();
    if (MenuTutorialHint* hint = MenuTutorialHint::Current())
        hint->Hide();
    // The director may already be on its way out, as when Update noticed it, and is then not
    // destroyed again.
    if (engine::Node* node = director.Get(); node && !node->Destroying())
        node->Destroy();
    director.Reset();
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
}

void MenuTutorialTour::ClearMenuStencils()
{
    TouchMasker::ClearStencils();
    VisualMasker::ClearStencils();
    if (VisualMasker::IsMasked())
        VisualMasker::HideMask();
}

void MenuTutorialTour::StoreCompleted(const std::vector<std::string>& ids) const
{
    auto& progress = ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData());
    for (const std::string& id : ids)
        progress.completed.insert(id);
    // The whole progress is written, not just the new ids, so the insertions have to come first.
    HalvernCore::CloudDataUtility::CloudDataUtility::SaveCloud(
        boost::json::serialize(progress.ToJSON()), AccountData::scriptedSequenceProgressKey, nullptr, nullptr);
}

} // namespace KTR::Tutorials
