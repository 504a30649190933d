#include "scenes/tutorials/module.h"

#include "game/tutorials/module.h"
#include "game/tutorials/sequences/cutscene_manager.h"
#include "game/tutorials/sequences/scripted_sequence_director.h"
#include "scenes/tutorials/gameplay_tutorial_templates.h"
#include "scenes/tutorials/sequence_scenes.h"
#include "scenes/tutorials/tutorial_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterSequenceScenes();
    // The queue of cut-scenes and the gift reports listen for the whole run of the world.
    KTR::Sequencing::ScriptedSequenceCutsceneManager::Initialize();
    KTR::Sequencing::DialogueGifter::Initialize();
    tutorials::RegisterTutorialTemplates();
    RegisterGameplayTutorialTemplates();
}

} // namespace

Module TutorialsModule()
{
    return {game::TutorialsModule(), RegisterScenes};
}

} // namespace scenes
