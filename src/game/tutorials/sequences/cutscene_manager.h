#pragma once

#include "engine/flow/action.h"
#include "engine/scene/component.h"

#include <any>
#include <functional>
#include <string>

namespace KTR::Sequencing {

class ScriptedSequenceData;

/// The queue of pre-game and post-game sequences played as cut-scenes between scenes. A hooked
/// scene load waits until every queued cut-scene has played in the scene "ScriptedSequenceCutscene".
class ScriptedSequenceCutsceneManager {
public:
    using Continuation = std::function<void()>;

    /// Takes the scene-load hook and listens to the battle's end and the level start, for the run.
    static void Initialize();

    static const ScriptedSequenceData* ActiveCutscene();
    static int QueuedCount();
    /// Queues the sequence unless it is none or completed.
    static void TryPushCutscene(const ScriptedSequenceData* seqData);
    static bool IsSkipCutscene(const ScriptedSequenceData* seqData);
    static void PopAndPlayCutscene();

    static void HandleLoadScene(const std::string& sceneName, Continuation defaultLoadSceneBehavior);
    static void HandleGameOver(bool isWin);
    static void HandleGameplaySceneLoad();
};

/// Ends a cut-scene: the cut-scene scene calls InvokeOnFinishedDelegate when its sequence is over.
class CutsceneFinishedEventRaiser : public engine::Component {
public:
    /// The class-wide callback; the queue replaces it at every hooked load.
    static std::function<void()>& OnFinished();
    static void InvokeOnFinishedDelegate();
    /// Adds a step after whatever OnFinished holds.
    static void Append(std::function<void()> step);
};

class ScriptedSequenceLoader;

/// Ends a cut-scene whose loader found nothing to play (its sequence was completed meanwhile), so the
/// requested scene still comes.
class CutsceneWatch : public engine::Component {
public:
    engine::Ref<ScriptedSequenceLoader> loader;

protected:
    void LateUpdate() override;

private:
    bool checked = false;
};

/// Plays the cut-scene's music and gives the menu's music back when the cut-scene ends.
class ScriptedSequenceBgmController : public engine::Component {
public:
    std::string playlistName;

    void StopBgm();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening = false;
};

/// A small shared slot through which two actions of a machine hand over a value (a held continuation).
class ObjectVar {
public:
    std::any value;

    const std::any& Value() const { return value; }
    void SetValue(std::any v) { value = std::move(v); }

    /// The slot of that name, made on first use and kept for the run.
    static ObjectVar& Named(const std::string& name);
};

/// Holds the battle at a wave: while its state is active, a call of the battle's hook at
/// `incomingWaveIndex` stores the continuation in the slot `saveTo` and sends `onWavesChangedEvent`;
/// any other wave goes on at once.
class HookOntoWaveRoutine : public engine::flow::Action {
public:
    engine::flow::Field<int> incomingWaveIndex{this, "incomingWaveIndex"};
    engine::flow::Field<engine::flow::EventName> onWavesChangedEvent{this, "onWavesChangedEvent"};
    engine::flow::Field<std::string> saveTo{this, "saveTo"};

protected:
    void Hold(std::function<void()> routine);
};

/// Holds the system turn that would end a defeated wave.
class HookOntoWaveDefeatedRoutine final : public HookOntoWaveRoutine {
private:
    void OnEnter() override;
    void OnExit() override;
};

/// Holds the spawn of the next enemy wave once the camera has reached it.
class HookOntoWaveStartRoutine final : public HookOntoWaveRoutine {
private:
    void OnEnter() override;
    void OnExit() override;
};

/// Runs the continuation held in the slot `action`, then finishes. Flow files give the slot as "actionSlot":
/// their key "action" names the action itself.
class PlayAction final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> action{this, "actionSlot"};

private:
    void OnEnter() override;
};

} // namespace KTR::Sequencing
