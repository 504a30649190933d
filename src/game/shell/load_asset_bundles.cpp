/*
 * Holds a flow at this action until the content named by a screen has been loaded. OnEnter reads
 * the ids from the screen's component and passes them to the registry, whose callback finishes the
 * action.
 */
#include "game/shell/load_asset_bundles.h"

#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/shell/addressable_asset_interfaces.h"

#include <spdlog/spdlog.h>

namespace CDN::AddressableAssetHelper::FlowdeckActions {

void LoadAssetBundles::OnEnter()
{
    // The field may refer to no node; that is treated like a node without the component.
    engine::Node* node = behaviour.Get().Get();
    const auto* screen = node ? node->Get<IAddressableAssetMasterIDs>() : nullptr;
    if (!screen) {
        // Nothing names content: there is nothing to wait for.
        spdlog::error("{}: behaviour has no component that lists master ids", Describe());
        // Finishing here lets the flow go on instead of waiting for a callback that would never
        // come.
        Finish();
        return;
    }
    const std::vector<std::string> ids = screen->AddressableAssetMasterIDs();
    MasterIDManager::LoadAddressableReferences(ids, this, [this] { Finish(); });
}

void RegisterContentActions(engine::flow::ActionFactory& factory)
{
    factory.Add<LoadAssetBundles>("LoadAssetBundles");
}

} // namespace CDN::AddressableAssetHelper::FlowdeckActions
