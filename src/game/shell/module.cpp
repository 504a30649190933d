#include "game/shell/module.h"

#include "engine/flow/action_factory.h"
#include "game/shell/load_asset_bundles.h"
#include "game/shell/startup_actions.h"
#include "game/shell/support_pages.h"

#include <algorithm>

namespace game {

namespace {

void RegisterFlowActions()
{
    Brelvik::Tavorin::Login::FlowdeckIntegration::RegisterStartUpActions();
    CDN::AddressableAssetHelper::FlowdeckActions::RegisterContentActions(engine::flow::Actions());
}

/// Every page the settings' support buttons open must read.
void CheckContent(const ContentSource&, ContentProblems& problems)
{
    using Brelvik::Tavorin::Settings::SupportPages;
    for (std::string_view key : {SupportPages::HELP, SupportPages::TERMS, SupportPages::PRIVACY}) {
        std::string error;
        // A file that cannot be read fails every page alike; it is said once.
        if (!SupportPages::Load(key, error) && std::ranges::find(problems.lines, error) == problems.lines.end())
            problems.lines.push_back(error);
    }
}

} // namespace

Module ShellModule()
{
    return {.name = "shell", .registerFlowActions = RegisterFlowActions, .checkContent = CheckContent};
}

} // namespace game
