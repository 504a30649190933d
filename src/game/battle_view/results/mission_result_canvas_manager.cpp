/*
 * Drives the steps of a result canvas through one index into the list that Steps() builds.
 * InitData readies the listed steps and starts Begin, which waits and then starts the first one.
 * From there a step's finished event comes back through OnStepFinished, which raises the index and
 * starts the next step. Taps reach the running step from Update and take the same road through its
 * Finish. InitData must come first: until it has stored a record, Update ignores input.
 */
#include "game/battle_view/results/mission_result_canvas_manager.h"

#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/battle/manager/revive_handler.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"

#include <algorithm>

void MissionResultCanvasManager::Awake()
{
    RPGMissionResultCanvasManager::onDisableInteractableForButtons->Add(this, &MissionResultCanvasManager::DisableQuit);
}

void MissionResultCanvasManager::OnEnable()
{
    // Steps() reads this copy, so the blitz raid mode changes the list behind _subcomponentIndex
    // only when the canvas is enabled.
    blitzRaidMode = RPGMissionResultCanvasManager::IsBlitzRaidMode();
    if (_reviveWithAdsButton) {
        const ReviveHandler* revive = ReviveHandler::Instance();
        _reviveWithAdsButton->SetInteractable(revive && revive->canReviveWithAds());
    }
    // The raid's panel takes the place of the ally and the exit buttons.
    for (MissionResultSubcomponent* step :
         std::initializer_list<MissionResultSubcomponent*>{_missionResultSupport.Get(), _missionResultFooter.Get()})
        if (step)
            step->Node().SetActive(!blitzRaidMode);
    if (_blitzRaidPanel)
        _blitzRaidPanel->Node().SetActive(blitzRaidMode);
}

void MissionResultCanvasManager::Start()
{
    AppEventListener::Instance().AddPopupBackButtonEvent(
        this, [] { SceneTransition::LoadScene("MainMenu", true, ProgressType::Bar, engine::LoadMode::Single, 0.2f); });
}

void MissionResultCanvasManager::OnDestroy()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
}

void MissionResultCanvasManager::DisableQuit()
{
    if (quitButton)
        quitButton->SetInteractable(false);
}

std::vector<MissionResultSubcomponent*> MissionResultCanvasManager::Steps() const
{
    // Unset steps leave no gap: with only the level-up step unset, index 2 is the loot step.
    std::vector<MissionResultSubcomponent*> steps;
    for (MissionResultSubcomponent* step : std::initializer_list<MissionResultSubcomponent*>{
             _missionResultStars.Get(), _missionResultXP.Get(), _missionResultLevelUp.Get(), _missionResultLoot.Get(),
             blitzRaidMode ? nullptr : _missionResultSupport.Get(),
             blitzRaidMode ? nullptr : _missionResultFooter.Get(), _blitzRaidPanel.Get()})
        if (step)
            steps.push_back(step);
    return steps;
}

MissionResultSubcomponent* MissionResultCanvasManager::RunningStep() const
{
    auto steps = Steps();
    return _subcomponentIndex < steps.size() ? steps[_subcomponentIndex] : nullptr;
}

void MissionResultCanvasManager::InitData(std::shared_ptr<RPGMissionResultData> data)
{
    _missionResultData = std::move(data);
    if (!_missionResultData)
        _missionResultData = std::make_shared<RPGMissionResultData>();
    _subcomponentIndex = 0;
    // A new showing is a new chance to leave.
    if (quitButton)
        quitButton->SetInteractable(true);
    // The steps must be Inactive again before the sequence runs, because StartRunningStep passes
    // over a step in any other state.
    for (auto* step : Steps())
        step->Initialize(*_missionResultData);
    sequence.Restart(this, Begin());
}

engine::Routine MissionResultCanvasManager::Begin()
{
    co_await engine::Seconds{DELAY_BEFORE_DETAILS};
    // A tap during the wait may have finished the first step unheard; it plays from the start.
    if (auto* step = RunningStep())
        StartStep(*step);
}

void MissionResultCanvasManager::StartStep(MissionResultSubcomponent& step)
{
    // Heard once: a second showing (after a revive) must not move the sequence on twice a step.
    if (std::ranges::find(subscribed, engine::Ref<MissionResultSubcomponent>(&step)) == subscribed.end()) {
        step.onSubcomponentFinished.Add(this, &MissionResultCanvasManager::OnStepFinished);
        subscribed.emplace_back(&step);
    }
    // Execute comes after the subscription because a step with nothing to show calls Finish inside
    // it. OnStepFinished then starts the next step before this call returns.
    step.Execute();
}

void MissionResultCanvasManager::StartRunningStep()
{
    if (auto* step = RunningStep(); step && step->state() == MissionResultSubcomponent::State::Inactive)
        StartStep(*step);
}

void MissionResultCanvasManager::OnStepFinished()
{
    auto steps = Steps();
    if (steps.empty())
        return;
    // The event does not say which step ended, so any Finish moves the index by one. At the end it
    // stays put: with six steps, 5 + 1 is cut back to 5. The empty list is turned away above
    // because size() - 1 would wrap round.
    _subcomponentIndex = std::min(_subcomponentIndex + 1, steps.size() - 1);
    StartRunningStep();
}

void MissionResultCanvasManager::Update()
{
    if (!_missionResultData)
        return;
    if (engine::World::Current().Input().AnyDown())
        if (auto* step = RunningStep())
            step->Interrupt();
}
