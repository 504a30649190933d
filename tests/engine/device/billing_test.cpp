#include "device_test_support.h"

#include <boost/json.hpp>

namespace engine::device {
namespace {

TEST(Price, ParsesDecimalsExactly)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> hundredths;
        const char* shown;
    };
    const Case cases[] = {{"4.99", 499, "4.99"}, {"0.999", 99, "0.999"}, {"1200", 120000, "1200"},
                          {"0.1", 10, "0.1"},    {"-1", {}, ""},         {"1.23456", {}, ""},
                          {"", {}, ""},          {"1.2.3", {}, ""},      {"abc", {}, ""}};
    for (const Case& c : cases) {
        const auto p = Price::Parse(c.text);
        ASSERT_EQ(p.has_value(), c.hundredths.has_value()) << c.text;
        if (p) {
            EXPECT_EQ(p->Hundredths(), *c.hundredths) << c.text;
            EXPECT_EQ(p->Text(), c.shown);
        }
    }
}

TEST(ProductList, KeepsGoodEntriesAndNamesBadOnes)
{
    std::vector<std::string> problems;
    const auto list = ParseProductList(R"([
        {"id": "gems_100", "currency": "USD", "price": "0.99"},
        {"id": "gems_500", "currency": "JPY", "price": 1200},
        {"id": "", "currency": "USD", "price": "1"},
        {"id": "x", "currency": "DOLLAR", "price": "1"},
        {"id": "y", "currency": "EUR", "price": "cheap"}
    ])",
                                       problems);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].isoCurrencyCode, "JPY");
    EXPECT_EQ(list[1].price.Hundredths(), 120000);
    EXPECT_EQ(problems, (std::vector<std::string>{"product list[2]: expected a product id",
                                                  "product list[3].currency: expected a three-letter currency code",
                                                  "product list[4].price: expected a decimal price"}));
    ParseProductList("{", problems);
    EXPECT_EQ(problems.size(), 4u);
}

class BillingTest : public DeviceTest {
protected:
    Billing& Ready(DeviceSettings settings = Settings())
    {
        Billing& billing = Services(std::move(settings)).Billing();
        billing.AddProduct("gems_100");
        billing.AddProduct("gems_500");
        billing.AddProduct("unlisted");
        billing.initializeFailed.Add(&asker, [this](InitializationFailureReason r) { initFailure = r; });
        billing.processPurchase.Add(&asker, [this](const PurchaseEvent& e) { purchases.push_back(e); });
        billing.purchaseFailed.Add(
            &asker, [this](const Product& p, PurchaseFailureReason r) { failures.emplace_back(p.id, r); });
        billing.Initialize({{"gems_100", "EUR", *Price::Parse("4.99")}, {"gems_500", "USD", *Price::Parse("0.999")}});
        world.Tick(frame);
        return billing;
    }

    std::optional<InitializationFailureReason> initFailure;
    std::vector<PurchaseEvent> purchases;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
};

TEST_F(BillingTest, PurchaseReceiptIsSignedNestedJson)
{
    Billing& billing = Ready();
    ASSERT_TRUE(billing.Initialized());
    const Product* gems = billing.FindProduct("gems_100");
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->isoCurrencyCode, "EUR");
    EXPECT_EQ(gems->localizedPrice.Hundredths(), 499);
    EXPECT_FALSE(billing.FindProduct("unlisted")->availableToPurchase);

    billing.InitiatePurchase("gems_100");
    EXPECT_TRUE(purchases.empty());
    world.Tick(frame);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_FALSE(billing.PurchasePending());

    const Product bought = purchases[0].product;
    const auto receipt = boost::json::parse(bought.receipt).as_object();
    EXPECT_EQ(receipt.at("Store").as_string(), "LocalTestStore");
    EXPECT_EQ(receipt.at("TransactionID").as_string(), bought.transactionId);
    const auto payload = boost::json::parse(receipt.at("Payload").as_string()).as_object();
    const std::string json(payload.at("json").as_string());
    const auto data = boost::json::parse(json).as_object();
    EXPECT_EQ(data.at("productId").as_string(), "gems_100");
    EXPECT_EQ(data.at("purchaseState").as_int64(), 0);
    for (const char* field : {"orderId", "packageName", "purchaseToken"})
        EXPECT_FALSE(data.at(field).as_string().empty()) << field;
    EXPECT_TRUE(data.at("purchaseTime").is_int64());
    EXPECT_EQ(payload.at("signature").as_string(), Billing::Sign(json, "test-signing-key"));
    EXPECT_NE(Billing::Sign(json, "another-key"), Billing::Sign(json, "test-signing-key"));

    billing.InitiatePurchase("gems_100");
    world.Tick(frame);
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_NE(purchases[1].product.transactionId, bought.transactionId);
}

TEST_F(BillingTest, EachFailureReasonArrivesOnALaterFrame)
{
    Billing& billing = Ready();
    struct Case {
        PurchaseFailureReason reason;
        std::function<void()> cause;
        std::string product = "gems_100";
    };
    const std::vector<Case> cases = {
        {PurchaseFailureReason::ExistingPurchasePending,
         [&] {
             billing.InitiatePurchase("gems_500");
             billing.InitiatePurchase("gems_100");
         }},
        {PurchaseFailureReason::ProductUnavailable, [&] { billing.InitiatePurchase("unlisted"); }, "unlisted"},
        {PurchaseFailureReason::ProductUnavailable, [&] { billing.InitiatePurchase("nothing"); }, "nothing"},
        {PurchaseFailureReason::UserCancelled, {}},
        {PurchaseFailureReason::PaymentDeclined, {}},
        {PurchaseFailureReason::DuplicateTransaction, {}},
        {PurchaseFailureReason::SignatureInvalid, {}},
        {PurchaseFailureReason::Unknown, {}},
    };
    for (const Case& c : cases) {
        failures.clear();
        if (c.cause) {
            c.cause();
        } else {
            billing.FailNextPurchase(c.reason);
            billing.InitiatePurchase(c.product);
        }
        EXPECT_TRUE(failures.empty()) << ReasonName(c.reason);
        world.Tick(frame);
        ASSERT_EQ(failures.size(), 1u) << ReasonName(c.reason);
        EXPECT_EQ(failures[0], std::pair(c.product, c.reason)) << ReasonName(c.reason);
    }
    EXPECT_EQ(purchases.size(), 1u); // only the purchase that held up the second one went through
}

TEST_F(BillingTest, NaturalCausesOfUnavailableAndInvalidSignature)
{
    auto noKey = Settings();
    noKey.storeKey.clear();
    Billing& billing = Ready(noKey);
    billing.InitiatePurchase("gems_100");
    world.Tick(frame);
    EXPECT_EQ(failures, (std::vector{std::pair<std::string, PurchaseFailureReason>(
                            "gems_100", PurchaseFailureReason::SignatureInvalid)}));
}

TEST(Billing, InitialisationFailuresHaveTheirReasons)
{
    struct Case {
        void (*change)(DeviceSettings&);
        bool listed;
        InitializationFailureReason reason;
    };
    const Case cases[] = {
        {[](DeviceSettings& s) { s.billing = false; }, true, InitializationFailureReason::PurchasingUnavailable},
        {[](DeviceSettings& s) { s.packageName.clear(); }, true, InitializationFailureReason::AppNotKnown},
        {[](DeviceSettings&) {}, false, InitializationFailureReason::NoProductsAvailable},
    };
    ResetFaultCount();
    for (const Case& c : cases) {
        World world;
        MemoryStore store;
        DeviceSettings settings;
        c.change(settings);
        auto& owner = world.CreateNode("A").Add<Asker>();
        Billing& billing = world.AddSystem<DeviceServices>(store, settings).Billing();
        std::optional<InitializationFailureReason> failure;
        std::optional<PurchaseFailureReason> purchase;
        billing.initializeFailed.Add(&owner, [&](InitializationFailureReason r) { failure = r; });
        billing.purchaseFailed.Add(&owner, [&](const Product&, PurchaseFailureReason r) { purchase = r; });
        billing.AddProduct("gems_100");
        billing.Initialize(c.listed ? std::vector<ProductListing>{{"gems_100", "USD", Price()}}
                                    : std::vector<ProductListing>{});
        world.Tick(1.0f / 60);
        EXPECT_EQ(failure, c.reason) << ReasonName(c.reason);
        EXPECT_FALSE(billing.Initialized());
        billing.InitiatePurchase("gems_100");
        world.Tick(1.0f / 60);
        EXPECT_EQ(purchase, PurchaseFailureReason::PurchasingUnavailable);
    }
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace
} // namespace engine::device
