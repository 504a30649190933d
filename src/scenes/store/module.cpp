#include "scenes/store/module.h"

#include "engine/flow/action_factory.h"
#include "game/store/shop_controller.h"
#include "scenes/store/shop_scenes.h"

namespace scenes {

namespace {

void RegisterFlowActions()
{
    engine::flow::Actions().Add<OpenShopTab>("OpenShopTab");
}

void RegisterScenes(engine::World&)
{
    RegisterShopScenes();
}

} // namespace

Module ShopModule()
{
    return {{.name = "shop", .registerFlowActions = RegisterFlowActions}, RegisterScenes};
}

} // namespace scenes
