/*
 * Exercises the older store screens against a live test service: the shop box, the inventory
 * gateway with its rows, and the older store with its purchase question. The fixture registers
 * small templates for rows and sections, and the screens build their cards from these by name.
 * Ready signs a player in and loads the shop, which the box and the older store need before they
 * can list anything. The tests then read the built nodes by name, order or path, so node names are
 * part of what is checked.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/store/item_info.h"
#include "game/store/kta_store.h"
#include "game/store/message_shop_box_popup.h"
#include "game/store/older_inventory.h"
#include "game/store/playfab_store.h"
#include "protocol/functions/shell.h"
#include "store_fixture.h"

using HalvernCore::HVPlayFab::PlayFabStore;

namespace {

// Screens are given these names instead of nodes; they must match the names registered in SetUp.
constexpr const char* rowTemplate = "OlderScreensTestRow";
constexpr const char* sectionTemplate = "OlderScreensTestSection";
constexpr const char* inventoryRowTemplate = "OlderScreensTestInventoryRow";

engine::ui::Text& TextChild(engine::Node& parent, const char* name)
{
    return parent.AddChild(name).Add<engine::ui::Text>();
}

// Adds templates to the store fixture. Each sets just the fields that the tests or the screens'
// filling code use.
struct OlderScreens : StoreFixture {
    void SetUp() override
    {
        StoreFixture::SetUp();
        engine::RegisterTemplate(rowTemplate, [](engine::Node& root) {
            auto& button = root.Add<engine::ui::Button>();
            auto& info = root.Add<ItemInfo>();
            info.purchaseButton = &button;
            info.itemTitle = &TextChild(root, "Title");
            info.itemDesc = &TextChild(root, "Description");
            info.itemPrice = &TextChild(root, "Price");
            info.itemCurrency = &root.AddChild("Currency").Add<engine::ui::Image>();
            info.itemImage = &root.AddChild("Picture").Add<engine::ui::Image>();
        });
        // The older store puts its cards under "Contents", and the last test finds them by that
        // name, so renaming the child here breaks its paths.
        engine::RegisterTemplate(sectionTemplate, [](engine::Node& root) {
            root.AddChild("Header");
            root.AddChild("Contents");
        });
        engine::RegisterTemplate(inventoryRowTemplate, [](engine::Node& root) {
            auto& row = root.Add<InventoryItem>();
            row.itemCount = &TextChild(root, "Count");
            row.itemDisplayName = &TextChild(root, "Name");
            row.itemIcon = &root.AddChild("Icon").Add<engine::ui::Image>();
        });
    }

    // Order matters: the connection comes before the login, and the player is signed in before the
    // starter items are granted and the shop is loaded. The returned store belongs to a node of
    // the world, so the reference holds as long as that node does.
    PlayFabStore& Ready()
    {
        Connect();
        AddDevice();
        LogIn();
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, false, {}, {});
        auto& store = world->CreateNode("Store").Add<PlayFabStore>();
        store.LoadShop();
        // EXPECT instead of ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a reference.
        EXPECT_TRUE(Frames([&] { return store.IsShopReady(); }));
        EXPECT_TRUE(Frames());
        return store;
    }

    /// Each card of a container as "id price icon-shown".
    static std::vector<std::string> Cards(const engine::Node& container)
    {
        // The cards come in child order, so comparing the list also checks the order in which the
        // screen laid them out.
        std::vector<std::string> cards;
        for (int i = 0; i < container.ChildCount(); ++i) {
            // Require expects an ItemInfo on each child, so a container passed in here should hold
            // nothing but cards.
            const auto& card = container.Child(i).Require<ItemInfo>();
            cards.push_back(fmt::format("{} {} {}", container.Child(i).Name(), card.itemPrice->GetText(),
                                        card.itemCurrency->Node().ActiveSelf() ? "icon" : "-"));
        }
        return cards;
    }
};

TEST_F(OlderScreens, TheShopBoxListsOnlyTheStoreOfItsKindAtItsPrices)
{
    using Kind = MessageShopBoxPopup::StoreType;
    struct Case {
        Kind kind;
        std::vector<std::string> cards;
    };
    // The returned store is not needed: the box is given no reference to it and finds the loaded
    // shop by itself.
    Ready();
    // A card is named "Buy_" plus the item's id. The last kind has no cards, yet loadShop still
    // turns true: an empty store counts as loaded, unlike one that is not ready.
    const Case cases[] = {
        {Kind::Gems, {"Buy_Gems_Pack_100 USD 1 -", "Buy_Gems_Pack_550 USD 5 -", "Buy_Gems_Pack_1200 USD 10 -"}},
        {Kind::Gold, {"Buy_Currency_Gold_1000 50 icon", "Buy_Currency_Gold_5500 250 icon"}},
        {Kind::Energy, {"Buy_Energy_Refill_10 30 icon", "Buy_Energy_Stock_30 80 icon"}},
        {Kind::Ruridozo_Pax, {}},
    };
    for (const Case& c : cases) {
        auto& node = world->CreateNode("Box");
        auto& box = node.Add<MessageShopBoxPopup>();
        box.cardContainer = &node.AddChild("Cards");
        box.cardTemplate = rowTemplate;
        // "RM" has no picture: a real-money price shows without an icon.
        box.currencyIcons = {{"GM", "art/icons/gem"}, {"GO", "art/icons/gold"}, {"RM", ""}};
        // No frames run after this call; the cards are built inside GetItem from the shop that is
        // already loaded.
        box.GetItem(c.kind);
        EXPECT_TRUE(box.loadShop);
        EXPECT_EQ(Cards(*box.cardContainer), c.cards) << static_cast<int>(c.kind);
    }
}

TEST_F(OlderScreens, TheShopBoxStaysEmptyUntilTheStoreIsReady)
{
    Connect();
    // The store component exists but LoadShop is never called and nobody signs in, so the box
    // meets a store that is present yet not ready.
    auto& store = world->CreateNode("Store").Add<PlayFabStore>();
    auto& node = world->CreateNode("Box");
    auto& box = node.Add<MessageShopBoxPopup>();
    box.cardContainer = &node.AddChild("Cards");
    box.cardTemplate = rowTemplate;
    box.GetItem(MessageShopBoxPopup::StoreType::Gold);
    EXPECT_FALSE(store.IsShopReady());
    // The flag stays false together with the empty container, which sets this apart from a kind
    // that has nothing to sell.
    EXPECT_FALSE(box.loadShop);
    EXPECT_EQ(box.cardContainer->ChildCount(), 0);
}

TEST_F(OlderScreens, TheGatewayAnnouncesEveryFetchAndKeepsTheLastList)
{
    Connect();
    auto& gateway = world->CreateNode("Gateway").Add<InventoryHandler>();
    engine::Trackable listener;
    std::vector<std::string> heard;
    // A null answer is recorded as "none"; otherwise the line holds the size of the answer and
    // that of the gateway's list at that moment. The two agree only if the list is updated before
    // the event is raised.
    InventoryHandler::OnInventoryRefreshed().Add(&listener, [&](const InventoryHandler::InventoryResult* answer) {
        // A listener reads the list of the same fetch.
        const auto& list = gateway.GetItemsList();
        heard.push_back(answer == nullptr ? "none"
                                          : fmt::format("{} of {}", answer->Inventory.size(), list ? list->size() : 0));
    });
    // The announcement comes during the call, so it can be checked without running frames.
    gateway.GetInventory();
    EXPECT_EQ(heard, std::vector<std::string>{"none"}) << "logged out: announced at once, nothing asked";
    EXPECT_EQ(backend::BackendClient::Pending(), 0);

    LogIn();
    backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, false, {}, {});
    ASSERT_TRUE(Frames());
    gateway.GetInventory();
    // Waits for two entries because the "none" from the logged-out call is still in the list.
    ASSERT_TRUE(Frames([&] { return heard.size() == 2; }));
    ASSERT_TRUE(gateway.GetItemsList().has_value());
    const std::size_t owned = gateway.GetItemsList()->size();
    EXPECT_GT(owned, 0u);
    EXPECT_EQ(heard.back(), fmt::format("{} of {}", owned, owned));
}

TEST_F(OlderScreens, InventoryRowsHideWhenUsedUpAndComeBackWithTheirCount)
{
    auto& node = world->CreateNode("Inventory");
    auto& gateway = world->CreateNode("Gateway").Add<InventoryHandler>();
    auto& inventory = node.Add<Inventory>();
    inventory.inventoryItemPrefab = inventoryRowTemplate;
    inventory.inventoryDisplay = &node.AddChild("Rows");
    // The same instance id each time, so the three rounds describe one stack whose count changes
    // and not three stacks.
    auto chips = [](int uses) {
        return boost::json::object{
            {"ItemId", "Material_RankUpChip"}, {"ItemInstanceId", "chips"}, {"RemainingUses", uses}};
    };
    // Has no RemainingUses at all, which is not the same as 0: a missing count keeps the row
    // visible, while 0 hides it.
    const boost::json::object hero{{"ItemId", "Hero_Aster"}, {"ItemInstanceId", "aster"}};
    struct Step {
        int uses;
        bool shown;
        std::string count;
    };
    // At 0 uses the row is hidden but its text is left at "3" from the round before; at 5 the same
    // row returns with the new count. The steps build on each other, so their order matters.
    for (const Step& step : {Step{3, true, "3"}, Step{0, false, "3"}, Step{5, true, "5"}}) {
        // The list is written straight into the gateway, so no fetch and no login are needed to
        // fill the grid.
        gateway.inventoryItems = InventoryHandler::ItemInstances{chips(step.uses), hero};
        inventory.PopulateGrid();
        // The rows are kept by instance id, so filling the grid again reuses them: still 2 after
        // the third round, not 6.
        ASSERT_EQ(inventory.inventoryItemsList.size(), 2u) << "one row an instance, made once";
        auto& row = *inventory.inventoryItemsList.at("chips");
        EXPECT_EQ(row.Node().ActiveSelf(), step.shown) << step.uses;
        EXPECT_EQ(row.itemCount->GetText(), step.count) << step.uses;
        // A durable item has no uses and no count, and stays listed.
        EXPECT_TRUE(inventory.inventoryItemsList.at("aster")->Node().ActiveSelf());
        EXPECT_EQ(inventory.inventoryItemsList.at("aster")->itemCount->GetText(), "");
    }
    // The index comes from the id text alone, without any inventory loaded.
    EXPECT_EQ(Inventory::SpriteIndex("legendary_hero_001"), 7);
    EXPECT_EQ(Inventory::SpriteIndex("Hero_Aster"), 0);
}

TEST_F(OlderScreens, TheOlderStoreBuildsEveryStoreOnceAndBuysAfterItsQuestion)
{
    PlayFabStore& store = Ready();
    auto& node = world->CreateNode("OlderStore");
    auto& older = node.Add<KTAStore>();
    // Both layouts share one section template and both card styles one row template, so every path
    // below has the same form whichever layout a store uses.
    older.gridPrefab = older.verticalPrefab = sectionTemplate;
    older.cardItemPrefab = older.listItemPrefab = rowTemplate;
    older.ContentHolder = &node.AddChild("Sections");
    older.currencyIcons = {{"GM", "art/icons/gem"}, {"GO", "art/icons/gold"}};
    auto& popupNode = node.AddChild("Popup");
    auto& popup = popupNode.Add<PopupController>();
    popup.messageText = &TextChild(popupNode, "Message");
    popup.confirmButton = &popupNode.AddChild("Confirm").Add<engine::ui::Button>();
    // Hidden first, so that finding it active after the click shows that the question was asked.
    popupNode.SetActive(false);
    older.ShopPopup = &popup;
    // The test never tells the older store to build; it picks up the loaded shop while frames run.
    ASSERT_TRUE(Frames([&] { return older.loadShop; }));
    ASSERT_TRUE(Frames());

    // The expected number is summed from the configuration, so it stays right when stores are
    // added. A store built twice would raise the child count above it.
    std::size_t stores = 0;
    for (const auto& group : store.config->StoreConfigs)
        stores += group.StoresDef.size();
    EXPECT_EQ(older.ContentHolder->ChildCount(), static_cast<int>(stores)) << "built once, every class";
    // The path is "Store_" plus the store's id, then "Contents", then "Buy_" plus the item's id.
    auto* multi = older.ContentHolder->Find("Store_normal_hero_gacha/Contents/Buy_Gacha_Hero_Multi");
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->Require<ItemInfo>().itemPrice->GetText(), "900") << "plain digits";

    engine::Trackable listener;
    std::string bought;
    PlayFabStore::OnVCPurchaseSuccess().Add(&listener, [&](const std::string& id, const std::string& code, int price) {
        bought = fmt::format("{} {} {}", id, price, code);
    });
    auto* gold = older.ContentHolder->Find("Store_gold_shop/Contents/Buy_Currency_Gold_1000");
    ASSERT_NE(gold, nullptr);
    // Raises the click event directly. This only asks the question; the purchase waits for the
    // confirm button.
    gold->Require<ItemInfo>().purchaseButton->onClick.Raise();
    EXPECT_TRUE(popupNode.ActiveSelf());
    EXPECT_EQ(popup.messageText->GetText(), "Purchase?");
    // A second question replaces the first one's purchase: only one buys.
    gold->Require<ItemInfo>().purchaseButton->onClick.Raise();
    popup.confirmButton->onClick.Raise();
    // The popup closes as part of the confirming click, before the server has answered.
    EXPECT_FALSE(popupNode.ActiveSelf());
    ASSERT_TRUE(Frames([&] { return !bought.empty(); }));
    // The event reports 50 GM for the item, the same price the shop box lists for it.
    EXPECT_EQ(bought, "Currency_Gold_1000 50 GM");
}

} // namespace
