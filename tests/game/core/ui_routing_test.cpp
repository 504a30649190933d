/*
 * Follows clicks and toggle changes from a control to the screens that listen for them. A
 * control's listener component carries an eventID; an enabled Screen whose listenEventIDList
 * contains that id gets the callback and appends a line to a log shared by its Stage, which shows
 * who heard what and in which order. Stage also counts requests for the click sound, which follow
 * a different rule from the callbacks. The routing tests tick one frame before the first click, so
 * new components can start.
 */
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/core/ui/pointer_click_event_handler.h"
#include "game/core/ui/ui_event_listener.h"
#include "game/core/ui/ui_listener_handler.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

class Screen : public UIListenerHandler {
public:
    std::string tag;
    // Points to the log of the owning Stage. AddScreen() sets it, and both callbacks write through
    // it, so a Screen made any other way must set it before events arrive.
    std::vector<std::string>* heard = nullptr;

protected:
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override
    {
        heard->push_back(tag + ":" + buttonName + "@" + eventID);
    }
    void OnToggleValueChanged(const std::string& toggleName, bool value, const std::string& eventID) override
    {
        heard->push_back(tag + ":" + toggleName + "=" + (value ? "on" : "off") + "@" + eventID);
    }
};

/// A world with screens and controls; counts the click sounds asked for.
class Stage {
public:
    Stage()
    {
        // The sound event belongs to the listener class and not to a world, so each Stage
        // subscribes with its own owner and counter. The lambda holds this, so a Stage must stay
        // where it was constructed.
        UIEventListener::onClickSound->Add(&soundOwner, [this] { ++clicks; });
    }

    Screen& AddScreen(std::string tag, std::vector<std::string> ids = {"default"})
    {
        auto& screen = world.CreateNode(tag).Add<Screen>();
        screen.tag = std::move(tag);
        screen.heard = &heard;
        screen.listenEventIDList = std::move(ids);
        return screen;
    }

    template <class Control, class Listener> Control& AddControl(const std::string& name, const std::string& eventID)
    {
        engine::Node& node = world.CreateNode(name);
        auto& control = node.Add<Control>();
        // The control is already on the node when its listener is added, and eventID is set before
        // the first frame runs.
        node.Add<Listener>().eventID = eventID;
        return control;
    }
    engine::ui::Button& AddButton(const std::string& name, const std::string& eventID = "default")
    {
        return AddControl<engine::ui::Button, UIButtonListener>(name, eventID);
    }
    engine::ui::Toggle& AddToggle(const std::string& name, const std::string& eventID = "default")
    {
        return AddControl<engine::ui::Toggle, UIToggleListner>(name, eventID);
    }

    void Frame() { world.Tick(1.0f / 60); }

    engine::World world;
    engine::Trackable soundOwner;
    std::vector<std::string> heard;
    int clicks = 0;
};

class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
};

struct Case {
    const char* what;
    std::vector<std::string> firstIds;
    std::vector<std::string> secondIds;
    bool secondEnabled;
    const char* buttonEventID;
    std::vector<std::string> expected;
};

TEST_F(RoutingTest, ClicksReachEveryEnabledScreenThatAcceptsTheId)
{
    const std::vector<Case> cases{
        {"same id: both, the first enabled first",
         {"default"},
         {"default"},
         true,
         "default",
         {"A:OkButton@default", "B:OkButton@default"}},
        {"another id: only the screen listing it", {"default"}, {"pause"}, true, "pause", {"B:OkButton@pause"}},
        {"a disabled screen hears nothing", {"default"}, {"default"}, false, "default", {"A:OkButton@default"}},
        {"ids compare exactly", {"default"}, {"default", "shop"}, true, "Default", {}},
        {"an empty id is an id of its own", {"default"}, {""}, true, "", {"B:OkButton@"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage;
        stage.AddScreen("A", c.firstIds);
        stage.AddScreen("B", c.secondIds).SetEnabled(c.secondEnabled);
        auto& button = stage.AddButton("OkButton", c.buttonEventID);
        stage.Frame();
        EXPECT_TRUE(button.Click());
        EXPECT_EQ(stage.heard, c.expected);
        // One sound is expected even in the "Default" row, where no screen accepts the id: the
        // sound depends on a screen being enabled, not on the id matching.
        EXPECT_EQ(stage.clicks, 1) << "a listening screen exists, so the click sounds";
    }
}

TEST_F(RoutingTest, ReenabledScreenHearsOnceAndRenamedButtonsReportTheirNewName)
{
    Stage stage;
    Screen& screen = stage.AddScreen("A");
    auto& button = stage.AddButton("OkButton");
    stage.Frame();
    screen.SetEnabled(false);
    // Disabling and enabling must leave a single subscription; a leftover one would log the click
    // twice. The button's name is read at click time, so the rename made after the first frame
    // shows up in the log.
    screen.SetEnabled(true);
    button.Node().SetName("CloseButton");
    button.Click();
    EXPECT_EQ(stage.heard, (std::vector<std::string>{"A:CloseButton@default"}));
}

TEST_F(RoutingTest, WithNoScreenAButtonIsSilentButAToggleStillClicks)
{
    Stage stage;
    auto& button = stage.AddButton("OkButton");
    auto& toggle = stage.AddToggle("SFXToggle", "pause");
    stage.Frame();
    button.Click();
    EXPECT_EQ(stage.clicks, 0);
    toggle.SetIsOn(true);
    EXPECT_EQ(stage.clicks, 1);

    // A destroyed screen leaves the broadcast with its disable step.
    Screen& screen = stage.AddScreen("P", {"pause"});
    toggle.SetIsOn(false);
    screen.Node().Destroy();
    // The frame lets the destruction take effect before the toggle changes again; the screen
    // reference must not be used after it.
    stage.Frame();
    toggle.SetIsOn(true);
    button.Click();
    EXPECT_EQ(stage.heard, (std::vector<std::string>{"P:SFXToggle=off@pause"}));
    // The first toggle change made one sound, the change heard by P the second, and the change
    // after P was gone the third. The button's last click adds none, since no screen is left.
    EXPECT_EQ(stage.clicks, 3);
}

TEST_F(RoutingTest, PointerClickCarriesTheScreenPosition)
{
    Stage stage;
    auto& handler = stage.world.CreateNode("Map").Add<PointerClickEventHandler>();
    std::optional<glm::vec3> got;
    handler.OnClickEvent.AddListener(&stage.soundOwner, [&got](glm::vec3 p) { got = p; });
    engine::ui::PointerEventData data;
    data.position = {120, 45};
    handler.OnPointerClick(data);
    // The event carries a 3D point, so the 2D pointer position arrives with z set to 0.
    EXPECT_EQ(got, glm::vec3(120, 45, 0));
}

} // namespace
