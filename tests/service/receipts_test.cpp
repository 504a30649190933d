#include "backend_fixture.h"
#include "service/economy/purchase_periods.h"

#include <boost/json.hpp>
#include <cstring>
#include <sodium.h>
#include <thread>

namespace {

namespace json = boost::json;
using tavorin::protocol::ErrorCode;

std::string Sign(const std::string& data, const std::string& key)
{
    EXPECT_GE(sodium_init(), 0);
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    crypto_auth_hmacsha256_final(&state, mac);
    char text[sodium_base64_ENCODED_LEN(sizeof mac, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(text, sizeof text, mac, sizeof mac, sodium_base64_VARIANT_ORIGINAL);
    return text;
}

/// Purchase data as the device's test store writes it.
std::string PurchaseData(const std::string& orderId, const std::string& productId, int state = 0)
{
    return json::serialize(json::object{{"orderId", orderId},
                                        {"packageName", "tavorin"},
                                        {"productId", productId},
                                        {"purchaseTime", 1},
                                        {"purchaseState", state},
                                        {"purchaseToken", "token"}});
}

json::object Android(const std::string& data, const std::string& signature, std::string code = "USD",
                     int hundredths = 99)
{
    return {{"CurrencyCode", code}, {"PurchasePrice", hundredths}, {"ReceiptJson", data}, {"Signature", signature}};
}

struct Receipts : tavorin::test::StartedPlayers {
    Receipts() : StartedPlayers("payer", "other") {}
};

TEST_F(Receipts, AValidReceiptGrantsItsPackOnceAndNoForgeryGrantsAnything)
{
    const auto key = backend.storeKey;
    const auto data = PurchaseData("LOCAL.1", "Gems_Pack_100");
    const auto gems = backend.Balance(token, "GM");
    auto first = backend.Call("ValidateGooglePlayPurchase", Android(data, Sign(data, key)), token);
    ASSERT_TRUE(first.Ok()) << first.Error().message;
    EXPECT_EQ(first.Value().at("ProductId"), "Gems_Pack_100");
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 100);

    // The same receipt again, from the same phone, another player or the other platform, pays nothing.
    const json::object ios{
        {"CurrencyCode", "USD"},
        {"PurchasePrice", 99},
        {"ReceiptData", json::serialize(json::object{{"json", data}, {"signature", Sign(data, key)}})}};
    EXPECT_TRUE(backend.Call("ValidateGooglePlayPurchase", Android(data, Sign(data, key)), token)
                    .Error()
                    .Is(ErrorCode::ReceiptAlreadyUsed));
    EXPECT_TRUE(backend.Call("ValidateGooglePlayPurchase", Android(data, Sign(data, key)), other)
                    .Error()
                    .Is(ErrorCode::ReceiptAlreadyUsed));
    EXPECT_TRUE(backend.Call("ValidateIOSReceipt", ios, token).Error().Is(ErrorCode::ReceiptAlreadyUsed));
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 100);

    const auto fresh = PurchaseData("LOCAL.2", "Gems_Pack_100");
    const auto bigger = PurchaseData("LOCAL.2", "Gems_Pack_1200");
    struct Case {
        const char* what;
        json::object arguments;
    };
    const Case forged[] = {
        {"signed with another key", Android(fresh, Sign(fresh, "not-the-key"))},
        {"contents changed after signing", Android(bigger, Sign(fresh, key))},
        {"no signature", Android(fresh, "")},
        {"not a completed purchase",
         Android(PurchaseData("LOCAL.3", "Gems_Pack_100", 1), Sign(PurchaseData("LOCAL.3", "Gems_Pack_100", 1), key))},
        {"not sold for money",
         Android(PurchaseData("LOCAL.4", "Hero_Aster"), Sign(PurchaseData("LOCAL.4", "Hero_Aster"), key))},
        {"another price", Android(fresh, Sign(fresh, key), "USD", 1)},
        {"another currency", Android(fresh, Sign(fresh, key), "EUR", 99)},
        {"not JSON", Android("gems please", Sign("gems please", key))},
    };
    for (const auto& c : forged) {
        auto answer = backend.Call("ValidateGooglePlayPurchase", c.arguments, token);
        ASSERT_FALSE(answer.Ok()) << c.what;
        EXPECT_TRUE(answer.Error().Is(ErrorCode::InvalidReceipt)) << c.what << ": " << answer.Error().message;
    }
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 100);
    // The refused ones left the order unused: its true receipt still pays.
    EXPECT_TRUE(backend.Call("ValidateGooglePlayPurchase", Android(fresh, Sign(fresh, key)), token).Ok());
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 200);
}

TEST(ReceiptsWithoutKey, AreRefusedWhateverTheySay)
{
    tavorin::test::Backend backend;
    backend.storeKey.clear();
    backend.Open();
    auto token = backend.Login("keyless");
    const auto data = PurchaseData("LOCAL.1", "Gems_Pack_100");
    EXPECT_FALSE(backend.Call("ValidateGooglePlayPurchase", Android(data, Sign(data, "")), token).Ok());
}

TEST_F(Receipts, TwoPurchasesRacingOnOneBalanceNeverBothSucceed)
{
    backend.Function(token, "RemoveCurrency", {{"VirtualCurrency", "GM"}, {"Amount", backend.Balance(token, "GM")}});
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 250}});
    const json::object chest{
        {"ItemId", "Currency_Gold_5500"}, {"StoreId", "gold_shop"}, {"VirtualCurrency", "GM"}, {"Price", 250}};
    const json::object pull{{"FunctionName", "PurchaseGacha"},
                            {"FunctionParameter", {{"ItemId", "Gacha_Hero_Single"}, {"Type", "Currency"}}}};
    for (int round = 0; round < 10; ++round) {
        std::atomic<int> succeeded = 0;
        auto buy = [&](const std::string& name, const json::object& arguments) {
            auto answer = backend.Call(name, arguments, token);
            if (answer.Ok() && !answer.Value().as_object().contains("ScriptError"))
                ++succeeded;
        };
        std::thread a(buy, "PurchaseItem", chest);
        std::thread b(buy, "PurchaseItem", chest);
        a.join();
        b.join();
        EXPECT_EQ(succeeded, round == 0 ? 1 : 0) << "round " << round;
        EXPECT_EQ(backend.Balance(token, "GM"), 0);
    }
    // A plain purchase and a server function share the balance the same way.
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 100}});
    std::atomic<int> succeeded = 0;
    auto pay = [&](const std::string& name, const json::object& arguments) {
        auto answer = backend.Call(name, arguments, token);
        if (answer.Ok() && !answer.Value().as_object().contains("ScriptError"))
            ++succeeded;
    };
    const json::object cheap{
        {"ItemId", "Currency_Gold_1000"}, {"StoreId", "gold_shop"}, {"VirtualCurrency", "GM"}, {"Price", 50}};
    std::thread a(pay, "ExecuteFunction", pull);
    std::thread b(pay, "PurchaseItem", cheap);
    a.join();
    b.join();
    EXPECT_EQ(succeeded, 1);
    const auto left = backend.Balance(token, "GM");
    EXPECT_TRUE(left == 0 || left == 50) << left;
}

TEST(PurchasePeriods, EachLimitResetsAtItsPeriodsEnd)
{
    using tavorin::service::PeriodStart;
    constexpr std::int64_t tuesday = 1'700'000'000; // 2023-11-14 22:13:20 UTC
    constexpr std::int64_t tuesdayStart = 1'699'920'000;
    constexpr std::int64_t monday = 1'699'833'600; // 2023-11-13
    constexpr std::int64_t november = 1'698'796'800;
    constexpr std::int64_t december = 1'701'388'800;
    struct Case {
        const char* type;
        std::int64_t now;
        std::int64_t start;
    } cases[] = {
        {"Daily", tuesday, tuesdayStart},
        {"Daily", tuesdayStart + 86399, tuesdayStart},
        {"Daily", tuesdayStart + 86400, tuesdayStart + 86400},
        {"Weekly", tuesday, monday},
        {"Weekly", monday + 7 * 86400 - 1, monday},
        {"Weekly", monday + 7 * 86400, monday + 7 * 86400},
        {"Monthly", tuesday, november},
        {"Monthly", december - 1, november},
        {"Monthly", december, december},
        {"Once", tuesday, 0},
        {"Once", december * 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodStart(c.type, c.now), c.start) << c.type << " at " << c.now;
}

} // namespace

namespace {

TEST_F(Receipts, ALimitedPackBoughtForMoneyIsCountedOnceAndOpensItself)
{
    const auto key = backend.storeKey;
    const json::object count{{"ItemId", "Pack_Starter"}, {"PurchaseLimitType", "RealWorld"}};
    EXPECT_FALSE(backend.Refusal(backend.Function(token, "PurchaseWithLimits", count)).empty()) << "nothing bought yet";
    const auto data = PurchaseData("LOCAL.7", "Pack_Starter");
    ASSERT_TRUE(backend.Call("ValidateGooglePlayPurchase", Android(data, Sign(data, key), "USD", 299), token).Ok());
    const auto gems = backend.Balance(token, "GM");
    const auto gold = backend.Balance(token, "GO");
    auto counted = backend.Function(token, "PurchaseWithLimits", count);
    ASSERT_TRUE(counted.as_object().contains("Result")) << json::serialize(counted);
    EXPECT_EQ(counted.at("Result").at("Data").at(0).at("CurrentTally"), 1);
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 300);
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 5000);
    const auto inventory = Inventory(token);
    for (const auto& item : inventory.at("Inventory").as_array())
        EXPECT_NE(item.at("ItemId"), "Pack_Starter") << "the pack was opened, not kept";
    EXPECT_FALSE(backend.Refusal(backend.Function(token, "PurchaseWithLimits", count)).empty());
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 300);
}

} // namespace
