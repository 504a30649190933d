/*
 * Checks what the modules register at launch from two sides. One test reads the flow files as
 * plain JSON, collects the action names their states call and looks each up in the action registry
 * once the modules are registered, so no flow has to run. The other collects the module names in a
 * set to find duplicates.
 */
#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/flow/action_factory.h"
#include "engine/scene/world.h"
#include "scenes/module.h"
#include "test_content_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace {

/// Every action name that a flow file's states call.
std::set<std::string> ActionsNamedBy(const std::filesystem::path& file)
{
    std::set<std::string> names;
    std::string error;
    const auto text = engine::assets::ReadTextFile(file, error);
    EXPECT_TRUE(text) << file << ": " << error;
    // EXPECT_TRUE records a failure but does not leave the function, so this return keeps the
    // empty result from being dereferenced below.
    if (!text)
        return names;
    const auto parsed = engine::json::Parse(*text);
    const auto* states = engine::json::Find(parsed.result, "states");
    // A file without a "states" object counts as calling no actions and is not a failure.
    if (!states || !states->is_object())
        return names;
    for (const auto& state : states->get_object())
        if (const auto* actions = engine::json::Find(state.value(), "actions"); actions && actions->is_array())
            for (const auto& action : actions->get_array())
                names.insert(engine::json::String(action, "action"));
    return names;
}

} // namespace

// Each module registers the actions of its own flows at launch: a module that forgets one leaves a flow
// of content/flows calling an action nobody knows.
TEST(Modules, RegisterEveryActionThatAFlowCalls)
{
    engine::World world;
    scenes::RegisterModules(world);
    int checked = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(TAVORIN_CONTENT_DIR) / "flows")) {
        if (!entry.is_regular_file())
            continue;
        for (const std::string& name : ActionsNamedBy(entry.path())) {
            EXPECT_NE(engine::flow::Actions().Find(name), nullptr) << entry.path().filename() << ": " << name;
            ++checked;
        }
    }
    // Without this the test would also pass when no action was found and nothing had been
    // compared.
    EXPECT_GT(checked, 0);
}

TEST(Modules, HaveDistinctNames)
{
    std::set<std::string_view> names;
    for (const auto& module : scenes::Modules())
        EXPECT_TRUE(names.insert(module.game.name).second) << module.game.name;
}
