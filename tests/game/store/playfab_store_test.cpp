/*
 * Runs a store component against the backend fixture one frame at a time, checking both the events
 * it raises and the answers it gives afterwards. The loading tests connect, add the device
 * services and log in before they create the store, because a load without a login sends nothing.
 * Results arrive through events shared by the whole class, so each test subscribes a local
 * listener before it calls LoadShop. Frames then pumps the backend and the world until no answer
 * is outstanding, and only after that are the look-ups read.
 */
#include "game/store/playfab_store.h"
#include "game/store/shop_utility.h"
#include "store_fixture.h"

using HalvernCore::HVPlayFab::PlayFabStore;

namespace {

struct Store : StoreFixture {
    PlayFabStore& MakeStore() { return world->CreateNode("Store").Add<PlayFabStore>(); }
};

TEST_F(Store, LoggedOutLoadSendsNothingAndRaisesNothing)
{
    Connect();
    auto& store = MakeStore();
    engine::Trackable listener;
    // One counter serves both the success and the error event, so zero at the end rules out either
    // outcome.
    int raised = 0;
    PlayFabStore::OnCatalogRequestReceived().Add(&listener, [&](const auto&) { ++raised; });
    PlayFabStore::OnCatalogRequestError().Add(&listener, [&](const auto&) { ++raised; });
    store.LoadShop();
    // This has to be read before Frames, which delivers answers: a request sent by LoadShop could
    // have left the pending count by then.
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(store.GetCatalogList().empty());
    EXPECT_FALSE(store.IsShopReady());
}

TEST_F(Store, LoadsCatalogStoresProductsAndBonusListAndAnswersLookUps)
{
    Connect();
    AddDevice();
    LogIn();
    auto& store = MakeStore();
    engine::Trackable listener;
    std::vector<std::string> stores;
    std::vector<bool> billing;
    PlayFabStore::OnStoreRequestReceived().Add(&listener,
                                               [&](const auto& result) { stores.push_back(result.StoreId); });
    PlayFabStore::OnInAppBillingReady().Add(&listener, [&](bool ready) { billing.push_back(ready); });
    store.LoadShop();
    ASSERT_TRUE(Frames());
    ASSERT_TRUE(store.IsShopReady());
    EXPECT_EQ(billing, std::vector<bool>{true});
    EXPECT_TRUE(store.HasStoreController());
    // Every configured store and the real-money store, each once.
    std::ranges::sort(stores);
    EXPECT_EQ(stores, (std::vector<std::string>{"card_packs",         "consumables_shop",
                                                "daily_free_gacha",   "dailydeals",
                                                "energy_shop",        "enhancement_kit",
                                                "experience_boost",   "featured_deals",
                                                "gear_gacha",         "gear_support_packs",
                                                "gold_shop",          "iap_products",
                                                "level_up_rewards",   "lily_packs",
                                                "normal_hero_gacha",  "power_up_chips",
                                                "premium_hero_gacha", "rank_up_chips",
                                                "rerozode_shop",      "ruridozo_boost",
                                                "special_packages",   "tavorin_bundle_gems_shop",
                                                "tavorin_gems_shop"}));

    EXPECT_EQ(store.GetStoreDisplayName("rank_up_chips"), "Rank-Up Chips");
    EXPECT_EQ(store.GetStore("gold_shop").size(), 2u);
    // Positions count from zero, so index 1 is the second of the two items in this store.
    EXPECT_EQ(store.GetStoreItem("gold_shop", 1).ItemId, "Currency_Gold_5500");
    EXPECT_EQ(store.GetStoreItem("gold_shop", 1).VirtualCurrencyPrices.at("GM"), 250u);
    // The look-up by id gives null for an item this store does not sell, even though the catalog
    // knows it, as the next line shows.
    EXPECT_EQ(store.GetStoreItem("gold_shop", "Hero_Aster"), nullptr);
    EXPECT_EQ(store.GetCatalogItem("Hero_Aster").ItemClass, "character");
    EXPECT_TRUE(store.IsContainer("Container_StarterChest"));
    EXPECT_FALSE(store.IsContainer("Hero_Aster"));
    // Bundles are items of the configured class only.
    EXPECT_EQ(store.GetStoreItemBundle("Pack_PowerUpChips_5")->size(), 5u);
    EXPECT_FALSE(store.GetStoreItemBundle("Currency_Gold_1000"));
    EXPECT_EQ(store.GetItemMetaData("Hero_Aster", "rpgObjectId")->metadataValue, "Hero_Aster");
    EXPECT_FALSE(store.GetItemMetaData("Hero_Aster", "missing"));
    EXPECT_FALSE(store.GetItemMetaData("", "rpgObjectId"));

    EXPECT_TRUE(store.IsIAPItem("Gems_Pack_100"));
    EXPECT_FALSE(store.IsIAPItem("Currency_Gold_1000"));
    EXPECT_EQ(store.GetItemPrice("Gems_Pack_100"), "USD 1");
    EXPECT_EQ(store.GetItemPrice("Gems_Pack_1200"), "USD 10");
    EXPECT_EQ(store.GetItemPrice("not_a_product"), "N/A");

    // Flattens the shared bonus list into strings so that one comparison covers ids, order and
    // state: a reward whose value is true reads as "=used", otherwise as "=open".
    auto names = [] {
        std::vector<std::string> ids;
        for (const auto& reward : ShopUtility::CurrenntGemRewardList())
            ids.push_back(reward.id + (reward.value ? "=used" : "=open"));
        return ids;
    };
    const std::vector<std::string> expected{"Gems_Pack_100=open", "Gems_Pack_550=open", "Gems_Pack_1200=open"};
    EXPECT_EQ(names(), expected);

    // A second load (a restart through the start scene) keeps each store's first answer and replaces the bonus
    // list rather than doubling it.
    stores.clear();
    store.LoadShop();
    ASSERT_TRUE(Frames());
    // Cleared before the second load, the list holds only that load's announcements: the
    // real-money store is announced again, the other stores are not.
    EXPECT_EQ(stores, std::vector<std::string>{"iap_products"});
    EXPECT_EQ(names(), expected);
}

TEST_F(Store, FailedBillingStillMakesTheShopReady)
{
    Connect();
    // False turns billing off in the settings, but the device services still exist, so the billing
    // event arrives and carries false.
    AddDevice(false);
    LogIn();
    auto& store = MakeStore();
    engine::Trackable listener;
    std::vector<bool> billing;
    PlayFabStore::OnInAppBillingReady().Add(&listener, [&](bool ready) { billing.push_back(ready); });
    EXPECT_EQ(store.GetItemPrice("Gems_Pack_100"), "N/A");
    store.LoadShop();
    ASSERT_TRUE(Frames());
    EXPECT_TRUE(store.IsShopReady());
    EXPECT_EQ(billing, std::vector<bool>{false});
    // The product is still known without billing while its price is not, so recognising a
    // real-money item must not depend on the device's billing having started.
    EXPECT_TRUE(store.IsIAPItem("Gems_Pack_100"));
    EXPECT_EQ(store.GetItemPrice("Gems_Pack_100"), "N/A");
}

TEST_F(Store, ASecondStoreDestroysItself)
{
    auto& first = MakeStore();
    auto& second = world->CreateNode("Store2").Add<PlayFabStore>();
    // Taken before the tick because the duplicate is gone after it: the plain reference must not
    // be used from then on, whereas this one can be tested and turns false.
    engine::Ref<PlayFabStore> secondRef(second);
    world->Tick(1.0f / 60);
    EXPECT_EQ(PlayFabStore::Instance(), &first);
    EXPECT_FALSE(secondRef);
}

} // namespace
