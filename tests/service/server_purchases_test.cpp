/*
 * Drives the service's purchase functions as one player, the buyer, and checks after each call
 * that the price paid, the goods received and the limit tallies agree. A test sets the gems with
 * SetGems or hands out items with Give, sends a call through Buy or backend.Call, then reads the
 * inventory and balances back from the service instead of relying on the answer alone. Refused
 * calls are checked the same way: the balances and items read before must still be there after.
 * The bystander's session shows that the buyer's calls stay on the buyer's account. The limit
 * tests move the backend's clock with NextDay to start a new daily period.
 */
#include "backend_fixture.h"

#include <boost/json.hpp>

namespace {

namespace json = boost::json;
using tavorin::protocol::ErrorCode;

// The tests use token as the buyer's session and other as the bystander's. NextDay renews token
// alone, so a test that needs other after it has to log the bystander in again.
struct ServerPurchases : tavorin::test::StartedPlayers {
    ServerPurchases() : StartedPlayers("buyer", "bystander") {}

    /// Uses of a stack, or the number of instances of anything else.
    std::int64_t Owned(const std::string& who, std::string_view itemId)
    {
        // A stack with 5 remaining uses adds 5, while two instances without that field add 1 each.
        // An item the player does not have gives 0.
        std::int64_t count = 0;
        // The inventory is held in a local because as_array() returns a reference into it; looping
        // over a temporary's array would leave that reference dangling.
        const auto inventory = Inventory(who);
        for (const auto& item : inventory.at("Inventory").as_array())
            if (item.at("ItemId").as_string() == itemId)
                count += item.as_object().contains("RemainingUses") ? item.at("RemainingUses").as_int64() : 1;
        return count;
    }
    /// A day later; the session of a day ago has ended, so the buyer signs in again.
    void NextDay()
    {
        // The clock moves before the login, so the new session is dated on the new day. 86400
        // seconds is one full day, which lands on the next date whatever the hour.
        backend.now += 86400;
        token = backend.Login("buyer");
    }
    // Counts inventory entries, not uses: a stack growing from 2 to 3 leaves this number as it
    // was. Tests that care about a stack check Owned as well.
    std::size_t Items(const std::string& who) { return Inventory(who).at("Inventory").as_array().size(); }
    json::value Buy(const std::string& function, json::object parameter)
    {
        // Hands back the whole answer. A test that expects success goes on with at("Result"),
        // which throws when the key is absent and so fails the test; one that expects a refusal
        // passes the answer to backend.Refusal.
        return backend.Function(token, function, std::move(parameter));
    }
    void Give(const std::string& itemId, int count)
    {
        // AddItem takes no count, so the id is repeated: two tickets are sent as a list holding
        // the same id twice.
        json::array ids;
        for (int i = 0; i < count; ++i)
            ids.emplace_back(itemId);
        backend.Function(token, "AddItem", {{"ItemIds", ids}});
    }
    void SetGems(std::int64_t gems)
    {
        // Moves the balance by the difference, because the functions used here add or remove an
        // amount and do not set one. From 100 to 1800 it adds 1700; when the balance already
        // matches, neither function is called.
        const auto now = backend.Balance(token, "GM");
        if (gems > now)
            backend.Function(token, "AddCurrency", {{"VirtualCurrency", "GM"}, {"Amount", gems - now}});
        else if (gems < now)
            backend.Function(token, "RemoveCurrency", {{"VirtualCurrency", "GM"}, {"Amount", now - gems}});
    }
};

// What a recruitment grants: the pulls' items, and each stackable draw again under its fragment id.
void ExpectPulls(const json::value& result, std::size_t pulls)
{
    // Each pull must show up once, as a hero or as a fragment draw. Ten pulls might give 3 heroes,
    // 4 draws of one fragment and 3 of another: five item entries, yet 3 + 4 + 3 = 10.
    const auto& items = result.at("GachaItems").as_array();
    std::size_t fragments = 0;
    for (const auto& [id, amounts] : result.at("GachaFragments").as_object()) {
        // Counts draws, not the uses they added: amounts of 5 and 5 are two pulls here and ten
        // uses in the sum below.
        fragments += amounts.as_array().size();
        // One instance per fragment id, whatever number of pulls drew it, carrying all they added.
        std::int64_t added = 0;
        for (const auto& amount : amounts.as_array())
            added += amount.as_int64();
        auto listed = std::ranges::count_if(items, [&](const json::value& item) { return item.at("ItemId") == id; });
        EXPECT_EQ(listed, 1) << id;
        for (const auto& item : items) {
            if (item.at("ItemId") == id) {
                // EXPECT_EQ does not stop the test, so this loops over the matches instead of
                // relying on the single entry just checked; an id listed twice is compared twice.
                EXPECT_EQ(item.at("UsesIncrementedBy").as_int64(), added) << id;
            }
        }
    }
    // The opposite direction of the loop above: that one finds an item for each fragments entry,
    // this one finds an entry for each consumable item, so neither list can hold something the
    // other leaves out.
    for (const auto& item : items) {
        if (item.at("ItemClass") == "consumable") {
            EXPECT_TRUE(result.at("GachaFragments").as_object().contains(item.at("ItemId").as_string()))
                << "every consumable has its fragments entry";
        }
    }
    std::size_t heroes = 0;
    for (const auto& item : items) {
        if (item.at("ItemClass") != "character")
            continue;
        ++heroes;
        EXPECT_EQ(item.at("CustomData").at("xpTotalKey"), "0") << "a recruited hero starts as a new one";
        EXPECT_EQ(item.at("CustomData").at("tierKey"), "1");
    }
    // An item that is neither a character nor covered by a fragments entry adds to neither count,
    // so a pull that produced one leaves the sum short.
    EXPECT_EQ(heroes + fragments, pulls);
}

TEST_F(ServerPurchases, ARecruitmentChargesItsPriceOrChangesNothing)
{
    // 100 gems is exactly one single recruitment, so the balance of 0 below shows the full price
    // was taken.
    SetGems(100);
    auto single = Buy("PurchaseGacha", {{"ItemId", "Gacha_Hero_Single"}, {"Type", "Currency"}}).at("Result");
    ExpectPulls(single, 1);
    EXPECT_EQ(backend.Balance(token, "GM"), 0);

    const auto afterOne = Items(token);
    EXPECT_EQ(backend.Refusal(Buy("PurchaseGacha", {{"ItemId", "Gacha_Hero_Multi"}, {"Type", "Currency"}})),
              "Insufficient funds");
    EXPECT_EQ(Items(token), afterOne);
    EXPECT_EQ(backend.Balance(token, "GM"), 0);

    // Two ten-pull recruitments at 900 each use up 1800, so a wrong charge in either round leaves
    // a balance other than 0 or gets the second round refused.
    SetGems(1800);
    for (int round = 0; round < 2; ++round)
        ExpectPulls(Buy("PurchaseGacha", {{"ItemId", "Gacha_Hero_Multi"}, {"Type", "Currency"}}).at("Result"), 10);
    EXPECT_EQ(backend.Balance(token, "GM"), 0);
    EXPECT_EQ(backend.Balance(other, "GM"), 100) << "the bystander pays nothing";
}

TEST_F(ServerPurchases, ATicketPaysForOnePullAndIsSpent)
{
    Give("Ticket_Hero_Recruit", 2);
    const auto gems = backend.Balance(token, "GM");
    for (int used = 1; used <= 2; ++used) {
        ExpectPulls(Buy("PurchaseGacha", {{"ItemId", "Ticket_Hero_Recruit"}, {"Type", "Ticket"}}).at("Result"), 1);
        EXPECT_EQ(Owned(token, "Ticket_Hero_Recruit"), 2 - used);
    }
    EXPECT_EQ(backend.Refusal(Buy("PurchaseGacha", {{"ItemId", "Ticket_Hero_Recruit"}, {"Type", "Ticket"}})),
              "You have no Recruit Ticket left.");
    EXPECT_EQ(backend.Balance(token, "GM"), gems) << "a ticket pull costs no gems";

    // With as many heroes as slots the ticket stays unspent.
    Give("Ticket_Hero_Recruit", 1);
    // Read after the two pulls above, so heroes they brought are counted among those already
    // filling slots.
    const auto inventory = Inventory(token);
    const auto& items = inventory.at("Inventory").as_array();
    const auto heroes =
        std::ranges::count_if(items, [](const json::value& item) { return item.at("ItemClass") == "character"; });
    // Fills the account to 50 heroes: with 7 already there, 43 more are given. The 50 has to match
    // the number of hero slots a started account has, or the next call is not refused.
    Give("Hero_Vesper", static_cast<int>(50 - heroes));
    EXPECT_EQ(backend.Refusal(Buy("PurchaseGacha", {{"ItemId", "Ticket_Hero_Recruit"}, {"Type", "Ticket"}})),
              "Your Angel inventory is full.");
    EXPECT_EQ(Owned(token, "Ticket_Hero_Recruit"), 1);
}

TEST_F(ServerPurchases, TheFreeRecruitmentComesOnceADay)
{
    const json::object free{{"ItemId", "Gacha_Hero_Free"}, {"Type", "Free"}};
    ExpectPulls(Buy("PurchaseGacha", free).at("Result"), 1);
    // The second free pull on the same day is turned away by the limit; the clock has not moved
    // between the two calls.
    EXPECT_EQ(backend.Refusal(Buy("PurchaseGacha", free)), "You have reached the purchase limit for this item.");
    NextDay();
    ExpectPulls(Buy("PurchaseGacha", free).at("Result"), 1);
    // Neither free pull nor the refused one touched the 100 gems the buyer started with.
    EXPECT_EQ(backend.Balance(token, "GM"), 100);
}

TEST_F(ServerPurchases, RecruitmentRefusesBadArguments)
{
    // The buyer really owns this chip, so the Ticket case below cannot be refused merely because
    // the item is missing from the inventory.
    Give("Material_RankUpChip", 1);
    // The list covers missing arguments, an unknown type, a type that is not a string, an item
    // that is no recruitment, an unknown item, and recruitments asked for under a type they are
    // not sold by.
    const json::object refused[] = {
        {},
        {{"ItemId", "Gacha_Hero_Single"}},
        {{"ItemId", "Gacha_Hero_Single"}, {"Type", "Gold"}},
        {{"ItemId", "Gacha_Hero_Single"}, {"Type", 1}},
        {{"ItemId", "Material_RankUpChip"}, {"Type", "Currency"}},
        {{"ItemId", "Material_RankUpChip"}, {"Type", "Ticket"}},
        {{"ItemId", "Gacha_Hero_Single"}, {"Type", "Ticket"}},
        {{"ItemId", "Gacha_Hero_Single"}, {"Type", "Free"}},
        {{"ItemId", "Gacha_Hero_Free"}, {"Type", "Currency"}},
        {{"ItemId", "No_Such_Item"}, {"Type", "Currency"}},
    };
    const auto items = Items(token);
    for (const auto& arguments : refused)
        EXPECT_FALSE(backend.Refusal(Buy("PurchaseGacha", arguments)).empty()) << json::serialize(arguments);
    EXPECT_EQ(Items(token), items);
    EXPECT_EQ(Owned(token, "Material_RankUpChip"), 1);
    EXPECT_EQ(backend.Balance(token, "GM"), 100);
}

TEST_F(ServerPurchases, EnergyRefillsForGemsFromTheEnergyStoreOnly)
{
    const auto energy = backend.Balance(token, "EN");
    auto refill = Buy("PurchaseEnergy", {{"ItemId", "Energy_Refill_10"}}).at("Result");
    EXPECT_EQ(refill.at("Cost"), 30);
    EXPECT_EQ(refill.at("EN"), 10);
    EXPECT_EQ(backend.Balance(token, "EN"), energy + 10);
    EXPECT_EQ(backend.Balance(token, "GM"), 70);
    // Sets the purse again before the second purchase, which pays into PE, a balance separate from
    // the EN that the first refill raised.
    SetGems(80);
    auto stock = Buy("PurchaseEnergy", {{"ItemId", "Energy_Stock_30"}}).at("Result");
    EXPECT_EQ(stock.at("PE"), 30);
    EXPECT_EQ(backend.Balance(token, "PE"), 30);

    // One gem short of the refill's price of 30, the closest balance that must still be refused.
    SetGems(29);
    EXPECT_EQ(backend.Refusal(Buy("PurchaseEnergy", {{"ItemId", "Energy_Refill_10"}})), "Insufficient funds");
    EXPECT_FALSE(backend.Refusal(Buy("PurchaseEnergy", {{"ItemId", "Currency_Gold_1000"}})).empty());
    EXPECT_FALSE(backend.Refusal(Buy("PurchaseEnergy", {})).empty());
    // Still only the first refill's 10: the stock purchase went to PE, and the refused calls added
    // nothing.
    EXPECT_EQ(backend.Balance(token, "EN"), energy + 10);
    EXPECT_EQ(backend.Balance(token, "GM"), 29);
}

TEST_F(ServerPurchases, BulkPurchaseBuysAQuantityOfAMaterialAtItsUnitPrice)
{
    const auto rerozode = backend.Balance(token, "EM");
    const auto chips = Owned(token, "Material_PowerUpChip_S");
    auto bought = Buy("BulkPurchase", {{"ItemId", "Material_PowerUpChip_S"}, {"Qty", 5}}).at("Result");
    EXPECT_EQ(bought.at("ItemInstances").at(0).at("UsesIncrementedBy"), 5);
    EXPECT_EQ(bought.at("Data").at(0).at("CurrentTally"), 5) << "the quantity counts against the daily limit";
    EXPECT_EQ(Owned(token, "Material_PowerUpChip_S"), chips + 5);
    // Five chips took 100, which makes the unit price 20.
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode - 100);

    EXPECT_EQ(backend.Refusal(Buy("BulkPurchase", {{"ItemId", "Material_RankUpChip"}, {"Qty", 5}})),
              "Insufficient funds");
    // The first three entries have a bad or missing quantity for an item that can be bought in
    // bulk. The last three ask for one unit, so there it is the item itself that is refused.
    const json::object refused[] = {
        {{"ItemId", "Material_PowerUpChip_S"}, {"Qty", 0}},
        {{"ItemId", "Material_PowerUpChip_S"}, {"Qty", 1000}},
        {{"ItemId", "Material_PowerUpChip_S"}},
        {{"ItemId", "Pack_PowerUpChips_5"}, {"Qty", 1}},
        {{"ItemId", "Fragment_Aster"}, {"Qty", 1}},
        {{"ItemId", "Hero_Aster"}, {"Qty", 1}},
    };
    for (const auto& arguments : refused)
        EXPECT_FALSE(backend.Refusal(Buy("BulkPurchase", arguments)).empty()) << json::serialize(arguments);
    EXPECT_EQ(Owned(token, "Material_PowerUpChip_S"), chips + 5);
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode - 100);
}

TEST_F(ServerPurchases, LimitedPurchasesCountAgainstTheirPeriod)
{
    const json::object pack{{"ItemId", "Pack_PowerUpChips_5"}, {"PurchaseLimitType", "VirtualCurrency"}};
    const auto chips = Owned(token, "Material_PowerUpChip_S");
    for (int tally = 1; tally <= 2; ++tally) {
        auto bought = Buy("PurchaseWithLimits", pack).at("Result");
        EXPECT_EQ(bought.at("Data").at(0).at("CurrentTally"), tally);
        EXPECT_EQ(bought.at("Data").at(0).at("MaxLimit"), 2);
    }
    // Two packs of five chips each: the contents arrive directly as 10 more uses of the chip's
    // stack.
    EXPECT_EQ(Owned(token, "Material_PowerUpChip_S"), chips + 10) << "a bundle grants its contents";
    // Read after both paid purchases, so the comparison below covers the refused third one alone.
    const auto rerozode = backend.Balance(token, "EM");
    EXPECT_EQ(backend.Refusal(Buy("PurchaseWithLimits", pack)), "You have reached the purchase limit for this item.");
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode);
    EXPECT_EQ(Owned(token, "Material_PowerUpChip_S"), chips + 10);

    const json::object hub{{"ItemId", "Container_RewardHub"}, {"PurchaseLimitType", "Free"}};
    EXPECT_EQ(Buy("PurchaseWithLimits", hub).at("Result").at("ItemInstances").at(0).at("ItemId"),
              "Container_RewardHub");
    EXPECT_FALSE(backend.Refusal(Buy("PurchaseWithLimits", hub)).empty());
    NextDay();
    EXPECT_TRUE(Buy("PurchaseWithLimits", hub).as_object().contains("Result"));
    // One container from each day; the refused second claim on the first day added none.
    EXPECT_EQ(Owned(token, "Container_RewardHub"), 2);
}

TEST_F(ServerPurchases, LimitedPurchasesRefuseWhatTheirTypeDoesNotAllow)
{
    // Pairs items with a limit type they are not offered under, then sends an unknown type and
    // none at all.
    const json::object refused[] = {
        {{"ItemId", "Currency_Gold_1000"}, {"PurchaseLimitType", "VirtualCurrency"}},
        {{"ItemId", "Pack_PowerUpChips_5"}, {"PurchaseLimitType", "Free"}},
        {{"ItemId", "Pack_PowerUpChips_5"}, {"PurchaseLimitType", "RealWorld"}},
        {{"ItemId", "Container_RewardHub"}, {"PurchaseLimitType", "VirtualCurrency"}},
        {{"ItemId", "Pack_PowerUpChips_5"}, {"PurchaseLimitType", "Barter"}},
        {{"ItemId", "Pack_PowerUpChips_5"}},
    };
    const auto rerozode = backend.Balance(token, "EM");
    const auto items = Items(token);
    for (const auto& arguments : refused)
        EXPECT_FALSE(backend.Refusal(Buy("PurchaseWithLimits", arguments)).empty()) << json::serialize(arguments);
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode);
    EXPECT_EQ(Items(token), items);
}

TEST_F(ServerPurchases, EveryStorePurchaseRefusesAShortBalanceAlikeAndTakesNothing)
{
    // Empties both currencies that the cases below charge. A balance of 0 is skipped, so no
    // removal of zero is requested.
    for (const char* code : {"GM", "EM"})
        if (const auto held = backend.Balance(token, code); held > 0)
            backend.Function(token, "RemoveCurrency", {{"VirtualCurrency", code}, {"Amount", held}});
    struct Case {
        const char* function;
        json::object arguments;
    };
    const Case cases[] = {
        {"PurchaseGacha", {{"ItemId", "Gacha_Hero_Single"}, {"Type", "Currency"}}},
        {"PurchaseEnergy", {{"ItemId", "Energy_Refill_10"}}},
        {"PurchaseInventorySlot", {{"LimitType", "Character"}}},
        {"BulkPurchase", {{"ItemId", "Material_RankUpChip"}, {"Qty", 1}}},
        {"PurchaseWithLimits", {{"ItemId", "Pack_PowerUpChips_5"}, {"PurchaseLimitType", "VirtualCurrency"}}},
    };
    // The whole inventory answer is compared, balances included, so either a charge or a grant
    // would show. It is read after the currencies are emptied, and the clock stands still until
    // the comparisons are done.
    const auto before = Inventory(token);
    for (const auto& [function, arguments] : cases) {
        EXPECT_EQ(backend.Refusal(Buy(function, arguments)), "Insufficient funds") << function;
        EXPECT_EQ(Inventory(token), before) << function << " took or granted something";
    }
    // A refusal counts nothing against a limit: the pack is still there twice once the player can pay.
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "EM"}, {"Amount", 1000}});
    const json::object pack{{"ItemId", "Pack_PowerUpChips_5"}, {"PurchaseLimitType", "VirtualCurrency"}};
    // Had the refused attempt in the last case been counted, this tally would be 2.
    EXPECT_EQ(Buy("PurchaseWithLimits", pack).at("Result").at("Data").at(0).at("CurrentTally"), 1);
}

TEST_F(ServerPurchases, AContainerOpensOneUnitIntoItsItemsAndCurrencies)
{
    // Two crates, so that opening one can be told apart from using up the whole stack.
    Give("Container_SupplyCrate", 2);
    const auto gold = backend.Balance(token, "GO");
    const auto chips = Owned(token, "Material_PowerUpChip_S");
    // This call takes the id of the crate's instance in the inventory, while UnlockContainerItem
    // further down takes the catalogue's item id.
    auto opened = backend.Call("UnlockContainer",
                               {{"ContainerItemInstanceId", FindInstance(token, "Container_SupplyCrate")}}, token);
    ASSERT_TRUE(opened.Ok()) << opened.Error().message;
    EXPECT_EQ(opened.Value().at("GrantedItems").as_array().size(), 4u);
    EXPECT_EQ(opened.Value().at("VirtualCurrency").at("GO"), 500);
    EXPECT_EQ(Owned(token, "Container_SupplyCrate"), 1);
    EXPECT_EQ(Owned(token, "Material_PowerUpChip_S"), chips + 3);
    EXPECT_EQ(Owned(token, "Material_RankUpChip"), 1);
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 500);

    // By item id: the case's blade arrives as a new piece of gear.
    Give("Container_WeaponCase", 1);
    auto cased = backend.Call("UnlockContainerItem", {{"ContainerItemId", "Container_WeaponCase"}}, token);
    ASSERT_TRUE(cased.Ok()) << cased.Error().message;
    EXPECT_EQ(cased.Value().at("GrantedItems").at(0).at("CustomData").at("awakenKey"), "0");
    // The only case was used up by the opening above, so a second attempt finds none to open.
    EXPECT_TRUE(backend.Call("UnlockContainerItem", {{"ContainerItemId", "Container_WeaponCase"}}, token)
                    .Error()
                    .Is(ErrorCode::ContainerNotOwned));
    EXPECT_TRUE(backend.Call("UnlockContainerItem", {{"ContainerItemId", "Container_SupplyCrate"}}, other)
                    .Error()
                    .Is(ErrorCode::ContainerNotOwned))
        << "another player's crate stays theirs";
    EXPECT_EQ(Owned(token, "Container_SupplyCrate"), 1);
}

} // namespace
