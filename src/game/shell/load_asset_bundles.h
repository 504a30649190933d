#pragma once

#include "engine/flow/action.h"

namespace engine::flow {
class ActionFactory;
}

namespace CDN::AddressableAssetHelper::FlowdeckActions {

/// Loads the content that a screen names (the component on `behaviour` that lists its master
/// ids) and finishes once the registry reports all of it loaded. The loads stay retained.
class LoadAssetBundles final : public engine::flow::Action {
public:
    engine::flow::Field<engine::Ref<engine::Node>> behaviour{this, "behaviour"};

private:
    void OnEnter() override;
};

/// Registers the content-loading actions under their names.
void RegisterContentActions(engine::flow::ActionFactory& factory);

} // namespace CDN::AddressableAssetHelper::FlowdeckActions
