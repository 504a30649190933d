/*
 * Loads JSON records into C++ types through a DefinitionLoader and checks the typed objects, or
 * the exact errors, that result. The record types are described with Boost.Describe, which gives
 * the loader their member names, and are registered under the names that the JSON "type" field
 * uses. Loading fills a DefinitionSet; references between records hold an id at first and become
 * pointers in a later resolve step, so a record may name another from a file read afterwards. The
 * first test takes a folder of good files through LoadFolder, the second feeds bad texts through
 * LoadText and resolves by hand.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine::assets {
namespace {

enum class Element { Fire, Water, Earth };
// The described names are the accepted JSON spellings: "Water" reads as Element::Water. An unknown
// name gives an error that lists them in this order, so a new value also changes the expected text
// below.
BOOST_DESCRIBE_ENUM(Element, Fire, Water, Earth)

struct Stat {
    std::string name;
    // The default stands when the JSON omits the member, as in {"name": "speed"}, which keeps
    // value 0.
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(Stat, (), (name, value))

struct ItemDef : DataAsset {
    std::string displayName;
    PictureKey icon;
};
BOOST_DESCRIBE_STRUCT(ItemDef, (DataAsset), (displayName, icon))

struct WeaponDef : ItemDef {
    float power = 0;
    Element element = Element::Fire;
    std::vector<Stat> stats;
};
// Lists just the members added here. Those of ItemDef are reached through the named base, which is
// how a Weapon record can set displayName and icon.
BOOST_DESCRIBE_STRUCT(WeaponDef, (ItemDef), (power, element, stats))

class HeroDef : public DataAsset {
public:
    std::string displayName;
    int level = 1;
    DefinitionRef<WeaponDef> weapon;
    // A reference to ItemDef also accepts types derived from it, so a bag can hold the weapon
    // "sword" next to the plain item "potion".
    std::vector<DefinitionRef<ItemDef>> bag;
    Stat base;
    // Optional, so that an absent cap can be told from a cap of 0.
    std::optional<int> cap;
    std::map<std::string, bool> tags;
    SoundKey voice;

private:
    // A class with private parts is described from inside its body. The lists after the base are
    // the public, protected and private members; the last two are empty here.
    BOOST_DESCRIBE_CLASS(HeroDef, (DataAsset), (displayName, level, weapon, bag, base, cap, tags, voice), (), ())
};

class DefinitionLoaderTest : public ::testing::Test {
protected:
    DefinitionLoaderTest()
    {
        loader.Register<ItemDef>("Item");
        loader.Register<WeaponDef>("Weapon");
        loader.Register<HeroDef>("Hero");
        // Stands in for a lookup of real asset files: a key counts as present unless it contains
        // "missing". Each question is recorded in asked, prefixed with its kind, so a test can
        // also see which keys were never asked about.
        loader.SetAssetCheck([this](AssetKind kind, std::string_view key) {
            asked.insert(std::string(kind == AssetKind::Picture ? "picture:" : "sound:") + std::string(key));
            return key.find("missing") == std::string_view::npos;
        });
    }

    std::string Errors() const
    {
        std::string out;
        for (const auto& e : loader.Errors())
            out += e.Text() + "\n";
        return out;
    }

    DefinitionSet set;
    // Works on the set above, so set must stay declared first: members are constructed in
    // declaration order.
    DefinitionLoader loader{set};
    std::set<std::string> asked;
};

TEST_F(DefinitionLoaderTest, FolderLoadsPolymorphicRecordsAndResolvesReferencesAcrossFiles)
{
    const auto folder = std::filesystem::temp_directory_path() / ("tavorin-definitions-" + std::to_string(::getpid()));
    // A process id can come round again, and files left by an earlier aborted run would add
    // records and break the counts below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "gear");
    std::ofstream(folder / "heroes.json") << R"([
        {"type": "Hero", "id": "ayla", "displayName": "Ayla", "level": 3, "weapon": "sword",
         "bag": ["sword", "potion", null], "base": {"name": "hp", "value": 40}, "cap": 9,
         "tags": {"starter": true}, "voice": "audio/ayla.wav"},
        {"type": "Hero", "id": "bren"}
    ])";
    std::ofstream(folder / "gear" / "items.json") << R"([
        {"type": "Weapon", "id": "sword", "displayName": "Sword", "icon": "art/sword.png", "power": 2.5,
         "element": "Water", "stats": [{"name": "crit", "value": 5}, {"name": "speed"}]},
        {"type": "Item", "id": "potion", "icon": ""}
    ])";
    std::ofstream(folder / "notes.txt") << "not a definition";

    loader.LoadFolder(folder);
    // The files are no longer needed once loaded. Deleting them before the first ASSERT matters,
    // because a failed ASSERT leaves the test at once.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(loader.Ok()) << Errors();
    // Two heroes, one weapon and one item; notes.txt adds neither a record nor an error.
    ASSERT_EQ(set.Size(), 4u);
    EXPECT_EQ(set.Records().front()->SourceFile(), "gear/items.json"); // files in path order

    const HeroDef* ayla = set.Find<HeroDef>("ayla");
    ASSERT_NE(ayla, nullptr);
    EXPECT_EQ(ayla->displayName, "Ayla");
    EXPECT_EQ(ayla->level, 3);
    EXPECT_EQ(ayla->base.value, 40);
    EXPECT_EQ(ayla->cap, 9);
    EXPECT_TRUE(ayla->tags.at("starter"));
    EXPECT_EQ(ayla->voice.key, "audio/ayla.wav");
    ASSERT_TRUE(ayla->weapon);
    EXPECT_EQ(ayla->weapon->displayName, "Sword");
    // The reference points at the very object in the set, not at a copy of it.
    EXPECT_EQ(ayla->weapon.Get(), set.Find<WeaponDef>("sword"));
    ASSERT_EQ(ayla->bag.size(), 3u);
    EXPECT_EQ(ayla->bag[0].Get(), set.Find("sword"));
    EXPECT_EQ(ayla->bag[1]->MasterId(), "potion");
    // A null in the array keeps its place as an empty reference and is not an error, so the
    // indexes of the other entries stay put.
    EXPECT_TRUE(ayla->bag[2].Empty());

    // A record without its optional members still has every nested record and list.
    const HeroDef* bren = set.Find<HeroDef>("bren");
    ASSERT_NE(bren, nullptr);
    EXPECT_EQ(bren->level, 1);
    EXPECT_TRUE(bren->bag.empty());
    EXPECT_EQ(bren->base.name, "");
    EXPECT_FALSE(bren->cap);
    EXPECT_FALSE(bren->weapon);

    const WeaponDef* sword = set.Find<WeaponDef>("sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->element, Element::Water);
    EXPECT_FLOAT_EQ(sword->power, 2.5f);
    ASSERT_EQ(sword->stats.size(), 2u);
    EXPECT_EQ(sword->stats[1].value, 0);

    // Type tests: exact and derived, by class and by registered name.
    const DataAsset* asItem = set.Find("sword");
    EXPECT_TRUE(asItem->Is<ItemDef>());
    EXPECT_TRUE(asItem->IsExactly<WeaponDef>());
    EXPECT_FALSE(asItem->IsExactly<ItemDef>());
    // The chain runs from the exact type up through its registered bases.
    EXPECT_EQ(asItem->TypeChain(), (std::vector<std::string>{"Weapon", "Item"}));
    EXPECT_TRUE(asItem->IsTypeOf("Item"));
    EXPECT_FALSE(set.Find("potion")->IsTypeOf("Weapon"));
    // Asking for the wrong type gives null even though the id exists. All, like Find, counts
    // derived types, hence two items below: the potion and the sword.
    EXPECT_EQ(set.Find<WeaponDef>("potion"), nullptr);
    EXPECT_EQ(set.All<ItemDef>().size(), 2u);

    // The potion's empty icon and the voice that "bren" leaves out are not looked up, so an unset
    // key cannot be reported as missing.
    EXPECT_EQ(asked, (std::set<std::string>{"picture:art/sword.png", "sound:audio/ayla.wav"}));

    // A reference made by hand knows just its id. It tests false and throws on access until
    // Resolve has found the record; Resolve returns false if the record has another type, as with
    // the potion asked for as a weapon.
    DefinitionRef<ItemDef> later("potion");
    EXPECT_FALSE(later);
    EXPECT_THROW((void)later->displayName, std::logic_error);
    EXPECT_TRUE(later.Resolve(set));
    EXPECT_EQ(later.Get(), set.Find("potion"));
    DefinitionRef<WeaponDef> wrong("potion");
    EXPECT_FALSE(wrong.Resolve(set));
}

TEST_F(DefinitionLoaderTest, EveryProblemIsReportedWithFileAndKey)
{
    loader.LoadText("a.json", R"([
        {"type": "Hero", "id": "h1", "levle": 2, "level": "two", "base": {"name": 5, "extra": 1}},
        {"type": "Hero", "id": "h2", "weapon": "potion", "bag": ["nothing"], "cap": 1.5},
        {"type": "Weapon", "id": "w1", "element": "Plasma", "icon": "art/missing.png", "stats": {}},
        {"type": "Hero", "id": "h1"},
        {"type": "Ghost", "id": "g1"},
        {"type": "Item"},
        {"type": "Hero", "id": "h3", "voice": "audio/missing.wav", "tags": {"x": 1}},
        7
    ])");
    loader.LoadText("b.json", R"({"type": "Item", "id": "potion"})");
    loader.LoadText("c.json", R"({"type": "Item", "id": "h1"})");
    loader.LoadText("d.json", R"({"type": "Item", "id": )");
    loader.LoadText("e.json", R"("text")");
    // Has to follow the last LoadText: "h2" in a.json names "potion", which arrives with b.json.
    // LoadText leaves this step to the caller, while LoadFolder above needed no such call.
    loader.ResolveReferences();

    const struct {
        const char* file;
        const char* key;
        const char* message;
    } expected[] = {
        {"a.json", "h1.levle", "unknown field"},
        {"a.json", "h1.level", "expects an integer in range, got string"},
        {"a.json", "h1.base.name", "expects a string, got number"},
        {"a.json", "h1.base.extra", "unknown field"},
        {"a.json", "h2.cap", "expects an integer in range, got number"},
        {"a.json", "w1.element", "unknown value \"Plasma\" (one of Fire, Water, Earth)"},
        {"a.json", "w1.icon", "missing picture \"art/missing.png\""},
        {"a.json", "w1.stats", "expects an array, got object"},
        {"a.json", "h1", "duplicate id (first in a.json)"},
        {"a.json", "g1.type", "unknown type \"Ghost\""},
        {"a.json", "[5].id", "missing master id"},
        {"a.json", "h3.voice", "missing sound \"audio/missing.wav\""},
        {"a.json", "h3.tags.x", "expects a boolean, got number"},
        {"a.json", "[7]", "expects a record, got number"},
        {"c.json", "h1", "duplicate id (first in a.json)"},
        {"d.json", "", "line 1, column 24: incomplete JSON"},
        {"e.json", "", "expects a record or an array of records, got string"},
        {"a.json", "h2.weapon", "\"potion\" is a Item, not a Weapon"},
        {"a.json", "h2.bag[0]", "no definition \"nothing\""},
    };
    // Keys start with the record's id, or with its zero-based index if it has none: the sixth
    // record has no id and gives "[5].id". In d.json the text breaks off after 23 characters,
    // hence column 24.
    const auto& errors = loader.Errors();
    for (const auto& e : expected) {
        const bool found = std::ranges::any_of(errors, [&](const DefinitionError& got) {
            // File and key must match exactly, the message just in part, and the order of errors
            // is left open.
            return got.file == e.file && got.key == e.key && got.message.find(e.message) != std::string::npos;
        });
        EXPECT_TRUE(found) << e.file << ": " << e.key << ": " << e.message << "\nerrors:\n" << Errors();
    }
    // With each expected entry found, equal counts show that one mistake does not set off further
    // errors.
    EXPECT_EQ(errors.size(), std::size(expected)) << Errors();
    // A record with a bad field is kept, so references to it still resolve.
    EXPECT_NE(set.Find<HeroDef>("h2"), nullptr);
    EXPECT_EQ(errors.front().Text(), "a.json: h1.levle: unknown field");

    // The fault count is shared beyond this fixture. It is cleared first to count one fault per
    // error, and again afterwards so that these deliberate faults do not reach a later test.
    ResetFaultCount();
    loader.ReportFaults();
    EXPECT_EQ(FaultCount(), static_cast<int>(errors.size()));
    ResetFaultCount();
}

} // namespace
} // namespace engine::assets
