/*
 * Puts a PlayFabStore through real-money and virtual-currency purchases and checks which events it
 * raises, in what order, and what the gem balance is afterwards. StorePurchases brings up a
 * backend, a device and a logged-in player and loads the shop; Heard subscribes to the store's
 * static events and turns them into lines of text, so a sequence can be compared as a list.
 * Purchases end on later frames, so the tests call PurchaseItem, run Frames until an event
 * arrives, then run more frames to catch a late or doubled one. The offline tests replace the
 * backend transport with one that answers requests with an error, and Connect brings the backend
 * back.
 */
#include "engine/device/billing_sheet.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/backend/backend_calls.h"
#include "game/store/playfab_store.h"
#include "protocol/functions/shell.h"
#include "store_fixture.h"

using engine::device::PurchaseFailureReason;
using HalvernCore::HVPlayFab::PlayFabStore;

namespace {

/// What the store's purchase events said, in order.
struct Heard {
    // The handlers below are registered under this object and hold a raw pointer to the Heard
    // around it, so a Heard is built in place and must stay at that address while purchases can
    // still raise events.
    engine::Trackable listener;
    // Oldest first. The first word gives the kind of event: "paid", "failed" and "invalid" come
    // from real-money purchases, "bought", "bundle" and "refused" from virtual-currency ones.
    std::vector<std::string> events;

    Heard()
    {
        PlayFabStore::OnIAPPurchaseSuccess().Add(&listener, [this](const std::string& id) { Add("paid " + id); });
        PlayFabStore::OnIAPPurchaseFailed().Add(&listener, [this](const auto& product, PurchaseFailureReason reason) {
            Add("failed " + product.id + " " + std::string(engine::device::ReasonName(reason)));
        });
        PlayFabStore::OnIAPPurchaseValidationError().Add(
            &listener, [this](const auto& error) { Add("invalid " + error.message); });
        // The event passes the currency code before the price, but the text puts the price first,
        // as in "bought Currency_Gold_1000 50 GM".
        PlayFabStore::OnVCPurchaseSuccess().Add(&listener,
                                                [this](const std::string& id, const std::string& code, int price) {
                                                    Add(fmt::format("bought {} {} {}", id, price, code));
                                                });
        PlayFabStore::OnVCPurchaseBundle().Add(
            &listener, [this](const auto& result, const std::string& id, const std::string&, int) {
                // Records the number of entries under "Items" in the answer, not the items
                // themselves; Pack_PowerUpChips_5 is expected to give 6.
                Add(fmt::format("bundle {} {}", id, result.at("Items").as_array().size()));
            });
        // The code may be empty, and the text then ends in a space. The expected strings for items
        // that are not on sale carry that space.
        PlayFabStore::OnVCPurchaseFail().Add(&listener, [this](const std::string& message, const std::string& code) {
            Add("refused " + message + " " + code);
        });
    }
    void Add(std::string event) { events.push_back(std::move(event)); }
};

struct StorePurchases : StoreFixture {
    // Takes the fixture to a loaded shop. The backend, the device and the login come before
    // LoadShop, and the starting items are granted before the store exists. With billing false,
    // real-money purchases fail as unavailable; with sheet true, a purchase waits for an answer on
    // the purchase sheet instead of going through by itself.
    PlayFabStore& Ready(bool billing = true, bool sheet = false)
    {
        Connect();
        AddDevice(billing, sheet);
        LogIn();
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, false, {}, {});
        auto& store = world->CreateNode("Store").Add<PlayFabStore>();
        store.LoadShop();
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a reference. A shop that fails to load therefore marks the test as failed
        // but lets it run on.
        EXPECT_TRUE(Frames([&] { return store.IsShopReady(); }));
        EXPECT_TRUE(Frames());
        return store;
    }
    // Asks the backend for the balance rather than the store, so the tests compare what the server
    // holds. The value -1 means no answer yet, which lets a balance of 0 count as an answer. It
    // needs a working transport, so the offline tests read it only before the switch or after
    // Connect.
    std::int64_t Gems()
    {
        std::int64_t gems = -1;
        backend::Call<tavorin::protocol::calls::GetInventory>(
            {}, [&](const auto& inventory) { gems = *inventory.VirtualCurrency.Find("GM"); }, {});
        EXPECT_TRUE(Frames([&] { return gems >= 0; }));
        return gems;
    }
    engine::device::Billing& Billing() { return world->GetSystem<engine::device::DeviceServices>()->Billing(); }
};

TEST_F(StorePurchases, AGemPackIsPaidOnceThroughItsValidatedReceipt)
{
    auto& store = Ready();
    Heard heard;
    // The balance is read first because the checks are on the difference, whatever amount the
    // player starts with.
    const auto gems = Gems();
    store.PurchaseItem("tavorin_gems_shop", "Gems_Pack_100", false);
    EXPECT_TRUE(store.IsPurchasing());
    store.PurchaseItem("tavorin_gems_shop", "Gems_Pack_550", false); // ignored while the first runs
    ASSERT_TRUE(Frames([&] { return !heard.events.empty(); }));
    // The purchase has already been heard here. The extra frames give the second pack time to show
    // up had it been accepted, and the list below must still hold one entry.
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard.events, std::vector<std::string>{"paid Gems_Pack_100"});
    EXPECT_FALSE(store.IsPurchasing());
    EXPECT_EQ(Gems(), gems + 100);

    // The same receipt sent again is refused by the server and pays nothing.
    const auto* product = Billing().FindProduct("Gems_Pack_100");
    ASSERT_NE(product, nullptr);
    // Goes straight to validation without a new purchase. Only the error callback given here
    // records anything, so an accepted receipt would leave "paid Gems_Pack_100" as the last event
    // and fail the check.
    store.ValidatePurchase(true, {*product}, {}, [&](const auto& error) { heard.Add("replay " + error.name); });
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard.events.back(), "replay ReceiptAlreadyUsed");
    EXPECT_EQ(Gems(), gems + 100);
}

// A purchase whose receipt cannot reach the backend stays with the device's store and is paid once at the next
// start; one the backend answers is finished at once.
TEST_F(StorePurchases, APurchaseMadeOfflineIsPaidOnceWhenTheStoreStartsAgain)
{
    auto& store = Ready();
    Heard heard;
    const auto gems = Gems();
    // From here on requests are answered with a ConnectionError, so the device's store completes
    // its part of the purchase while the receipt gets no verdict.
    backend::BackendClient::SetTransport(
        std::make_shared<tavorin::protocol::InProcessTransport>([](const tavorin::protocol::Request&) {
            return tavorin::protocol::Answer(
                tavorin::protocol::Error::Make(tavorin::protocol::ErrorCode::ConnectionError, "offline"));
        }));
    store.PurchaseItem("tavorin_gems_shop", "Gems_Pack_100", false);
    ASSERT_TRUE(Frames([&] { return !heard.events.empty(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"invalid offline"});
    // A validation error is not the end of the purchase: the device must still list it, since that
    // list is what the next start works from.
    ASSERT_EQ(Billing().UnfinishedPurchases().size(), 1u);

    Connect();
    // Reconnecting alone pays nothing. The purchase moves on only when LoadShop below has the
    // unfinished list handed over.
    EXPECT_EQ(Gems(), gems);
    store.LoadShop();
    ASSERT_TRUE(Frames([&] { return heard.events.size() == 2; }));
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard.events.back(), "paid Gems_Pack_100");
    EXPECT_TRUE(Billing().UnfinishedPurchases().empty());
    EXPECT_EQ(Gems(), gems + 100);

    // Stored on the device: a later start has nothing left to hand over.
    EXPECT_EQ(keyValues.values.at("billing.unfinished"), "[]");
    store.LoadShop();
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard.events.size(), 2u);
    EXPECT_EQ(Gems(), gems + 100);
}

// The same purchase is handed over again, without a restart, once the device is online again; handed over twice
// while its receipt is with the backend, it is still sent and paid once.
TEST_F(StorePurchases, APurchaseMadeOfflineIsPaidOnceWhenTheConnectionComesBack)
{
    auto& store = Ready();
    Heard heard;
    const auto gems = Gems();
    auto& reachability = world->GetSystem<engine::device::DeviceServices>()->Reachability();
    // Buys one pack while both the device and the transport are offline, then restores the
    // transport alone. The device still counts as offline on return, so the test itself picks the
    // moment of SetOnline(true). A failed ASSERT in here leaves the lambda only, not the test.
    const auto buyOffline = [&](const char* pack) {
        reachability.SetOnline(false);
        backend::BackendClient::SetTransport(
            std::make_shared<tavorin::protocol::InProcessTransport>([](const tavorin::protocol::Request&) {
                return tavorin::protocol::Answer(
                    tavorin::protocol::Error::Make(tavorin::protocol::ErrorCode::ConnectionError, "offline"));
            }));
        // One Heard spans both purchases, so the wait is for one event more than before: from 0 to
        // 1 for the first pack, from 2 to 3 for the second.
        const auto before = heard.events.size();
        store.PurchaseItem("tavorin_gems_shop", pack, false);
        ASSERT_TRUE(Frames([&] { return heard.events.size() > before; }));
        EXPECT_EQ(heard.events.back(), "invalid offline");
        ASSERT_EQ(Billing().UnfinishedPurchases().size(), 1u);
        Connect();
    };

    buyOffline("Gems_Pack_100");
    // Going online is what sets off the hand-over in this test; LoadShop is not called again.
    reachability.SetOnline(true);
    ASSERT_TRUE(Frames([&] { return heard.events.size() == 2; }));
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard.events.back(), "paid Gems_Pack_100");
    EXPECT_TRUE(Billing().UnfinishedPurchases().empty());
    EXPECT_EQ(Gems(), gems + 100);

    buyOffline("Gems_Pack_550");
    // Two explicit hand-overs, with the return of the connection right after them, offer the same
    // receipt repeatedly, yet only one "paid Gems_Pack_550" may follow.
    Billing().HandOverUnfinished();
    Billing().HandOverUnfinished();
    reachability.SetOnline(true);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard.events, (std::vector<std::string>{"invalid offline", "paid Gems_Pack_100", "invalid offline",
                                                      "paid Gems_Pack_550"}));
    EXPECT_TRUE(Billing().UnfinishedPurchases().empty());
    // 100 from the first pack and 550 from the second.
    EXPECT_EQ(Gems(), gems + 650);
}

TEST_F(StorePurchases, EachWayThePlatformEndsAPurchaseReachesTheScreenAndChargesNothing)
{
    auto& store = Ready(true, true);
    const auto gems = Gems();
    struct Case {
        // Runs before PurchaseItem to fix how the next purchase ends. A sheet answer of Cancelled
        // is heard as UserCancelled and Declined as PaymentDeclined, while a reason given to
        // FailNextPurchase comes through under its own name.
        std::function<void(engine::device::Billing&)> arrange;
        std::string heard;
    } cases[] = {
        {[](auto& billing) { billing.QueueSheetAnswer(engine::device::SheetAnswer::Cancelled); },
         "failed Gems_Pack_100 UserCancelled"},
        {[](auto& billing) { billing.QueueSheetAnswer(engine::device::SheetAnswer::Declined); },
         "failed Gems_Pack_100 PaymentDeclined"},
        {[](auto& billing) { billing.FailNextPurchase(PurchaseFailureReason::DuplicateTransaction); },
         "failed Gems_Pack_100 DuplicateTransaction"},
        {[](auto& billing) { billing.FailNextPurchase(PurchaseFailureReason::Unknown); },
         "failed Gems_Pack_100 Unknown"},
    };
    for (const auto& c : cases) {
        // A new Heard starts with an empty list, so the comparison sees this case's event alone.
        Heard heard;
        c.arrange(Billing());
        store.PurchaseItem("tavorin_gems_shop", "Gems_Pack_100", false);
        ASSERT_TRUE(Frames([&] { return !heard.events.empty(); }));
        EXPECT_EQ(heard.events, std::vector<std::string>{c.heard});
        EXPECT_FALSE(store.IsPurchasing());
    }
    // One reading after the loop covers all four cases.
    EXPECT_EQ(Gems(), gems);

    // Unanswered, the sheet waits above the game; its buy button pays.
    Heard heard;
    store.PurchaseItem("tavorin_gems_shop", "Gems_Pack_550", false);
    ASSERT_TRUE(Frames([&] { return Billing().SheetOpen(); }));
    // More frames with the sheet left open show that it neither closes nor pays by itself.
    ASSERT_TRUE(Frames());
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(Billing().SheetOpen());
    auto* sheet = world->Find("BillingSheet");
    ASSERT_NE(sheet, nullptr);
    auto* buy = sheet->FindDeep("ConfirmPurchaseButton");
    ASSERT_NE(buy, nullptr);
    buy->Get<engine::ui::Button>()->onClick.Raise();
    EXPECT_TRUE(heard.events.empty()) << "the sheet's answer reaches the game on a later frame";
    ASSERT_TRUE(Frames([&] { return !heard.events.empty(); }));
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard.events, std::vector<std::string>{"paid Gems_Pack_550"});
    EXPECT_EQ(Gems(), gems + 550);
}

TEST_F(StorePurchases, APurchaseThatCannotStartSaysSoOnTheNextFrame)
{
    struct Case {
        std::string store;
        std::string item;
        // The gem pack ends in the failure event because Ready(false) leaves billing off. The
        // other two rows end in the virtual-currency refusal, whose code is empty, hence the space
        // at the end.
        std::string heard;
    } cases[] = {
        {"tavorin_gems_shop", "Gems_Pack_100", "failed Gems_Pack_100 PurchasingUnavailable"},
        {"no_such_store", "Currency_Gold_1000", "refused This item is not on sale right now. "},
        {"gold_shop", "Hero_Aster", "refused This item is not on sale right now. "},
    };
    auto& store = Ready(false);
    for (const auto& c : cases) {
        Heard heard;
        store.PurchaseItem(c.store, c.item, false);
        EXPECT_TRUE(heard.events.empty()) << "raised inside the call, before the caller's box opened";
        // A purchase that could not start must not hold the store busy, or the next case would be
        // ignored as a second purchase.
        EXPECT_FALSE(store.IsPurchasing());
        ASSERT_TRUE(Frames());
        EXPECT_EQ(heard.events, std::vector<std::string>{c.heard});
    }
}

TEST_F(StorePurchases, VirtualCurrencyPurchasesRaiseTheirOwnEventOnly)
{
    auto& store = Ready();
    Heard heard;
    store.PurchaseItem("gold_shop", "Currency_Gold_1000", false);
    ASSERT_TRUE(Frames());
    // The pack is bought with the last argument true, and its result arrives as the bundle event
    // instead of the plain "bought" one.
    store.PurchaseItem("power_up_chips", "Pack_PowerUpChips_5", true);
    ASSERT_TRUE(Frames());
    store.PurchaseItem("gold_shop", "Currency_Gold_5500", false); // 250 gems: more than the player has
    ASSERT_TRUE(Frames());
    // The full list is compared, so a stray "paid" or "failed" from the real-money events would
    // show up as an extra entry.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"bought Currency_Gold_1000 50 GM", "bundle Pack_PowerUpChips_5 6",
                                                      "refused Insufficient funds GM"}));
    EXPECT_FALSE(store.IsPurchasing());
}

} // namespace
