#include "accounts_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/data_caches.h"
#include "game/core/popups/loading_indicator.h"
#include "game/shell/account_controller.h"
#include "game/shell/account_details_api.h"
#include "game/shell/account_link_popups.h"
#include "game/shell/account_link_toggle.h"

namespace {

using namespace Brelvik::Tavorin::Account;
namespace ui = engine::ui;

// Both kinds get the same two buttons, but the reward popup is given only the first. The confirm
// popup uses the first as primary and the second as secondary, which is the one the cancel test
// presses.
void BuildPopup(engine::Node& root, bool reward)
{
    auto& button = root.AddChild("Button").Add<ui::Button>();
    auto& second = root.AddChild("Second").Add<ui::Button>();
    if (reward) {
        auto& popup = root.Add<AccountLinkRewardPopup>();
        popup.button = &button;
    } else {
        auto& popup = root.Add<AccountLinkConfirmPopup>();
        popup.primary = &button;
        popup.secondary = &second;
    }
}

/// The account screen without its looks: a controller over the three switches.
class LinkScreen : public Accounts {
protected:
    void SetUp() override
    {
        Accounts::SetUp();
        engine::RegisterTemplate("TestRewardPopup", [](engine::Node& root) { BuildPopup(root, true); });
        engine::RegisterTemplate("TestConfirmPopup", [](engine::Node& root) { BuildPopup(root, false); });
        ASSERT_TRUE(LoggedInAs(AccountType::Android));
        screen = &world->CreateNode("Screen");
        // The screen is inactive until the switches and the controller refer to each other, so
        // nothing below it starts half wired. The popup templates are registered earlier still,
        // because the switches know them only by name.
        screen->SetActive(false);
        social = &Switch<AccountLinkToggleFacebook>("Social", UserOrigination::Facebook);
        games = &Switch<AccountLinkToggleGooglePlay>("Games", UserOrigination::Google);
        center = &Switch<AccountLinkToggleGameCenter>("Center", UserOrigination::GameCenter);
        auto& controller = screen->Add<AccountController>();
        controller.facebookToggle = social;
        controller.googlePlayToggle = games;
        controller.gameCenterToggle = center;
        screen->SetActive(true);
        // The account details come from the backend. Once they are there, five more frames let the
        // switches take up the state before a test reads it.
        ASSERT_TRUE(Settle([&] { return AccountDetailsAPI::AccountInfo().has_value(); }));
        Settle([] { return false; }, 5);
    }

    // Builds one switch with the parts it needs and returns it as the common base type, so the
    // tests treat all three alike. The name also makes the labels: "Social" gives "Link Social"
    // while unlinked and "Social linked" once linked.
    template <class T> AccountLinkToggle& Switch(const std::string& name, UserOrigination origination)
    {
        auto& node = screen->AddChild(name);
        auto& toggle = node.Add<T>();
        toggle.toggle = &node.Add<ui::Toggle>();
        toggle.text = &node.AddChild("Label").Add<ui::Text>();
        toggle.rewardDisplay = &node.AddChild("Badge");
        auto& busy = node.AddChild("Busy");
        toggle.loadingIndicator = &busy.Add<Brelvik::LoadingIndicator>();
        busy.SetActive(false);
        // Popups open below the switch's own node, which is where Popup searches for them.
        toggle.popupTarget = &node;
        toggle.rewardPopup = "TestRewardPopup";
        toggle.confirmPopup = "TestConfirmPopup";
        toggle.signInText = "Link " + name;
        toggle.signOutText = name + " linked";
        toggle.origination = origination;
        return toggle;
    }
    /// The switch's state: its label, whether it is on, badge shown, busy shown.
    static std::string State(AccountLinkToggle& toggle)
    {
        // For example, "Link Social off badge busy" is a switch just flipped by the player whose
        // link is still under way.
        return toggle.text->GetText() + (toggle.Toggle().IsOn() ? " on" : " off") +
               (toggle.rewardDisplay->ActiveSelf() ? " badge" : "") +
               (toggle.loadingIndicator->Node().ActiveSelf() ? " busy" : "");
    }
    template <class T> T* Popup(AccountLinkToggle& toggle)
    {
        // Looks at direct children only and gives null when no popup of the type is open.
        for (auto& child : toggle.Node().Children())
            if (auto* popup = child->Get<T>())
                return popup;
        return nullptr;
    }
    void Seconds(float seconds)
    {
        // Settle advances the world by a sixtieth of a second per frame, so 3.5 seconds become 210
        // frames of game time, however long they take to run.
        Settle([] { return false; }, static_cast<int>(seconds * 60));
    }

    engine::Node* screen = nullptr;
    AccountLinkToggle* social = nullptr;
    AccountLinkToggle* games = nullptr;
    AccountLinkToggle* center = nullptr;
};

TEST_F(LinkScreen, AFirstLinkWaitsThenShowsTheRewardOnceAndAFailedUnlinkStaysLinked)
{
    EXPECT_EQ(State(*social), "Link Social on badge");
    EXPECT_EQ(State(*games), "Link Games on badge");
    EXPECT_EQ(State(*center), "Link Center on badge");
    EXPECT_TRUE(center->Toggle().Interactable());

    // The answer must be waiting before the flip, since the flip itself starts the sign-in.
    device->SignInSheet().QueueChoice({engine::device::SignInOutcome::SignedIn, "user-mira-stone"});
    social->Toggle().SetIsOn(false); // the player flips it
    EXPECT_EQ(State(*social), "Link Social off badge busy");
    Seconds(2);
    EXPECT_EQ(State(*social), "Link Social off badge busy") << "busy for the refresh delay";
    AccountLinkRewardPopup* reward = nullptr;
    // The popup pointer is stored by the condition itself, so the wait ends in the first frame
    // that has a popup.
    ASSERT_TRUE(Settle([&] { return (reward = Popup<AccountLinkRewardPopup>(*social)) != nullptr; }));
    Settle([] { return false; }, 2); // the popup starts
    // The switch already shows the link, without badge or spinner, while the reward is still
    // unclaimed.
    EXPECT_EQ(State(*social), "Social linked off");
    reward->button->onClick.Raise();
    ASSERT_TRUE(Settle([&] { return social->IsRewarded(); }));
    EXPECT_EQ(Brelvik::Social::InventoryAPI::GetVirtualCurrency("GM"), 50);
    EXPECT_EQ(Popup<AccountLinkRewardPopup>(*social), nullptr) << "the popup closed itself";

    // Unlinked and linked again: the reward was given, so no popup.
    social->Toggle().SetIsOn(true);
    // The switch returns to the unlinked label, but without the badge it had at first, because the
    // reward has been claimed.
    ASSERT_TRUE(Settle([&] { return State(*social) == "Link Social on"; }));
    device->SignInSheet().QueueChoice({engine::device::SignInOutcome::SignedIn, "user-mira-stone"});
    social->Toggle().SetIsOn(false);
    ASSERT_TRUE(Settle([&] { return State(*social) == "Social linked off"; }));
    // Half a second, or 30 frames, gives a wrongly opened popup time to show.
    Seconds(0.5f);
    EXPECT_EQ(Popup<AccountLinkRewardPopup>(*social), nullptr);

    // The backend has no games-service link to remove: the switch still shows it linked after the failure (the
    // badge that the unlinked state showed stays, as a linked switch never touches it).
    games->Init(true);
    // Init put the switch in the linked state without any backend link, so this flip asks to
    // remove something the backend does not have.
    games->Toggle().SetIsOn(true);
    ASSERT_TRUE(Settle([&] { return !games->loadingIndicator->Node().ActiveSelf(); }));
    EXPECT_EQ(State(*games), "Games linked off badge");

    // Game Center cannot link here; the switch goes back instead of staying busy.
    center->Toggle().SetIsOn(false);
    EXPECT_EQ(State(*center), "Link Center off badge busy");
    // The wait outlasts the busy time, so the label, position and badge must be back to where they
    // began.
    Seconds(3.5f);
    EXPECT_EQ(State(*center), "Link Center on badge");
    // Neither the refused removal nor the failed Game Center link was reported as a network error.
    EXPECT_TRUE(events.empty());
}

TEST_F(LinkScreen, AnIdentityOfAnotherPlayerOffersItsAccountAndCancelSignsOut)
{
    // Another account holds the identity.
    std::string mine = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
    LoginAPI::Login(LoginRequest{"the other player", true}, {});
    // The login has taken effect only when the player id differs from the first one. Linking any
    // earlier would tie the identity to the wrong account.
    ASSERT_TRUE(Settle([&] { return HalvernCore::Social::PlayfabSessionCore::PlayfabId() != mine; }));
    SignInSocial("user-tomas-reed");
    bool linked = false;
    // The request carries the current access token, so the sign-in above has to be finished before
    // it is built.
    Send(LinkRequest{FacebookAPI::AccessTokenText(), false}.ToFacebook(), [&](const auto&) { linked = true; }, {});
    ASSERT_TRUE(Settle([&] { return linked; }));
    FacebookAPI::Logout();
    // Back on the first account and signed out of Facebook, the switch now meets an identity that
    // belongs to someone else.
    ASSERT_TRUE(LoggedInAs(AccountType::Android));

    device->SignInSheet().QueueChoice({engine::device::SignInOutcome::SignedIn, "user-tomas-reed"});
    social->Toggle().SetIsOn(false);
    AccountLinkConfirmPopup* prompt = nullptr;
    ASSERT_TRUE(Settle([&] { return (prompt = Popup<AccountLinkConfirmPopup>(*social)) != nullptr; }));
    // The sign-in is kept while the prompt is open; only the cancel below drops it.
    EXPECT_TRUE(FacebookAPI::IsLoggedIn());
    Settle([] { return false; }, 2);
    prompt->secondary->onClick.Raise();
    Seconds(3.5f);
    EXPECT_FALSE(FacebookAPI::IsLoggedIn());
    EXPECT_EQ(State(*social), "Link Social on badge");
    EXPECT_EQ(Popup<AccountLinkConfirmPopup>(*social), nullptr);
    // Cancelling must not move the player to the other account.
    EXPECT_EQ(HalvernCore::Social::PlayfabSessionCore::PlayfabId(), mine);
    EXPECT_TRUE(events.empty());
}

} // namespace
