#include "engine/assets/asset_store.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/world.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/currency_effect_save_data.h"
#include "game/data/save/owned_resources_save_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "test_definitions.h"

#include <gtest/gtest.h>

namespace {

using Tags = std::vector<std::string>;
using Type = OwnedResourcesSaveData::OwnedResourceType;

std::shared_ptr<SaveableCurrencyEffectData> Effect(std::string masterID, Tags tags, std::string instance = "i")
{
    return std::make_shared<SaveableCurrencyEffectData>(std::move(masterID), "1/2/2024 10:00:00 AM", "1/9/2024",
                                                        std::move(tags), std::move(instance));
}

/// Counts raises of onDataChange; the owner its listener dies with.
struct Counter : engine::Trackable {
    int raised = 0;
};

} // namespace

TEST(SaveableCurrencyData, WritesItsStackFormAndReadsItBack)
{
    const auto gold = SaveableCurrencyData::NewCurrency("Gold", 1250, "inst-7");
    EXPECT_EQ(gold->ToJSONString(), R"({"currentValueKey":1250,"masterID":"Gold","instanceIDKey":"inst-7"})");
    EXPECT_EQ(gold->ToString(), "masterID Gold\ninstanceIDKey inst-7\ncurrentValueKey 1250\n");

    SaveableCurrencyData back;
    back.InitFromJSON(gold->ToJSONString());
    EXPECT_EQ(back.ToJSONString(), gold->ToJSONString());

    // Missing keys read as 0 and empty text; numbers stored as text still read; broken text is empty.
    back.InitFromJSON(R"({"currentValueKey":"42","masterID":7})");
    EXPECT_EQ(back.ToJSONString(), R"({"currentValueKey":42,"masterID":"7","instanceIDKey":""})");
    for (const char* text : {"", "null", "[1]", R"({"currentValueKey":)"}) {
        back.InitFromJSON(text);
        EXPECT_EQ(back.ToJSONString(), R"({"currentValueKey":0,"masterID":"","instanceIDKey":""})") << text;
    }
}

TEST(SaveableCurrencyData, NegativeStartsAtZeroAndAdjustingNeitherClampsNorRaisesOnZero)
{
    engine::World world;
    EXPECT_EQ(SaveableCurrencyData::NewCurrency("Gold", -5, "")->currentValue, 0);
    const auto dummy = SaveableCurrencyData::CreateDummy("Gems");
    EXPECT_GE(dummy->currentValue, 0);
    EXPECT_LE(dummy->currentValue, 999999);
    EXPECT_EQ(dummy->instanceID, "");

    SaveableCurrencyData stack("Gold", 3);
    Counter counter;
    stack.onDataChange.Add(&counter, [&counter] { ++counter.raised; });
    stack.lastKnownUpdate = UniversalDateTime();
    stack.AdjustCurrentVal(0);
    EXPECT_EQ(counter.raised, 0);
    EXPECT_EQ(stack.lastKnownUpdate, UniversalDateTime());
    stack.AdjustCurrentVal(-10);
    EXPECT_EQ(stack.currentValue, -7);
    EXPECT_EQ(counter.raised, 1);
    EXPECT_NE(stack.lastKnownUpdate, UniversalDateTime());

    // A copy is a new record: it does not take the listeners along.
    SaveableCurrencyData copy = stack;
    copy.AdjustCurrentVal(1);
    EXPECT_EQ(counter.raised, 1);
}

TEST(SaveableResource, WritesItsTimeStampNested)
{
    SaveableResource resource;
    resource.currentValue = 9;
    resource.lastKnownUpdate.InitFromJSON(R"({"y":2024,"mo":3,"d":5,"h":7,"mi":4,"s":9})");
    const std::string text = R"({"currentValueKey":9,"lastKnownUpdateKey":{"y":2024,"mo":3,"d":5,"h":7,"mi":4,"s":9}})";
    EXPECT_EQ(resource.ToJSONString(), text);
    SaveableResource back;
    back.InitFromJSON(text);
    EXPECT_EQ(back.ToJSONString(), text);
}

TEST(SaveableCurrencyEffectData, KeepsTagsInOrderAndDatesWhenStored)
{
    const auto effect = Effect("XpBoost", {"XpBoost", "Timed"}, "e1");
    const std::string text = R"({"masterID":"XpBoost","instanceIDKey":"e1","createdDateKey":"1/2/2024 10:00:00 AM",)"
                             R"("expirationDateKey":"1/9/2024","tagsKey":["XpBoost","Timed"]})";
    EXPECT_EQ(effect->ToJSONString(), text);
    EXPECT_EQ(effect->ToString(), "masterID XpBoost\ninstanceIDKey e1\n");
    SaveableCurrencyEffectData back;
    back.InitFromJSON(text);
    EXPECT_EQ(back.tags, (Tags{"XpBoost", "Timed"}));
    EXPECT_EQ(back.ToJSONString(), text);

    // No tags written reads back as none; missing dates stay absent and write as null.
    back.InitFromJSON(R"({"masterID":"A","tagsKey":[]})");
    EXPECT_TRUE(back.tags.empty());
    EXPECT_FALSE(back.createdDate);
    EXPECT_EQ(back.ToJSONString(),
              R"({"masterID":"A","instanceIDKey":"","createdDateKey":null,"expirationDateKey":null,"tagsKey":[]})");
    back.InitFromJSON(R"({"tagsKey":"XpBoost"})");
    EXPECT_TRUE(back.tags.empty());
}

TEST(CurrencyEffectSaveData, RefusesAnEffectWhoseTagContainsAnOwnedTag)
{
    engine::World world;
    CurrencyEffectSaveData effects;
    Counter added, removed;
    CurrencyEffectSaveData::onCurrencyEffectsAdded->Add(&added, [&added](auto) { ++added.raised; });
    CurrencyEffectSaveData::onCurrencyEffectsRemoved->Add(&removed, [&removed](auto) { ++removed.raised; });

    EXPECT_FALSE(effects.AddEffect(nullptr));
    EXPECT_TRUE(effects.AddEffect(Effect("Xp", {"XpBoost"})));
    EXPECT_FALSE(effects.AddEffect(Effect("Xp2", {"Other", "XpBoost2"})));
    EXPECT_TRUE(effects.AddEffect(Effect("Plain", {})));
    EXPECT_EQ(effects.totalEffects(), 2);
    EXPECT_EQ(added.raised, 2);

    // Containment runs one way: an owned XP2 lets a new XP through.
    CurrencyEffectSaveData other;
    EXPECT_TRUE(other.AddEffect(Effect("a", {"XP2"})));
    EXPECT_TRUE(other.AddEffect(Effect("b", {"XP"})));

    EXPECT_EQ(effects.GetByTag("Xp")->masterID, "Xp");
    EXPECT_EQ(effects.GetSaveableCurrency("Plain")->masterID, "Plain");
    EXPECT_EQ(effects.GetSaveableCurrency("None"), nullptr);
    EXPECT_TRUE(effects.RemoveEffectByTag("Xp"));
    EXPECT_FALSE(effects.RemoveEffectByTag("Xp"));
    EXPECT_EQ(removed.raised, 1);
    EXPECT_EQ(effects.totalEffects(), 1);
}

TEST(CurrencyEffectSaveData, WritesACountAndNumberedEntriesAndRebuildsFromThem)
{
    CurrencyEffectSaveData effects;
    effects.ownedEffects = {Effect("A", {"a"}, "1"), Effect("B", {}, "2"), Effect("C", {"c"}, "3")};
    const std::string text = effects.ToJSONString();
    EXPECT_EQ(text.substr(0, 30), R"({"totalEffects":3,"ownedKey_0")");
    EXPECT_NE(text.find(R"("ownedKey_2":{"masterID":"C")"), std::string::npos);

    CurrencyEffectSaveData back;
    back.InitFromJSON(text);
    ASSERT_EQ(back.totalEffects(), 3);
    EXPECT_EQ(back.ownedEffects[2]->masterID, "C");
    EXPECT_EQ(back.ToJSONString(), text);

    // Entries are looked for below the entry count only; gaps are skipped.
    back.InitFromJSON(R"({"ownedKey_0":{"masterID":"A"},"ownedKey_2":{"masterID":"C"},"ownedKey_9":{}})");
    ASSERT_EQ(back.totalEffects(), 2);
    EXPECT_EQ(back.ownedEffects[1]->masterID, "C");
    back.InitFromJSON("not json");
    EXPECT_EQ(back.totalEffects(), 0);
}

TEST(OwnedResourcesSaveData, ActsOnTheStackOfItsTypeAndSkipsMissingOnes)
{
    engine::World world;
    OwnedResourcesSaveData resources;
    resources.credits = SaveableCurrencyData::NewCurrency("Credits", 10, "");
    resources.energy = SaveableCurrencyData::NewCurrency("Energy", 5, "e");
    resources.TryAddResource(Type::Credits, 5);
    resources.TryConsumeResource(Type::Energy, 8); // no test of the amount held
    resources.TryAddResource(Type::Rerozode, 5);
    EXPECT_EQ(resources.GetResourceCurrentValue(Type::Credits), 15);
    EXPECT_EQ(resources.GetResourceCurrentValue(Type::Energy), -3);
    EXPECT_EQ(resources.GetResourceCurrentValue(Type::Rerozode), -1);
    EXPECT_EQ(resources.GetResourceCurrentValue(static_cast<Type>(7)), -1);
    EXPECT_EQ(resources.GetSaveableCurrency("Energy"), resources.energy);
    EXPECT_EQ(resources.allResources().size(), 4u);

    const std::string text = R"({"creditsKey":{"currentValueKey":15,"masterID":"Credits","instanceIDKey":""},)"
                             R"("rerozodeKey":null,"raidTicketsKey":null,)"
                             R"("energyKey":{"currentValueKey":-3,"masterID":"Energy","instanceIDKey":"e"}})";
    EXPECT_EQ(resources.ToJSONString(), text);
    OwnedResourcesSaveData back;
    back.credits = SaveableCurrencyData::NewCurrency("", 0, "");
    back.energy = SaveableCurrencyData::NewCurrency("", 0, "");
    back.InitFromJSON(text);
    EXPECT_EQ(back.ToJSONString(), text);
}

namespace {

/// A registry with a loaded currency and effect, so records resolve their definitions.
class CurrencyDefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestDefinitions(definitions, R"([
          {"type": "MasterIDManager", "id": "registry", "_defaultResources": {"ruridozo": "Rerozode"}},
          {"type": "CurrencyObject", "id": "Rerozode", "_displayName": "Rerozode"},
          {"type": "CurrencyObject", "id": "Shard", "_displayName": "Power shard", "scrapForXPValue": 40},
          {"type": "CurrencyEffectObject", "id": "XpBoost", "currencyObjectReference": "Shard"}
        ])",
                           {"Rerozode", "Shard", "XpBoost"}, world);
    }
    void TearDown() override { MasterIDManager::SetInstance(nullptr); }

    engine::assets::DefinitionSet definitions;
    engine::World world;
};

} // namespace

TEST_F(CurrencyDefinitionsTest, RecordsResolveTheirDefinitionsByMasterId)
{
    SaveableCurrencyData shard("Shard", 3);
    ASSERT_NE(shard.CurrencyObject(), nullptr);
    EXPECT_EQ(shard.displayString(), "Power shard");
    EXPECT_EQ(shard.ScapForXPValue(), 40);
    EXPECT_EQ(shard.ScapForXPValue(5), 40);
    // The sell price without sell rows is the default: nothing, in Rerozode.
    const auto sell = shard.GetSellData();
    ASSERT_EQ(sell.size(), 1u);
    EXPECT_EQ(sell[0].value, 0);
    EXPECT_EQ(sell[0].currencyObject.MasterId(), "Rerozode");

    // A changed master id resolves again; one without definition gives nothing.
    shard.masterID = "Rerozode";
    EXPECT_EQ(shard.displayString(), "Rerozode");
    shard.masterID = "Unknown";
    EXPECT_EQ(shard.CurrencyObject(), nullptr);
    EXPECT_EQ(shard.ScapForXPValue(), 0);

    SaveableCurrencyEffectData effect("XpBoost", {}, {}, {"XP"}, "e");
    ASSERT_NE(effect.CurrencyEffectObject(), nullptr);
    EXPECT_EQ(effect.CurrencyEffectObject()->currencyObjectReference.MasterId(), "Shard");
    CurrencyEffectSaveData effects;
    effects.ownedEffects.push_back(std::make_shared<SaveableCurrencyEffectData>(effect));
    EXPECT_EQ(effects.GetSaveableCurrency(definitions.Find<CurrencyObject>("Shard")), nullptr);
    EXPECT_EQ(effects.GetSaveableCurrency("XpBoost"), effects.ownedEffects[0]);

    OwnedResourcesSaveData resources;
    resources.rerozode = SaveableCurrencyData::NewCurrency("Rerozode", 1, "");
    EXPECT_EQ(resources.GetResourceDisplayName(Type::Rerozode), "Rerozode");
    EXPECT_EQ(resources.GetResourceDisplayName(Type::Energy), "");
    EXPECT_EQ(resources.GetSaveableCurrency(definitions.Find<CurrencyObject>("Rerozode")), resources.rerozode);
}
