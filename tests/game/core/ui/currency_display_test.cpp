/*
 * Checks that currency displays keep their text and fill in step with the stacks in the account's
 * save data. The fixture loads a few currency definitions and a scene, and its helpers add stacks
 * and build displays. Once a display has joined a stack, changes reach it through the stack's
 * onDataChange, but a stack that is added or swapped is picked up only at a refresh or when the
 * display is enabled. Listener counts are checked along with the text, since a listener left
 * behind or added twice need not show on screen.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/inventory_methods.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/ui/currency_display.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/store/tavorin_currency_display.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

class CurrencyDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        engine::assets::DefinitionLoader loader(definitions);
        // The types must be known before the text is loaded, and references are resolved only once
        // every definition is in.
        GameDefinitions::RegisterTypes(loader);
        // Ore and PurchasedEnergy are left out of the virtual currencies. The material count in
        // the last test depends on Ore being outside that list.
        loader.LoadText("test.json", R"([
          {"type": "MasterIDManager", "id": "registry", "virtualCurrencyMasterIDs": ["Gems", "Energy"]},
          {"type": "CurrencyObject", "id": "Gems", "_displayName": "Gems"},
          {"type": "CurrencyObject", "id": "Energy", "_displayName": "Energy"},
          {"type": "CurrencyObject", "id": "PurchasedEnergy", "_displayName": "Energy"},
          {"type": "CurrencyObject", "id": "Ore", "_displayName": "Ore"}
        ])");
        loader.ResolveReferences();
        // A failed ASSERT leaves SetUp at once and keeps the test body from running, so no test
        // works on half-loaded definitions.
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
        MasterIDManager::SetInstance(definitions.Find<MasterIDManager>("registry"));
        engine::RegisterScene("CurrencyTestBase", [](engine::Scene& s) { s.AddRoot("Root"); });
        world.LoadScene("CurrencyTestBase");
        world.Tick(frame);
    }
    void TearDown() override
    {
        // The manager belongs to this fixture's definitions, so the global pointer is cleared
        // before they are destroyed.
        MasterIDManager::SetInstance(nullptr);
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    const CurrencyObject* Currency(const char* id) { return definitions.Find<CurrencyObject>(id); }
    OwnedMaterialSaveData& Materials()
    {
        return RPGGameData::Instance().AccountData().inventorySaveData.ownedMaterials;
    }
    // The caller shares ownership of the stack, so a test can still change it and count its
    // listeners after the inventory has let go of it.
    std::shared_ptr<SaveableCurrencyData> Give(const char* id, int amount)
    {
        auto stack = SaveableCurrencyData::NewCurrency(id, amount, "");
        Materials().AddNewMaterial(stack);
        return stack;
    }

    // The node stays inactive until currency and labels are set, because the display joins its
    // stack and draws when it is enabled. The tick afterwards gives it a first frame before the
    // test looks at it.
    template <class Display = CurrencyDisplay> Display& MakeDisplay(const char* id, bool withFill = false)
    {
        engine::Node& node = world.CreateNode(std::string(id) + "Display");
        node.SetActive(false);
        auto& display = node.Add<Display>();
        display._currencyObjectBase = Currency(id);
        display._label = &node.AddChild("Amount").Add<ui::Text>();
        display._displayNameLabel = &node.AddChild("Name").Add<ui::Text>();
        if (withFill)
            display._fillImage = &node.AddChild("Fill").Add<ui::Image>();
        node.SetActive(true);
        world.Tick(frame);
        return display;
    }
    static std::string Shown(const CurrencyDisplay& display) { return display._label->GetText(); }

    static constexpr float frame = 1.0f / 60;
    // Declared before the world and so destroyed after it: displays in the world keep pointers to
    // these definitions.
    engine::assets::DefinitionSet definitions;
    engine::World world;
};

TEST_F(CurrencyDisplayTest, ShowsZeroWithoutAStackAndFollowsOneAddedLater)
{
    auto& display = MakeDisplay("Gems");
    EXPECT_EQ(Shown(display), "0");
    EXPECT_EQ(display._displayNameLabel->GetText(), "Gems");

    // A stack that arrives later is joined at the next refresh and followed from then on.
    auto gems = Give("Gems", 1250);
    // Adding a stack does not notify the display, so the old text stays until something refreshes
    // it.
    EXPECT_EQ(Shown(display), "0");
    engine::Node& header = world.CreateNode("Header");
    auto& group = header.Add<CurrencyDisplayGroup>();
    group._diamondsDisplay = &display;
    // Goes through the static instance, which must be the group just added for the display in its
    // slot to refresh.
    CurrencyDisplayGroup::Instance()->UpdateCurrencyDisplays();
    EXPECT_EQ(Shown(display), "1,250");
    // No refresh is called here: the new amount arrives through onDataChange alone.
    gems->AdjustCurrentVal(-50);
    EXPECT_EQ(Shown(display), "1,200");
    EXPECT_EQ(gems->onDataChange.Count(), 1);
}

TEST_F(CurrencyDisplayTest, LeavesTheStackItJoinedWhenTheInventoryReplacesIt)
{
    auto old = Give("Gems", 10);
    auto& display = MakeDisplay("Gems");
    EXPECT_EQ(Shown(display), "10");

    // The rebuild swaps the stack: the refresh leaves the old one and joins the new.
    Materials().InitFromJSON(R"({"ownedKey_0":{"currentValueKey":70,"masterID":"Gems","instanceIDKey":""}})");
    auto fresh = Materials().GetSaveableCurrency("Gems");
    display.UpdateUI();
    EXPECT_EQ(Shown(display), "70");
    // The old stack still exists through the test's own pointer, so the count shows that the
    // display really left it.
    EXPECT_EQ(old->onDataChange.Count(), 0);
    old->AdjustCurrentVal(5);
    EXPECT_EQ(Shown(display), "70");
    fresh->AdjustCurrentVal(5);
    EXPECT_EQ(Shown(display), "75");

    // Disabling leaves the stack it joined, even when the account has dropped it since.
    Materials().ownedMaterials.clear();
    // The first disabling has to leave a stack that a lookup in the account no longer finds, so
    // the display must remember what it joined. The further rounds find nothing to join and must
    // leave the count at zero.
    for (int i = 0; i < 3; ++i) {
        display.SetEnabled(false);
        display.SetEnabled(true);
    }
    EXPECT_EQ(fresh->onDataChange.Count(), 0);
    EXPECT_EQ(Shown(display), "0");
    display.SetEnabled(false);
    Give("Gems", 4);
    // A disabled display does not join a stack that arrives meanwhile.
    EXPECT_EQ(Materials().GetSaveableCurrency("Gems")->onDataChange.Count(), 0);
}

TEST_F(CurrencyDisplayTest, EnergyAddsPurchasedEnergyOutOfTheCapAndListensToTheBaseOnly)
{
    RPGGameData::Instance().maxEnergyLimit = 120;
    auto& energy = MakeDisplay<CurrencySpecialDisplay>("Energy", true);
    // Set after the display was enabled, so an explicit refresh is needed to take it into account.
    energy.additionalCurrency = Currency("PurchasedEnergy");
    energy.UpdateUI();
    // With neither stack present both amounts count as zero, and the limit is still shown.
    EXPECT_EQ(Shown(energy), "0/120");

    auto base = Give("Energy", 30);
    auto bought = Give("PurchasedEnergy", 5);
    energy.UpdateUI();
    EXPECT_EQ(Shown(energy), "35/120");
    EXPECT_FLOAT_EQ(energy._fillImage->FillAmount(), 35.0f / 120);
    // Purchased energy is now 1005, but the display does not listen to that stack, so the text
    // keeps the earlier sum.
    bought->AdjustCurrentVal(1000);
    EXPECT_EQ(Shown(energy), "35/120");
    base->AdjustCurrentVal(-10);
    // A change of the base stack redraws both amounts: 20 + 1005 = 1025. The limit of 120 does not
    // cut the number; only the fill stops at 1.
    EXPECT_EQ(Shown(energy), "1,025/120");
    EXPECT_FLOAT_EQ(energy._fillImage->FillAmount(), 1);

    // Without a maximum the fill is the amount itself, which the image clamps to a full bar.
    auto& ore = MakeDisplay("Ore", true);
    Give("Ore", 3);
    ore.UpdateUI();
    EXPECT_FLOAT_EQ(ore.amountpercent(), 3);
    EXPECT_FLOAT_EQ(ore._fillImage->FillAmount(), 1);
}

TEST_F(CurrencyDisplayTest, SyncedDisplayRefreshesOnConsumableSyncsAndLeavesEveryListener)
{
    using Brelvik::Tavorin::InventoryMethods;
    auto gems = Give("Gems", 5);
    auto& display = MakeDisplay<Brelvik::Tavorin::TavorinCurrencyDisplay>("Gems");
    EXPECT_EQ(Shown(display), "5");
    // Each disabling must undo what enabling subscribed. If it did not, three rounds would leave
    // four listeners instead of one.
    for (int i = 0; i < 3; ++i) {
        display.SetEnabled(false);
        display.SetEnabled(true);
    }
    EXPECT_EQ(gems->onDataChange.Count(), 1);
    EXPECT_EQ(InventoryMethods::OnSync->Count(), 1);

    // A balance the backend changed shows after the sync of consumables only.
    gems->currentValue = 900;
    // Writing currentValue directly raises no event, unlike AdjustCurrentVal, so only the sync can
    // bring 900 to the screen. A sync for another tag must leave the text alone.
    InventoryMethods::OnSync->Raise(ItemTags::gadget);
    EXPECT_EQ(Shown(display), "5");
    InventoryMethods::OnSync->Raise(ItemTags::consumable);
    EXPECT_EQ(Shown(display), "900");

    display.SetEnabled(false);
    EXPECT_EQ(gems->onDataChange.Count(), 0);
    // OnSync is reached without an instance and so is shared beyond this display; a listener left
    // on it could be called after the display is gone.
    EXPECT_EQ(InventoryMethods::OnSync->Count(), 0);
}

TEST_F(CurrencyDisplayTest, RiseAndFallRefreshWithOrWithoutTheirAnimation)
{
    auto gems = Give("Gems", 5);
    auto& display = MakeDisplay("Gems");
    // Only the animator for the rise is set; the one for the fall stays unset for the second half.
    display._uiAnimator_ValueIncrease = &display.Node().AddChild("Rise").Add<UIAnimator>();
    gems->currentValue = 8;
    display.OnAmountIncrease();
    EXPECT_EQ(Shown(display), "8");
    // The fall has no animation: an error line, and the amount still refreshes.
    gems->currentValue = 2;
    // The missing animation must not count as a fault either, since TearDown expects none.
    display.OnAmountDecrease();
    EXPECT_EQ(Shown(display), "2");
}

TEST_F(CurrencyDisplayTest, GroupFindsDisplaysByCurrencyAndSkipsEmptySlots)
{
    auto& gems = MakeDisplay("Gems");
    auto& energy = MakeDisplay("Energy");
    auto& group = world.CreateNode("Header").Add<CurrencyDisplayGroup>();
    group._diamondsDisplay = &gems;
    group._energyDisplay = &energy;
    EXPECT_EQ(group.GetCurrencyDisplay_OfCurrency(Currency("Energy")), &energy);
    EXPECT_EQ(group.GetCurrencyDisplay_OfCurrency(Currency("Gems")), &gems);
    // A currency that has a definition but no display in the group gives null.
    EXPECT_EQ(group.GetCurrencyDisplay_OfCurrency(Currency("Ore")), nullptr);
    // The group's other slots are empty, and asking for no currency must not match one of them.
    EXPECT_EQ(group.GetCurrencyDisplay_OfCurrency(nullptr), nullptr);
    Give("Gems", 2);
    group.UpdateDiamondDisplay();
    EXPECT_EQ(Shown(gems), "2");
}

TEST_F(CurrencyDisplayTest, MaterialContainerCountsMaterialsButWritesEveryStack)
{
    Give("Gems", 1);
    Give("Ore", 3);
    Give("Energy", 2);
    // Keys are numbered from 0 in the order the stacks were added. The total is 1 because Gems and
    // Energy are virtual currencies and only Ore counts as a material, yet all three are written.
    const std::string text = R"({"totalMaterials":1,)"
                             R"("ownedKey_0":{"currentValueKey":1,"masterID":"Gems","instanceIDKey":""},)"
                             R"("ownedKey_1":{"currentValueKey":3,"masterID":"Ore","instanceIDKey":""},)"
                             R"("ownedKey_2":{"currentValueKey":2,"masterID":"Energy","instanceIDKey":""}})";
    EXPECT_EQ(Materials().ToJSONString(), text);
    OwnedMaterialSaveData back;
    back.InitFromJSON(text);
    // Exact text is compared, so the order of keys and stacks must survive reading and writing,
    // not just the values.
    EXPECT_EQ(back.ToJSONString(), text);
    EXPECT_EQ(back.GetSaveableCurrency("Ore")->currentValue, 3);
    // Looking up an id without a stack gives null and does not create one.
    EXPECT_EQ(back.GetSaveableCurrency("Wood"), nullptr);
}

} // namespace
