/*
 * Binds type names to the C++ types of the tutorials' data in one definition loader: scripted
 * sequences and their sources, dialogue, page groups and subtitle configurations.
 */
#include "engine/assets/definition_loader.h"
#include "game/tutorials/definition_types.h"
#include "game/tutorials/dialogue/dialogue_data.h"
#include "game/tutorials/pages/page_manager.h"
#include "game/tutorials/sequences/animated_cutscene.h"
#include "game/tutorials/sequences/scripted_sequence_data.h"

namespace KTR::Sequencing {

void RegisterSequenceDefinitionTypes(engine::assets::DefinitionLoader& loader)
{
    // The names are plain strings without namespaces: "SpeakerData" stands for
    // HalvernCore::Dialogue::SpeakerData. Renaming or moving a class leaves its string as it is,
    // while editing a string changes the key that the type is registered under. A new type needs
    // its own line here to be known under a name.
    loader.Register<ScriptedSequenceData>("ScriptedSequenceData");
    loader.Register<ConditionalScriptedSequenceSource>("ConditionalScriptedSequenceSource");
    loader.Register<DirectScriptedSequenceSource>("DirectScriptedSequenceSource");
    loader.Register<GameplayScriptedSequenceSource>("GameplayScriptedSequenceSource");
    loader.Register<PreGameCutsceneScriptedSequenceSource>("PreGameCutsceneScriptedSequenceSource");
    loader.Register<PostGameCutsceneScriptedSequenceSource>("PostGameCutsceneScriptedSequenceSource");
    loader.Register<CutsceneScriptedSequenceSource>("CutsceneScriptedSequenceSource");
    loader.Register<HalvernCore::Dialogue::SpeakerData>("SpeakerData");
    loader.Register<HalvernCore::Dialogue::DialogueData>("DialogueData");
    loader.Register<KTR::Pages::PageDataGroup>("PageDataGroup");
    loader.Register<KTR::SubtitleConfigCollection>("SubtitleConfigCollection");
}

} // namespace KTR::Sequencing
