#include "device_test_support.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::device {
namespace {

class SignInTest : public DeviceTest {
protected:
    DeviceServices& Signing()
    {
        auto settings = Settings();
        settings.signInKey = "sign-in-key";
        DeviceServices& d = Services(settings);
        world.Tick(frame); // the automatic games sign-in settles
        d.SocialLogin().Init(&asker, {});
        world.Tick(frame);
        return d;
    }
};

TEST_F(SignInTest, QueuedChoicesDecideTheOutcomeOnALaterFrame)
{
    DeviceServices& d = Signing();
    SocialLogin& social = d.SocialLogin();
    struct Case {
        SignInChoice choice;
        bool loggedIn;
        bool cancelled;
        std::string user;
    };
    const std::vector<Case> cases = {
        {{SignInOutcome::SignedIn, ""}, true, false, "user-" + d.DeviceUniqueIdentifier()},
        {{SignInOutcome::SignedIn, "user-mira-stone"}, true, false, "user-mira-stone"},
        {{SignInOutcome::Cancelled, ""}, false, true, ""},
        {{SignInOutcome::Failed, ""}, false, false, ""},
    };
    for (const auto& c : cases) {
        social.Logout();
        d.SignInSheet().QueueChoice(c.choice);
        std::optional<LoginResult> result;
        social.Login({"public_profile"}, &asker, [&](const LoginResult& r) { result = r; });
        EXPECT_FALSE(result) << "never inside the call";
        world.Tick(frame);
        world.Tick(frame);
        ASSERT_TRUE(result) << c.user;
        EXPECT_EQ(result->loggedIn, c.loggedIn);
        EXPECT_EQ(result->cancelled, c.cancelled);
        EXPECT_EQ(social.IsLoggedIn(), c.loggedIn);
        if (c.loggedIn) {
            const auto& token = social.CurrentToken()->tokenString;
            EXPECT_EQ(social.CurrentToken()->userId, c.user);
            auto signedPart = token.substr(0, token.rfind('.'));
            EXPECT_EQ(token, SignCredential(signedPart, "sign-in-key")) << "signed with the settings' key";
            EXPECT_EQ(signedPart.rfind(c.user + ".", 0), 0u);
        } else {
            EXPECT_FALSE(result->error.empty());
        }
    }
}

TEST_F(SignInTest, TheGamesSheetIsAskedAndItsPickOrCancelDecides)
{
    DeviceServices& d = Signing();
    GamesService& games = d.GamesService();
    EXPECT_EQ(games.UserId(), "player-" + d.DeviceUniqueIdentifier()) << "the start's sign-in asks nothing";
    std::vector<SignInPrompt> prompts;
    d.SignInSheet().SetPresenter([&](SignInPrompt prompt) { prompts.push_back(std::move(prompt)); });

    std::vector<bool> results;
    games.SignOut();
    games.SignIn(&asker, [&](bool ok) { results.push_back(ok); });
    ASSERT_EQ(prompts.size(), 1u);
    ASSERT_EQ(prompts[0].accounts.size(), 3u);
    EXPECT_EQ(prompts[0].accounts[0].userId, "player-" + d.DeviceUniqueIdentifier());
    prompts[0].answer({SignInOutcome::SignedIn, prompts[0].accounts[2].userId});
    EXPECT_TRUE(results.empty()) << "the pick answers on a later frame";
    world.Tick(frame);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(games.UserId(), "player-tomas-reed");
    EXPECT_EQ(games.ServerAuthCode().rfind("player-tomas-reed.", 0), 0u);

    games.SignOut();
    games.SignIn(&asker, [&](bool ok) { results.push_back(ok); });
    ASSERT_EQ(prompts.size(), 2u);
    prompts[1].answer({SignInOutcome::Cancelled, ""});
    world.Tick(frame);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(games.IsAuthenticated());
    EXPECT_TRUE(games.ServerAuthCode().empty());
}

} // namespace
} // namespace engine::device
