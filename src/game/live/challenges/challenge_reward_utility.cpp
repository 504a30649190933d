/*
 * Turns what the backend granted, or what a catalog bundle holds, into flat prize lists, and
 * writes prizes into the local account data. The store's catalog is the source for imposter
 * targets, bundle currencies and the whole of a preview. Prizes from FetchPrizesFromItemInstances
 * or VirtualCurrenciesToList can go to AddItemToLocalInventory, which picks the add method by
 * itemClass. Nothing is cached here, so a result depends on the catalog as it stands at the call.
 */
#include "game/live/challenges/challenge_reward_utility.h"

#include "game/backend/cloud_inventory_controller.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/store/playfab_store.h"
#include "game/store/store_records.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace KTR::Challenges {

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using Self = ChallengeRewardUtility;

// Null both when there is no store and when the catalog lacks the id, so callers need one test.
// The entry belongs to the store.
const CatalogItem* FindCatalogItem(const std::string& itemId)
{
    const auto* store = HalvernCore::HVPlayFab::PlayFabStore::Instance();
    if (store == nullptr)
        return nullptr;
    const auto& list = store->GetCatalogList();
    const auto found = list.find(itemId);
    return found == list.end() ? nullptr : &found->second;
}

/// An imposter's real item and amount, from its catalog custom data {"itemId", "amount"}; none when the custom
/// data does not name both.
std::optional<PrizePreview> ImposterTarget(const CatalogItem& imposter)
{
    std::error_code failed;
    // The error-code form keeps malformed custom data from throwing. Text that doesn't parse, or
    // isn't an object, leaves `fields` null and ends in no target.
    auto data = boost::json::parse(imposter.CustomData, failed);
    const auto* fields = failed ? nullptr : data.if_object();
    const auto* itemId = fields ? fields->if_contains("itemId") : nullptr;
    const auto* amount = fields ? fields->if_contains("amount") : nullptr;
    // The amount has to be a JSON string: {"itemId": "x", "amount": "5"} passes, while a bare 5
    // gives no target.
    if (itemId == nullptr || !itemId->is_string() || amount == nullptr || !amount->is_string())
        return std::nullopt;
    int count = 0;
    const auto& text = amount->get_string();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be a number: "12" gives 12, but "12x" stops short of the end and is
    // refused, as are an empty text and one beyond int.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    const std::string realId(itemId->get_string());
    const auto* real = FindCatalogItem(realId);
    // A real item the catalog lacks still makes a target, with an empty class that matches no
    // branch of AddItemToLocalInventory.
    return PrizePreview{realId, real ? real->ItemClass : std::string(), count};
}

int ToAmount(std::int64_t value)
{
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(value);
}

// Serves signed and unsigned amounts alike. Widening to 64 bits first lets ToAmount see 3000000000
// as it is and throw, where a direct cast to int would turn it negative. One such amount loses the
// whole list.
template <class Map> std::vector<Prize> CurrencyPrizes(const Map& vc)
{
    std::vector<Prize> prizes;
    for (const auto& [code, amount] : vc)
        prizes.push_back({CloudInventoryController::KeyToVirtualCurrencyChecker(code),
                          Self::VIRTUAL_CURRENCY_ITEM_CLASS,
                          ToAmount(static_cast<std::int64_t>(amount)),
                          {}});
    return prizes;
}

} // namespace

std::vector<Prize> ChallengeRewardUtility::FetchPrizesFromItemInstances(const std::vector<ItemInstance>& items)
{
    std::vector<Prize> prizes;
    // UsesIncrementedBy is what this grant added, not the stack's total. A consumable with bundle
    // contents of its own is left out.
    for (const auto& item : items)
        if (item.ItemClass == CONSUMABLE_ITEM_CLASS && item.BundleContents.empty())
            prizes.push_back({item.ItemId, CONSUMABLE_ITEM_CLASS, item.UsesIncrementedBy, item.ItemInstanceId});
    for (const auto& item : items) {
        if (item.ItemClass != IMPOSTER_ITEM_CLASS)
            continue;
        const auto* catalogItem = FindCatalogItem(item.ItemId);
        // The prize takes the target's id, class and amount, since the imposter merely stands for
        // that item. One that can't be resolved is skipped.
        if (auto target = catalogItem ? ImposterTarget(*catalogItem) : std::nullopt)
            prizes.push_back({target->masterId, target->itemClass, target->amount, {}});
    }
    // The class is the outer loop, so the order of the classes wins over the input order: {hero,
    // sword} gives sword, hero.
    for (const char* itemClass : {WEAPON_ITEM_CLASS, ACCESSORY_ITEM_CLASS, CHARACTER_ITEM_CLASS})
        for (const auto& item : items)
            if (item.ItemClass == itemClass)
                prizes.push_back({item.ItemId, itemClass, 1, item.ItemInstanceId});
    // Currency amounts are read from the bundle's catalog entry, not from the granted instance;
    // without such an entry no currencies are added.
    const auto bundle = std::ranges::find(items, std::string(PRIZE_BUNDLE_ITEM_CLASS), &ItemInstance::ItemClass);
    if (bundle != items.end())
        if (const auto* catalogItem = FindCatalogItem(bundle->ItemId); catalogItem && catalogItem->Bundle)
            std::ranges::move(CurrencyPrizes(catalogItem->Bundle->BundledVirtualCurrencies),
                              std::back_inserter(prizes));
    return prizes;
}

std::vector<Prize> ChallengeRewardUtility::VirtualCurrenciesToList(const std::map<std::string, std::uint32_t>& vc)
{
    return CurrencyPrizes(vc);
}

std::vector<Prize> ChallengeRewardUtility::VirtualCurrenciesToList(const std::map<std::string, std::int64_t>& vc)
{
    return CurrencyPrizes(vc);
}

std::vector<PrizePreview> ChallengeRewardUtility::PeekPrizesFromItemInstance(const std::string& id)
{
    std::vector<PrizePreview> previews;
    const auto* bundleItem = FindCatalogItem(id);
    if (bundleItem == nullptr || !bundleItem->Bundle)
        return previews;
    const auto& bundle = *bundleItem->Bundle;
    for (const auto& prize : CurrencyPrizes(bundle.BundledVirtualCurrencies))
        previews.push_back({prize.masterId, prize.itemClass, prize.amount});
    std::error_code failed;
    auto custom = boost::json::parse(bundleItem->CustomData, failed);
    // Custom data maps a table's id to its amount as text, such as {"table_a": "3"}. The table is
    // listed either way: a missing key, another type or unparsable data leaves 0.
    for (const auto& table : bundle.BundledResultTables) {
        int amount = 0;
        const auto* fields = failed ? nullptr : custom.if_object();
        if (const auto* value = fields ? fields->if_contains(table) : nullptr; value && value->is_string())
            std::from_chars(value->get_string().data(), value->get_string().data() + value->get_string().size(),
                            amount);
        previews.push_back({table, DROP_TABLES_ITEM_CLASS, amount});
    }
    // Resolved once for the passes below. Unknown ids drop out, but repeated ids stay repeated,
    // which the grouping counts on.
    std::vector<const CatalogItem*> contents;
    for (const auto& itemId : bundle.BundledItems)
        if (const auto* item = FindCatalogItem(itemId))
            contents.push_back(item);
    for (const auto* item : contents)
        if (item->ItemClass == IMPOSTER_ITEM_CLASS)
            if (auto target = ImposterTarget(*item))
                previews.push_back(*target);
    // Repeated ids add up: potion, gem, potion becomes potion 2, gem 1, in order of first
    // appearance. Consumables that are bundles, containers or not stackable are passed over.
    std::vector<PrizePreview> grouped;
    for (const auto* item : contents) {
        const bool isBundle = item->Bundle.has_value() || item->Container.has_value();
        if (item->ItemClass != CONSUMABLE_ITEM_CLASS || isBundle || !item->IsStackable)
            continue;
        auto same = std::ranges::find(grouped, item->ItemId, &PrizePreview::masterId);
        if (same == grouped.end())
            grouped.push_back({item->ItemId, CONSUMABLE_ITEM_CLASS, 1});
        else
            ++same->amount;
    }
    std::ranges::move(grouped, std::back_inserter(previews));
    for (const char* itemClass : {WEAPON_ITEM_CLASS, ACCESSORY_ITEM_CLASS, CHARACTER_ITEM_CLASS})
        for (const auto* item : contents)
            if (item->ItemClass == itemClass)
                previews.push_back({item->ItemId, itemClass, 1});
    return previews;
}

// Dispatches on itemClass by its text. A class outside these, such as the empty one of an unknown
// imposter target, changes nothing and reports nothing.
void ChallengeRewardUtility::AddItemToLocalInventory(const Prize& prize)
{
    if (prize.itemClass == VIRTUAL_CURRENCY_ITEM_CLASS)
        AddVirtualCurrencyToLocalInventory(prize);
    else if (prize.itemClass == CONSUMABLE_ITEM_CLASS)
        AddResourceToLocalInventory(prize);
    else if (prize.itemClass == WEAPON_ITEM_CLASS || prize.itemClass == ACCESSORY_ITEM_CLASS)
        AddEquipableToLocalInventory(prize);
    else if (prize.itemClass == CHARACTER_ITEM_CLASS)
        AddCharacterToLocalInventory(prize);
}

void ChallengeRewardUtility::AddVirtualCurrencyToLocalInventory(const Prize& prize)
{
    auto currency = RPGGameData::Instance().AccountData().GetSaveableCurrencyData(prize.masterId);
    if (!currency)
        return;
    currency->AdjustCurrentVal(prize.amount);
    if (auto* header = CurrencyDisplayGroup::Instance()) {
        header->UpdateCurrencyDisplays();
        header->UpdateDiamondDisplay();
    }
}

void ChallengeRewardUtility::AddResourceToLocalInventory(const Prize& prize)
{
    // The save flag is false here and for gear and heroes, because the prize mirrors a grant the
    // backend has already made.
    RPGGameData::Instance().AccountData().AddResource(prize.masterId, prize.instanceId, prize.amount, NO_CLOUD_SAVE);
}

void ChallengeRewardUtility::AddEquipableToLocalInventory(const Prize& prize)
{
    // One piece of gear per prize; prize.amount isn't read here, nor for heroes.
    auto gear = SaveableEquipableData::NewEquipable(prize.masterId, DEFAULT_XP, prize.instanceId);
    RPGGameData::Instance().AccountData().AddEquipableToInventory(gear, NO_CLOUD_SAVE);
}

void ChallengeRewardUtility::AddCharacterToLocalInventory(const Prize& prize)
{
    auto hero = std::make_shared<SaveableCharacterData>(prize.masterId, DEFAULT_XP, DEFAULT_TIER, DEFAULT_AWAKEN,
                                                        prize.instanceId);
    RPGGameData::Instance().AccountData().AddCharacterToInventory(hero, NO_CLOUD_SAVE);
}

} // namespace KTR::Challenges
