#pragma once

#include "engine/flow/action.h"

#include <string>

namespace engine {
class Scene;
}

namespace KTR::Sequencing {

class ScriptedSequenceData;

/// The sequence definition a parameter names by master id, or nullptr.
const ScriptedSequenceData* FindSequence(const std::string& masterId);

/// Plays a sequence on a new director and records it as completed when it ends; a completed one is
/// passed at once unless `skipFinished` is off.
class PlayScriptedSequence final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> scriptedSequenceData{this, "scriptedSequenceData"};
    engine::flow::Field<engine::flow::EventName> onScriptedSequenceFinishedEvent{this,
                                                                                 "onScriptedSequenceFinishedEvent"};
    engine::flow::Field<bool> skipFinished{this, "skipFinished", true};

private:
    void OnEnter() override;
};

/// Shows a popup scene once: the id is recorded before the popup shows, and the event follows the
/// unload of the scene of exactly that name.
class PlayScriptedSequencePopup final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> popupSceneName{this, "popupSceneName"};
    engine::flow::Field<std::string> sequenceId{this, "sequenceId"};
    engine::flow::Field<engine::flow::EventName> onScriptedSequenceFinishedEvent{this,
                                                                                 "onScriptedSequenceFinishedEvent"};
    engine::flow::Field<bool> skipFinished{this, "skipFinished", true};

private:
    void OnEnter() override;
    void OnExit() override;
    void SceneUnloaded(engine::Scene& scene);

    bool waiting = false;
};

/// Runs a tutorial template on a director made from the tutorial loader's template.
class PlayTutorial final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::TemplateRef> tutorialFsmTemplate{this, "tutorialFsmTemplate"};
    engine::flow::Field<engine::flow::EventName> onTutorialFinishedEvent{this, "onTutorialFinishedEvent"};

private:
    void OnEnter() override;
};

/// Shows a hero of the battle's party full-screen on the battle's character cut-scene, its camera flying in and
/// out along two presets, and sends its event once the cut-scene has hidden (played out or skipped). Without the
/// cut-scene, or with the hero not standing in the party, the event comes at once.
class ShowCharacterCutScene final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> characterMasterId{this, "characterMasterId"};
    engine::flow::Field<std::string> cameraIn{this, "cameraIn", "ZoomOutBackToFront"};
    engine::flow::Field<std::string> cameraOut{this, "cameraOut", "ZoomInFrontToBack"};
    engine::flow::Field<engine::flow::EventName> onCutSceneHiddenEvent{this, "onCutSceneHiddenEvent"};

private:
    void OnEnter() override;
    void Hidden();
};

/// Chooses by whether the sequence is completed.
class IsCompleted final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> scriptedSequenceData{this, "scriptedSequenceData"};
    engine::flow::Field<engine::flow::EventName> onTrueEvent{this, "onTrueEvent"};
    engine::flow::Field<engine::flow::EventName> onFalseEvent{this, "onFalseEvent"};

private:
    void OnEnter() override;
};

/// Records the sequence as completed, then finishes.
class RecordSequenceCompleted final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> sequenceData{this, "sequenceData"};

private:
    void OnEnter() override;
};

/// The director template's last step: reports the sequence's end to the director and removes it.
class FinishScriptedSequence final : public engine::flow::Action {
private:
    void OnEnter() override;
};

void RegisterSequenceActions();

} // namespace KTR::Sequencing
