/*
 * Bundles the shop into one Module value: its name, a callback that registers the OpenShopTab flow
 * action, and a callback that registers the shop, shop box and store tools scenes.
 */
#include "scenes/store/module.h"

#include "engine/flow/action_factory.h"
#include "game/store/shop_controller.h"
#include "scenes/store/shop_box_popup.h"
#include "scenes/store/shop_scenes.h"
#include "scenes/store/store_tools_scene.h"

namespace scenes {

namespace {

void RegisterFlowActions()
{
    engine::flow::Actions().Add<OpenShopTab>("OpenShopTab");
}

void RegisterScenes(engine::World&)
{
    RegisterShopScenes();
    RegisterShopBoxPopup();
    RegisterStoreToolsScene();
}

} // namespace

Module ShopModule()
{
    return {{.name = "shop", .registerFlowActions = RegisterFlowActions}, RegisterScenes};
}

} // namespace scenes
