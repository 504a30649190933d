/*
 * Checks the screen that lists, deletes and sends Facebook app requests, first its parser alone
 * and then the whole screen with a device's login client. The fixture builds the screen and its
 * list by hand and turns the default logger into a string. Each step starts a request, runs frames
 * until the status text changes, and compares the rows. The collected log is searched at the end
 * for the access token, which must not be in it.
 */
#include "../store/store_fixture.h"
#include "engine/device/social_login.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/backend/facebook_session_core.h"
#include "game/social/facebook_app_request.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sstream>

using Brelvik::Social::FacebookAppRequest;
using Brelvik::Social::FbAppRequest;
using HalvernCore::Social::FacebookSessionCore;

namespace {

constexpr const char* rowTemplate = "TestAppRequestRow";

// The least a row needs. Rows finds the text through the child's name, so the names matter here
// and the look does not.
void BuildRow(engine::Node& root)
{
    engine::ui::RectOf(root);
    root.AddChild("Text").Add<engine::ui::Text>();
    root.AddChild("DeleteButton").Add<engine::ui::Button>();
}

struct AppRequests : StoreFixture {
    std::ostringstream logged;
    std::shared_ptr<spdlog::logger> previous;
    FacebookAppRequest* screen = nullptr;
    engine::Node* list = nullptr;

    void SetUp() override
    {
        StoreFixture::SetUp();
        previous = spdlog::default_logger();
        // The sink writes into the fixture's stream by reference, so this logger must not stay the
        // default once the fixture is gone; TearDown puts the old one back.
        auto logger =
            std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::ostream_sink_mt>(logged));
        // The lowest level, so a token written even in a trace message would be caught.
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
        AddDevice();
        engine::RegisterTemplate(rowTemplate, BuildRow);
    }
    void TearDown() override
    {
        spdlog::set_default_logger(previous);
        StoreFixture::TearDown();
    }
    engine::device::SocialLogin& Client() { return engine::device::DeviceServices::Current().SocialLogin(); }
    // Builds the screen and connects its list and status text before the first frame runs, then
    // waits for the client to be logged in, as the requests need its token.
    void Open()
    {
        engine::Node& root = world->ActiveScene().AddRoot("Screen");
        list = &root.AddChild("List");
        list->Add<engine::ui::VerticalLayoutGroup>();
        auto& display = list->Add<HalvernCore::UI::ListDisplayOfRects>();
        display.layout = list->Get<engine::ui::LayoutGroup>();
        display.layoutElementPrefab = rowTemplate;
        screen = &root.Add<FacebookAppRequest>();
        screen->log = &root.AddChild("Log").Add<engine::ui::Text>();
        screen->listDisplay = &display;
        ASSERT_TRUE(Frames([this] { return Client().IsLoggedIn(); }));
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> texts;
        // A removed row can stay among the children until its destruction is carried out; it is no
        // longer counted as shown.
        for (const auto& child : list->Children())
            if (!child->Destroying())
                texts.push_back(child->Find("Text")->Get<engine::ui::Text>()->GetText());
        return texts;
    }
    void Fetch()
    {
        // Emptied first, so the wait below ends on this fetch's answer and not on the text of an
        // earlier one. The frames after it let the list catch up.
        screen->log->SetText("");
        screen->FetchAppRequests();
        ASSERT_TRUE(Frames([this] { return !screen->Status().empty(); })) << logged.str();
        ASSERT_TRUE(Frames());
    }
};

TEST(AppRequestAnswers, OnlyThisGamesRequestsOfAWellFormedAnswer)
{
    // Four entries, one of which may stay: the others belong to another application, are no object
    // at all, or name no application. A bad entry is passed over without spoiling the rest.
    const std::string answer = R"({"data":[
        {"application":{"name":"Tavorin","id":"A"},"id":"1","from":{"name":"Mira","id":"m"},"message":"hi"},
        {"application":{"name":"Other","id":"B"},"id":"2"},
        "not a request",
        {"id":"3"}]})";
    const auto kept = FacebookAppRequest::ParseRequests(answer, "A");
    ASSERT_TRUE(kept.has_value());
    ASSERT_EQ(kept->size(), 1u);
    EXPECT_EQ((*kept)[0].id, "1");
    EXPECT_EQ((*kept)[0].from.name, "Mira");
    EXPECT_EQ((*kept)[0].message, "hi");
    // An empty list is a good answer with nothing in it. An error, a "data" that is no array, a
    // bare array and broken text give no value at all, so a failure cannot be taken for "no
    // requests".
    const std::pair<const char*, bool> cases[] = {{R"({"data":[]})", true},
                                                  {R"({"error":{"message":"down"}})", false},
                                                  {R"({"data":{}})", false},
                                                  {"[]", false},
                                                  {"not json", false}};
    for (const auto& [text, read] : cases)
        EXPECT_EQ(FacebookAppRequest::ParseRequests(text, "A").has_value(), read) << text;
}

TEST_F(AppRequests, ListDeleteAndInviteWithoutLoggingTheToken)
{
    Open();
    // Kept from the start, to be searched for in the log at the end.
    const std::string token = FacebookSessionCore::AccessTokenString();
    ASSERT_FALSE(token.empty());

    // Two of the three seeded invitations are for this game.
    Fetch();
    EXPECT_EQ(screen->Status(), "fetched app requests");
    const auto shown = Rows();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& text : shown)
        EXPECT_TRUE(text.starts_with("Tavorin: ")) << text;

    // The network fails: its error shows and the rows stay.
    Client().QueueGraphError("The network is unreachable.");
    Fetch();
    EXPECT_EQ(screen->Status(), "The network is unreachable.");
    EXPECT_EQ(Rows(), shown);

    // Deleting removes exactly its own row; a second delete of the same request is refused and keeps its row.
    const auto mine = Client().RequestsTo(Client().CurrentToken()->userId);
    const auto second = std::ranges::find_if(mine, [](const auto& r) { return r.appId == "7705512230"; });
    ASSERT_NE(second, mine.end());
    engine::Node* first = list->Children().front().get();
    const std::string firstText = Rows().front();
    FbAppRequest request;
    // The row's text is the prefix followed by the request's id: "Tavorin: 123" gives "123".
    request.id = firstText.substr(std::string("Tavorin: ").size());
    screen->DeleteAppRequest(*first, request);
    ASSERT_TRUE(Frames([this] { return screen->Status() == "removed app request"; }));
    ASSERT_TRUE(Frames());
    EXPECT_EQ(Rows(), std::vector<std::string>{shown.back()});
    // The remaining row is passed with the id already deleted. The refusal must keep the row, so a
    // row goes only when its deletion succeeded.
    engine::Node* left = list->Children().front().get();
    screen->DeleteAppRequest(*left, request);
    ASSERT_TRUE(Frames([this] { return screen->Status().starts_with("Unsupported delete request."); }));
    ASSERT_TRUE(Frames());
    EXPECT_EQ(Rows(), std::vector<std::string>{shown.back()});

    // The invitation goes to the contact picked (the first one without a sheet); a cancelled dialog says so.
    screen->SendAppRequest();
    ASSERT_TRUE(Frames([this] { return screen->Status() == "sent app request"; }));
    const auto received = Client().RequestsTo("user-mira-stone");
    // Looks at the receiver's side: the status text alone would not prove that the invitation
    // arrived with the right sender and message.
    EXPECT_TRUE(std::ranges::any_of(received, [this](const auto& r) {
        return r.fromId == Client().CurrentToken()->userId && r.message == FacebookAppRequest::inviteMessage;
    }));
    // Queued for the next dialog only; the one before had no choice waiting and took the first
    // contact.
    engine::device::DeviceServices::Current().SignInSheet().QueueChoice({engine::device::SignInOutcome::Cancelled, ""});
    screen->SendAppRequest();
    ASSERT_TRUE(Frames([this] { return screen->Status() == "cancelled"; }));

    // A stale token is refused.
    Client().Graph(engine::device::GraphMethod::Get, "/me/apprequests?access_token=old", nullptr,
                   [this](const engine::device::GraphResult& answer) { screen->log->SetText(answer.error); });
    ASSERT_TRUE(Frames([this] { return screen->Status() == "Invalid OAuth access token."; }));

    EXPECT_EQ(logged.str().find(token), std::string::npos) << logged.str();
    // Shows that the log was really collected; otherwise the missing token could simply mean an
    // empty log.
    EXPECT_NE(logged.str().find("removed app request"), std::string::npos);
}

} // namespace
