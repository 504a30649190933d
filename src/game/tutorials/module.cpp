#include "game/tutorials/module.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "game/data/save/account_data.h"
#include "game/tutorials/actions/menu_tutorial_actions.h"
#include "game/tutorials/framework/serialized_stencil_parameters.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/scripted_sequence_progress.h"

#include <memory>

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<KTR::Tutorials::TutorialData>("TutorialData");
    loader.Register<KTR::Tutorials::GlobalSettings>("GlobalSettings");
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
    KTR::Tutorials::RegisterMenuTutorialActions(engine::flow::Actions());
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
