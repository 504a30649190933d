#include "game/tutorials/module.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "engine/flow/value.h"
#include "game/data/save/account_data.h"
#include "game/tutorials/actions/general_actions.h"
#include "game/tutorials/actions/menu_tutorial_actions.h"
#include "game/tutorials/dialogue/dialogue_data.h"
#include "game/tutorials/dialogue/dialogue_screen.h"
#include "game/tutorials/framework/serialized_stencil_parameters.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/gameplay/gameplay_actions.h"
#include "game/tutorials/gameplay/tutorial_waits.h"
#include "game/tutorials/pages/page_manager.h"
#include "game/tutorials/scripted_sequence_progress.h"
#include "game/tutorials/sequences/animated_cutscene.h"
#include "game/tutorials/sequences/scripted_sequence_data.h"
#include "game/tutorials/sequences/sequence_actions.h"

#include <memory>

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<KTR::Tutorials::TutorialData>("TutorialData");
    loader.Register<KTR::Tutorials::GlobalSettings>("GlobalSettings");
    using namespace KTR::Sequencing;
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
    using namespace KTR::Tutorials;
    loader.Register<SerializedUserInterfaceStencilParameter>("SerializedUserInterfaceStencilParameter");
    loader.Register<SerializedLevelSelectStencilParameter>("SerializedLevelSelectStencilParameter");
    loader.Register<SerializedRegionSelectStencilParameter>("SerializedRegionSelectStencilParameter");
    loader.Register<SerializedBuildingStencilParameter>("SerializedBuildingStencilParameter");
    loader.Register<SerializedBuildingCameraStencilParameter>("SerializedBuildingCameraStencilParameter");
}

void RegisterAccountRecords()
{
    AccountData::RegisterRecord(AccountData::scriptedSequenceProgressKey, [] {
        return std::unique_ptr<JSONableData>(std::make_unique<ScriptedSequenceProgress>());
    });
}

void RegisterFlowActions()
{
    KTR::Sequencing::RegisterSequenceActions();
    HalvernCore::Dialogue::RegisterDialogueActions();
    KTR::Pages::RegisterPageActions();
    KTR::FlowdeckActions::RegisterGeneralActions();
    KTR::RegisterCutsceneActions();
    KTR::Tutorials::RegisterMenuTutorialActions(engine::flow::Actions());
    KTR::Tutorials::RegisterGameplayTutorialActions();
    KTR::Tutorials::RegisterTutorialWaits();
}

} // namespace

Module TutorialsModule()
{
    return {.name = "tutorials",
            .registerDefinitions = RegisterDefinitions,
            .registerAccountRecords = RegisterAccountRecords,
            .registerFlowActions = RegisterFlowActions};
}

} // namespace game
