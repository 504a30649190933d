/*
 * Exercises store listings, purchases, purchase limits and coupons as a client would, and reads
 * balances and inventory back to see what was really charged and granted. Most tests note an
 * amount first and compare the difference, so they do not depend on what a new account starts
 * with. Limits are tested by moving backend.now forward and logging in again.
 */
#include "backend_fixture.h"

namespace {

namespace json = boost::json;
using tavorin::protocol::ErrorCode;
using tavorin::test::Backend;

// Counts units, not entries: an item with RemainingUses adds that number and one without it adds
// 1. A stack of 5 chips and a single one of 1 thus give 6, and an item that is not owned gives 0.
int Owned(Backend& backend, const std::string& token, std::string_view itemId)
{
    int count = 0;
    auto inventory = backend.Call("GetInventory", json::object{}, token).Value();
    for (const auto& item : inventory.at("Inventory").as_array())
        if (item.at("ItemId").as_string() == itemId)
            count +=
                item.as_object().contains("RemainingUses") ? static_cast<int>(item.at("RemainingUses").as_int64()) : 1;
    return count;
}

// Builds the arguments of a purchase. The price is the one the client believes in, and the service
// compares it with its own, so tests can pass a wrong one on purpose.
json::object Buy(std::string itemId, std::string storeId, std::string code, std::int64_t price)
{
    return {{"ItemId", itemId}, {"StoreId", storeId}, {"VirtualCurrency", code}, {"Price", price}};
}

TEST(Store, ListingsKeepOrderAndShowTheCatalogPrice)
{
    Backend backend;
    auto token = backend.Login("shopper");
    auto store = backend.Call("GetStoreItems", {{"StoreId", "power_up_chips"}, {"CatalogVersion", "main"}}, token);
    ASSERT_TRUE(store.Ok());
    const auto& items = store.Value().at("Store").as_array();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].at("ItemId").as_string(), "Material_PowerUpChip_S");
    EXPECT_EQ(items[0].at("VirtualCurrencyPrices").at("EM").as_int64(), 20);
    EXPECT_EQ(items[1].at("ItemId").as_string(), "Pack_PowerUpChips_5");
    auto rankUp = backend.Call("GetStoreItems", {{"StoreId", "rank_up_chips"}}, token);
    EXPECT_EQ(rankUp.Value().at("MarketingData").at("DisplayName").as_string(), "Rank-Up Chips");
    EXPECT_TRUE(
        backend.Call("GetStoreItems", {{"StoreId", "no_such_store"}}, token).Error().Is(ErrorCode::InvalidArguments));
}

// Makes two good purchases, one of a pack and one of currency, and then a row of bad ones. The
// good ones come first because the last comparison needs a settled inventory to start from.
TEST(Store, PurchaseChargesAndGrantsTogetherAndRefusalsChangeNothing)
{
    Backend backend;
    auto token = backend.Login("buyer");
    backend.Function(token, "GrantInitialItems");
    auto rerozode = backend.Balance(token, "EM");
    auto chips = Owned(backend, token, "Material_PowerUpChip_S");

    auto bought = backend.Call("PurchaseItem", Buy("Pack_PowerUpChips_5", "power_up_chips", "EM", 90), token);
    ASSERT_TRUE(bought.Ok()) << bought.Error().message;
    auto granted = bought.Value().at("Items").as_array();
    // The pack is reported with its five chips as contents, but it is opened on purchase: the
    // chips are added to the inventory and no pack remains there.
    EXPECT_EQ(granted.front().at("BundleContents").as_array().size(), 5u);
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode - 90);
    EXPECT_EQ(Owned(backend, token, "Material_PowerUpChip_S"), chips + 5);
    EXPECT_EQ(Owned(backend, token, "Pack_PowerUpChips_5"), 0);

    auto gold = backend.Balance(token, "GO");
    auto gems = backend.Balance(token, "GM");
    ASSERT_TRUE(backend.Call("PurchaseItem", Buy("Currency_Gold_1000", "gold_shop", "GM", 50), token).Ok());
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 1000);
    EXPECT_EQ(backend.Balance(token, "GM"), gems - 50);

    // A refused purchase leaves balance, inventory and tallies as they were.
    auto before = backend.Call("GetInventory", json::object{}, token).Value();
    struct Case {
        json::object arguments;
        ErrorCode expected;
    };
    // In order: a price too low, the wrong currency, a store that does not sell the item, a hero
    // asked for without a store, a correct offer the balance cannot cover, a negative price, and a
    // price given as text. Only the fifth passes the checks on the offer, so it alone reports the
    // missing funds.
    std::vector<Case> cases = {
        {Buy("Currency_Gold_1000", "gold_shop", "GM", 5), ErrorCode::InvalidArguments},
        {Buy("Currency_Gold_1000", "gold_shop", "GO", 50), ErrorCode::InvalidArguments},
        {Buy("Currency_Gold_1000", "rerozode_shop", "GM", 50), ErrorCode::InvalidArguments},
        {Buy("Hero_Aster", "", "GM", 0), ErrorCode::InvalidArguments},
        {Buy("Currency_Gold_5500", "gold_shop", "GM", 250), ErrorCode::InsufficientFunds},
        {Buy("Currency_Gold_1000", "gold_shop", "GM", -50), ErrorCode::InvalidArguments},
        {{{"ItemId", "Currency_Gold_1000"}, {"VirtualCurrency", "GM"}, {"Price", "50"}}, ErrorCode::InvalidArguments},
    };
    for (const auto& c : cases) {
        auto answer = backend.Call("PurchaseItem", c.arguments, token);
        ASSERT_FALSE(answer.Ok()) << json::serialize(c.arguments);
        EXPECT_TRUE(answer.Error().Is(c.expected)) << json::serialize(c.arguments) << " gave " << answer.Error().name;
    }
    EXPECT_EQ(backend.Call("PurchaseItem", Buy("Currency_Gold_5500", "gold_shop", "GM", 250), token).Error().message,
              "Insufficient funds");
    EXPECT_EQ(backend.Call("GetInventory", json::object{}, token).Value(), before);
}

TEST(Store, PurchaseLimitsCountPerPeriodAndReset)
{
    Backend backend;
    auto token = backend.Login("collector");
    backend.Function(token, "GrantInitialItems");
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "GO"}, {"Amount", 5000}});
    // Asks for the limits anew on each call and returns the count used in the current period. An
    // item without a limit gives -1, which cannot be confused with an unused limit of 0.
    auto tally = [&](std::string_view itemId) {
        auto limits = backend.Function(token, "GetPurchaseLimits");
        for (const auto& limit : limits.at("Result").as_array())
            if (limit.at("ItemId").as_string() == itemId)
                return limit.at("CurrentTally").as_int64();
        return std::int64_t{-1};
    };
    EXPECT_EQ(tally("Weapon_IronBlade"), 0);
    EXPECT_EQ(backend.Function(token, "GetPurchaseLimits").at("Result").as_array().size(), 21u);

    auto blade = Buy("Weapon_IronBlade", "dailydeals", "GO", 500);
    auto first = backend.Call("PurchaseItem", blade, token);
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.Value().at("Items").at(0).at("CustomData").at("xpTotalKey").as_string(), "0");
    EXPECT_EQ(tally("Weapon_IronBlade"), 1);
    auto gold = backend.Balance(token, "GO");
    // One blade a day is allowed. The second attempt is refused as InvalidRequest, not for lack of
    // funds, and neither the gold nor the tally moves.
    EXPECT_TRUE(backend.Call("PurchaseItem", blade, token).Error().Is(ErrorCode::InvalidRequest));
    EXPECT_EQ(backend.Balance(token, "GO"), gold);
    EXPECT_EQ(tally("Weapon_IronBlade"), 1);

    // A day later the tally starts again from 0. The calls that follow use the token of a new
    // login.
    backend.now += 86400;
    token = backend.Login("collector");
    EXPECT_EQ(tally("Weapon_IronBlade"), 0);
    EXPECT_TRUE(backend.Call("PurchaseItem", blade, token).Ok());
    EXPECT_EQ(Owned(backend, token, "Weapon_IronBlade"), 2);

    // Weekly limits run from Monday: Tuesday and the next Sunday share a week.
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 400}});
    auto supply = Buy("Pack_Weekly_Supply", "featured_deals", "GM", 200);
    ASSERT_TRUE(backend.Call("PurchaseItem", supply, token).Ok());
    // The purchase is refused four days after the first and allowed after five. With weeks that
    // begin on Monday this fits a first purchase on a Wednesday, so another starting day of the
    // clock would upset these steps.
    backend.now += 4 * 86400;
    token = backend.Login("collector");
    EXPECT_FALSE(backend.Call("PurchaseItem", supply, token).Ok());
    backend.now += 86400;
    token = backend.Login("collector");
    EXPECT_TRUE(backend.Call("PurchaseItem", supply, token).Ok());
}

} // namespace

// Uses two players because a coupon is spent per player, not once for everybody.
TEST(Store, CouponsGrantOncePerPlayerAndRefuseUnknownCodes)
{
    Backend backend;
    auto first = backend.Login("coupon-first");
    auto second = backend.Login("coupon-second");
    auto chips = Owned(backend, first, "Material_PowerUpChip_S");

    auto redeemed = backend.Call("RedeemCoupon", {{"CouponCode", "TAVORIN2027"}}, first);
    ASSERT_TRUE(redeemed.Ok());
    // The answer lists two granted entries while the chips rise by three, so the number of entries
    // says nothing about the units received.
    EXPECT_EQ(redeemed.Value().at("GrantedItems").as_array().size(), 2u);
    EXPECT_EQ(Owned(backend, first, "Material_PowerUpChip_S"), chips + 3);

    // A used code grants nothing more to the same player, but another player may still redeem it.
    EXPECT_TRUE(
        backend.Call("RedeemCoupon", {{"CouponCode", "TAVORIN2027"}}, first).Error().Is(ErrorCode::CouponAlreadyUsed));
    EXPECT_EQ(Owned(backend, first, "Material_PowerUpChip_S"), chips + 3);
    EXPECT_TRUE(backend.Call("RedeemCoupon", {{"CouponCode", "TAVORIN2027"}}, second).Ok());

    // Codes are compared with regard to case, so the lower-case form of a valid code is unknown.
    // An empty code is reported in the same way.
    for (const char* code : {"NO-SUCH-CODE", "tavorin2027", ""})
        EXPECT_TRUE(backend.Call("RedeemCoupon", {{"CouponCode", code}}, first).Error().Is(ErrorCode::UnknownCoupon))
            << code;
}
