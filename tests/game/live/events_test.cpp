/*
 * Exercises the events screen and its carousel, the energy milestones, the event boosts, survey
 * answers and the lookup of package ids. The tests share a fixture that gives each one a fresh
 * world and two empty panel templates, and that fails a test if the engine counted a fault. The
 * screen and the carousel are linked by a static event id: a tap on a banner stores it, and the
 * screen uses it when it opens. Components are wired by hand to child nodes, and this has to
 * happen before the tick or setter that reads them.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/events/energy_mileage_event.h"
#include "game/live/events/events_screen.h"
#include "game/live/events/inventory_boost_sensor.h"
#include "game/live/events/survey_panel.h"
#include "game/live/packages/lily_blessing.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

namespace json = boost::json;
using Brelvik::Tavorin::InventoryBoostSensor;
using Brelvik::Tavorin::Events::EnergyMileageEventElement;
using Brelvik::Tavorin::Events::EventsCarousel;
using Brelvik::Tavorin::Events::EventsScreen;
using Feature::LilyBlessing::BlessingType;
using Feature::LilyBlessing::LilyBlessing;
using Feature::LilyBlessing::LilysItemInfo;

constexpr float frame = 1.0f / 60;

struct LiveEvents : ::testing::Test {
    void SetUp() override
    {
        // The count is kept by the engine and not by the fixture, so it is zeroed first; a fault
        // left by an earlier test would otherwise fail this one in TearDown.
        engine::ResetFaultCount();
        // The screen test tells the panels apart by node name alone, so their builders add
        // nothing.
        engine::RegisterTemplate("PanelA", [](engine::Node&) {});
        engine::RegisterTemplate("PanelB", [](engine::Node&) {});
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    engine::World world;
};

TEST_F(LiveEvents, TheScreenShowsTheChosenEventOnceAndReusesItsPanel)
{
    engine::Node& root = world.CreateNode("Events");
    // The root stays off while it is wired, so the screen cannot open before its templates, its
    // target and the stored id are in place.
    root.SetActive(false);
    auto& screen = root.Add<EventsScreen>();
    screen.templateParent = {"PanelA", "PanelB"};
    screen.displayTarget = &root.AddChild("Target");
    // An index past the templates shows nothing and is kept for the next opening.
    EventsScreen::SetInitEventId(2);
    root.SetActive(true);
    world.Tick(frame);
    EXPECT_EQ(screen.LastShown(), nullptr);
    EXPECT_EQ(EventsScreen::InitEventId(), 2);

    screen.ShowEventDetails(1);
    engine::Node* shown = screen.LastShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), "PanelB");
    // A panel that is really shown uses the stored id up: it goes from 2 to -1, which stands for
    // no choice.
    EXPECT_EQ(EventsScreen::InitEventId(), -1);
    screen.ShowEventDetails(1);
    // Asking for the event already on display keeps the same node, so a repeated tap does not
    // rebuild the panel.
    EXPECT_EQ(screen.LastShown(), shown);
    screen.ShowEventDetails(0);
    ASSERT_NE(screen.LastShown(), nullptr);
    EXPECT_EQ(screen.LastShown()->Name(), "PanelA");
    // No tick has run since the switch, so the old panel is only marked for destruction and its
    // pointer can still be read here.
    EXPECT_TRUE(shown->Destroying());
}

TEST_F(LiveEvents, TheCarouselHidesWithoutBannersAndABannerTapPicksItsEvent)
{
    // A carousel with no children under its content switches its own node off within the first
    // tick. The content and viewport are set before that tick because the component works from
    // them.
    engine::Node& empty = world.CreateNode("EmptyCarousel");
    auto& bare = empty.Add<EventsCarousel>();
    bare.content = &engine::ui::RectOf(empty.AddChild("Banners"));
    bare.viewport = &engine::ui::RectOf(empty);
    world.Tick(frame);
    EXPECT_FALSE(empty.ActiveSelf());

    engine::Node& strip = world.CreateNode("Carousel");
    auto& carousel = strip.Add<EventsCarousel>();
    engine::Node& banners = strip.AddChild("Banners");
    carousel.content = &engine::ui::RectOf(banners);
    carousel.viewport = &engine::ui::RectOf(strip);
    banners.AddChild("First").Add<engine::ui::Button>();
    auto& second = banners.AddChild("Second").Add<engine::ui::Button>();
    world.Tick(frame);
    EXPECT_TRUE(carousel.Animating());
    // The id is static and may hold a value from elsewhere, so it is set to -1 to make sure that
    // the tap is what writes 1. The id is the banner's place among its siblings counted from zero,
    // and Second stands at 1.
    EventsScreen::SetInitEventId(-1);
    second.onClick.Raise();
    EXPECT_EQ(EventsScreen::InitEventId(), 1);
}

TEST_F(LiveEvents, MilestonesAreReachedByTheTitleProgressAndNamedByTheirShare)
{
    auto state = Brelvik::Tavorin::Events::Energy::State::FromJson(json::parse(
        R"({"current": 500, "goal": 1000, "expiration": "0", "rewards": [{"progressTarget": 0.25, "itemId": "a"},
            {"progressTarget": 0.5, "itemId": "b"}, {"progressTarget": 0.75, "itemId": "c"}]})"));
    ASSERT_TRUE(state);
    ASSERT_EQ(state->rewards.size(), 3u);
    // Progress is current divided by goal, here 500 / 1000 = 0.5. A target equal to the progress
    // counts as met, so the rewards at 0.25 and 0.5 are reached and the one at 0.75 is not.
    EXPECT_FLOAT_EQ(state->Progress(), 0.5f);
    EXPECT_LE(state->rewards[1].progressTarget, state->Progress());
    EXPECT_GT(state->rewards[2].progressTarget, state->Progress());
    // A state without its other fields is refused as a whole and not filled with defaults.
    EXPECT_FALSE(Brelvik::Tavorin::Events::Energy::State::FromJson(json::parse(R"({"goal": 3})")));
    // A goal of zero gives a progress of 0 instead of a division by zero.
    EXPECT_FLOAT_EQ((Brelvik::Tavorin::Events::Energy::State{0, 0, "", {}}.Progress()), 0.0f);

    engine::Node& node = world.CreateNode("Milestone");
    auto& element = node.Add<EnergyMileageEventElement>();
    // The setters below write to these three nodes, so all of them are assigned before the first
    // call.
    element.header = &node.AddChild("Header").Add<engine::ui::Text>();
    element.glow = &node.AddChild("Glow");
    element.claimedOverlay = &node.AddChild("Claimed");
    element.SetProgressTarget(0.75f);
    EXPECT_EQ(element.header->GetText(), "75% of total Energy Consumption met");
    element.SetIsReached(true);
    EXPECT_TRUE(element.IsReached());
    EXPECT_TRUE(element.glow->ActiveSelf());
    // Claimed wins over reached: the glow that SetIsReached(true) lit goes out, and the overlay
    // takes its place.
    element.SetIsClaimed(true);
    EXPECT_FALSE(element.glow->ActiveSelf());
    EXPECT_TRUE(element.claimedOverlay->ActiveSelf());

    using Brelvik::Tavorin::Events::EnergyMileageItemDisplayData;
    // CustomData is a string that holds JSON of its own, so the item is parsed once as a whole and
    // its CustomData once more. This is why the inner quotes are escaped.
    auto display = EnergyMileageItemDisplayData::FromCatalogItem(
        json::parse(R"({"CustomData": "{\"rpgObjectId\": \"Gems\", \"description\": \"Halfway\"}"})").as_object());
    ASSERT_TRUE(display);
    EXPECT_EQ(display->rpgObjectId, "Gems");
    EXPECT_EQ(display->description, "Halfway");
    EXPECT_FALSE(EnergyMileageItemDisplayData::FromCatalogItem(json::parse(R"({"CustomData": ""})").as_object()));
}

TEST_F(LiveEvents, EventBoostValuesAndTheirNotice)
{
    // The third case has an xpBoost without a value and no ruridozoBoost, and the fourth is an
    // array instead of an object. Both read as 1 and 1, so a boost that cannot be read is neither
    // an error nor a zero.
    struct Case {
        const char* data;
        float xp, ruridozo;
    } cases[] = {
        {R"({"xpBoost": {"value": 1.5}, "ruridozoBoost": {"value": 1}})", 1.5f, 1.0f},
        {R"({"xpBoost": {"value": 0.5}, "ruridozoBoost": {"value": 2}})", 0.5f, 2.0f},
        {R"({"xpBoost": {}})", 1.0f, 1.0f},
        {R"([1, 2])", 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        const auto [xp, ruridozo] = InventoryBoostSensor::ReadEventValues(json::parse(c.data));
        EXPECT_FLOAT_EQ(xp, c.xp) << c.data;
        EXPECT_FLOAT_EQ(ruridozo, c.ruridozo) << c.data;
    }
    EXPECT_EQ(InventoryBoostSensor::BoostNotificationText(1.5f, "Xp"), "+150% Xp boost");
    EXPECT_EQ(InventoryBoostSensor::BoostNotificationText(-0.5f, "Ruridozo"), "+-50% Ruridozo boost");
}

TEST_F(LiveEvents, SurveyAnswersKeepTheirQuestionsPlaceWithNullForTheSkippedOnes)
{
    engine::Node& node = world.CreateNode("Survey");
    auto& panel = node.Add<Brelvik::Tavorin::Events::Survey::SurveyPanel>();
    const std::vector<Brelvik::Tavorin::Events::Survey::SurveyQuestion> questions{
        {"One", {"a", "b"}}, {"Two", {"c"}}, {"Three", {"d", "e"}}};
    // Answers are stored by question index, so the list starts with one empty slot for each of the
    // three questions.
    panel.surveyAnswer = {"set", {std::nullopt, std::nullopt, std::nullopt}};
    // The last two arguments are the question and the answer within it. Question 0 gets "a" and
    // then "b", and the later choice replaces the earlier one. On question 2, "d" is switched off
    // before "e" is chosen, and question 1 is never touched.
    panel.OnAnswerSelected(questions, true, 0, 0);
    panel.OnAnswerSelected(questions, true, 0, 1);
    panel.OnAnswerSelected(questions, false, 2, 0);
    panel.OnAnswerSelected(questions, true, 2, 1);
    const auto body = Brelvik::Tavorin::Events::Survey::SurveyAPI::EventBody(panel.surveyAnswer);
    // The skipped question is sent as null. Leaving it out would move "e" to the second place and
    // tie it to the wrong question.
    EXPECT_EQ(json::serialize(body), R"({"surveyAnswer":{"surveyId":"set","answers":["b",null,"e"]}})");
    using Brelvik::Tavorin::Events::Survey::SurveyStatus;
    EXPECT_EQ(Brelvik::Tavorin::Events::Survey::SurveyAPI::StatusOf("Answered"), SurveyStatus::Answered);
    EXPECT_EQ(Brelvik::Tavorin::Events::Survey::SurveyAPI::StatusOf(""), SurveyStatus::Unanswered);
}

TEST_F(LiveEvents, PackageIdsMapToTheirContainersAndTypes)
{
    // Letter case does not matter for finding a package: lb_package2 still leads to the
    // LB_Package2 containers. An unknown id also gets the type Package1, so that type alone does
    // not show that an id was recognised.
    struct Case {
        const char* id;
        const char* initial;
        const char* consecutive;
        BlessingType type;
    } cases[] = {
        {"lb_package2", "LB_Package2_Initial", "LB_Package2_Consecutive", BlessingType::Package2},
        {"LB_Package3_Ticket", "", "LB_Package3_Consecutive", BlessingType::Package3},
        {"LB_package1_ticket", "", "", BlessingType::Package1},
        {"unknown", "", "", BlessingType::Package1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LilysItemInfo::InitialPackageString(c.id), c.initial) << c.id;
        EXPECT_EQ(LilysItemInfo::ConsecutivePackageString(c.id), c.consecutive) << c.id;
        EXPECT_EQ(LilysItemInfo::CurrentBlessingtype(c.id), c.type) << c.id;
    }
    EXPECT_EQ(LilyBlessing::GetTicketId(BlessingType::Package2), "LB_Package2_Ticket");
    EXPECT_EQ(LilyBlessing::GetTicketId(static_cast<BlessingType>(3)), "");
    EXPECT_EQ(LilysItemInfo::GetVCMasterID("EM"), "Rerozode");
    EXPECT_EQ(LilysItemInfo::GetVCMasterID("DE"), "");
}

} // namespace
