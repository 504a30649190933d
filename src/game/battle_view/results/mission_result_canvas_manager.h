#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle_view/results/mission_result_steps.h"
#include "game/battle_view/results/mission_result_support.h"

#include <memory>
#include <vector>

namespace engine::ui {
class Button;
}

/// One result canvas (complete or failed): plays its steps one after the other from one record.
/// A tap ends the running step at once.
class MissionResultCanvasManager : public engine::Component {
public:
    engine::Ref<MissionResultStars> _missionResultStars;
    engine::Ref<MissionResultXP> _missionResultXP;
    engine::Ref<MissionResultLevelUp> _missionResultLevelUp;
    engine::Ref<MissionResultLoot> _missionResultLoot;
    engine::Ref<MissionResultSupport> _missionResultSupport;
    engine::Ref<MissionResultFooter> _missionResultFooter;
    /// The raid's own last step; set on the raid's canvas only.
    engine::Ref<MissionResultSubcomponent> _blitzRaidPanel;
    float DELAY_BEFORE_DETAILS = 0.4f;
    /// Made non-interactable while a revive runs.
    engine::Ref<engine::ui::Button> quitButton;
    /// Interactable only while the battle allows a revive by advert.
    engine::Ref<engine::ui::Button> _reviveWithAdsButton;

    /// Starts the presentation of `data`; a second call (after a revive) starts it anew.
    void InitData(std::shared_ptr<RPGMissionResultData> data);
    /// The steps that are set, in order; the support and footer steps only outside a blitz raid.
    std::vector<MissionResultSubcomponent*> Steps() const;
    MissionResultSubcomponent* RunningStep() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void DisableQuit();
    engine::Routine Begin();
    void StartStep(MissionResultSubcomponent& step);
    void StartRunningStep();
    void OnStepFinished();

    std::shared_ptr<RPGMissionResultData> _missionResultData;
    std::size_t _subcomponentIndex = 0;
    bool blitzRaidMode = false;
    /// The steps whose end this canvas hears; each is heard once, however often it is shown.
    std::vector<engine::Ref<MissionResultSubcomponent>> subscribed;
    engine::RoutineSlot sequence;
};
