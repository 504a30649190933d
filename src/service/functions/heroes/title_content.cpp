/*
 * Fills the upgrade rules in TitleContent from three sources: upgrades.json, the game's
 * definitions and the shared constants in rules/progression.h. LoadHeroesTitle hands LoadUpgrades
 * to the title source, and LoadUpgrades calls the smaller readers in turn. They all write to the
 * same content.upgrades, so order counts: the fragment map has to be filled before the recipes are
 * matched against it, and the catalog must already be in place because items are looked up in it.
 * Bad data is reported through Fail with the record or field it was found in.
 */
#include "service/functions/heroes/title_content.h"

#include "rules/progression.h"
#include "service/content/definitions.h"
#include "service/content/title_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::service::functions {

namespace {

/// One cost curve of a definition ({"_minValue", "_maxValue"}) at `at` inside record `id`.
CostCurve ReadCurve(const Definitions& definitions, std::string_view id, const std::string& at,
                    const json::value& curve)
{
    // A curve that is not an object, a missing key, a fraction and a number out of range all reach
    // the same Fail. The key is added to the path, so the third gold curve reports
    // "goldCostPattern._itemListCurves.2._maxValue". The return below reads through `value`, so it
    // relies on Fail not coming back.
    const auto number = [&](std::string_view key) {
        const auto* value = curve.is_object() ? curve.get_object().if_contains(key) : nullptr;
        if (!value || !value->is_int64() || value->get_int64() < 0 || value->get_int64() > 2147483647)
            definitions.Fail(id, fmt::format("{}.{}", at, key), "must be an integer from 0 to 2147483647");
        return value->get_int64();
    };
    // Braced initialisers are evaluated from left to right, so when both numbers are bad,
    // _minValue is the one reported.
    return {number("_minValue"), number("_maxValue")};
}

/// The gold curves of the game's requirement lists ("goldCostPattern": {"_itemListCurves": [...]}), one per rarity.
std::vector<CostCurve> GoldCurves(const Definitions& definitions, std::string_view list)
{
    // The same path serves the lookup and the error text, so the two cannot drift apart.
    constexpr std::string_view field = "goldCostPattern._itemListCurves";
    const auto& curves = definitions.List(list, field);
    if (curves.empty())
        definitions.Fail(list, field, "must list one curve per rarity");
    // The order of the list is kept, because a curve's position is what ties it to a rarity.
    std::vector<CostCurve> read;
    for (std::size_t i = 0; i < curves.size(); ++i)
        read.push_back(ReadCurve(definitions, list, fmt::format("{}.{}", field, i), curves[i]));
    return read;
}

/// The item curves of a requirement list's default requirement: "_curvePatterns" holds one pattern a rarity,
/// each with the hero's fragment first and the shared material (or module) second.
void ItemCurves(const Definitions& definitions, std::string_view list, std::vector<CostCurve>& fragments,
                std::vector<CostCurve>& materials)
{
    // The curves are one step away: the list only names a requirement record, and that record
    // holds the patterns. Faults found from here on in the patterns are therefore reported against
    // the requirement and not the list.
    const std::string requirement = definitions.Text(list, "defaultRequirement");
    if (requirement.empty())
        definitions.Fail(list, "defaultRequirement", "must name the requirement every hero has");
    const auto& patterns = definitions.List(requirement, "_curvePatterns");
    if (patterns.empty())
        definitions.Fail(requirement, "_curvePatterns", "must list one pattern per rarity");
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const std::string at = fmt::format("_curvePatterns.{}._itemListCurves", i);
        const auto* curves =
            patterns[i].is_object() ? patterns[i].get_object().if_contains("_itemListCurves") : nullptr;
        // Exactly two curves are accepted, since the entries are told apart by position alone.
        if (!curves || !curves->is_array() || curves->get_array().size() != 2)
            definitions.Fail(requirement, at, "must give the fragment's curve and the material's");
        // Both vectors grow by one in each round, so index i in either of them belongs to pattern
        // i.
        fragments.push_back(ReadCurve(definitions, requirement, at + ".0", curves->get_array()[0]));
        materials.push_back(ReadCurve(definitions, requirement, at + ".1", curves->get_array()[1]));
    }
}

// Reads a list of integers and passes `low` to the reader as the bound for each entry. An empty
// list is refused, and ConvertToFragments depends on that: it takes the size minus one as its last
// row.
std::vector<std::int64_t> Integers(const TitleReader& reader, const json::object& object, std::string_view field,
                                   std::int64_t low)
{
    const auto& list = reader.Need(object, "", field);
    if (!list.is_array() || list.get_array().empty())
        reader.Fail(std::string(field), "must be a list of integers");
    std::vector<std::int64_t> values;
    for (const auto& value : list.get_array())
        values.push_back(reader.Integer(value, std::string(field), low));
    return values;
}

/// A catalog hero's or gear item's rarity and a hero's fragment are the game's definitions': the rarity record
/// its card names ("Rarity_Epic": {"rarity": "Epic"}), and the hero's fragment material.
void ReadRaritiesAndFragments(TitleContent& content, const Definitions& definitions)
{
    // The position in this array becomes the stored rarity number, from Common = 0 to Legendary =
    // 4. Reordering the names would change which cost curve an item gets.
    constexpr std::array<std::string_view, 5> rarities = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    auto& rules = content.upgrades;
    for (const auto& item : content.catalog) {
        // Both paths are tried for every catalog item, as the loop does not know whether it has a
        // hero or gear. An empty text means the item has no such card, and an item with neither
        // gets no rarity entry.
        for (const char* card : {"character.displayStats.cardRarityData", "equipable.displayStats.cardRarityData"}) {
            const std::string rarityId = definitions.Text(item.itemId, card);
            if (rarityId.empty())
                continue;
            const auto rarity = std::ranges::find(rarities, definitions.Text(rarityId, "rarity"));
            if (rarity == rarities.end())
                definitions.Fail(rarityId, "rarity", "must be Common, Uncommon, Rare, Epic or Legendary");
            // An item whose card names "Rarity_Epic", a record with the rarity "Epic", is stored
            // as 3.
            rules.rarities[item.itemId] = static_cast<int>(rarity - rarities.begin());
        }
        // Items without a fragment get no entry, and ConvertToFragments takes a missing entry to
        // mean that the hero cannot be broken up.
        if (auto fragment = definitions.Text(item.itemId, "character.fragmentMaterial"); !fragment.empty())
            rules.fragments[item.itemId] = std::move(fragment);
        if (auto material = definitions.Text(item.itemId, "character.rankUpMaterial"); !material.empty())
            rules.rankUpMaterials[item.itemId] = std::move(material);
    }
}

/// What calling a hero from fragments takes is the game's recipe for it (a CompositeMaterialData): the count of
/// its first fragment, which must be the hero's own.
void ReadRecipes(TitleContent& content, const Definitions& definitions)
{
    auto& rules = content.upgrades;
    for (const auto& recipe : definitions.IdsOf("CompositeMaterialData")) {
        // The hero is looked up in rules.fragments, so ReadRaritiesAndFragments must have run
        // first; otherwise every recipe would fail here.
        const std::string hero = definitions.Text(recipe, "compositeObjectID");
        const auto fragment = rules.fragments.find(hero);
        if (fragment == rules.fragments.end())
            definitions.Fail(recipe, "compositeObjectID",
                             fmt::format("\"{}\" is no catalog hero with fragments", hero));
        const auto& parts = definitions.List(recipe, "compositeFragments");
        // An empty list and a first part that is not an object both give null, which the check on
        // `currency` below turns into one error.
        const auto* first = parts.empty() ? nullptr : parts.front().if_object();
        const auto* currency = first ? first->if_contains("currencyObjectID") : nullptr;
        if (!currency || !currency->is_string() || currency->get_string() != fragment->second)
            definitions.Fail(recipe, "compositeFragments.0.currencyObjectID",
                             "must be the hero's fragment " + fragment->second);
        // A fragment entry without a count asks for ten, as the game reads it.
        std::int64_t count = 10;
        // `first` cannot be null here, because a null `first` leaves `currency` null and has
        // already failed.
        if (const auto* value = first->if_contains("fragmentCountRequirement")) {
            if (!value->is_int64() || value->get_int64() < 1 || value->get_int64() > 2147483647)
                definitions.Fail(recipe, "compositeFragments.0.fragmentCountRequirement",
                                 "must be an integer from 1 to 2147483647");
            count = value->get_int64();
        }
        // A second recipe for the same hero replaces the count of the one read before it.
        rules.fragmentsPerHero[hero] = count;
    }
}

/// The card curve and the power-up chips are the game's definitions: the cards' level interpreter and the
/// heroes' power-up list.
void ReadCardCurveAndChips(TitleContent& content, const Definitions& definitions)
{
    auto& rules = content.upgrades;
    constexpr std::string_view levels = "PlayerLevelInterpreterMasterList";
    // The last argument is the lowest value allowed, so a card level takes at least 1 XP as its
    // base.
    rules.cardBaseXp = definitions.Integer(levels, "levelInterpreter_Cards.baseXPReq", 1);
    const double mult = definitions.Number(levels, "levelInterpreter_Cards.xpMultPerLevel");
    if (mult <= 0)
        definitions.Fail(levels, "levelInterpreter_Cards.xpMultPerLevel", "must be a positive number");
    rules.cardXpMultPerLevel = static_cast<float>(mult);
    constexpr std::string_view powerUp = "PowerUp_Heroes";
    const auto& chips = definitions.List(powerUp, "consumablePowerUpDataList");
    // The index is kept for the error path, which names the faulty chip by its place in the list.
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const std::string at = fmt::format("consumablePowerUpDataList.{}", i);
        const auto* chip = chips[i].if_object();
        const auto* currency = chip ? chip->if_contains("currencyObject") : nullptr;
        if (!currency || !currency->is_string())
            definitions.Fail(powerUp, at + ".currencyObject", "must name a chip");
        // `chip` is not null in this lambda, since a chip that is no object has no `currency` and
        // failed above.
        const auto number = [&](std::string_view field, std::int64_t low) {
            const auto* value = chip->if_contains(field);
            if (!value || !value->is_int64() || value->get_int64() < low)
                definitions.Fail(powerUp, at + "." + std::string(field),
                                 fmt::format("must be an integer from {}", low));
            return value->get_int64();
        };
        // A chip may cost nothing to use (scrapCost from 0) but must be worth at least 1 XP.
        rules.chips.push_back(
            {std::string(currency->get_string()), number("scrapCost", 0), number("ScrapForXPBaseValue", 1)});
    }
}

// Reads everything first and checks the cross references afterwards. Currencies and catalog items
// are named in several places, so the checks near the end wait until those names are all in
// `rules`.
void LoadUpgrades(TitleContent& content, const std::filesystem::path& folder, const Definitions& definitions)
{
    TitleReader reader(folder / "upgrades.json");
    auto root = reader.Root();
    reader.Only(root, "", {"RankUp", "HeroAwaken", "GearAwaken", "FragmentsFromHero"});
    auto& rules = content.upgrades;
    ReadCardCurveAndChips(content, definitions);
    // The tier and gear caps are the shared rules' own, which the game's level tables use too.
    rules.heroTierCaps.assign(tavorin::rules::heroTierCaps.begin() + 1, tavorin::rules::heroTierCaps.end());
    // Entry 0 of the shared table is left out, as it is for the hero tiers, so index 0 of the
    // stored list holds the shared table's entry 1.
    rules.gearLevelCaps.assign(tavorin::rules::gearCaps.begin() + 1, tavorin::rules::gearCaps.end());
    rules.gearAwakenLevels = tavorin::rules::gearAwakenLevels;
    rules.maxAwaken = tavorin::rules::maxAwaken;
    // The boost slots are the shared rules' own, which the game's roulette shows.
    for (const auto& slot : tavorin::rules::boostSlots) {
        // Percentages and weights are kept in two lists filled together; slot i must stay at the
        // same index in both.
        rules.boostPercentages.push_back(slot.percent);
        rules.boostWeights.push_back(slot.weight);
    }
    rules.boostGemCost = tavorin::rules::boostRerollGems;
    auto rankUp = reader.Object(reader.Need(root, "", "RankUp"), "RankUp");
    reader.Only(rankUp, "RankUp", {"Currency"});
    rules.rankUpCurrency = reader.Text(rankUp, "RankUp", "Currency");
    // upgrades.json says which currency a rank up costs, while the definitions say how much of it,
    // so the two sources have to be changed together.
    rules.rankUpCurrencyCurves = GoldCurves(definitions, "RankUpRequirementMasterList");
    ItemCurves(definitions, "RankUpRequirementMasterList", rules.rankUpFragmentCurves, rules.rankUpMaterialCurves);
    auto awaken = reader.Object(reader.Need(root, "", "HeroAwaken"), "HeroAwaken");
    rules.awakenCurrency = reader.Text(awaken, "HeroAwaken", "Currency");
    rules.awakenModule = definitions.Text("AwakenCharacterRequirementMasterList", "awakeningModule");
    if (rules.awakenModule.empty())
        definitions.Fail("AwakenCharacterRequirementMasterList", "awakeningModule", "must name the awakening module");
    rules.awakenCurrencyCurves = GoldCurves(definitions, "AwakenCharacterRequirementMasterList");
    // The second curve of each pattern counts awakening modules here, where for a rank up it
    // counts the rank-up material.
    ItemCurves(definitions, "AwakenCharacterRequirementMasterList", rules.awakenFragmentCurves,
               rules.awakenModuleCurves);
    auto gear = reader.Object(reader.Need(root, "", "GearAwaken"), "GearAwaken");
    rules.gearAwakenCurrency = reader.Text(gear, "GearAwaken", "Currency");
    // Gear reads gold curves only; no fragment or material curves are loaded for it.
    rules.gearAwakenCurrencyCurves = GoldCurves(definitions, "AwakenWeaponRequirementMasterList");
    // This fills rules.fragments and rules.rankUpMaterials, which the two catalog checks below and
    // ReadRecipes go through.
    ReadRaritiesAndFragments(content, definitions);
    rules.fragmentsFromHero = Integers(reader, root, "FragmentsFromHero", 0);
    // Checking the codes at load time makes a mistyped currency fail here and not during a
    // player's upgrade.
    for (const auto& code : {rules.rankUpCurrency, rules.awakenCurrency, rules.gearAwakenCurrency})
        if (content.FindCurrency(code) == nullptr)
            reader.Fail(code, "is not a currency");
    if (content.Item(rules.awakenModule) == nullptr)
        definitions.Fail("AwakenCharacterRequirementMasterList", "awakeningModule",
                         rules.awakenModule + " is not in the catalog");
    // Chips were added one for each list entry and in the same order, so i also gives the entry's
    // place in the definitions.
    for (std::size_t i = 0; i < rules.chips.size(); ++i)
        if (content.Item(rules.chips[i].itemId) == nullptr)
            definitions.Fail("PowerUp_Heroes", fmt::format("consumablePowerUpDataList.{}.currencyObject", i),
                             rules.chips[i].itemId + " is not in the catalog");
    for (const auto& [hero, fragment] : rules.fragments)
        if (content.Item(fragment) == nullptr)
            definitions.Fail(hero, "character.fragmentMaterial", fragment + " is not in the catalog");
    for (const auto& [hero, material] : rules.rankUpMaterials)
        if (content.Item(material) == nullptr)
            definitions.Fail(hero, "character.rankUpMaterial", material + " is not in the catalog");
    // Comes last because each recipe is compared with the fragment recorded for its hero.
    ReadRecipes(content, definitions);
}

} // namespace

void LoadHeroesTitle(TitleContent& content, const TitleSource& title)
{
    // The lambda captures by reference, so it may be run only while this call is still active.
    title.Read([&] { LoadUpgrades(content, title.folder, title.definitions); });
}

} // namespace tavorin::service::functions
