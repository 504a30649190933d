#include "game/tutorials/module.h"

#include "engine/assets/definition_loader.h"
#include "game/data/save/account_data.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/gameplay/gameplay_actions.h"
#include "game/tutorials/gameplay/tutorial_waits.h"
#include "game/tutorials/scripted_sequence_progress.h"

#include <memory>

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<KTR::Tutorials::TutorialData>("TutorialData");
    loader.Register<KTR::Tutorials::GlobalSettings>("GlobalSettings");
}

void RegisterAccountRecords()
{
    AccountData::RegisterRecord(AccountData::scriptedSequenceProgressKey, [] {
        return std::unique_ptr<JSONableData>(std::make_unique<ScriptedSequenceProgress>());
    });
}

void RegisterFlowActions()
{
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
