/*
 * Plays a sequence by handing it to a director made from a flow template, and records it as
 * completed when it ends. A loader takes the sequence from its source, drops it if it is missing,
 * playing or completed, and has the director instantiated. The director's state machine receives
 * the sequence id and template, then an event to begin. The director's finished callback saves the
 * progress and afterwards notifies the loader's listeners. Shared static state tracks what is
 * playing, which director template to use and who hears of newly completed sequences.
 */
#include "game/tutorials/sequences/scripted_sequence_director.h"

#include "engine/assets/content.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/cloud_data_utility.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/record_json.h"
#include "game/shell/analytics_manager.h"
#include "game/tutorials/scripted_sequence_progress.h"
#include "game/tutorials/sequences/scripted_sequence_data.h"

#include <boost/json/object.hpp>
#include <spdlog/spdlog.h>

namespace KTR::Sequencing {

namespace {

struct SequencingState {
    // A multiset, since two directors may run the same sequence when LoadAndPlayScriptedSequence
    // is called directly; each accounts for one entry.
    std::multiset<const ScriptedSequenceData*> playingSequences;
    std::string directorTemplate = Constants::DirectorTemplateName;
    engine::Event<const std::string&> onAdd;
    /// Owns the listeners that last the whole run.
    engine::Trackable runOwner;
};

engine::Static<SequencingState> sequencing;

ScriptedSequenceProgress& Progress()
{
    return ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData());
}

} // namespace

void ScriptedSequenceDirector::RunScriptedSequence(const ScriptedSequenceData* seqData,
                                                   std::function<void()> onFinishedCallback)
{
    sequence = seqData;
    if (flowdeckFsm) {
        auto& variables = flowdeckFsm->Variables();
        // Both variables are set before the event is sent, so the machine can read them as soon as
        // it reacts. A null sequence gives an empty id and an empty template.
        variables.Set(Constants::SequenceDataVariable,
                      engine::flow::Value(seqData ? seqData->MasterId() : std::string()));
        variables.Set(Constants::TemplateVariable,
                      engine::flow::Value(seqData ? seqData->SequenceFsmTemplate() : engine::flow::TemplateRef{}));
        flowdeckFsm->SendEvent(Constants::InitializeEvent);
    } else {
        spdlog::error("{}: the sequence director has no state machine", Node().Path());
    }
    // An empty callback leaves an OnFinished set earlier in place.
    if (onFinishedCallback)
        OnFinished = std::move(onFinishedCallback);
    sequencing->playingSequences.insert(seqData);
    // The entry goes when the director is destroyed, not when it finishes, so IsSequencePlaying
    // stays true in between.
    OnDestroyedCallback.Add(this, [seqData] {
        auto& playing = sequencing->playingSequences;
        // Erasing by iterator removes one entry; erasing by value would remove all equal ones.
        // With two directors on one sequence, destroying the first leaves a count of 1 and the
        // sequence still counts as playing.
        if (const auto it = playing.find(seqData); it != playing.end())
            playing.erase(it);
    });
}

void ScriptedSequenceDirector::RaiseOnFinishedEvent()
{
    if (OnFinished)
        OnFinished();
}

bool ScriptedSequenceDirector::IsSequencePlaying(const ScriptedSequenceData* seqData)
{
    return sequencing->playingSequences.contains(seqData);
}

// Searches upward from the machine's owner, so flow actions can reach the director that runs them.
ScriptedSequenceDirector* ScriptedSequenceDirector::Of(const engine::flow::Machine& machine)
{
    return machine.Owner().GetInParent<ScriptedSequenceDirector>(true);
}

void ScriptedSequenceDirector::OnDestroy()
{
    OnDestroyedCallback.Raise();
}

const std::string& ScriptedSequenceLoader::DirectorTemplate()
{
    return sequencing->directorTemplate;
}

void ScriptedSequenceLoader::SetDirectorTemplate(std::string templateName)
{
    sequencing->directorTemplate = std::move(templateName);
}

void ScriptedSequenceLoader::Awake()
{
    // The name is shared, not kept per loader: the loader that woke last decides the template for
    // later plays.
    SetDirectorTemplate(directorTemplate);
}

void ScriptedSequenceLoader::Start()
{
    if (playOnStart)
        LoadScriptedSequence();
}

void ScriptedSequenceLoader::LoadScriptedSequence()
{
    LoadScriptedSequence(source ? source->FetchSequenceData() : nullptr);
}

void ScriptedSequenceLoader::LoadScriptedSequence(const ScriptedSequenceData* seqData)
{
    // Keeps a second trigger from starting a sequence that is already running, and a completed one
    // from playing again.
    if (!seqData || ScriptedSequenceDirector::IsSequencePlaying(seqData) ||
        ScriptedSequenceUtility::IsScriptedSequenceCompleted(seqData))
        return;
    const engine::Ref<ScriptedSequenceLoader> self(this);
    ScriptedSequenceUtility::LoadAndPlayScriptedSequence(seqData, [self, seqData] {
        // The sequence may have been recorded while it played, in which case the extra save is
        // left out. Progress is saved even if the loader is gone by now; only its own event needs
        // it alive.
        if (!ScriptedSequenceUtility::IsScriptedSequenceCompleted(seqData))
            ScriptedSequenceUtility::SaveScriptedSequenceProgress(seqData);
        if (self)
            self->OnSequenceFinished.Raise();
    });
}

engine::Event<const std::string&>& ScriptedSequenceUtility::OnAddScriptedSequenceToProgress()
{
    return sequencing->onAdd;
}

bool ScriptedSequenceUtility::IsScriptedSequenceCompleted(const ScriptedSequenceData* seqData)
{
    return seqData && IsScriptedSequenceCompleted(seqData->SequenceId());
}

bool ScriptedSequenceUtility::IsScriptedSequenceCompleted(std::string_view seqId)
{
    return Progress().IsSkipped(seqId);
}

void ScriptedSequenceUtility::AddScriptedSequenceToProgress(const std::string& seqId)
{
    // Listeners hear of an id only when it is new, so repeated saves raise no further event unless
    // the progress is reset.
    if (IsScriptedSequenceCompleted(seqId))
        return;
    // Raised before the insert: a listener that asks about this id still finds it not completed.
    sequencing->onAdd.Raise(seqId);
    Progress().completed.insert(seqId);
}

void ScriptedSequenceUtility::SaveScriptedSequenceProgress(const ScriptedSequenceData* seqData)
{
    if (seqData)
        SaveScriptedSequenceProgress(seqData->SequenceId());
}

void ScriptedSequenceUtility::SaveScriptedSequenceProgress(const std::string& seqId)
{
    AddScriptedSequenceToProgress(seqId);
    SaveRecord();
}

// Adds all ids first and saves once, rather than writing the record for each id.
void ScriptedSequenceUtility::SaveScriptedSequenceProgress(std::span<const std::string> seqIds)
{
    for (const auto& id : seqIds)
        AddScriptedSequenceToProgress(id);
    SaveRecord();
}

void ScriptedSequenceUtility::ResetScriptedSequenceProgress(std::span<const std::string> exclude)
{
    Progress().ResetCompleted(exclude);
    SaveRecord();
}

void ScriptedSequenceUtility::SaveRecord()
{
    // Writes the whole progress record each time, not just the ids that changed.
    HalvernCore::CloudDataUtility::CloudDataUtility::SaveCloud(RecordJson::Write(Progress().ToJSON()),
                                                               AccountData::scriptedSequenceProgressKey, {}, {});
}

void ScriptedSequenceUtility::LoadSequenceFlows()
{
    // The director template comes from the same folder, so finding it means the folder has been
    // loaded and later calls return at once.
    if (engine::flow::Templates().Find(Constants::DirectorTemplateName))
        return;
    const auto folder = engine::assets::ContentRoot() / "flows" / "sequences";
    // A faulty file is reported and does not stop the others' errors from being reported too.
    for (const std::string& error : engine::flow::Templates().LoadFolder(folder.string()))
        engine::ReportFault("content", error);
}

ScriptedSequenceDirector* ScriptedSequenceUtility::LoadAndPlayScriptedSequence(const ScriptedSequenceData* seqData,
                                                                               std::function<void()> onFinishedCallback)
{
    LoadSequenceFlows();
    engine::Node& root = engine::World::Current().Instantiate(ScriptedSequenceLoader::DirectorTemplate());
    auto* director = root.GetInChildren<ScriptedSequenceDirector>(true);
    if (!director) {
        spdlog::error("The template \"{}\" has no sequence director", ScriptedSequenceLoader::DirectorTemplate());
        // Removes the useless instance, so a wrong template leaves nothing behind in the scene.
        root.Destroy();
        return nullptr;
    }
    // The wrapper is never empty, even around an empty callback, so RunScriptedSequence replaces
    // whatever OnFinished held before.
    director->RunScriptedSequence(seqData, [callback = std::move(onFinishedCallback)] {
        if (callback)
            callback();
    });
    return director;
}

const std::set<std::string, std::less<>>& DialogueGifter::giftedSeqIds()
{
    // Built on first use. Ids are compared exactly, so an entry must match the sequence's own id.
    static const std::set<std::string, std::less<>> ids{
        "xa7.a",    "xa15.a",  "fe48.a",  "fe56.a", "et68.a", "et73.a",  "nab90.a",  "na101.a", "na112.a",
        "sab129.a", "ng147.a", "dp194.a", "xa20.a", "fe41.a", "na120.a", "sab135.a", "ng160.a"};
    return ids;
}

void DialogueGifter::Initialize()
{
    // Tied to the static state, so reports go on across scene changes.
    ScriptedSequenceUtility::OnAddScriptedSequenceToProgress().Add(&sequencing->runOwner, &DialogueGifter::Report);
}

// Hears an id only on its first completion. Finishing "xa7.a" sends one event with that id as
// SeqId; completing it again raises nothing, and an id outside the list is ignored.
void DialogueGifter::Report(const std::string& seqId)
{
    if (!giftedSeqIds().contains(seqId))
        return;
    boost::json::object body;
    body["SeqId"] = seqId;
    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent(EventName, body, {});
}

} // namespace KTR::Sequencing
