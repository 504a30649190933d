#pragma once

#include "engine/events/multicast.h"
#include "engine/flow/state_machine.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace KTR::Sequencing {

class ScriptedSequenceData;
class ScriptedSequenceSource;

/// Names shared by the sequencing code and its content.
namespace Constants {
inline constexpr const char* TemplateVariable = "Template";
inline constexpr const char* SequenceDataVariable = "SequenceData";
inline constexpr const char* InitializeEvent = "Initialize";
inline constexpr const char* DialogueScreenTemplateName = "DialogueScreenRaw";
inline constexpr const char* TutorialDirectorTemplateName = "TutorialDirector";
inline constexpr const char* PreGameCutsceneSceneName = "PreGameCutscene";
inline constexpr const char* PostGameCutsceneToGameplaySceneName = "PostGameCutsceneToGameplay";
inline constexpr const char* PostGameCutsceneToMenuSceneName = "PostGameCutsceneToMenu";
inline constexpr const char* CutsceneSceneName = "ScriptedSequenceCutscene";
inline constexpr const char* ActionCategory = "Scripted Sequences";
inline constexpr const char* ScriptedSequenceAssetPath = "ScriptedSequence/ScriptedSequence";
inline constexpr const char* GameplayScriptedSequenceSourceAssetMenuPath = "ScriptedSequence/Source/Gameplay";
inline constexpr const char* PreGameCutsceneScriptedSequenceSourceAssetMenuPath =
    "ScriptedSequence/Source/Pregame Cutscene";
inline constexpr const char* PostGameCutsceneScriptedSequenceSourceAssetMenuPath =
    "ScriptedSequence/Source/Postgame Cutscene";
inline constexpr const char* CutsceneScriptedSequenceSourceAssetMenuPath = "ScriptedSequence/Source/Cutscene";
inline constexpr const char* DirectScriptedSequenceSourceAssetMenuPath = "ScriptedSequence/Source/Direct";
inline constexpr const char* ConditionalScriptedSequenceSourceAssetMenuPath = "ScriptedSequence/Source/Conditional";
/// The template every director is made from.
inline constexpr const char* DirectorTemplateName = "ScriptedSequenceDirector";
} // namespace Constants

/// Runs one sequence: its machine gets the sequence in "SequenceData" and its template in "Template",
/// then the event "Initialize"; the authored director flow plays the template, calls
/// RaiseOnFinishedEvent and destroys the director.
class ScriptedSequenceDirector : public engine::Component {
public:
    engine::Ref<engine::flow::StateMachine> flowdeckFsm;
    std::function<void()> OnFinished;
    engine::Event<> OnDestroyedCallback;

    void RunScriptedSequence(const ScriptedSequenceData* seqData, std::function<void()> onFinishedCallback);
    void RaiseOnFinishedEvent();
    /// The sequence this director runs, or nullptr before it was started.
    const ScriptedSequenceData* Sequence() const { return sequence; }

    static bool IsSequencePlaying(const ScriptedSequenceData* seqData);
    /// The director that runs `machine` (the director template's own or one of its sub-machines).
    static ScriptedSequenceDirector* Of(const engine::flow::Machine& machine);

protected:
    void OnDestroy() override;

private:
    const ScriptedSequenceData* sequence = nullptr;
};

/// Plays its source's sequence when its scene starts, unless that sequence is playing or completed.
class ScriptedSequenceLoader : public engine::Component {
public:
    const ScriptedSequenceSource* source = nullptr;
    bool playOnStart = true;
    std::string directorTemplate = Constants::DirectorTemplateName;
    engine::Event<> OnSequenceFinished;

    static const std::string& DirectorTemplate();
    static void SetDirectorTemplate(std::string templateName);

    void LoadScriptedSequence();
    void LoadScriptedSequence(const ScriptedSequenceData* seqData);

protected:
    void Awake() override;
    void Start() override;
};

/// Tests, records and resets completed sequences on the account, and plays sequences.
class ScriptedSequenceUtility {
public:
    /// Raised with a newly completed id before it enters the set.
    static engine::Event<const std::string&>& OnAddScriptedSequenceToProgress();

    static bool IsScriptedSequenceCompleted(const ScriptedSequenceData* seqData);
    static bool IsScriptedSequenceCompleted(std::string_view seqId);
    static void AddScriptedSequenceToProgress(const std::string& seqId);
    static void SaveScriptedSequenceProgress(const ScriptedSequenceData* seqData);
    static void SaveScriptedSequenceProgress(const std::string& seqId);
    static void SaveScriptedSequenceProgress(std::span<const std::string> seqIds);
    static void ResetScriptedSequenceProgress(std::span<const std::string> exclude);

    /// Loads the sequences' machine templates (content/flows/sequences/) once; problems are faults.
    static void LoadSequenceFlows();

    /// Makes a director from the loader's template and runs the sequence on it; nullptr when the
    /// template has no director.
    static ScriptedSequenceDirector* LoadAndPlayScriptedSequence(const ScriptedSequenceData* seqData,
                                                                 std::function<void()> onFinishedCallback);

private:
    static void SaveRecord();
};

/// Reports the completion of the story sequences that earn a gift to the backend's event stream.
class DialogueGifter {
public:
    static constexpr const char* EventName = "scripted_sequence_progress_updated";
    static const std::set<std::string, std::less<>>& giftedSeqIds();

    /// Listens to newly completed sequences for the rest of the run.
    static void Initialize();
    static void Report(const std::string& seqId);
};

} // namespace KTR::Sequencing
