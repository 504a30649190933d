/*
 * Feeds a three-line text to the credits layout and reads back the copies it makes of a line
 * template.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/shell/credits_screen_utility.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(CreditsLayout, OneShownCopyALineInOrderWithEmptyLinesKeptAsSpacers)
{
    engine::World world;
    // The text sits below the copy's root, as in the settings' line template.
    engine::RegisterTemplate("TestCreditsLine", [](engine::Node& root) {
        root.AddChild("Frame").AddChild("Text").Add<engine::ui::Text>().SetText("template");
        // The template's root is inactive, so an active copy in the list proves that the layout
        // switched it on.
        root.SetActive(false);
    });
    engine::Node& list = world.CreateNode("List");
    auto& layout = world.CreateNode("Credits").Add<CreditsScreenUtility>();
    layout.singleColumnTemplate = "TestCreditsLine";
    layout.templateParent = &list;
    // Two line breaks in a row give an empty middle line. It must yield a copy of its own, with
    // "template" replaced by an empty text.
    layout.input = "one\n\nthree";
    layout.ConfigureSingleColumn();

    std::vector<std::string> shown;
    for (const auto& copy : list.Children()) {
        EXPECT_TRUE(copy->ActiveSelf());
        shown.push_back(copy->FindDeep("Text")->Get<engine::ui::Text>()->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "", "three"}));
}

} // namespace
