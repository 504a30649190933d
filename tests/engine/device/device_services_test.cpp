#include "device_test_support.h"

#include <boost/json.hpp>
#include <functional>
#include <string>
#include <vector>

namespace engine::device {
namespace {

TEST_F(DeviceTest, EveryServiceAnswersOnALaterFrameNeverInsideTheCall)
{
    DeviceServices& d = Services();
    world.Tick(frame); // initial sign-in settles
    d.SocialLogin().Init(&asker, {});
    d.Ads().Initialize("game", true);
    d.RewardedAd().Initialize(&asker, {});
    world.Tick(frame);

    struct Case {
        const char* name;
        std::function<void(bool&)> ask;
    };
    const std::vector<Case> cases = {
        {"reachability", [&](bool& got) { d.Reachability().Check(&asker, [&](bool) { got = true; }); }},
        {"games sign-in", [&](bool& got) { d.GamesService().SignIn(&asker, [&](bool) { got = true; }); }},
        {"auth code",
         [&](bool& got) {
             d.GamesService().RequestServerAuthCode(true, &asker, [&](const std::string&) { got = true; });
         }},
        {"social init", [&](bool& got) { d.SocialLogin().Init(&asker, [&] { got = true; }); }},
        {"social login",
         [&](bool& got) {
             d.SocialLogin().Login({"public_profile"}, &asker, [&](const LoginResult&) { got = true; });
         }},
        {"graph", [&](bool& got) { d.SocialLogin().Graph("/me", &asker, [&](const GraphResult&) { got = true; }); }},
        {"push check",
         [&](bool& got) { d.PushMessaging().CheckDependencies(&asker, [&](DependencyStatus) { got = true; }); }},
        {"push topic",
         [&](bool& got) { d.PushMessaging().Subscribe("TestTopic", &asker, [&](const TaskResult&) { got = true; }); }},
        {"push permission",
         [&](bool& got) { d.PushMessaging().RequestPermission(&asker, [&](const TaskResult&) { got = true; }); }},
        {"ad not ready", [&](bool& got) { d.Ads().Show("", &asker, [&](ShowResult) { got = true; }); }},
        {"deep link", [&](bool& got) { d.DeepLinks().StartSession(&asker, [&](const DeepLink&) { got = true; }); }},
        {"rewarded load",
         [&](bool& got) {
             d.RewardedAd().loaded.Add(&asker, [&] { got = true; });
             d.RewardedAd().Load("unit");
         }},
        {"billing init",
         [&](bool& got) {
             d.Billing().initializeFailed.Add(&asker, [&](InitializationFailureReason) { got = true; });
             d.Billing().Initialize({});
         }},
    };
    for (const Case& c : cases) {
        bool got = false;
        c.ask(got);
        EXPECT_FALSE(got) << c.name << " answered inside the call";
        world.Tick(frame);
        EXPECT_TRUE(got) << c.name << " did not answer on the next frame";
    }
}

TEST_F(DeviceTest, AnswersToAGoneAskerAreDropped)
{
    DeviceServices& d = Services();
    d.Ads().Initialize("game", true);
    world.Tick(frame);
    bool got = false;
    d.Ads().Show("rewardedVideo", &asker, [&](ShowResult) { got = true; });
    asker.Node().Destroy(); // gone at the end of this frame, long before the ad ends
    Run(1.0);
    EXPECT_FALSE(got);
    EXPECT_TRUE(d.Ads().IsReady("rewardedVideo")); // the network is free again all the same
}

TEST_F(DeviceTest, DeviceIdIsMadeOnceAndKept)
{
    const std::string first = DeviceId(store).Value();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(store.values.at(DeviceId::key), first);
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(Services().DeviceUniqueIdentifier(), first); // the same store: the same id
    EXPECT_EQ(store.saves, 1);

    MemoryStore other;
    EXPECT_NE(DeviceId(other).Value(), first);
}

TEST_F(DeviceTest, ReachabilityFollowsTheDriverSwitch)
{
    DeviceServices& d = Services();
    std::vector<bool> changes;
    d.Reachability().changed.Add(&asker, [&](bool online) { changes.push_back(online); });
    EXPECT_EQ(d.Reachability().Status(), NetworkReachability::ViaLocalAreaNetwork);

    d.Reachability().SetOnline(false);
    EXPECT_EQ(d.Reachability().Status(), NetworkReachability::NotReachable);
    std::optional<bool> check;
    d.Reachability().Check(&asker, [&](bool ok) { check = ok; });
    EXPECT_TRUE(changes.empty());
    world.Tick(frame);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(check, false);

    d.Reachability().SetOnline(true);
    d.Reachability().SetOnline(true); // no change, no event
    world.Tick(frame);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(DeviceTest, GamesServiceSignsInAtStartAndHandsFreshCodes)
{
    DeviceServices& d = Services();
    GamesService& games = d.GamesService();
    EXPECT_FALSE(games.IsAuthenticated());
    world.Tick(frame);
    ASSERT_TRUE(games.IsAuthenticated()); // the first start tried it
    EXPECT_EQ(games.UserId(), "player-" + d.DeviceUniqueIdentifier());

    std::vector<std::string> codes{games.ServerAuthCode()};
    for (int i = 0; i < 2; ++i) {
        games.RequestServerAuthCode(true, &asker, [&](const std::string& c) { codes.push_back(c); });
        world.Tick(frame);
    }
    ASSERT_EQ(codes.size(), 3u);
    for (const auto& c : codes)
        EXPECT_EQ(c.rfind(games.UserId() + ".", 0), 0u) << c;
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_NE(codes[1], codes[2]);

    games.SignOut();
    EXPECT_TRUE(games.UserId().empty());
    std::optional<std::string> code;
    games.RequestServerAuthCode(false, &asker, [&](const std::string& c) { code = c; });
    world.Tick(frame);
    EXPECT_EQ(code, "");
}

class SocialTest : public DeviceTest {
protected:
    SocialLogin& LogIn(bool enabled)
    {
        auto settings = Settings();
        settings.socialLogin = enabled;
        SocialLogin& social = Services(settings).SocialLogin();
        social.Init(&asker, {});
        world.Tick(frame);
        social.Login({"public_profile", "email"}, &asker, [this](const LoginResult& r) { result = r; });
        world.Tick(frame);
        social.Graph("/me", &asker, [this](const GraphResult& r) { me = r; });
        world.Tick(frame);
        return social;
    }
    LoginResult result;
    GraphResult me;
};

TEST_F(SocialTest, LoginAnswersNotConfiguredUnlessEnabled)
{
    SocialLogin& social = LogIn(false);
    EXPECT_FALSE(result.loggedIn);
    EXPECT_EQ(result.error, "not configured");
    EXPECT_FALSE(social.IsLoggedIn());
    EXPECT_EQ(me.error, "not logged in");
}

TEST_F(SocialTest, EnabledLoginGivesATokenAndAProfile)
{
    SocialLogin& social = LogIn(true);
    ASSERT_TRUE(result.loggedIn);
    const AccessToken& token = *social.CurrentToken();
    EXPECT_EQ(token.permissions, (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(token.tokenString.rfind(token.userId + ".", 0), 0u);
    ASSERT_TRUE(me.Ok());
    EXPECT_EQ(boost::json::parse(me.json).at("id").as_string(), token.userId);

    GraphResult picture;
    social.Graph("/me/picture", &asker, [&](const GraphResult& r) { picture = r; });
    world.Tick(frame);
    EXPECT_TRUE(boost::json::parse(picture.json).at("data").at("is_silhouette").as_bool());
    social.Logout();
    EXPECT_FALSE(social.IsLoggedIn());
}

TEST_F(DeviceTest, PushGrantsATokenOnALaterFrameOrFailsOrIsRefused)
{
    DeviceServices& d = Services();
    auto& push = d.PushMessaging();
    std::optional<DependencyStatus> status;
    push.CheckDependencies(&asker, [&](DependencyStatus s) { status = s; });
    world.Tick(frame);
    EXPECT_EQ(status, DependencyStatus::Available);

    std::vector<std::string> tokens;
    push.tokenReceived.Add(&asker, [&](const std::string& token) { tokens.push_back(token); });
    struct Case {
        PushAnswer answer;
        TaskStatus permission;
        std::size_t tokens;
    };
    for (const Case& c :
         {Case{PushAnswer::Grant, TaskStatus::Completed, 1}, Case{PushAnswer::Fail, TaskStatus::Faulted, 0},
          Case{PushAnswer::Refuse, TaskStatus::Cancelled, 0}}) {
        tokens.clear();
        push.SetAnswer(c.answer);
        std::optional<TaskResult> topic;
        std::optional<TaskResult> permission;
        push.Subscribe("TestTopic", &asker, [&](const TaskResult& r) { topic = r; });
        push.RequestPermission(&asker, [&](const TaskResult& r) { permission = r; });
        EXPECT_FALSE(permission.has_value());
        EXPECT_TRUE(tokens.empty());
        world.Tick(frame);
        ASSERT_TRUE(permission && topic);
        EXPECT_EQ(permission->status, c.permission);
        EXPECT_EQ(topic->status, c.answer == PushAnswer::Fail ? TaskStatus::Faulted : TaskStatus::Completed);
        ASSERT_EQ(tokens.size(), c.tokens);
        if (c.tokens == 1) {
            EXPECT_EQ(tokens[0].size(), 32u);
            EXPECT_EQ(push.Token(), tokens[0]);
        }
    }
    EXPECT_EQ(push.Topics(), std::vector<std::string>{"TestTopic"});
}

TEST_F(DeviceTest, AdsPlayAsAShortWaitAndReportTheirEnd)
{
    DeviceServices& d = Services();
    d.Ads().Initialize("game", true);
    EXPECT_FALSE(d.Ads().IsReady("rewardedVideo"));
    world.Tick(frame);
    EXPECT_TRUE(d.Ads().IsReady("rewardedVideo"));

    for (ShowResult expected : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        std::optional<ShowResult> result;
        if (expected != ShowResult::Finished)
            d.Ads().SetNextResult(expected);
        d.Ads().Show("rewardedVideo", &asker, [&](ShowResult r) { result = r; });
        EXPECT_FALSE(d.Ads().IsReady("rewardedVideo")); // one ad at a time
        Run(0.45);
        EXPECT_FALSE(result);
        Run(0.1);
        EXPECT_EQ(result, expected);
    }

    RewardedAd& video = d.RewardedAd();
    std::vector<std::string> journal;
    video.rewarded.Add(&asker, [&](const Reward&) { journal.push_back("rewarded"); });
    video.closed.Add(&asker, [&] { journal.push_back("closed"); });
    video.failedToShow.Add(&asker, [&](const std::string&) { journal.push_back("failed"); });
    video.Initialize(&asker, {});
    video.Load("unit");
    world.Tick(frame);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    EXPECT_FALSE(video.IsLoaded()); // shown once
    Run(0.6);
    video.Show(); // nothing loaded
    world.Tick(frame);
    video.Load("unit");
    world.Tick(frame);
    video.SetNextResult(ShowResult::Skipped);
    video.Show();
    Run(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"rewarded", "closed", "failed", "closed"}));
}

TEST_F(DeviceTest, ApplicationLogsLinksAndReportsItsVersion)
{
    auto settings = Settings();
    settings.applicationVersion = "1.2.3";
    DeviceServices& d = Services(settings);
    d.Application().OpenUrl("https://example.org/tavorin"); // logged only: opening is off
    EXPECT_EQ(d.Application().OpenedUrls(), std::vector<std::string>{"https://example.org/tavorin"});
    EXPECT_EQ(d.Application().Version(), "1.2.3");
    d.Application().SetNeverSleep(true);
    EXPECT_TRUE(d.Application().NeverSleep());
    EXPECT_EQ(d.Analytics().CustomEvent("level_start", {{"level", 3.0}, {"hard", true}}), AnalyticsResult::Ok);
    EXPECT_EQ(d.Analytics().CustomEvent(""), AnalyticsResult::InvalidData);
}

} // namespace
} // namespace engine::device
