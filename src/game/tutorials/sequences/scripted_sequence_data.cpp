/*
 * Answers which sequence a place in the game should play at this moment, with null meaning none.
 * The sources draw on their own references, the current level or the cut-scene queue, and some
 * also apply the tutorial switch or the player's progress. They keep no result, so a later fetch
 * can answer differently.
 */
#include "game/tutorials/sequences/scripted_sequence_data.h"

#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/sequences/cutscene_manager.h"
#include "game/tutorials/sequences/scripted_sequence_director.h"

#include <algorithm>

namespace KTR::Sequencing {

namespace {

// False for null, so callers can pass a missing sequence and return it as it is.
bool DroppedAsTutorial(const ScriptedSequenceData* seqData)
{
    return seqData && seqData->IsTutorial() && !KTR::Tutorials::GlobalSettings::IsEnabled();
}

const LevelData* CurrentLevel()
{
    return RPGGameData::Instance().LevelData();
}

} // namespace

const ScriptedSequenceData* AsSequence(const engine::assets::DataAsset* asset)
{
    return asset ? asset->As<ScriptedSequenceData>() : nullptr;
}

const ScriptedSequenceData* ConditionalScriptedSequenceSource::FetchSequenceData() const
{
    if (DroppedAsTutorial(seqData.Get()))
        return nullptr;
    const auto completed = [](const SequenceRef& ref) {
        return ScriptedSequenceUtility::IsScriptedSequenceCompleted(ref.Get());
    };
    // With A and B to be seen and C not, the sequence comes once A and B are completed and goes
    // again once C is. An empty list passes. A null reference counts as not completed: here it
    // blocks the sequence, in the test below it has no effect.
    if (!std::ranges::all_of(hasSeenSequences, completed))
        return nullptr;
    if (std::ranges::any_of(hasNotSeenSequences, completed))
        return nullptr;
    return seqData.Get();
}

const ScriptedSequenceData* DirectScriptedSequenceSource::FetchSequenceData() const
{
    if (checksTutorialEnabled && DroppedAsTutorial(seqData.Get()))
        return nullptr;
    return seqData.Get();
}

const ScriptedSequenceData* GameplayScriptedSequenceSource::FetchSequenceData() const
{
    const LevelData* level = CurrentLevel();
    const auto* seqData = level ? AsSequence(level->MidGameCutsceneSequence()) : nullptr;
    return DroppedAsTutorial(seqData) ? nullptr : seqData;
}

const ScriptedSequenceData* PreGameCutsceneScriptedSequenceSource::FetchSequenceData() const
{
    const LevelData* level = CurrentLevel();
    return level ? AsSequence(level->PreGameCutsceneSequence()) : nullptr;
}

const ScriptedSequenceData* PostGameCutsceneScriptedSequenceSource::FetchSequenceData() const
{
    const LevelData* level = CurrentLevel();
    return level ? AsSequence(level->PostGameCutsceneSequence()) : nullptr;
}

const ScriptedSequenceData* CutsceneScriptedSequenceSource::FetchSequenceData() const
{
    return ScriptedSequenceCutsceneManager::ActiveCutscene();
}

} // namespace KTR::Sequencing
