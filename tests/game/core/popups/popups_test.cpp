/*
 * Runs popups, toasts and their helpers in a ticking world, with the popup templates registered
 * and a small scene loaded. Message boxes come from a pool, so many tests hide a box, take it
 * again and check that callbacks, icons, levels or delayed closes of the earlier showing have not
 * carried over. Popup screens are instead asked for with Display and appear on later frames, with
 * Hide closing the newest. Time passes in ticks of a sixtieth of a second, so delays are checked
 * shortly before and after they end. Each test finally requires a fault count of zero.
 */
#include "engine/assets/definition_loader.h"
#include "engine/math/color.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/base/building_upgrade_requirement.h"
#include "game/battle_view/droppable_item.h"
#include "game/core/animation/reward_image_tweener.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/core/popups/affinity_popup.h"
#include "game/core/popups/button_mash_inhibitor.h"
#include "game/core/popups/canvas_group_overlay.h"
#include "game/core/popups/input_blocking.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/message_buy_item_popup.h"
#include "game/core/popups/notification_text.h"
#include "game/core/popups/popup_content_loader.h"
#include "game/core/popups/popup_screen.h"
#include "game/core/popups/popup_subsection.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "scenes/popups/popup_templates.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Node;
using ButtonType = MessageBoxPopup::ButtonType;
using Brelvik::Tavorin::Popup::PopupScreen;

constexpr float frame = 1.0f / 60;

/// A component that owns test callbacks and routines.
class Holder : public engine::Component {};

class PopupsTest : public ::testing::Test {
protected:
    // The templates and the scene are registered before anything asks for them by name. A tick
    // follows the load before the holder is created, so the holder joins the scene that the tests
    // run in.
    void SetUp() override
    {
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        engine::RegisterScene("PopupTestBase", [](engine::Scene& s) { s.AddRoot("Root"); });
        engine::ui::UISystem::Of(world);
        world.LoadScene("PopupTestBase");
        Tick();
        holder = &world.CreateNode("Holder").Add<Holder>();
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(frame);
    }
    // Rounds to the nearest whole frame; without the added half, a quotient such as 5.9999 for 0.1
    // seconds would run 5 frames, not 6.
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds / frame + 0.5f)); }

    engine::World world;
    Holder* holder = nullptr;
};

bool Shown(const engine::Ref<engine::ui::Button>& button)
{
    // Looks at the whole chain of parents, so a button under a hidden panel counts as not shown.
    return button->Node().ActiveInHierarchy();
}

TEST_F(PopupsTest, EachButtonSetShowsItsButtonsAndAnswersWithItsBit)
{
    struct Case {
        const char* name;
        // A plain function pointer works because the lambdas capture nothing. It is called once
        // for each press, as a box that has answered is closed.
        MessageBoxPopup& (*create)();
        bool ok, no, cancel, loading, canCancel;
    };
    const Case cases[] = {
        {"Ok", []() -> MessageBoxPopup& { return MessageBoxPopup::CreateOk("T", "B", "Ok"); }, true, false, false,
         false, true},
        {"OkCancel", []() -> MessageBoxPopup& { return MessageBoxPopup::CreateOkCancel("T", "B", "Ok", "C"); }, true,
         false, true, false, true},
        {"YesNo", []() -> MessageBoxPopup& { return MessageBoxPopup::CreateYesNo("T", "B", "Y", "N"); }, true, true,
         false, false, false},
        {"YesNoCancel", []() -> MessageBoxPopup& { return MessageBoxPopup::CreateYesNoCanel("T", "B", "Y", "N", "C"); },
         true, true, true, false, true},
        {"Loading", []() -> MessageBoxPopup& { return MessageBoxPopup::CreateLoading("T", "B"); }, false, false, false,
         true, false},
        {"Loading that can be called off",
         []() -> MessageBoxPopup& { return MessageBoxPopup::CreateLoading("T", "B").SetCancellable(true); }, false,
         false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Press {
            ButtonType type;
            bool visible;
        };
        // Tries all three answers on every button set, whether the button is visible or not, which
        // makes 18 rounds.
        for (const Press press :
             {Press{ButtonType::Yes_Ok, c.ok}, Press{ButtonType::No, c.no}, Press{ButtonType::Cancel, c.cancel}}) {
            MessageBoxPopup& box = c.create();
            std::vector<int> answers;
            // The arguments are the callbacks for showing, answering and hiding, in that order.
            box.AddCallbacks(
                nullptr, [&answers](ButtonType t) { answers.push_back(static_cast<int>(t)); }, nullptr);
            box.Show();
            EXPECT_EQ(Shown(box._okButton), c.ok);
            EXPECT_EQ(Shown(box._noButton), c.no);
            EXPECT_EQ(Shown(box._cancelButton), c.cancel);
            EXPECT_EQ(box.loadingBtn->ActiveInHierarchy(), c.loading);
            EXPECT_EQ(box.canCancel, c.canCancel);
            EXPECT_EQ(Shown(box._closeButton), c.canCancel) << "the corner close shows only where it answers";
            if (press.visible) {
                EXPECT_TRUE(box.GetButton_OfType(press.type)->Click());
                EXPECT_EQ(answers, std::vector<int>{static_cast<int>(press.type)});
                EXPECT_FALSE(box.IsShown());
            } else {
                // A control that reports what the box does not show: only Cancel of an Ok box counts.
                box.OnButtonClick(press.type);
                // A hidden Cancel is accepted wherever canCancel is set, so on the Ok box and on
                // the loading box made cancellable. A hidden Yes or No is refused and the box
                // stays open.
                const bool accepted = press.type != ButtonType::Cancel || c.canCancel;
                EXPECT_EQ(answers.size(), accepted ? 1u : 0u);
                EXPECT_EQ(box.IsShown(), !accepted);
                // Closes a box that refused the answer, so that the next round does not find it
                // still open. The qualified name picks PopupBox's own Hide.
                box.PopupBox::Hide();
            }
        }
    }
    EXPECT_EQ(static_cast<int>(ButtonType::Loading), 8);
}

TEST_F(PopupsTest, PooledBoxIsReusedAndTheOldShowingNeverClosesTheNewOne)
{
    MessageBoxPopup& first = MessageBoxPopup::CreateLoading("Wait", "Saving");
    first.Show();
    // The holder runs the routine, so it goes on after the box has closed. The seconds are passed
    // as a parameter because a coroutine copies its parameters into its own frame; a capture would
    // sit in the temporary lambda and be gone when the wait ends.
    holder->StartRoutine(
        first.HideDelay([] { return [](float s) -> engine::Routine { co_await engine::Seconds{s}; }(1.0f); }));
    first.Hide(); // the awaited call ended early
    MessageBoxPopup& second = MessageBoxPopup::CreateOk("Done", "Saved", "Ok");
    // The pool hands back the same object, which is what makes a late close from the first showing
    // able to hit the second message.
    ASSERT_EQ(&second, &first);
    std::vector<ButtonType> answers;
    second.AddCallbacks(
        nullptr, [&answers](ButtonType t) { answers.push_back(t); }, nullptr);
    second.Show();
    TickSeconds(1.5f);
    EXPECT_TRUE(second.IsShown()) << "the first showing's delayed close reached the second";
    EXPECT_TRUE(answers.empty());

    // A result listener that takes the box again for a follow-up message keeps that message open.
    second.AddCallbacks(
        nullptr,
        [&second](ButtonType) {
            // Hiding here returns the box to the pool in the middle of its own answer, so CreateOk
            // takes the same object. The click that is still being handled must then not close it.
            second.Hide();
            MessageBoxPopup::CreateOk("Next", "Follow-up", "Ok").Show();
        },
        nullptr);
    second._okButton->Click();
    EXPECT_TRUE(second.IsShown());
    EXPECT_EQ(second.titleLabel->GetText(), "Next");
    // The earlier listener still ran, once: AddCallbacks adds to the callbacks and does not
    // replace them.
    EXPECT_EQ(answers, std::vector<ButtonType>{ButtonType::Yes_Ok});
}

TEST_F(PopupsTest, RewardRevealHoldsTheButtonsUntilTheIconSettlesAndNeverOutlivesItsShowing)
{
    auto reward = [] { return &MessageBoxPopup::CreateOk("Reward", "You receive 500 Gold.", "Ok"); };
    MessageBoxPopup* box = reward();
    box->AddIcon(std::nullopt, "500", true).Show();
    // These references stay in use after the box is closed and taken again, so they rely on the
    // pooled box keeping its button row and its first icon object.
    Node& buttons = *box->revealedButtons;
    const auto& icon = box->iconObjects.front();
    Node& glyph = icon->iconImage->Node();
    const glm::vec3 rest = icon->tweener->_endPos->LocalPosition();
    EXPECT_EQ(buttons.LocalScale(), glm::vec3(0)) << "no answer before the prize has been seen";
    TickSeconds(0.5f);
    EXPECT_EQ(buttons.LocalScale(), glm::vec3(0));
    EXPECT_NE(glyph.LocalPosition(), rest);

    // Closed mid-reveal, the pooled box comes back for a plain message with its buttons and icon in place.
    box->OnButtonClick(ButtonType::Cancel);
    MessageBoxPopup* plain = reward();
    ASSERT_EQ(plain, box);
    plain->AddIcon(std::nullopt, "500", false).Show();
    // The plain message asks for no reveal, so the buttons are at full size at once, without a
    // tick in between.
    EXPECT_EQ(buttons.LocalScale(), glm::vec3(1));
    EXPECT_EQ(glyph.LocalPosition(), rest);
    EXPECT_EQ(glyph.LocalScale(), glm::vec3(1));
    plain->_okButton->Click();

    box = reward();
    box->AddIcon(std::nullopt, "500", true).Show();
    // Past the delay plus 0.4 seconds the reveal has ended by itself and the answer button works.
    TickSeconds(box->_delay + 0.4f);
    EXPECT_EQ(buttons.LocalScale(), glm::vec3(1));
    EXPECT_EQ(glyph.LocalPosition(), rest);
    EXPECT_FLOAT_EQ(icon->iconValueLabel->Alpha(), 1);
    EXPECT_TRUE(box->_okButton->Click());
}

TEST_F(PopupsTest, LevelsShowTheArrowAgainWhenAReusedBoxGetsDifferentLevels)
{
    MessageBoxPopup& info = MessageBoxPopup::CreateOk("Forge", "Info", "Ok");
    info.SetLevelProgression(5, 5);
    info.Show();
    auto& levels = *info._levelProgressionSubsection;
    EXPECT_EQ(levels._currentLevel_Label->GetText(), "Lv.5");
    // Equal levels mean there is no next one, so its label and the arrow are hidden.
    EXPECT_FALSE(levels._nextLevel_Label->Node().ActiveSelf());
    EXPECT_FALSE(levels._arrowIcon->Node().ActiveSelf());
    info.Hide();

    MessageBoxPopup& upgrade = MessageBoxPopup::CreateYesNo("Forge", "Upgrade?", "Yes", "No");
    ASSERT_EQ(&upgrade, &info);
    upgrade.SetLevelProgression(3, 4);
    EXPECT_EQ(levels._nextLevel_Label->GetText(), "Lv.4");
    // Checked with ActiveSelf because this second box has not been shown; it tells what
    // SetLevelProgression switched back on, whatever the parents do.
    EXPECT_TRUE(levels._nextLevel_Label->Node().ActiveSelf());
    EXPECT_TRUE(levels._arrowIcon->Node().ActiveSelf());
}

TEST_F(PopupsTest, BoxTakesTheHeightOfItsTextWithinTheScreen)
{
    // Measures one message from Show to Hide. Two ticks pass before the size is read so that
    // layout can settle, and the box is back in the pool before the next message is created.
    auto panelHeight = [this](MessageBoxPopup& box) {
        box.Show();
        Tick(2);
        const float height = engine::ui::RectOf(*box.Node().Find("Dialog/Panel")).Size().y;
        box.Hide();
        Tick();
        return height;
    };
    const float oneLine =
        panelHeight(MessageBoxPopup::CreateOkCancel("EXIT GAME", "Are you sure you want to exit?", "Yes", "No"));
    std::string story;
    for (int i = 0; i < 12; ++i)
        story += "The caravan waits at the gate for the storm to pass. ";
    const float longText = panelHeight(MessageBoxPopup::CreateOk("Notice", story, "Ok"));
    std::string saga;
    for (int i = 0; i < 8; ++i)
        saga += story;
    const float endless = panelHeight(MessageBoxPopup::CreateOk("Notice", saga, "Ok"));
    EXPECT_LT(oneLine, 560);
    EXPECT_GT(longText, oneLine + 150);
    // Past the body's cap the text shrinks and the box stops growing, well within the canvas.
    EXPECT_FLOAT_EQ(endless, panelHeight(MessageBoxPopup::CreateOk("Notice", saga + saga, "Ok")));
    EXPECT_LT(endless, 1300);
}

TEST_F(PopupsTest, ShowAndHideRaiseOncePerShowingAndTakenBoxesStayOutOfThePool)
{
    MessageBoxPopup& box = MessageBoxPopup::CreateOk("T", "B", "Ok");
    int shows = 0, hides = 0;
    box.AddCallbacks([&shows] { ++shows; }, nullptr, [&hides] { ++hides; });
    EXPECT_EQ(&box.AddCallbacks(nullptr, nullptr, nullptr), &box);
    box.Hide(); // taken, never shown
    EXPECT_EQ(hides, 0);
    box.Show();
    box.Show();
    EXPECT_EQ(shows, 1);
    box.Hide();
    box.Hide();
    EXPECT_EQ(hides, 1);
    // One free box, not two: the second Hide must not put it into the pool again, or two callers
    // could be given the same box.
    EXPECT_EQ(PopupBox::GetSpawnPool().FreeCount(MessageBoxPopup::templateName), 1);
    // Callbacks are dropped when the box is taken again.
    MessageBoxPopup::CreateOk("T", "B", "Ok").Show();
    EXPECT_EQ(shows, 1);
}

TEST_F(PopupsTest, TwoPopupScreensAskedInOneFrameKeepTheirOwnTextAndCallbacks)
{
    std::vector<std::string> pressed;
    auto button = [&pressed](std::string text) {
        // The text is captured by value, since each button outlives this call; the record is
        // shared by reference. Hide names no screen, so it works here because the pressed button
        // is on the newest one.
        return Brelvik::Tavorin::Popup::PopupButton::Config{std::nullopt, text, [&pressed, text] {
                                                                pressed.push_back(text);
                                                                PopupScreen::Hide();
                                                            }};
    };
    PopupScreen::Display({"Error", "Connection lost", {}, {}}, {button("Back")});
    PopupScreen::Display({"Update", "A new version exists", {}, {}}, {button("Store"), button("Later")});
    // The screens are given a few ticks to appear; the older one comes first in the search result.
    Tick(3);
    std::vector<PopupScreen*> screens = world.FindObjectsOfType<PopupScreen>();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]->header->GetText(), "Error");
    EXPECT_EQ(screens[1]->header->GetText(), "Update");
    ASSERT_EQ(screens[1]->ListDisplayElements().size(), 2u);
    EXPECT_EQ(screens[1]->ListDisplayElements()[1]->Text(), "Later");

    screens[1]->ListDisplayElements()[0]->button->Click();
    Tick();
    screens = world.FindObjectsOfType<PopupScreen>();
    ASSERT_EQ(screens.size(), 1u) << "Hide closes the newest screen";
    EXPECT_EQ(screens[0]->header->GetText(), "Error");
    screens[0]->ListDisplayElements()[0]->button->Click();
    Tick();
    EXPECT_TRUE(world.FindObjectsOfType<PopupScreen>().empty());
    EXPECT_EQ(pressed, (std::vector<std::string>{"Store", "Back"}));
}

TEST_F(PopupsTest, PopupScreenClosedBeforeItAppearsNeverShows)
{
    PopupScreen::Display({"Gone", "", {}, {}}, {});
    // Called while the screen is still pending: it has to take back the request, as there is no
    // screen to close.
    PopupScreen::Hide();
    Tick(4);
    EXPECT_TRUE(world.FindObjectsOfType<PopupScreen>().empty());
    EXPECT_EQ(PopupScreen::PendingCount(), 0);
}

TEST_F(PopupsTest, PopupScreenButtonsTakeTheirOwnOrDefaultOrTheirTemplateSprite)
{
    const engine::render::Sprite own{.size = {7, 7}};
    PopupScreen::Display({"H", "M", {}, {}}, {{}, {own, "B", {}}, {}});
    Tick(3);
    PopupScreen& screen = *world.FindObjectOfType<PopupScreen>();
    const auto& buttons = screen.ListDisplayElements();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->Image(), screen.defaultSprites[0]);
    EXPECT_EQ(buttons[1]->Image(), own);
    // With two defaults left, index 2 has none to offer, and an empty result is the answer rather
    // than a read past the end.
    screen.defaultSprites.resize(2);
    EXPECT_FALSE(screen.GetDefaultSprite(2).has_value());
    PopupScreen::Hide();
    Tick();
}

TEST_F(PopupsTest, QuantityPopupStaysWithinItsLimits)
{
    int bought = 0;
    // The unit price is 1500, the limits are 1 and 10, and the popup starts at the lower one, so
    // the reduce button is off.
    MessageBuyItemPopup& popup = MessageBuyItemPopup::CreateAndShow(
        1500, std::nullopt, [&bought](int n) { bought = n; }, 1, 10, "Energy");
    EXPECT_EQ(popup.buyValue->GetText(), "1,500");
    EXPECT_FALSE(popup.reduceValueButton->Interactable());
    // Ten steps up from 1 would be 11; the quantity stops at 10 and the price at 10 * 1500.
    for (int i = 0; i < 10; ++i)
        popup.AddQty(1);
    EXPECT_EQ(popup.MaterialQuantity(), 10);
    EXPECT_EQ(popup.buyValue->GetText(), "15,000");
    EXPECT_FALSE(popup.addValueButton->Interactable());
    EXPECT_TRUE(popup.reduceValueButton->Interactable());
    popup.BuyClicked();
    EXPECT_EQ(bought, 10);
    EXPECT_FALSE(popup.IsShown());

    MessageBuyItemPopup& single = MessageBuyItemPopup::CreateAndShow(5, std::nullopt, nullptr, 3, 3, "One");
    EXPECT_FALSE(single.addValueButton->Interactable());
    EXPECT_FALSE(single.reduceValueButton->Interactable());
}

TEST_F(PopupsTest, InputGuardsCountUpAndDown)
{
    Node& a = world.CreateNode("BlockA");
    Node& b = world.CreateNode("BlockB");
    EXPECT_FALSE(InputBlocking::IsBlocked());
    a.Add<InputBlocking>();
    auto& second = b.Add<InputBlocking>();
    EXPECT_EQ(InputBlocking::InstanceCount(), 2);
    // An inactive node and a disabled component both give up their count; b still holds one after
    // this.
    a.SetActive(false);
    EXPECT_TRUE(InputBlocking::IsBlocked());
    second.SetEnabled(false);
    EXPECT_FALSE(InputBlocking::IsBlocked());
    second.SetEnabled(true);
    b.Destroy();
    Tick();
    EXPECT_EQ(InputBlocking::InstanceCount(), 0);
}

TEST_F(PopupsTest, InactiveOverlayLeavesTheCoveredControlsUsable)
{
    Node& group = world.CreateNode("Board");
    auto& cg = group.Add<engine::ui::CanvasGroup>();
    auto& overlay = group.Add<CanvasGroupOverlay>();
    overlay._cg = &cg;
    overlay._overlayImage = &group.AddChild("Overlay").Add<engine::ui::Image>();
    // Both delays run side by side. The disable comes due at 0.2 seconds, when nothing is covered
    // yet, and does not call off the enable, which takes effect at 0.5. The checks at 0.3 and 0.6
    // seconds fall after each.
    overlay.Enable(0.5f);
    overlay.Disable(0.2f);
    TickSeconds(0.3f);
    EXPECT_TRUE(cg.Interactable());
    TickSeconds(0.3f);
    EXPECT_EQ(overlay.State(), CanvasGroupOverlay::CanvasGroupOverlayState::Active);
    EXPECT_FALSE(cg.Interactable());
    EXPECT_TRUE(overlay._overlayImage->Enabled());
    overlay.Disable(0);
    EXPECT_TRUE(cg.Interactable());
    EXPECT_FALSE(overlay._overlayImage->Enabled());
}

// Degrees turned clockwise, 0..360.
float Clockwise(const Node& node)
{
    // The 720 keeps the value positive before the remainder: z = -90 gives 810, then 90, and z =
    // 270 gives 450, then 90 too.
    return std::fmod(720.0f - node.LocalEulerAngles().z, 360.0f);
}

TEST_F(PopupsTest, SpinnerDeactivatedMidSpinPlaysAgain)
{
    Node& node = world.CreateNode("Spinner");
    auto& spinner = node.Add<HalvernCore::UI::LoadingIndicator>();
    spinner.target = &node.AddChild("Wheel");
    spinner.animationSpeed = 15;
    spinner.PlayAnimation();
    spinner.PlayAnimation(); // refused, one routine
    // One step on the call and five ticks make 6 * 15 = 90 degrees; a second routine would have
    // doubled that.
    Tick(5);
    EXPECT_NEAR(Clockwise(*spinner.target), 90.0f, 0.01f) << "the first step runs on the call";
    node.SetActive(false);
    node.SetActive(true);
    // Deactivating ended the routine, so a running mark left behind would refuse this call. The
    // wheel goes on from 90: one step at once and one for the tick make 120.
    spinner.PlayAnimation();
    EXPECT_TRUE(spinner.Animating());
    Tick();
    EXPECT_NEAR(Clockwise(*spinner.target), 120.0f, 0.01f);
}

TEST_F(PopupsTest, GuardedButtonIgnoresClicksForItsDuration)
{
    Node& node = world.CreateNode("Guarded");
    auto& button = node.Add<engine::ui::Button>();
    int clicks = 0;
    button.onClick.Add(holder, [&clicks] { ++clicks; });
    node.Add<KTR::Tutorials::ButtonMashInhibitor>();
    EXPECT_TRUE(button.Click());
    // The guard's time lies between 0.75 and 0.85 seconds after a click that counted.
    TickSeconds(0.75f);
    EXPECT_FALSE(button.Click());
    TickSeconds(0.1f);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 2);

    // A click that hides its own button, as the last page's arrow does, before or after the guard hears it,
    // leaves the button usable when it shows again.
    for (const bool hideFirst : {true, false}) {
        SCOPED_TRACE(hideFirst ? "hidden before the guard hears the click" : "hidden after");
        Node& arrow = world.CreateNode("Arrow");
        auto& turn = arrow.Add<engine::ui::Button>();
        const auto hide = [&arrow] { arrow.SetActive(false); };
        if (hideFirst)
            turn.onClick.Add(holder, hide);
        arrow.Add<KTR::Tutorials::ButtonMashInhibitor>();
        if (!hideFirst)
            turn.onClick.Add(holder, hide);
        EXPECT_TRUE(turn.Click());
        // 0.1 seconds is well short of the guard's time, so showing the button again, not the time
        // running out, must free it.
        TickSeconds(0.1f);
        arrow.SetActive(true);
        EXPECT_TRUE(turn.IsInteractable());
    }
}

TEST_F(PopupsTest, OneToastAtATimeStaysItsDurationAndGoes)
{
    Node& parent = world.CreateNode("Screen");
    Brelvik::Tavorin::NotificationText::Display(parent, "First");
    // The first toast's fade in is cut short as it goes: it starts nothing on its way out.
    std::ostringstream logged;
    // Catches log output during the second Display alone. The old logger is put back before any
    // check, as the sink writes to a local stream that ends with this test.
    const auto previous = spdlog::default_logger();
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("toasts", std::make_shared<spdlog::sinks::ostream_sink_st>(logged)));
    auto& toast = Brelvik::Tavorin::NotificationText::Display(parent, "Second");
    spdlog::set_default_logger(previous);
    EXPECT_EQ(logged.str().find("routine not started"), std::string::npos) << logged.str();
    Tick();
    EXPECT_EQ(world.FindObjectsOfType<Brelvik::Tavorin::NotificationText>().size(), 1u);
    EXPECT_EQ(toast.Message(), "Second");
    auto& fade = *toast.uiTransitionable;
    TickSeconds(0.4f);
    EXPECT_TRUE(fade.IsVisible());
    // About 4.2 seconds after Display the toast is still not fading, so its 4 seconds do not
    // include the fade in; at 4.9 it is gone.
    TickSeconds(3.8f);
    EXPECT_FALSE(fade.IsTransitioning()) << "still shown before the 4 seconds are up";
    TickSeconds(0.7f);
    EXPECT_FALSE(Brelvik::Tavorin::NotificationText::Instance());
}

TEST_F(PopupsTest, FadeCutShortByDeactivationDoesNotLockTheGroup)
{
    Node& node = world.CreateNode("Panel");
    auto& group = node.Add<engine::ui::CanvasGroup>();
    auto& fade = node.Add<Brelvik::Tavorin::UiTransitionable>();
    fade.canvasGroup = &group;
    fade.Show();
    Tick(3);
    node.SetActive(false);
    EXPECT_FALSE(fade.IsTransitioning());
    EXPECT_TRUE(fade.IsVisible());
    node.SetActive(true);
    // A Show that was cut short still counts as shown, so Hide has something to do; a leftover
    // transition mark would refuse it.
    fade.Hide();
    EXPECT_TRUE(fade.IsTransitioning());
}

TEST_F(PopupsTest, ContentLoaderBuildsItsTemplateOnStartOrOnRequest)
{
    engine::RegisterTemplate("PopupTestContent", [](Node& root) { root.AddChild("Chart"); });
    Node& popup = world.CreateNode("Popup");
    Node& slot = popup.AddChild("Slot");
    auto& onStart = popup.Add<KTR::PopupContentLoader>();
    onStart.contentPrefab = "PopupTestContent";
    onStart.contentRoot = &slot;
    // With this flag the template is built during the first tick; the second loader below leaves
    // it unset and stays empty until asked.
    onStart.loadOnStart = true;
    Tick();
    EXPECT_EQ(slot.ChildCount(), 1);

    auto& onRequest = world.CreateNode("Other").Add<KTR::PopupContentLoader>();
    onRequest.contentPrefab = "PopupTestContent";
    Tick();
    EXPECT_EQ(onRequest.Node().ChildCount(), 0);
    ASSERT_NE(onRequest.LoadContent(), nullptr);
    EXPECT_EQ(onRequest.Node().ChildCount(), 1); // without a root it fills its own object
    // An unknown template gives null, and the zero fault count at the end means that it is not
    // counted as a fault.
    onRequest.contentPrefab = "NoSuchTemplate";
    EXPECT_EQ(onRequest.LoadContent(), nullptr);
}

TEST_F(PopupsTest, AffinityChartAnnouncesShowingAndHiding)
{
    std::vector<std::string> seen;
    engine::Trackable listener; // ends before `seen`, so the world's teardown reaches neither
    AffinityPopup::OnShow->Add(&listener, [&seen] { seen.push_back("show"); });
    AffinityPopup::OnHide->Add(&listener, [&seen] { seen.push_back("hide"); });
    Node& chart = world.CreateNode("AffinityPopup");
    chart.Add<AffinityPopup>();
    chart.SetActive(false);
    chart.SetActive(true);
    // The first show comes from adding the component to an active node; the two toggles give the
    // rest.
    EXPECT_EQ(seen, (std::vector<std::string>{"show", "hide", "show"}));
}

TEST_F(PopupsTest, RewardItemsBecomeRowsUnderTheRequirementHeader)
{
    engine::assets::DefinitionSet definitions;
    engine::assets::DefinitionLoader loader(definitions);
    // Types are registered before the text is loaded, because the text names its type, and
    // references are resolved last, once the ids are known.
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("popup_items.json", R"([{"type": "CurrencyObject", "id": "t_gold", "_displayName": "Gold",
                                             "displayIcon": "art/icons/gem"}])");
    loader.ResolveReferences();
    Droppable_Item hero;
    Droppable_StackableItem gold;
    gold.rpgObjectData = engine::assets::DefinitionRef<RPGObjectData>("t_gold");
    ASSERT_TRUE(gold.rpgObjectData.Resolve(definitions));
    gold.currentStackableValue = 1500;

    MessageBoxPopup& box = MessageBoxPopup::CreateOk("Reward", "You found", "Ok");
    box.AddStackableDropppedItem(gold);
    box.AddDroppableItem(hero); // an item without a definition still gets its row
    const auto& rows = box._rpgObjectManager->Instances();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_displayLabelName->GetText(), "Gold");
    EXPECT_EQ(rows[0]->_displayLabelAmount->GetText(), NumberFormatter::RPGNumber(1500, 0));
    EXPECT_EQ(rows[0]->_displayLabelAmount->GetColor(), rows[0]->_col_RequirementMet);
    EXPECT_EQ(rows[1]->_displayLabelAmount->GetText(), "1");
    EXPECT_TRUE(box._rpgObjectManager->Node().ActiveSelf());
    box.Hide();
    Tick();
    EXPECT_TRUE(box._rpgObjectManager->Instances().empty());
}

TEST_F(PopupsTest, BuildingRequirementsShowWhatTheyAskForColouredByWhetherTheyAreMet)
{
    engine::assets::DefinitionSet definitions;
    engine::assets::DefinitionLoader loader(definitions);
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("popup_costs.json", R"([{"type": "CurrencyObject", "id": "t_ore", "_displayName": "Ore",
                                             "displayIcon": "art/icons/gem"}])");
    loader.ResolveReferences();
    BuildingUpgradeRequirement_Currency ore; // the account owns none of it
    ore._requiredQuantity = 1200;
    ore._requiredCurrencyObject = engine::assets::DefinitionRef<CurrencyObject>("t_ore");
    ASSERT_TRUE(ore._requiredCurrencyObject.Resolve(definitions));
    // Copied after ore's reference was resolved, so the copy needs no Resolve of its own.
    BuildingUpgradeRequirement_Currency free = ore;
    free._requiredQuantity = 0;
    BuildingUpgradeRequirement_Time time;
    time._upgradeDuration.hours = 1;
    time._upgradeDuration.minutes = 30;
    BuildingUpgradeRequirement_LeveledBuilding forge; // no such building is built
    forge._requiredObjectLevel = 3;

    MessageBoxPopup& box = MessageBoxPopup::CreateOk("Upgrade", "Forge", "Ok");
    for (const BuildingUpgradeRequirement* requirement :
         std::initializer_list<const BuildingUpgradeRequirement*>{&ore, &free, &time, &forge})
        box.AddRequirement(*requirement);
    box.SetLeveledBuildingValue(forge);

    struct Row {
        std::string name, amount;
        bool met;
    };
    // In the order added. Ore needs 1200 and none is owned, so it is not met; a need of 0 is met
    // by owning nothing. The forge has no name and is not met at level 3.
    const std::vector<Row> expected{
        {"Ore", "1.2K", false}, {"Ore", "0", true}, {"TIME", "01:30:00", true}, {"", "Lv. 3", false}};
    const auto& rows = box._rpgObjectManager->Instances();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->_displayLabelName->GetText(), expected[i].name);
        EXPECT_EQ(rows[i]->_displayLabelAmount->GetText(), expected[i].amount);
        EXPECT_EQ(rows[i]->_displayLabelAmount->GetColor(), rows[i]->GetCostLabelColor(expected[i].met));
    }
    // Makes sure the colour checks above can tell met from not met.
    EXPECT_NE(rows[0]->_col_RequirementMet, rows[0]->_col_RequirementNotMet);
    // This separate label has its own spacing, with a space in front and none after the dot,
    // unlike the row's text.
    EXPECT_EQ(box._leveledBuildingDisplayLabel->GetText(), " Lv.3");
    EXPECT_EQ(box._leveledBuildingDisplayLabel->GetColor(), engine::Color::Red());
    EXPECT_TRUE(box._leveledBuildingDisplayLabel->Node().ActiveSelf());
    box.Hide();
    Tick();
    EXPECT_TRUE(box._rpgObjectManager->Instances().empty());
    EXPECT_FALSE(box._leveledBuildingDisplayLabel->Node().ActiveSelf());
}

} // namespace
