#include "game/shell/module.h"

#include "engine/flow/action_factory.h"
#include "game/shell/load_asset_bundles.h"
#include "game/shell/startup_actions.h"

namespace game {

namespace {

void RegisterFlowActions()
{
    Brelvik::Tavorin::Login::FlowdeckIntegration::RegisterStartUpActions();
    CDN::AddressableAssetHelper::FlowdeckActions::RegisterContentActions(engine::flow::Actions());
}

} // namespace

Module ShellModule()
{
    return {.name = "shell", .registerFlowActions = RegisterFlowActions};
}

} // namespace game
