/*
 * Exercises a list that builds rows from a template and two kinds of tab group. The list fixture
 * fills rows through UpdateDisplay and reads them back from both the list and its layout node,
 * since the two can differ. The tab fixture records what the items are told and reads the sliding
 * marker as a pair of x and width. The sprite tabs at the end work with button clicks and swapped
 * images instead.
 */
#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/list_display.h"
#include "game/core/ui/tab_group.h"
#include "game/core/ui/ui_tab_group.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Row : public engine::Component {
public:
    std::string text;
};

class RowList : public HalvernCore::UI::ListDisplay<Row> {};

class ListDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        // The list refers to its row by template name, so the template must be registered before
        // UpdateDisplay asks for rows.
        engine::RegisterTemplate("TestRow", [](engine::Node& root) { root.Add<Row>(); });
        engine::Node& node = world.CreateNode("List");
        list = &node.Add<RowList>();
        list->layout = &node.AddChild("Layout").Add<engine::ui::VerticalLayoutGroup>();
        list->layoutElementPrefab = "TestRow";
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (const auto& row : list->ListDisplayElements())
            out.push_back(row->text);
        return out;
    }
    // Counts the layout's children themselves, which also finds nodes that the list did not
    // create.
    int LayoutChildren() const { return list->layout->Node().ChildCount(); }

    engine::World world;
    RowList* list = nullptr;
};

TEST_F(ListDisplayTest, CallsAppendInOrderAndClearingRemovesEveryChild)
{
    const auto fill = [](Row& row, const std::string& text) { row.text = text; };
    list->UpdateDisplay(std::vector<std::string>{"a", "b"}, fill);
    list->UpdateDisplay(std::string("c"), fill);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));

    list->layout->Node().AddChild("NotMine");
    // The last argument clears first. It removes the foreign child as well, and the counts are
    // read after a tick, once destroyed nodes are gone.
    list->UpdateDisplay(std::vector<std::string>{}, fill, true);
    world.Tick(1.0f / 60);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(LayoutChildren(), 0);

    // Without a fill function each entry still gets a row: three ints, three elements.
    list->UpdateDisplay(std::vector<int>{1, 2, 3});
    EXPECT_EQ(list->ListDisplayElements().size(), 3u);
}

class TabsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        engine::Node& root = world.CreateNode("Tabs");
        group = &root.Add<UITabGroup>();
        group->selection = &engine::ui::RectOf(root.AddChild("Marker"));
        // Tabs stand at x 0, 200 and 400 with widths 100, 110 and 120, so the marker's x and width
        // together tell which tab it rests on. The marker starts at y 50, unlike the tabs, to show
        // that the slide leaves its height alone.
        group->selection->Node().SetLocalPosition({0, 50, 0});
        group->selection->SetWidth(10);
        for (int i = 0; i < 3; ++i) {
            engine::Node& tab = root.AddChild("Tab" + std::to_string(i));
            tab.Add<engine::ui::Button>();
            auto& item = tab.Add<UITabItem>();
            item.tabGroup = group;
            item.RectTransform().SetWidth(100.0f + 10.0f * static_cast<float>(i));
            tab.SetLocalPosition({200.0f * static_cast<float>(i), 0, 0});
            item.onValueChange.AddListener(
                &item, [this, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
            group->tabItems.push_back(&item);
        }
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    int Selected() const
    {
        for (std::size_t i = 0; i < group->tabItems.size(); ++i)
            if (group->tabItems[i]->IsOn())
                return static_cast<int>(i);
        return -1;
    }
    glm::vec2 Marker() const { return {group->selection->Node().LocalPosition().x, group->selection->Size().x}; }

    engine::World world;
    UITabGroup* group = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TabsTest, IndexWrapsBothWaysAndTheMarkerSlides)
{
    world.Tick(1.0f / 60);
    EXPECT_EQ(Selected(), 0) << "the first tab is chosen before the first frame";
    // With three tabs, 3 wraps to 0 and -1 to 2.
    group->SelectIndex(3);
    EXPECT_EQ(Selected(), 0);
    group->SelectIndex(-1);
    EXPECT_EQ(Selected(), 2);

    // Twenty ticks are a third of a second, enough for the slide to end.
    for (int i = 0; i < 20; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(Marker(), glm::vec2(400, 120));
    EXPECT_EQ(group->selection->Node().LocalPosition().y, 50);

    heard.clear();
    group->SelectIndex(1);
    world.Tick(0.1f);
    const glm::vec2 halfway = Marker();
    EXPECT_GT(halfway.x, 200);
    EXPECT_LT(halfway.x, 400);
    // Selecting it again starts over from where the marker is now, and tells the items again.
    group->SelectIndex(1);
    EXPECT_EQ(Marker(), halfway);
    // One call tells the items 1+, 0-, 1+, 2-: the chosen tab hears it twice, and tab 0 is told
    // off though it was off already. The second call repeats all four.
    EXPECT_EQ(heard, (std::vector<std::string>{"1+", "0-", "1+", "2-", "1+", "0-", "1+", "2-"}));
    for (int i = 0; i < 20; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(Marker(), glm::vec2(200, 110));
}

TEST_F(TabsTest, ClickingATabSelectsItAndAnEmptyGroupIgnoresIndices)
{
    world.Tick(1.0f / 60);
    group->tabItems[2]->Node().Get<engine::ui::Button>()->Click();
    EXPECT_EQ(Selected(), 2);
    // With no items there is no count to wrap by, so the index must be dropped before any
    // remainder is taken.
    group->tabItems.clear();
    group->SelectIndex(1);
}

} // namespace

namespace {

TEST(SpriteTabsTest, AClickSelectsOneTabAndTheInitialTabIsClickedForEveryone)
{
    engine::ResetFaultCount();
    engine::World world;
    engine::render::Sprite on;
    // Gives the two sprites different sizes, so that they compare unequal.
    on.size = {2, 2};
    engine::render::Sprite off;
    engine::Node& root = world.CreateNode("Tabs");
    auto& group = root.Add<HalvernCore::UI::TabGroup>();
    std::vector<HalvernCore::UI::TabButton*> tabs;
    for (const char* name : {"A", "B"}) {
        engine::Node& node = root.AddChild(name);
        node.Add<engine::ui::Image>();
        node.Add<engine::ui::Button>();
        auto& tab = node.Add<HalvernCore::UI::TabButton>();
        tab.selectedSprite = on;
        tab.unselectedSprite = off;
        group.tabButtons.emplace_back(&tab);
        tabs.push_back(&tab);
    }
    group.initTab = tabs[1];
    int bClicks = 0;
    // The initial choice goes through the button's click, so the counter must be connected before
    // the first tick.
    tabs[1]->Button().onClick.Add(tabs[1], [&] { ++bClicks; });
    world.Tick(1.0f / 60);
    EXPECT_EQ(bClicks, 1) << "the initial tab's own listeners run too";
    EXPECT_EQ(tabs[1]->image->GetSprite(), on);
    EXPECT_EQ(tabs[0]->image->GetSprite(), off);
    tabs[0]->Button().Click();
    EXPECT_EQ(tabs[0]->image->GetSprite(), on);
    EXPECT_EQ(tabs[1]->image->GetSprite(), off);
    EXPECT_EQ(engine::FaultCount(), 0);
}

} // namespace
