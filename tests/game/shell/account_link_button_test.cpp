/*
 * Drives one Facebook link button through sign-in, linking, reward and sign-out against the
 * in-process backend. The fixture builds the button by hand on top of a logged-in account, and the
 * test queues a sign-in choice, clicks, runs frames and compares a one-line summary of what the
 * button shows. The steps share one account and build on each other, so their order matters: the
 * later ones rely on the link and the reward made earlier.
 */
#include "accounts_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/data_caches.h"
#include "game/core/popups/loading_indicator.h"
#include "game/shell/account_link_button.h"
#include "game/shell/account_link_popups.h"

namespace {

using namespace Brelvik::Tavorin::Account;
using engine::device::SignInOutcome;
namespace ui = engine::ui;

class LinkButton : public Accounts {
protected:
    void SetUp() override
    {
        Accounts::SetUp();
        engine::RegisterTemplate("TestRewardPopup", [](engine::Node& root) {
            root.Add<AccountLinkRewardPopup>().button = &root.AddChild("Button").Add<ui::Button>();
        });
        ASSERT_TRUE(LoggedInAs(AccountType::Android));
        auto& node = world->CreateNode("FacebookButton");
        // The node stays inactive while its references are filled in, so activating it below is
        // the point from which the control runs with all of them set.
        node.SetActive(false);
        control = &node.Add<AccountLinkButtonFacebook>();
        control->button = &node.Add<ui::Button>();
        control->buttonText = &node.AddChild("Label").Add<ui::Text>();
        auto& busy = node.AddChild("Busy");
        control->loadingIndicator = &busy.Add<Brelvik::LoadingIndicator>();
        control->rewardIcon = &node.AddChild("Badge");
        control->popupTarget = &node;
        control->rewardPopup = "TestRewardPopup";
        control->linkedText = "Linked";
        control->unlinkedText = "Link";
        node.SetActive(true);
        // The label arrives only after some frames, so each test starts from a settled, unlinked
        // button.
        ASSERT_TRUE(Settle([&] { return control->buttonText->GetText() == "Link"; }));
    }
    std::string State()
    {
        // Joins label, badge and spinner into one text, such as "Link badge busy", so one
        // comparison also catches a part that should be hidden.
        return control->buttonText->GetText() + (control->rewardIcon->ActiveSelf() ? " badge" : "") +
               (control->loadingIndicator->Node().ActiveSelf() ? " busy" : "");
    }
    void Click(SignInOutcome outcome)
    {
        // The choice has to be queued before the click, because the click starts the sign-in that
        // uses it.
        device->SignInSheet().QueueChoice({outcome, "user-mira-stone"});
        control->button->onClick.Raise();
    }
    AccountLinkRewardPopup* Reward()
    {
        // The popup target is the control's own node, so an open popup is among its direct
        // children.
        for (auto& child : control->Node().Children())
            if (auto* popup = child->Get<AccountLinkRewardPopup>())
                return popup;
        return nullptr;
    }
    AccountLinkButtonFacebook* control = nullptr;
};

TEST_F(LinkButton, SignsInChecksTheOwnerAndLinksAFreeIdentity)
{
    EXPECT_EQ(State(), "Link badge");
    Click(SignInOutcome::Cancelled);
    EXPECT_EQ(State(), "Link badge busy");
    // A condition that stays false makes Settle run exactly 10 frames; its result is ignored on
    // purpose.
    Settle([] { return false; }, 10);
    EXPECT_EQ(State(), "Link badge") << "a cancelled sign-in stays unlinked and stops spinning";

    Click(SignInOutcome::SignedIn);
    AccountLinkRewardPopup* reward = nullptr;
    ASSERT_TRUE(Settle([&] { return (reward = Reward()) != nullptr; }));
    Settle([] { return false; }, 2); // the popup starts
    reward->button->onClick.Raise();
    ASSERT_TRUE(Settle([&] { return State() == "Linked"; }));
    EXPECT_EQ(Brelvik::Social::InventoryAPI::GetVirtualCurrency("GM"), 50);

    control->button->onClick.Raise(); // linked: a local sign-out only
    EXPECT_EQ(State(), "Link");
    EXPECT_FALSE(FacebookAPI::IsLoggedIn());
    control->FetchLinkStatus();
    ASSERT_TRUE(Settle([&] { return State() == "Linked"; })) << "the backend link stayed";

    // Signed out and signing in again: the lookup finds this very account, so no link is asked for.
    control->button->onClick.Raise();
    Click(SignInOutcome::SignedIn);
    ASSERT_TRUE(Settle([&] { return State() == "Linked"; }));
    // Ten more frames give a late popup the chance to appear before its absence is checked.
    Settle([] { return false; }, 10);
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_TRUE(events.empty());
}

} // namespace
