/*
 * Builds a friend row from a text and two buttons on bare nodes and checks how it treats those
 * buttons. The row's references are filled by hand, since no scene does it here. The listener
 * calls run in sequence on the same row, so later expectations depend on what earlier calls left
 * behind.
 */
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/social/friend_list_element.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Trellick::Social::Friends::FriendListElement;

TEST(FirstFriendsRow, ButtonsFollowTheActionsAndRefuseTooMany)
{
    engine::World world;
    engine::Node& root = world.ActiveScene().AddRoot("Row");
    auto& row = root.Add<FriendListElement>();
    row.playerLevel = &root.AddChild("Level").Add<engine::ui::Text>();
    int wired = 0;
    for (const char* name : {"First", "Second"}) {
        auto& button = root.AddChild(name).Add<engine::ui::Button>();
        // A listener wired when the row was built stays through every call.
        button.onClick.Add(&root, [&wired] { ++wired; });
        row.buttons.emplace_back(&button);
    }
    row.SetStatValue(12);
    EXPECT_EQ(row.playerLevel->GetText(), "Lv. 12");

    int first = 0;
    int second = 0;
    row.SetButtonListeners({[&first] { ++first; }, [&second] { ++second; }});
    // One action for two buttons: the first button swaps its listener, so a click gives 10 rather
    // than 11, and the second loses its listener and is hidden.
    row.SetButtonListeners({[&first] { first += 10; }});
    EXPECT_TRUE(row.buttons[0]->Node().ActiveSelf());
    EXPECT_FALSE(row.buttons[1]->Node().ActiveSelf()) << "a button past the actions hides";
    row.buttons[0]->onClick.Raise();
    row.buttons[1]->onClick.Raise();
    EXPECT_EQ(first, 10) << "the earlier call's listener is gone";
    EXPECT_EQ(second, 0);
    // One click on each button; the hidden one still reaches its wired listener because the event
    // is raised directly.
    EXPECT_EQ(wired, 2);

    try {
        row.SetButtonListeners(std::vector<std::function<void()>>(3, [] {}));
        ADD_FAILURE() << "three actions on two buttons";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Requested 3 listeners for 2 buttons.");
    }
    try {
        row.SetButtonIcons(std::vector<engine::render::Sprite>(3));
        ADD_FAILURE() << "three sprites on two buttons";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Requested 3 sprites for 2 buttons.");
    }
    // An empty list is valid input, unlike a list longer than the buttons.
    row.SetButtonListeners({});
    EXPECT_FALSE(row.buttons[0]->Node().ActiveSelf()) << "no actions hide every button";
}
