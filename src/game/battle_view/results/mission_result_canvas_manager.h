#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle_view/results/mission_result_steps.h"
#include "game/battle_view/results/mission_result_support.h"

#include <memory>

namespace engine::ui {
class Button;
}
#include <vector>

/// One result canvas (complete or failed): plays its steps one after the other from one record.
/// A tap ends the running step at once.
class MissionResultCanvasManager : public engine::Component {
public:
    engine::Ref<MissionResultStars> stars;
    engine::Ref<MissionResultXP> experience;
    engine::Ref<MissionResultLevelUp> levelUp;
    engine::Ref<MissionResultLoot> loot;
    engine::Ref<MissionResultSupport> support;
    engine::Ref<MissionResultFooter> footer;
    float DELAY_BEFORE_DETAILS = 0.4f;
    /// Made non-interactable while a revive runs.
    engine::Ref<engine::ui::Button> quitButton;

    /// Starts the presentation of `data`; a second call (after a revive) starts it anew.
    void InitData(std::shared_ptr<RPGMissionResultData> data);
    /// The steps that are set, in order.
    std::vector<MissionResultSubcomponent*> Steps() const;
    MissionResultSubcomponent* RunningStep() const;

private:
    void Awake() override;
    void Update() override;
    void DisableQuit();
    engine::Routine Begin();
    void StartStep(MissionResultSubcomponent& step);
    void StartRunningStep();
    void OnStepFinished();

    std::shared_ptr<RPGMissionResultData> record;
    std::size_t _subcomponentIndex = 0;
    /// The steps whose end this canvas hears; each is heard once, however often it is shown.
    std::vector<engine::Ref<MissionResultSubcomponent>> subscribed;
    engine::RoutineSlot sequence;
};
