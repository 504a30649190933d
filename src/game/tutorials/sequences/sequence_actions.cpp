/*
 * Implements flow actions that let authored state machines play sequences, popup scenes, tutorials
 * and character cut-scenes, and test or record completion. Entering a state runs an action's
 * OnEnter, which moves the flow on by an event, by Finish, or by both. Actions that wait for
 * something longer hand over a callback or subscribe to scene unloads, and answer when that fires.
 * Completion goes through ScriptedSequenceUtility, while a sequence's own director is reached from
 * its machine and removed at the end.
 */
#include "game/tutorials/sequences/sequence_actions.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "engine/flow/machine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/stage/cut_scene_manager.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/sequences/cutscene_manager.h"
#include "game/tutorials/sequences/prologue_handler.h"
#include "game/tutorials/sequences/scripted_sequence_data.h"
#include "game/tutorials/sequences/scripted_sequence_director.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>

namespace KTR::Sequencing {

// A blank id gives nullptr without a lookup, so callers have to allow for null.
const ScriptedSequenceData* FindSequence(const std::string& masterId)
{
    return masterId.empty() ? nullptr : GameDefinitions::Set().Find<ScriptedSequenceData>(masterId);
}

void PlayScriptedSequence::OnEnter()
{
    const ScriptedSequenceData* seqData = FindSequence(*scriptedSequenceData);
    // The finished event is sent even when the sequence is not found, so the flow moves on instead
    // of waiting in this state.
    if (!seqData) {
        spdlog::error("{}: no sequence \"{}\"", Describe(), *scriptedSequenceData);
        SendEvent(*onScriptedSequenceFinishedEvent);
        return;
    }
    if (*skipFinished && ScriptedSequenceUtility::IsScriptedSequenceCompleted(seqData)) {
        SendEvent(*onScriptedSequenceFinishedEvent);
        return;
    }
    // The sequence can outlast this action, so the callback holds a tracked Ref and tests it
    // before sending.
    const engine::Ref<PlayScriptedSequence> self(this);
    ScriptedSequenceUtility::LoadAndPlayScriptedSequence(seqData, [self, seqData] {
        // Saving comes before the test of self, so completion is recorded even when the action is
        // gone, and before the event, so the states that follow come after the save.
        ScriptedSequenceUtility::SaveScriptedSequenceProgress(seqData);
        if (self)
            self->SendEvent(*self->onScriptedSequenceFinishedEvent);
    });
}

void PlayScriptedSequencePopup::OnEnter()
{
    const std::string id = *sequenceId;
    if (*skipFinished && ScriptedSequenceUtility::IsScriptedSequenceCompleted(id)) {
        SendEvent(*onScriptedSequenceFinishedEvent);
        return;
    }
    // With skipFinished off, a completed id gets this far; this test keeps it from being saved
    // again.
    if (!ScriptedSequenceUtility::IsScriptedSequenceCompleted(id))
        ScriptedSequenceUtility::SaveScriptedSequenceProgress(id);
    auto& world = engine::World::Current();
    // Subscribing before the load means no unload of the popup can be missed.
    world.sceneUnloaded.Add(this, &PlayScriptedSequencePopup::SceneUnloaded);
    waiting = true;
    world.LoadScene(*popupSceneName, engine::LoadMode::Additive);
}

void PlayScriptedSequencePopup::OnExit()
{
    // Leaving early drops the subscription, so a later unload cannot reach an action whose state
    // has ended. An entry that skipped the popup never subscribed, which is what the flag tells
    // apart.
    if (waiting)
        engine::World::Current().sceneUnloaded.Remove(this, &PlayScriptedSequencePopup::SceneUnloaded);
    waiting = false;
}

void PlayScriptedSequencePopup::SceneUnloaded(engine::Scene& scene)
{
    // Unloads of other scenes arrive here too, so the name has to match. The flag stays set for
    // OnExit, which unsubscribes.
    if (waiting && scene.Name() == *popupSceneName)
        SendEvent(*onScriptedSequenceFinishedEvent);
}

void PlayTutorial::OnEnter()
{
    const engine::Ref<PlayTutorial> self(this);
    KTR::Tutorials::TutorialLoader::StartTutorial(*tutorialFsmTemplate, [self] {
        if (self)
            self->SendEvent(*self->onTutorialFinishedEvent);
    });
}

void IsCompleted::OnEnter()
{
    const ScriptedSequenceData* seqData = FindSequence(*scriptedSequenceData);
    // An id that names no sequence counts as not completed and takes the false branch.
    SendEvent(seqData && ScriptedSequenceUtility::IsScriptedSequenceCompleted(seqData) ? *onTrueEvent : *onFalseEvent);
}

void RecordSequenceCompleted::OnEnter()
{
    ScriptedSequenceUtility::SaveScriptedSequenceProgress(FindSequence(*sequenceData));
    Finish();
}

void FinishScriptedSequence::OnEnter()
{
    ScriptedSequenceDirector* director = ScriptedSequenceDirector::Of(Machine());
    Finish();
    // On a machine without a director the action just finishes.
    if (!director)
        return;
    // The finish callback belongs to the director, so it is raised before the node is destroyed.
    director->RaiseOnFinishedEvent();
    director->Node().Destroy();
}

namespace {

// Returns the first living unit in the party display with this master id, or nullptr outside a
// battle or while the party has no display.
CharacterInstance* PartyMember(const std::string& masterId)
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || !battle->playerParty().partyDisplay)
        return nullptr;
    for (const auto& unit : battle->playerParty().partyDisplay->allInstances())
        if (unit && unit->isAlive() && unit->characterObject() && unit->characterObject()->MasterId() == masterId)
            return unit.Get();
    return nullptr;
}

// Matches the name against the enumerators exactly. An unknown name leaves the preset at the
// fallback and logs a warning, so a typing error in content still gives a camera move.
CutSceneManager::AnimationPreset Preset(const std::string& name, CutSceneManager::AnimationPreset fallback)
{
    CutSceneManager::AnimationPreset preset = fallback;
    if (!boost::describe::enum_from_string(name.c_str(), preset))
        spdlog::warn("[CutScene] Unknown camera preset {}, using {}", name,
                     boost::describe::enum_to_string(fallback, ""));
    return preset;
}

} // namespace

void ShowCharacterCutScene::OnEnter()
{
    CutSceneManager* cutScene = CutSceneManager::Instance();
    CharacterInstance* hero = PartyMember(*characterMasterId);
    if (!cutScene || !hero) {
        Hidden();
        return;
    }
    const engine::Ref<ShowCharacterCutScene> self(this);
    cutScene->Show(*hero, Preset(*cameraIn, CutSceneManager::AnimationPreset::ZoomOutBackToFront),
                   Preset(*cameraOut, CutSceneManager::AnimationPreset::ZoomInFrontToBack), [self] {
                       if (self)
                           self->Hidden();
                   });
    // A hero without a figure shows nothing and never calls back.
    if (!cutScene->isShowing())
        Hidden();
}

// Reached from the cut-scene's callback and from OnEnter when nothing can be shown. The Active
// test drops a call that comes after the action has ended, so the event is not sent twice.
void ShowCharacterCutScene::Hidden()
{
    if (!Active())
        return;
    SendEvent(*onCutSceneHiddenEvent);
    Finish();
}

// Flows refer to actions by these strings, so changing one cuts off the content that uses it,
// while renaming a class does not.
void RegisterSequenceActions()
{
    auto& actions = engine::flow::Actions();
    actions.Add<PlayScriptedSequence>("PlayScriptedSequence");
    actions.Add<PlayScriptedSequencePopup>("PlayScriptedSequencePopup");
    actions.Add<PlayTutorial>("PlayTutorial");
    actions.Add<IsCompleted>("IsCompleted");
    actions.Add<RecordSequenceCompleted>("RecordSequenceCompleted");
    actions.Add<FinishScriptedSequence>("FinishScriptedSequence");
    actions.Add<HookOntoWaveDefeatedRoutine>("HookOntoWaveDefeatedRoutine");
    actions.Add<HookOntoWaveStartRoutine>("HookOntoWaveStartRoutine");
    actions.Add<PlayAction>("PlayAction");
    actions.Add<ShowCharacterCutScene>("ShowCharacterCutScene");
    actions.Add<IsProloguePending>("IsProloguePending");
}

} // namespace KTR::Sequencing
