#include "scenes/shell/screen_content.h"

#include "engine/assets/content.h"
#include "engine/flow/action_factory.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "game/shell/addressable_asset_interfaces.h"
#include "game/shell/asset_reference_unloader.h"
#include "game/shell/load_asset_bundles.h"

#include <string>

namespace scenes {

namespace {

constexpr const char* flowName = "ScreenContent";

/// The path of `node` below `root`, as the flow's steps find nodes.
std::string PathBelow(const engine::Node& root, const engine::Node& node)
{
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up && up != &root; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

} // namespace

void LoadScreenContent(engine::Node& root, engine::Node& screen)
{
    const auto* names = screen.Get<CDN::AddressableAssetHelper::IAddressableAssetMasterIDs>();
    if (names == nullptr) {
        engine::ReportFault("content", screen.Name() + " names no content to load");
        return;
    }
    if (engine::flow::Actions().Find("LoadAssetBundles") == nullptr)
        CDN::AddressableAssetHelper::FlowdeckActions::RegisterContentActions(engine::flow::Actions());
    if (engine::flow::Templates().Find(flowName) == nullptr) {
        const auto path = engine::assets::ContentRoot() / "flows" / (std::string(flowName) + ".json");
        for (const std::string& error : engine::flow::Templates().LoadFile(path.string()))
            engine::ReportFault("content", error);
        // Without its flow the screen shows at once and loads what it needs itself.
        if (engine::flow::Templates().Find(flowName) == nullptr)
            return;
    }
    // What the flow loads, retained, is released by the unloader, which goes with the root.
    root.AddChild("ContentUnloader")
        .Add<CDN::Utility::AssetReferenceUnloader>()
        .Initialize(names->AddressableAssetMasterIDs(), "");
    screen.SetActive(false);
    auto& machine = root.Add<engine::flow::StateMachine>(flowName);
    machine.Variables().Set<engine::Ref<engine::Node>>("screen", &screen);
    machine.Variables().Set<std::string>("screenPath", PathBelow(root, screen));
}

} // namespace scenes
