/*
 * Checks the account's inventory containers for heroes, gear, materials and profile items: adding,
 * scrapping, searching, the stored JSON form and the requests sent to a backend. Containers tell
 * entries apart by instance id and announce changes through static events, so a listener hears
 * every container and not just the one under test. Backend calls go through the shared
 * InventoryCloud::instance, whose handlers CloudLog replaces for the length of a test. The size
 * caps are tested at the end on a plain table.
 */
#include "game/data/save/inventory_cloud.h"
#include "game/data/save/inventory_save_data.h"
#include "game/data/save/max_inventory_data.h"
#include "owned_fixture.h"

namespace {

using Inventory = OwnedFixture;

// Builds a hero outside any container. Tests vary the instance id, which decides duplicates, and
// the xp, which decides the level.
std::shared_ptr<SaveableCharacterData> Hero(std::string id, int xp = 0)
{
    return std::make_shared<SaveableCharacterData>("t_hero", xp, 0, 0, std::move(id));
}

/// Records the requests the containers send instead of a backend, answering on demand.
struct CloudLog {
    // The handlers capture this, so the log must stay where it is while they are installed; a copy
    // would not receive the requests.
    CloudLog()
    {
        InventoryCloud::instance->AddItems = [this](const std::vector<std::string>& ids) { added.push_back(ids); };
        // The completion callback is left unnamed and dropped: additions of currency are recorded
        // but never answered.
        InventoryCloud::instance->AddCurrency = [this](const std::string& id, int amount, InventoryCloud::Done) {
            currency.emplace_back(id, amount);
        };
        // Keeps the callback instead of calling it, so a test can look at the state between
        // request and answer.
        InventoryCloud::instance->RemoveItem = [this](const std::string& id, int amount, InventoryCloud::Done done) {
            removed.emplace_back(id, amount);
            answers.push_back(std::move(done));
        };
        // Shares its lists with RemoveItem, so answers[i] belongs to removed[i] whichever kind of
        // request it was.
        InventoryCloud::instance->RemoveCurrency = [this](const std::string& id, int amount,
                                                          InventoryCloud::Done done) {
            removed.emplace_back(id, amount);
            answers.push_back(std::move(done));
        };
    }
    // Takes the handlers out again, as they would otherwise point to a destroyed log when the next
    // test uses the shared instance.
    ~CloudLog() { *InventoryCloud::instance = {}; }

    // One inner list per AddItems call, so a test can tell one request for two items from two
    // requests.
    std::vector<std::vector<std::string>> added;
    std::vector<std::pair<std::string, int>> currency, removed;
    std::vector<InventoryCloud::Done> answers;
};

} // namespace

TEST_F(Inventory, HeroesAreAddedOncePerInstanceIdAndReportedTogether)
{
    OwnedCharacterSaveData heroes;
    int events = 0;
    std::vector<std::size_t> reported;
    engine::Trackable listener;
    OwnedCharacterSaveData::OnCharacterAdded->Add(&listener, [&] { ++events; });
    OwnedCharacterSaveData::onCharactersAdded->Add(
        &listener, [&](const OwnedCharacterSaveData::List& l) { reported.push_back(l.size()); });

    heroes.AddNewCharacter({Hero("a"), Hero("b")});
    // A second object with a known instance id is dropped. As nothing was added, neither event
    // fires: one event and one report of two heroes remain from the first call.
    heroes.AddNewCharacter({Hero("a")});
    EXPECT_EQ(heroes.totalAccountInstances(), 2);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(reported, (std::vector<std::size_t>{2}));
}

TEST_F(Inventory, ScrappingFreesTheGearAndUnknownIdsDoNothing)
{
    auto& inventory = Account().inventorySaveData;
    const auto hero = Hero("character_0");
    inventory.AddNewSaveableCharacter(hero, false);
    auto sword = std::dynamic_pointer_cast<SaveableWeaponData>(SaveableEquipableData::NewEquipable("t_sword", 0, "w"));
    inventory.AddNewSaveableEquipable(sword, false);
    hero->EquipWeapon(sword);

    // Shared by the hero and the gear handlers, so one number covers removals of both kinds.
    int removedReports = 0;
    engine::Trackable listener;
    OwnedCharacterSaveData::onCharactersRemoved->Add(&listener,
                                                     [&](const OwnedCharacterSaveData::List&) { ++removedReports; });
    *OwnedEquipablesSaveData::onEquipablesRemoved = [&](const OwnedEquipablesSaveData::List&) { ++removedReports; };
    inventory.ScrapSaveableCharacter("nobody");
    inventory.ScrapSaveableEquipable("nothing");
    // Passing an object instead of an id makes no difference: a hero that is not in the container
    // is ignored and not reported.
    inventory.ownedCharacters.ScrapCharacter({Hero("stranger")});
    EXPECT_EQ(removedReports, 0);
    EXPECT_EQ(inventory.totalAccount_Characters(), 1);

    inventory.ScrapSaveableCharacter("character_0");
    // One report and not two: the sword is released from the hero but stays in the inventory, so
    // no gear removal is announced.
    EXPECT_EQ(removedReports, 1);
    EXPECT_EQ(inventory.totalAccount_Characters(), 0);
    EXPECT_EQ(sword->EquippedToCharacterData(), nullptr);
    EXPECT_EQ(hero->EquipedWeaponSaveableData(), sword); // the scrapped hero keeps its slot
}

TEST_F(Inventory, NewUniqueIdsNeverRepeatALiveId)
{
    auto& inventory = Account().inventorySaveData;
    // Asking for an id does not reserve it; the first hero added below still becomes
    // "character_0".
    EXPECT_EQ(inventory.ownedCharacters.newUniqueID(), "character_0");
    EXPECT_EQ(inventory.ownedEquipables.newUniqueID(), "equipable_0");
    // With no instance id given, the inventory assigns the next free one, so these three become
    // "character_0" to "character_2".
    inventory.AddNewSaveableCharacter("t_hero", 0, 1, 0);
    inventory.AddNewSaveableCharacter("t_hero", 0, 1, 0);
    inventory.AddNewSaveableCharacter("t_hero", 0, 1, 0);
    inventory.ScrapSaveableCharacter("character_0");
    // Two heroes left, "character_2" among them: the next id must not drop the new hero.
    EXPECT_EQ(inventory.ownedCharacters.newUniqueID(), "character_3");
    inventory.AddNewSaveableCharacter("t_hero", 0, 1, 0);
    // An id built from the count alone would be "character_2" here, and the new hero would be
    // dropped as a duplicate, leaving 2.
    EXPECT_EQ(inventory.totalAccount_Characters(), 3);
}

TEST_F(Inventory, FindingHeroesAndGearByCriteriaAndKind)
{
    OwnedCharacterSaveData heroes;
    // This hero gains a level per 100 xp starting from level 1, so 1100 xp gives level 12, 3000
    // gives 31 and 0 gives 1.
    heroes.AddNewCharacter({Hero("a", 100 * 11), Hero("b", 100 * 30), Hero("c", 0)});
    // The bound includes level 12 itself, and the first match in the order of adding is returned.
    EXPECT_EQ(heroes.Find({}, 12)->instanceID, "a");
    EXPECT_EQ(heroes.FindAll().size(), 3u);
    // The third argument is an upper limit: of the three levels only 1 is within 2.
    EXPECT_EQ(heroes.FindAll("t_hero", {}, 2).size(), 1u); // levels 12, 31 and 1
    // All three heroes share one definition and so one name; the first in the list wins.
    EXPECT_EQ(heroes.Find({}, {}, {}, "Tess")->instanceID, "a");
    EXPECT_EQ(heroes.Find("other"), nullptr);

    OwnedEquipablesSaveData gear;
    gear.AddNewEquipable({SaveableEquipableData::NewEquipable("t_sword", 0, "w"),
                          SaveableEquipableData::NewEquipable("t_gadget", 0, "g")});
    EXPECT_NE(gear.Find("w"), nullptr);
    // The id exists but belongs to a gadget, and a lookup for another kind gives null instead of a
    // wrongly typed object.
    EXPECT_EQ(gear.Find<SaveableWeaponData>("g"), nullptr);
    EXPECT_EQ(gear.FindTyped<SaveableWeaponData>("t_sword", "", 3).size(), 1u);
    EXPECT_EQ(gear.Find("", std::nullopt, "").size(), 2u);
    EXPECT_EQ(OwnedEquipablesSaveDataExtension::GetList<SaveableGadgetData>(gear).size(), 1u);
}

TEST_F(Inventory, TheGearFormHoldsGadgetsOnlyAndCountsAll)
{
    OwnedEquipablesSaveData gear;
    // Ids are drawn one at a time, after the previous piece was added, so they run from
    // "equipable_0" to "equipable_5" and the gadgets get 3, 4 and 5.
    for (const char* id : {"t_sword", "t_sword", "t_ring", "t_gadget", "t_gadget", "t_gadget"})
        gear.AddNewEquipable({SaveableEquipableData::NewEquipable(id, 0, gear.newUniqueID())});
    // The total counts all six pieces, but only the three gadgets are written. Their keys are
    // numbered afresh from 0 while the instance ids stay as they were.
    const char* stored = R"({"totalAccountInstancesKey":6,)"
                         R"("ownedKey_0":{"xpTotalKey":0,"masterID":"t_gadget","instanceIDKey":"equipable_3"},)"
                         R"("ownedKey_1":{"xpTotalKey":0,"masterID":"t_gadget","instanceIDKey":"equipable_4"},)"
                         R"("ownedKey_2":{"xpTotalKey":0,"masterID":"t_gadget","instanceIDKey":"equipable_5"}})";
    EXPECT_EQ(gear.ToJSONString(), stored);
    OwnedEquipablesSaveData read;
    read.InitFromJSON(stored);
    // After reading, the total is the number of entries found, 3, and not the stored 6.
    EXPECT_EQ(read.totalAccountInstances(), 3);
    // The first 30 characters are the opening brace and the total with its comma; everything after
    // them must come back unchanged.
    EXPECT_EQ(read.ToJSONString(), R"({"totalAccountInstancesKey":3,)" + std::string(stored).substr(30));
}

TEST_F(Inventory, HeroContainerReadSkipsMissingEntries)
{
    OwnedCharacterSaveData heroes;
    // The total says 3 but "ownedKey_1" is absent. Reading goes on past the gap, and "c" moves up
    // to index 1.
    heroes.InitFromJSON(
        R"({"totalAccountInstancesKey":3,)"
        R"("ownedKey_0":{"xpTotalKey":0,"tierKey":1,"awakenKey":0,"masterID":"t_hero","instanceIDKey":"a"},)"
        R"("ownedKey_2":{"xpTotalKey":0,"tierKey":1,"awakenKey":0,"masterID":"t_hero","instanceIDKey":"c"}})");
    ASSERT_EQ(heroes.totalAccountInstances(), 2);
    EXPECT_EQ(heroes.ownedCharacters[1]->instanceID, "c");
    // Empty text, broken JSON, a bare number and entries of the wrong type must all be survived
    // without adding a hero; whether the earlier two are kept or cleared is left open.
    for (const char* hostile : {"", "]", "7", R"({"ownedKey_0":"x","ownedKey_1":[1]})"}) {
        heroes.InitFromJSON(hostile);
        EXPECT_LE(heroes.totalAccountInstances(), 2) << hostile;
    }
}

TEST_F(Inventory, MaterialStacksAddAndConsumeLocally)
{
    OwnedMaterialSaveData materials;
    for (const char* id : {"t_gold", "t_gems", "t_stone", "other"})
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency(id, 5, ""));
    // Four stacks are held but two are counted. t_gold is one of those left out, as the whole
    // inventory's stored form below also shows with a total of 0.
    EXPECT_EQ(materials.totalMaterials(), 2);

    materials.TryAddResource("t_stone", "inst-1", 3, false, false);
    // The amount adds to the existing stack, 5 + 3 = 8, and the stack takes over the instance id
    // that came with it.
    EXPECT_EQ(materials.GetSaveableCurrency("t_stone")->currentValue, 8);
    EXPECT_EQ(materials.GetSaveableCurrency("t_stone")->instanceID, "inst-1");
    materials.TryAddResource("t_stone", " ", -8, false, false);
    EXPECT_EQ(materials.GetSaveableCurrency("t_stone"), nullptr); // reached 0: removed

    // Nothing exists to subtract from, so the new stack starts at 0 and not at -4.
    materials.TryAddResource("fresh", "", -4, false, false);
    ASSERT_NE(materials.GetSaveableCurrency("fresh"), nullptr); // a new stack of 0 stays listed
    EXPECT_EQ(materials.GetSaveableCurrency("fresh")->currentValue, 0);

    // Consuming is all or nothing: 6 out of 5 is refused and the stack keeps its 5. An amount of 0
    // succeeds and changes nothing.
    EXPECT_FALSE(materials.TryConsumeResource("t_gold", 6, false));
    EXPECT_FALSE(materials.TryConsumeResource("missing", 1, false));
    EXPECT_TRUE(materials.TryConsumeResource("t_gold", 0, false));
    EXPECT_EQ(materials.GetSaveableCurrency("t_gold")->currentValue, 5);
    EXPECT_TRUE(materials.TryConsumeResource("t_gold", 5, false));
    // Spending the exact balance removes the stack, so callers must expect null here and not a
    // stack of 0.
    EXPECT_EQ(materials.GetSaveableCurrency("t_gold"), nullptr);
}

TEST_F(Inventory, CloudSavingSendsEveryAddAndConsumesOnTheAnswer)
{
    CloudLog cloud;
    OwnedMaterialSaveData materials;
    // A first stack reaches the backend too, or the next inventory rebuild would lose it.
    materials.TryAddResource("t_stone", "", 2, false, true);
    materials.TryAddResource("t_gems", "", 30, true, true);
    materials.TryAddResource("t_stone", "", 1, false, true);
    // An item amount is sent as the id repeated, twice for 2 and once for 1, while the currency
    // goes out as a single request with its number.
    EXPECT_EQ(cloud.added, (std::vector<std::vector<std::string>>{{"t_stone", "t_stone"}, {"t_stone"}}));
    EXPECT_EQ(cloud.currency, (std::vector<std::pair<std::string, int>>{{"t_gems", 30}}));

    bool succeeded = false;
    // True means here that the request was sent; the callback tells later whether it succeeded.
    EXPECT_TRUE(materials.TryConsumeResource("t_gems", 30, true, true, [&](bool ok) { succeeded = ok; }));
    EXPECT_EQ(materials.GetSaveableCurrency("t_gems")->currentValue, 30); // only on the answer
    // Plays the backend's answer. Only now is the balance lowered and the caller's callback run.
    cloud.answers.front()();
    EXPECT_TRUE(succeeded);
    // Unlike t_gold in the local test above, the emptied stack stays listed with 0 after a cloud
    // consume.
    EXPECT_EQ(materials.GetSaveableCurrency("t_gems")->currentValue, 0);
}

TEST_F(Inventory, ProfileListsAndTheWholeInventoryForm)
{
    OwnedProfilePicData pics;
    pics.ownedElementIDs = {"a", "b"};
    EXPECT_EQ(pics.ToJSONString(), R"({"profilePic.0":"a","profilePic.1":"b"})");
    // Reading replaces the list instead of adding to it, and takes the values whatever their keys
    // are called.
    pics.InitFromJSON(R"({"x":"c"})");
    EXPECT_EQ(pics.ownedElementIDs, (std::vector<std::string>{"c"}));

    InventorySaveData inventory;
    inventory.AddNewSaveableCharacter("t_hero", 0, 1, 0, "h", false);
    inventory.ownedMaterials.AddNewMaterial(SaveableCurrencyData::NewCurrency("t_gold", 7, ""));
    inventory.ownedProfileTitles.ownedElementIDs = {"title.default"};
    // Written out in full because the text is compared exactly: key names, their order and the
    // numbering are all part of the stored form.
    const std::string stored =
        R"({"ownedCharactersKey":{"totalAccountInstancesKey":1,"ownedKey_0":{"xpTotalKey":0,"tierKey":1,"awakenKey":0,"masterID":"t_hero","instanceIDKey":"h"}},)"
        R"("ownedEquipablesKey":{"totalAccountInstancesKey":0},)"
        R"("ownedMaterialsKey":{"totalMaterials":0,"ownedKey_0":{"currentValueKey":7,"masterID":"t_gold","instanceIDKey":""}},)"
        R"("ownedPicsKey":{},"ownedTitlesKey":{"profileTitle.0":"title.default"}})";
    EXPECT_EQ(inventory.ToJSONString(), stored);

    InventorySaveData read;
    read.InitFromJSON(stored);
    // Writing again what was read must give the same text, so repeated saves do not drift.
    EXPECT_EQ(read.ToJSONString(), stored);
    // Added so that there is gear to lose: a missing section has to empty its container and not
    // leave the old content behind.
    read.ownedEquipables.AddNewEquipable({SaveableEquipableData::NewEquipable("t_gadget", 0, "g")});
    read.InitFromJSON(R"({"ownedCharactersKey":{}})"); // no gear key: an empty gear list
    EXPECT_EQ(read.totalAccount_Equipables(), 0);
}

TEST(MaxInventoryData, LevelsOutsideTheTableAreLimitedToIt)
{
    MaxInventoryData caps;
    // An empty table gives 0 instead of reading an entry that does not exist.
    EXPECT_EQ(caps.currentMaxInventory(2), 0);
    caps._maxInventoryValues = {50, 60, 70};
    // The level is a 0-based index held within the table: 2 is the last entry, 3 and 99 fall back
    // to it with 70, and -1 is raised to the first with 50.
    const std::pair<int, int> cases[] = {{0, 50}, {2, 70}, {3, 70}, {99, 70}, {-1, 50}};
    for (auto [level, cap] : cases)
        EXPECT_EQ(caps.currentMaxInventory(level), cap) << level;
}
