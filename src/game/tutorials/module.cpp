/*
 * Bundles what the tutorials add to the game into one Module value: definition types, an account
 * record and flow actions. Nothing is registered when TutorialsModule is called; it only hands
 * over three functions, and registration happens when the holder of the Module calls them.
 */
#include "game/tutorials/module.h"

#include "engine/flow/action_factory.h"
#include "game/data/save/account_data.h"
#include "game/tutorials/actions/general_actions.h"
#include "game/tutorials/actions/menu_tutorial_actions.h"
#include "game/tutorials/definition_types.h"
#include "game/tutorials/dialogue/dialogue_screen.h"
#include "game/tutorials/gameplay/gameplay_actions.h"
#include "game/tutorials/gameplay/tutorial_waits.h"
#include "game/tutorials/pages/page_manager.h"
#include "game/tutorials/scripted_sequence_progress.h"
#include "game/tutorials/sequences/animated_cutscene.h"
#include "game/tutorials/sequences/sequence_actions.h"

#include <memory>

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    KTR::Sequencing::RegisterSequenceDefinitionTypes(loader);
    KTR::Tutorials::RegisterTutorialDefinitionTypes(loader);
}

void RegisterAccountRecords()
{
    // Hands over a factory rather than a record, so each call makes a fresh progress object. The
    // explicit conversion gives the lambda the base pointer as its return type, which make_unique
    // alone would not.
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
    // Designated initializers must follow the order in which Module declares its members, so a new
    // entry has to be placed accordingly.
    return {.name = "tutorials",
            .registerDefinitions = RegisterDefinitions,
            .registerAccountRecords = RegisterAccountRecords,
            .registerFlowActions = RegisterFlowActions};
}

} // namespace game
