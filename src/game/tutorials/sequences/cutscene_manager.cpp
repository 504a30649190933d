/*
 * Plays story sequences around a battle, one after another in their own scene, before a requested
 * scene is allowed to load. A level start or a won battle queues that level's sequence. The next
 * hooked scene load then finds the queue filled, keeps the load as a continuation and plays the
 * front entry. When a cut-scene ends, the finished callback plays the next entry or, with none
 * left, runs the kept load. Queue, active sequence, callback and named slots share one static
 * state; the flow actions use the slots to park a battle continuation until another action runs
 * it.
 */
#include "game/tutorials/sequences/cutscene_manager.h"

#include "engine/scene/statics.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn.h"
#include "game/battle/manager/wave_handler.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/audio/sound_type.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/scene_transition.h"
#include "game/tutorials/scripted_sequence_progress.h"
#include "game/tutorials/sequences/scripted_sequence_data.h"
#include "game/tutorials/sequences/scripted_sequence_director.h"
#include "game/world_map/level_select_loadout_popup.h"

#include <deque>
#include <map>

namespace KTR::Sequencing {

namespace {

struct CutsceneState {
    std::deque<const ScriptedSequenceData*> cutsceneQueue;
    // Stays set after the cut-scene ends, until the next one is popped.
    const ScriptedSequenceData* activeCutscene = nullptr;
    std::function<void()> onFinished;
    // A std::map keeps its elements in place, so a reference from ObjectVar::Named stays valid
    // while other slots are added.
    std::map<std::string, ObjectVar> slots;
    engine::Trackable runOwner;
};

engine::Static<CutsceneState> cutscenes;

const LevelData* CurrentLevel()
{
    return RPGGameData::Instance().LevelData();
}

} // namespace

void ScriptedSequenceCutsceneManager::Initialize()
{
    SceneTransition::SetLoadSceneHook(&ScriptedSequenceCutsceneManager::HandleLoadScene);
    // The listeners belong to the static state rather than to a scene object, so they outlast
    // scene changes.
    RPGGameManager::onGameOver().Add(&cutscenes->runOwner, &ScriptedSequenceCutsceneManager::HandleGameOver);
    LevelSelectLoadoutPopup::OnLevelLoad->Add(&cutscenes->runOwner,
                                              &ScriptedSequenceCutsceneManager::HandleGameplaySceneLoad);
}

const ScriptedSequenceData* ScriptedSequenceCutsceneManager::ActiveCutscene()
{
    return cutscenes->activeCutscene;
}

int ScriptedSequenceCutsceneManager::QueuedCount()
{
    return static_cast<int>(cutscenes->cutsceneQueue.size());
}

void ScriptedSequenceCutsceneManager::TryPushCutscene(const ScriptedSequenceData* seqData)
{
    // A null sequence counts as skipped, so the queue holds no null entries.
    if (!IsSkipCutscene(seqData))
        cutscenes->cutsceneQueue.push_back(seqData);
}

bool ScriptedSequenceCutsceneManager::IsSkipCutscene(const ScriptedSequenceData* seqData)
{
    return !seqData ||
           ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData()).IsSkipped(seqData->SequenceId());
}

void ScriptedSequenceCutsceneManager::PopAndPlayCutscene()
{
    auto& queue = cutscenes->cutsceneQueue;
    if (queue.empty())
        return;
    // Set before the scene is loaded, because the loader in that scene asks ActiveCutscene what to
    // play.
    cutscenes->activeCutscene = queue.front();
    queue.pop_front();
    // Going through the hook would re-enter HandleLoadScene, which would pop a second entry while
    // the queue still holds some.
    SceneTransition::LoadSceneWithoutHooks(Constants::CutsceneSceneName, false, ProgressType::None,
                                           engine::LoadMode::Single, 0.5f);
}

void ScriptedSequenceCutsceneManager::HandleLoadScene(const std::string&, Continuation defaultLoadSceneBehavior)
{
    if (cutscenes->cutsceneQueue.empty()) {
        defaultLoadSceneBehavior();
        return;
    }
    PopAndPlayCutscene();
    // With A and B queued and scene S requested, A starts above, the first finish plays B, and the
    // second finds the queue empty and loads S.
    CutsceneFinishedEventRaiser::OnFinished() = [load = std::move(defaultLoadSceneBehavior)] {
        if (!cutscenes->cutsceneQueue.empty()) {
            PopAndPlayCutscene();
            return;
        }
        // Cleared before the load: the scene that comes may hook a continuation of its own.
        const auto keep = load;
        // This assignment can destroy the closure that owns `load`, hence the local copy.
        CutsceneFinishedEventRaiser::OnFinished() = {};
        keep();
    };
}

void ScriptedSequenceCutsceneManager::HandleGameOver(bool isWin)
{
    const LevelData* level = CurrentLevel();
    if (isWin && level)
        TryPushCutscene(AsSequence(level->PostGameCutsceneSequence()));
}

void ScriptedSequenceCutsceneManager::HandleGameplaySceneLoad()
{
    if (const LevelData* level = CurrentLevel())
        TryPushCutscene(AsSequence(level->PreGameCutsceneSequence()));
}

std::function<void()>& CutsceneFinishedEventRaiser::OnFinished()
{
    return cutscenes->onFinished;
}

// Steps added by Append still run after an earlier one has cleared OnFinished, since they belong
// to the copy called here.
void CutsceneFinishedEventRaiser::InvokeOnFinishedDelegate()
{
    // A copy: the callback may replace itself.
    if (const auto callback = cutscenes->onFinished)
        callback();
}

void CutsceneFinishedEventRaiser::Append(std::function<void()> step)
{
    // The old callback moves into the new one and runs first. With L held and S appended, a finish
    // runs L, then S; an empty L is skipped at call time.
    auto before = std::move(cutscenes->onFinished);
    cutscenes->onFinished = [before = std::move(before), step = std::move(step)] {
        if (before)
            before();
        step();
    };
}

// Looks only once, on the first late update. A later look would also find the sequence gone after
// a normal end and could raise the finish a second time.
void CutsceneWatch::LateUpdate()
{
    if (checked)
        return;
    checked = true;
    if (!ScriptedSequenceDirector::IsSequencePlaying(cutscenes->activeCutscene))
        CutsceneFinishedEventRaiser::InvokeOnFinishedDelegate();
}

void ScriptedSequenceBgmController::Start()
{
    if (!playlistName.empty())
        SFXManager::TriggerPlaylistClip(SoundType::BGM, playlistName, AudioPlaylists::INGAME_PLAYLIST_BGM);
}

void ScriptedSequenceBgmController::OnEnable()
{
    if (listening)
        return;
    listening = true;
    // The step may outlive this component inside the callback chain, so it tests the reference
    // before touching it.
    const engine::Ref<ScriptedSequenceBgmController> self(this);
    CutsceneFinishedEventRaiser::Append([self] {
        if (self && self->listening)
            self->StopBgm();
    });
}

void ScriptedSequenceBgmController::OnDisable()
{
    // An appended step cannot be taken off the chain again; lowering the flag makes it do nothing.
    listening = false;
}

void ScriptedSequenceBgmController::StopBgm()
{
    // The game's own playlist comes back; a battle that follows switches to its music when it starts.
    SFXManager::TriggerPlaylistClip(SoundType::BGM_LOBBY, AudioNames::BGM_LOBBY, AudioPlaylists::INGAME_PLAYLIST_BGM);
}

ObjectVar& ObjectVar::Named(const std::string& name)
{
    return cutscenes->slots[name];
}

void HookOntoWaveRoutine::Hold(std::function<void()> routine)
{
    const RPGGameManager* manager = RPGGameManager::Instance();
    // Without a manager the routine runs at once, as it does for another wave: with
    // incomingWaveIndex 2, a call at wave 1 passes straight through and one at wave 2 is held.
    if (!manager || manager->waveHandler().currentEnemyWaveIndex() != *incomingWaveIndex) {
        routine();
        return;
    }
    // Stored before the event goes out, so a PlayAction entered because of that event finds the
    // routine in its slot.
    ObjectVar::Named(*saveTo).SetValue(std::move(routine));
    SendEvent(*onWavesChangedEvent);
}

void HookOntoWaveDefeatedRoutine::OnEnter()
{
    SystemTurn::EvalPartyRespawnHook().Add(this, &HookOntoWaveDefeatedRoutine::Hold);
}

void HookOntoWaveDefeatedRoutine::OnExit()
{
    // Must name the same object and method as OnEnter, so that the hook is held only while the
    // state is active.
    SystemTurn::EvalPartyRespawnHook().Remove(this, &HookOntoWaveDefeatedRoutine::Hold);
}

void HookOntoWaveStartRoutine::OnEnter()
{
    RPGGameManager::onCameraWaypointMovementFinished().Add(this, &HookOntoWaveStartRoutine::Hold);
}

void HookOntoWaveStartRoutine::OnExit()
{
    RPGGameManager::onCameraWaypointMovementFinished().Remove(this, &HookOntoWaveStartRoutine::Hold);
}

void PlayAction::OnEnter()
{
    auto& slot = ObjectVar::Named(*action);
    // The cast gives null for an empty slot or a value of another type; the action then just
    // finishes.
    if (const auto* routine = std::any_cast<std::function<void()>>(&slot.value)) {
        // Copied out because the pointer leads into the slot. The slot is emptied before the call,
        // so a routine that stores a new continuation there does not have it wiped afterwards.
        const auto run = *routine;
        slot.value.reset();
        run();
    }
    Finish();
}

} // namespace KTR::Sequencing
