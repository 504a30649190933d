/*
 * Taps kit-built buttons, toggles and input fields and runs frames over a scroll list, checking
 * that gate predicates decide whether they react. A Stage puts a listening Screen and a canvas
 * into one world, and its two string lists record what got through. A button tap passes the
 * widget's own gate, then the class-wide one, before it reaches onClick, the screen or the
 * class-wide click event. Hooks on the class-wide gates outlast a single widget, so they are tied
 * to an owner that dies with the stage. The last test covers the id lookup that registers fill and
 * empty.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/tutorials/extension_methods.h"
#include "game/tutorials/pickable_widgets.h"
#include "game/tutorials/rect_fetcher.h"
#include "game/tutorials/rect_fetcher_register.h"
#include "scenes/kit/kit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Turns routed control events into plain strings such as "OkButton@default" or "MusicToggle=on",
// so a test can compare a whole history at once. The list belongs to the Stage and must be set
// before an event arrives, because the handlers write straight through the pointer.
class Screen : public UIListenerHandler {
public:
    std::vector<std::string>* heard = nullptr;

protected:
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override
    {
        heard->push_back(buttonName + "@" + eventID);
    }
    void OnToggleValueChanged(const std::string& toggleName, bool value, const std::string&) override
    {
        heard->push_back(toggleName + (value ? "=on" : "=off"));
    }
};

/// A world with one listening screen and a canvas of kit controls.
class Stage {
public:
    // The click listener captures this, so a Stage has to stay where it was built: a copied or
    // moved one would leave the listener writing to the old object.
    Stage()
    {
        auto& screen = world.CreateNode("Screen").Add<Screen>();
        screen.heard = &heard;
        canvas = &world.CreateNode("Canvas");
        engine::ui::RectOf(*canvas).SetSizeDelta({1080, 1920});
        PickableButton::OnAnyClicked->Add(&owner, [this](const std::string& id) { clicked.push_back(id); });
    }

    void Frame() { world.Tick(1.0f / 60); }

    // Calls the click handler directly with default event data, so the outcome doesn't depend on
    // layout or pointer position.
    static void Tap(engine::ui::PointerClickHandler& control)
    {
        engine::ui::PointerEventData data;
        control.OnPointerClick(data);
    }

    engine::World world;
    // Lifetime token for the hooks that tests add. Being declared after the world, it is destroyed
    // first, and its hooks end while the world still exists.
    engine::Trackable owner;
    engine::Node* canvas = nullptr;
    std::vector<std::string> heard;
    std::vector<std::string> clicked;
};

// Resets the fault counter before a test and demands zero afterwards, so a fault that is merely
// counted still fails the test.
class TutorialsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
};

TEST_F(TutorialsTest, TheGatePassesWhenUngatedOrWhenAnyGateLetsThrough)
{
    struct Case {
        const char* what;
        std::vector<bool> gates;
        bool passes;
        int asked;
    };
    const std::vector<Case> cases{
        {"nobody gates", {}, true, 0},
        {"only the second passes: both asked", {false, true}, true, 2},
        {"the first passes: the second is not asked", {true, false}, true, 1},
        {"none passes", {false, false}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        engine::Trackable owner;
        engine::Predicate<const std::string&> hooks;
        int asked = 0;
        for (bool verdict : c.gates)
            hooks.Add(&owner, [&asked, verdict](const std::string&) {
                ++asked;
                return verdict;
            });
        EXPECT_EQ(ExtensionMethods::PassesInvocationList<const std::string&>(hooks, "Ok"), c.passes);
        // Gates are asked in the order they were added and the first true ends the search: {true,
        // false} leaves asked at 1, while {false, true} and {false, false} both reach 2.
        EXPECT_EQ(asked, c.asked);
    }

    // A gate whose owner is gone no longer gates.
    engine::World world;
    engine::Predicate<int> hooks;
    {
        // The owner dies at the end of this block and takes its refusing hook along. The list then
        // behaves as if it were empty and passes, like the "nobody gates" case.
        engine::Trackable gone;
        hooks.Add(&gone, [](int) { return false; });
    }
    EXPECT_TRUE(ExtensionMethods::PassesInvocationList(hooks, 3));
}

TEST_F(TutorialsTest, KitButtonsAreGatedBeforeTheyClickOrRoute)
{
    struct Case {
        const char* what;
        bool ownGate;
        bool anyGate;
        std::vector<std::string> heard;
        std::vector<std::string> clicked;
    };
    const std::vector<Case> cases{
        {"both pass", true, true, {"OkButton@default"}, {"ok"}},
        {"the widget's own gate refuses, although the class-wide one passes", false, true, {}, {}},
        {"the class-wide gate refuses", true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh stage per case also ends the previous owner's hooks on the class-wide gates, so
        // one case's refusal can't leak into the next.
        Stage stage;
        // The cast checks which class the kit really made, and the assertion ends the test before
        // a null pointer could be used.
        auto* button = dynamic_cast<PickableButton*>(&kit::Button(*stage.canvas, "OkButton", "Ok"));
        ASSERT_NE(button, nullptr) << "the kit makes pickable buttons";
        button->SetId("ok");
        int pressed = 0;
        std::string askedId;
        // The hooks below capture locals of the loop body by reference, so nothing may click the
        // button once the iteration is over.
        button->onClick.Add(&stage.owner, [&pressed] { ++pressed; });
        button->OnPicked().Add(&stage.owner, [&c](PickableButton&) { return c.ownGate; });
        PickableButton::OnAnyPicked->Add(&stage.owner, [&c, &askedId](const std::string& id) {
            askedId = id;
            return c.anyGate;
        });
        stage.Frame();
        Stage::Tap(*button);
        // A refusal has to stop all three outcomes. With ownGate true and anyGate false, askedId
        // becomes "ok", yet pressed stays 0 and both lists stay empty.
        EXPECT_EQ(pressed, c.heard.empty() ? 0 : 1);
        EXPECT_EQ(stage.heard, c.heard);
        EXPECT_EQ(stage.clicked, c.clicked);
        EXPECT_EQ(askedId, c.ownGate ? "ok" : "") << "the class-wide gate is asked only after the widget's";
    }
}

TEST_F(TutorialsTest, RefusedTogglesDoNotFlipAndRefusedFieldsDoNotFocus)
{
    Stage stage;
    auto* toggle = dynamic_cast<PickableToggle*>(&kit::Switch(*stage.canvas, "MusicToggle", "Music"));
    auto* field = dynamic_cast<PickableInputField*>(&kit::TextField(*stage.canvas, "CodeField", "Code"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(field, nullptr);
    toggle->SetId("music");
    field->SetId("code");
    std::vector<std::string> open;
    // Both hooks hold copies of this lambda, but the copies refer to the same list, so filling it
    // later lets both widgets through without hooking again.
    const auto gate = [&open](const std::string& id) { return std::ranges::find(open, id) != open.end(); };
    PickableToggle::OnAnyPicked->Add(&stage.owner, gate);
    PickableInputField::OnAnyPicked->Add(&stage.owner, gate);
    stage.Frame();

    Stage::Tap(*toggle);
    Stage::Tap(*field);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(stage.heard.empty());

    open = {"music", "code"};
    Stage::Tap(*toggle);
    Stage::Tap(*field);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(field->IsFocused());
    // The entry carries the node's name rather than the id "music", and focusing the field adds no
    // entry.
    EXPECT_EQ(stage.heard, (std::vector<std::string>{"MusicToggle=on"}));
}

TEST_F(TutorialsTest, AScrollListBlockedByTheGateStopsWithinOneFrame)
{
    Stage stage;
    engine::Node& content = kit::ScrollList(*stage.canvas, "Heroes", {600, 400});
    // The kit hands back the content node; the scroll rect sits two levels above it.
    auto* scroll = dynamic_cast<PickableScrollRect*>(content.Parent()->Parent()->Get<engine::ui::ScrollRect>());
    ASSERT_NE(scroll, nullptr) << "the kit makes pickable scroll lists";
    bool open = true;
    PickableScrollRect::OnAnyPicked->Add(&stage.owner, [&open](const std::string&) { return open; });
    // Without edges, only inertia moves it.
    scroll->movementType = engine::ui::ScrollRect::Movement::Unrestricted;
    stage.Frame();

    scroll->SetVelocity({0, 800});
    stage.Frame();
    EXPECT_GT(scroll->Velocity().y, 0) << "an open gate lets it glide";
    open = false;
    stage.Frame();
    // Inertia alone would leave some speed after a single frame, so exact zero shows that the
    // closed gate cleared the velocity.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0));
}

TEST_F(TutorialsTest, RegistersKeepTheFirstElementAndDuplicatesStillUnregister)
{
    engine::World world;
    // Builds a register that is already configured and switched off when the scope closes. The
    // test then chooses the order of registration itself through SetEnabled.
    auto make = [&world](const std::string& name, bool duplicates) -> RectFetcherRegister& {
        engine::Node& node = world.CreateNode(name);
        engine::ui::RectOf(node);
        engine::World::BuildScope scope;
        auto& reg = node.Add<RectFetcherRegister>();
        reg.canHaveDuplicates = duplicates;
        reg.overrideId = true;
        reg.id = "HeroCard.0";
        reg.SetEnabled(false);
        return reg;
    };
    auto& first = make("First", false);
    auto& second = make("Second", true);
    first.SetEnabled(true);
    second.SetEnabled(true);
    ASSERT_NE(RectFetcher::Fetch("HeroCard.0"), nullptr);
    EXPECT_EQ(&RectFetcher::Fetch("HeroCard.0")->Node(), &first.Node());

    // The skipped duplicate removes the id all the same.
    second.SetEnabled(false);
    EXPECT_FALSE(RectFetcher::Has("HeroCard.0"));
    EXPECT_EQ(RectFetcher::Fetch("HeroCard.0"), nullptr);

    // Without duplicates allowed the second is refused and the first stays.
    first.SetEnabled(false);
    // The id was removed along with the second register, so the first must be enabled anew to put
    // it back before the third can be refused.
    first.SetEnabled(true);
    auto& third = make("Third", false);
    third.SetEnabled(true);
    EXPECT_EQ(&RectFetcher::Fetch("HeroCard.0")->Node(), &first.Node());

    // A register on a pickable widget takes the widget's id.
    engine::Node& node = world.CreateNode("Buy");
    engine::ui::RectOf(node);
    {
        engine::World::BuildScope scope;
        node.Add<PickableButton>().SetId("shop.buy");
        node.Add<PickableRectFetcherRegister>();
    }
    EXPECT_TRUE(RectFetcher::Has("shop.buy"));
    // Deactivating the node is enough to unregister the id; the register itself is not disabled by
    // hand.
    node.SetActive(false);
    EXPECT_FALSE(RectFetcher::Has("shop.buy"));
}

} // namespace
