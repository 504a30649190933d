/*
 * Exercises the path from a social sign-in to a backend login, then the display name panel, and
 * last the bootstrap that logs in by device and creates its helpers. Answers arrive later, so the
 * tests make a call and let Settle run until the events list or another condition shows the
 * outcome. Listeners added by the fixture append an entry for a social success, a social failure
 * and a backend login, and comparing that list shows what ran as well as what did not.
 */
#include "accounts_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/facebook_session_core.h"
#include "game/backend/playfab_session_core.h"
#include "game/base/base_building_save_data.h"
#include "game/data/save/currency_effect_save_data.h"
#include "game/data/save/inventory_save_data.h"
#include "game/shell/login_manager.h"
#include "game/shell/session_controllers.h"
#include "game/store/gacha_manager.h"
#include "game/store/inventory_handler.h"
#include "game/store/playfab_store.h"

namespace {

using engine::device::SignInOutcome;
using HalvernCore::Social::FacebookSessionCore;
using HalvernCore::Social::FbPhotoType;
using HalvernCore::Social::PlayfabSessionCore;
using HalvernCore::Social::Controller::PlayfabSessionController;

class Sessions : public Accounts {
protected:
    void SetUp() override
    {
        // The world, the listener and the events list come from the base fixture, so its SetUp has
        // to run before the lines below use them.
        Accounts::SetUp();
        FacebookSessionCore::Init();
        // The condition never holds, so this call only lets time pass after Init before the
        // listeners are added.
        Settle([] { return false; }, 2);
        FacebookSessionCore::OnLoginSuccess().Add(listener, [this] { events.push_back("social ok"); });
        FacebookSessionCore::OnLoginError().Add(listener, [this] { events.push_back("social failed"); });
        PlayfabSessionCore::OnLoginSuccess().Add(
            listener, [this](const backend::LoginResult&) { events.push_back("backend login"); });
        controller = &world->CreateNode("Controller").Add<PlayfabSessionController>();
    }
    PlayfabSessionController* controller = nullptr;
};

TEST_F(Sessions, ASocialLoginWaitsForItsAnswerAndReadsTheProfile)
{
    // The sheet's answer is queued before the login that will consume it.
    device->SignInSheet().QueueChoice({SignInOutcome::SignedIn, "user-mira-stone"});
    FacebookSessionCore::Login(false);
    FacebookSessionCore::Login(false); // refused: one waits already
    EXPECT_TRUE(FacebookSessionCore::IsLoggingIn());
    ASSERT_TRUE(Settle([&] { return !events.empty(); }));
    // A single entry for two Login calls shows that the second one started no sign-in of its own.
    EXPECT_EQ(events, std::vector<std::string>{"social ok"});
    EXPECT_FALSE(FacebookSessionCore::IsLoggingIn());
    EXPECT_EQ(FacebookSessionCore::FacebookId(), "user-mira-stone");
    EXPECT_EQ(FacebookSessionCore::FacebookFullname(), "Mira Stone");
    EXPECT_EQ(FacebookSessionCore::AccessToken()->userId, "user-mira-stone");

    EXPECT_EQ(FacebookSessionCore::PhotoPath(FbPhotoType::Square, 128, 128),
              "me/picture?&type=Square&height=128&width=128");
    bool photo = false;
    // The flag takes the result of the answer, not just its arrival, so a failed fetch leaves it
    // false and the wait below fails.
    FacebookSessionCore::FetchPhoto([&](const engine::device::GraphResult& r) { photo = r.Ok(); }, {});
    ASSERT_TRUE(Settle([&] { return photo; }));

    FacebookSessionCore::Login(false); // logged in already: a warning only
    EXPECT_FALSE(FacebookSessionCore::IsLoggingIn());
    // Without the logout the next Login would stop at the warning above and never reach the queued
    // choice.
    FacebookSessionCore::Logout();
    device->SignInSheet().QueueChoice({SignInOutcome::Cancelled, ""});
    FacebookSessionCore::Login(false);
    ASSERT_TRUE(Settle([&] { return events.size() == 2; }));
    // A cancelled sheet is reported through the same error event as a failed one.
    EXPECT_EQ(events.back(), "social failed");
    EXPECT_FALSE(FacebookSessionCore::IsLoggingIn());
}

TEST_F(Sessions, AFailedSignInDropsTheWaitingLoginSoALaterSignInRunsNothingStale)
{
    device->SignInSheet().QueueChoice({SignInOutcome::Failed, ""});
    // Nobody is signed in yet, so both calls park their work until the social sign-in answers. One
    // queued failure serves them both and must clear both, taking the count from 2 to 0.
    controller->LoginFb();
    controller->LinkFb(true);
    EXPECT_EQ(PlayfabSessionController::PendingSocialActions(), 2);
    ASSERT_TRUE(Settle([&] { return !events.empty(); }));
    EXPECT_EQ(PlayfabSessionController::PendingSocialActions(), 0);

    device->SignInSheet().QueueChoice({SignInOutcome::SignedIn, "user-tomas-reed"});
    FacebookSessionCore::Login(false);
    ASSERT_TRUE(Settle([&] { return events.size() == 2; }));
    // The success has already been heard; the extra wait gives a leftover backend login time to
    // show up in the list before it is compared.
    Settle([] { return false; }, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"social failed", "social ok"})) << "no backend login ran";

    controller->LoginFb(); // signed in now: the backend login goes out at once
    EXPECT_EQ(PlayfabSessionController::PendingSocialActions(), 0);
    ASSERT_TRUE(Settle([&] { return events.size() == 3; }));
    EXPECT_EQ(events.back(), "backend login");
    controller->LoginGameCenter();
}

TEST_F(Sessions, TheNamePanelSendsFifteenCharactersAndRefusesSixteen)
{
    ASSERT_TRUE(LoggedInAs(AccountType::Android));
    auto& node = world->CreateNode("NamePanel");
    auto& panel = node.Add<Trellick::Social::VrkAccountNameChangePanel>();
    panel.inputField = &node.AddChild("Input").Add<engine::ui::InputField>();
    panel.log = &node.AddChild("Log").Add<engine::ui::Text>();
    Settle([] { return false; }, 2);
    // The panel is shown and hidden through its node's scale, 0 for hidden and 1 for shown, so the
    // checks here read the x scale.
    EXPECT_EQ(node.LocalScale().x, 0.0f) << "hidden at start";

    panel.Display(true);
    // Sixteen characters is one over the limit. The refusal writes to the log and leaves the panel
    // open, so the player can correct the name.
    panel.inputField->SetText(std::string(16, 'n'));
    panel.Confirm();
    EXPECT_EQ(panel.Log(), "Max character amount (15) exceeded.");
    EXPECT_EQ(node.LocalScale().x, 1.0f);

    // A control character is refused the same way, before anything is sent.
    panel.SetLog("");
    // This name has only 8 characters, so the tab alone causes the refusal, although the message
    // is the one about length. The log was emptied first so that the earlier message cannot
    // satisfy the check.
    panel.inputField->SetText("Tab\there");
    panel.Confirm();
    EXPECT_EQ(panel.Log(), "Max character amount (15) exceeded.");

    // Seven letters, a space and seven letters make exactly 15, the longest name accepted.
    panel.inputField->SetText("Fifteen Letters");
    panel.Confirm();
    // The panel hides again once the name has gone through, which makes its scale the signal to
    // wait for.
    ASSERT_TRUE(Settle([&] { return node.LocalScale().x == 0.0f; }));
    std::optional<backend::GetPlayerProfileResult> profile;
    // The name is read back from the backend, so the check does not depend on what the panel
    // itself holds.
    PlayfabSessionCore::GetPlayerProfile(PlayfabSessionCore::PlayfabId(),
                                         [&](const backend::GetPlayerProfileResult& got) { profile = got; });
    ASSERT_TRUE(Settle([&] { return profile.has_value(); }));
    EXPECT_EQ(profile->PlayerProfile.DisplayName, "Fifteen Letters");
}

} // namespace

namespace {

TEST_F(Sessions, TheBootstrapLogsInWithTheDeviceThenMakesAndStartsItsEssentials)
{
    using HalvernCore::HVPlayFab::GachaManager;
    using HalvernCore::HVPlayFab::PlayFabStore;
    // The manager names its essentials by template, so the three templates must be registered
    // before it creates them.
    engine::RegisterTemplate("TestGacha", [](engine::Node& root) { root.Add<GachaManager>(); });
    engine::RegisterTemplate("TestInventory", [](engine::Node& root) { root.Add<InventoryHandler>(); });
    engine::RegisterTemplate("TestStore", [](engine::Node& root) { root.Add<PlayFabStore>(); });
    // The run holds a store already, as the start scene makes one: the bootstrap's copy gives way to it.
    auto& earlierStore = world->CreateNode("Store").Add<PlayFabStore>();
    int inventories = 0;
    int shopLoads = 0;
    PlayFabStore::OnCatalogRequestReceived().Add(listener, [&](const auto&) { ++shopLoads; });
    // A refresh can be announced with a null answer; only those that carry an inventory are
    // counted.
    InventoryHandler::OnInventoryRefreshed().Add(listener, [&](const auto* answer) {
        if (answer != nullptr)
            ++inventories;
    });

    engine::Node& node = world->CreateNode("Bootstrap");
    auto& manager = node.Add<LoginManager>();
    // The names are filled in after Add but before Settle runs, so they are in place by the time
    // the login is answered.
    manager.Prefabs = {"TestGacha", "TestInventory", "TestStore"};
    EXPECT_EQ(node.Name(), LoginManager::OBJECT_NAME);
    ASSERT_TRUE(Settle([&] { return inventories > 0 && shopLoads > 0; }));
    EXPECT_EQ(events, std::vector<std::string>{"backend login"}) << "one login, with the device's id";
    // The list still has three entries although the store's copy gave way; the checks below show
    // that the store handler points to the earlier store instead.
    EXPECT_EQ(manager.prefabList.size(), 3u);
    EXPECT_EQ(manager.GachaHandler(), &GachaManager::Instance());
    EXPECT_EQ(manager.InventoryManager(), &InventoryHandler::Instance()) << "the older screens read this one";
    EXPECT_EQ(manager.storeHandler.Get(), &earlierStore);
    EXPECT_EQ(world->FindObjectsOfType<PlayFabStore>(true).size(), 1u) << "the copy has gone";
    EXPECT_TRUE(manager.InventoryManager()->GetItemsList().has_value());
    // The first wait ends as soon as both counters leave 0. This further wait lets a repeated load
    // arrive, so the counts of exactly 1 mean that the inventory and the catalog were each fetched
    // once.
    Settle([] { return false; }, 2);
    EXPECT_EQ(inventories, 1);
    EXPECT_EQ(shopLoads, 1);
}

} // namespace
