/*
 * Turns backend item instances, bundles and currency maps into a list of droppable items and, when
 * asked, books them into the local account. The OpenLoots overloads walk their input and pass item
 * instances to OpenInstance, which sends bundle ids to the cached catalog and the others to
 * OpenLoot, where the item class picks the branch. Currencies from a map go straight to
 * CurrencyItem and follow the items in the list. The account is the shared RPGGameData instance
 * and nothing here remembers what was opened, so a second call with addToInventory set issues the
 * same adds again.
 */
#include "game/battle/rewards/rpg_game_manager_utility.h"

#include "engine/assets/definition_loader.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/data_caches.h"
#include "game/backend/player_progression_methods.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/account_data_editor.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"

#include <boost/json.hpp>
#include <charconv>
#include <optional>
#include <spdlog/spdlog.h>

namespace RPGGameManagerUtility {
namespace {

namespace json = boost::json;
using Brelvik::Social::CatalogAPI;
using HalvernCore::Models::Response::ItemInstanceData;

// The outcome of resolving is not looked at, so an id without a definition still gives an item.
// OpenLoot relies on this to list heroes and gear it finds no definition for.
std::shared_ptr<DroppableItemObject> MakeItem(const std::string& masterId, int amount)
{
    engine::assets::DefinitionRef<RPGObjectData> ref(masterId);
    ref.Resolve(GameDefinitions::Set());
    return std::make_shared<DroppableItemObject>(std::move(ref), amount);
}

/// A currency or material: added as a resource (a stack with an instance) or as a virtual currency.
std::shared_ptr<DroppableItemObject> CurrencyItem(const std::string& masterId, const std::string& instanceId,
                                                  int amount, bool asVirtualCurrency, bool addToInventory)
{
    spdlog::info("[TryInit DroppableItem] {}:{}", masterId, instanceId);
    spdlog::info("Preview material: {}  increment: {} ", masterId, amount);
    // A preview skips this block and leaves the account alone, but the caller gets the same item
    // either way. Virtual currencies are booked by master id alone, while a resource also passes
    // its instance id, which is empty for bundle contents.
    if (addToInventory) {
        auto& account = RPGGameData::Instance().AccountData();
        if (asVirtualCurrency)
            account.AddVirtualCurrency(masterId, amount, false);
        else
            account.AddResource(masterId, instanceId, amount, false);
    }
    return MakeItem(masterId, amount);
}

// Two lookups in a fixed order: the code becomes an asset name, and that name becomes the currency
// key. The currency map and the currencies inside a bundle both pass through here, so one code
// gives one master id in both.
std::string CurrencyName(std::string_view code)
{
    return CloudInventoryController::KeyToVirtualCurrencyChecker(MasterIDManager::GetAlternativeAssetName(code));
}

/// A whole number of a custom-data entry; a missing or unreadable one counts as 0.
int CustomInt(const ItemInstanceData& instance, const char* key)
{
    auto found = instance.CustomData.find(key);
    int value = 0;
    // Parsing stops at the first character that is not part of the number and only the error code
    // is tested: "250" gives 250 and "12abc" gives 12. Empty text, "abc" and a number too large
    // for int all end in the warning and 0.
    if (found == instance.CustomData.end() ||
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), value).ec != std::errc{}) {
        spdlog::warn("[OpenLoot] {} has no whole number in \"{}\"; 0 is used", instance.ItemId, key);
        return 0;
    }
    return value;
}

/// The contents a catalog bundle lists, as resources. A bundle the cached catalog does not hold is
/// logged and gives nothing.
void AddBundleContents(const std::string& bundleId, bool addToInventory, Loot& loot)
{
    auto item = CatalogAPI::GetCatalogItem(bundleId);
    // Points into the catalog item held above, so that item has to stay in scope until the last
    // read of the bundle. It stays null when the item is absent, has no "Bundle" member or holds
    // something other than an object there.
    const json::object* bundle = nullptr;
    if (item)
        if (const auto* member = item->if_contains("Bundle"); member && member->is_object())
            bundle = &member->get_object();
    if (!bundle) {
        spdlog::error("[OpenLoots] bundle \"{}\" is not in the catalog; it is skipped", bundleId);
        return;
    }
    // A bundle repeats an id once per copy, so equal ids are summed into one entry. A vector keeps
    // the order of first appearance: A, B, A becomes A with 2, then B with 1, and so two loot
    // items instead of three.
    std::vector<std::pair<std::string, int>> counts;
    if (const auto* ids = bundle->if_contains("BundledItems"); ids && ids->is_array())
        for (const auto& id : ids->get_array()) {
            if (!id.is_string())
                continue;
            std::string name(id.get_string());
            auto same = std::ranges::find(counts, name, &std::pair<std::string, int>::first);
            if (same == counts.end())
                counts.emplace_back(name, 1);
            else
                ++same->second;
        }
    for (const auto& [id, count] : counts)
        loot.push_back(CurrencyItem(MasterIDManager::GetAlternativeAssetName(id), {}, count, false, addToInventory));
    // Amounts count only when the JSON holds them as whole numbers: 5 is taken, while 5.0 is
    // stored as a double and is passed over. These currencies are booked as resources, unlike
    // those of the currency map in OpenLoots, which are booked as virtual currencies.
    if (const auto* codes = bundle->if_contains("BundledVirtualCurrencies"); codes && codes->is_object())
        for (const auto& [code, amount] : codes->get_object())
            if (amount.is_int64() || amount.is_uint64())
                loot.push_back(CurrencyItem(CurrencyName(code), {}, static_cast<int>(amount.to_number<std::int64_t>()),
                                            false, addToInventory));
}

// Matches either text anywhere in the id, with case counting, and ignores the item class. An id
// such as "StarterBundle_01" is therefore opened through the catalog whatever class the instance
// carries.
bool IsBundle(const std::string& itemId)
{
    return itemId.find("Bundle") != std::string::npos || itemId.find("Reward.FQ") != std::string::npos;
}

// A bundle may append several items or none, another instance one at most. The null that OpenLoot
// returns for "no loot" is dropped here, so the finished lists hold no null pointers.
void OpenInstance(const ItemInstanceData& instance, bool addToInventory, Loot& loot)
{
    if (IsBundle(instance.ItemId))
        AddBundleContents(instance.ItemId, addToInventory, loot);
    else if (auto item = OpenLoot(instance, addToInventory))
        loot.push_back(std::move(item));
}

} // namespace

Loot OpenLoots(const RewardUtility::Models::Response::PreviewReward& preview, bool addToInventory)
{
    return OpenLoots(preview.Items, preview.Currencies, addToInventory);
}

Loot OpenLoots(const RewardUtility::Models::Response::AddBundle& bundle, bool addToInventory)
{
    return OpenLoots(bundle.Items, bundle.Currencies, addToInventory);
}

Loot OpenLoots(const std::vector<RewardUtility::Models::Response::BundleData>& items,
               const std::map<std::string, int>& currencies, bool addToInventory)
{
    Loot loot;
    for (const auto& entry : items)
        OpenInstance(entry.InstanceData, addToInventory, loot);
    // A std::map iterates in key order, so the currencies are listed sorted by their code. An
    // amount of 0 still gets its own entry.
    for (const auto& [code, amount] : currencies)
        loot.push_back(CurrencyItem(CurrencyName(code), {}, amount, true, addToInventory));
    return loot;
}

Loot OpenLoots(const std::vector<ItemInstanceData>& instances, bool addToInventory)
{
    Loot loot;
    for (const auto& instance : instances)
        OpenInstance(instance, addToInventory, loot);
    return loot;
}

// The class is compared exactly, and the first matching branch decides. Bundle ids are not
// recognised here, since that test sits in OpenInstance; a direct caller gets them handled by
// class alone.
std::shared_ptr<DroppableItemObject> OpenLoot(const ItemInstanceData& instance, bool addToInventory)
{
    const std::string masterId = MasterIDManager::GetAlternativeAssetName(instance.ItemId);
    const std::string& itemClass = instance.ItemClass;
    if (itemClass == "consumable" || itemClass == "Reward.FQ") {
        // An instance that lists contents of its own is a container, not a stack, so it is neither
        // listed nor added.
        if (!instance.BundleContents.empty())
            return nullptr;
        // A grant that does not say how many it added gave one.
        int amount = instance.UsesIncrementedBy > 0 ? instance.UsesIncrementedBy : 1;
        return CurrencyItem(masterId, instance.ItemInstanceId, amount, false, addToInventory);
    }
    if (itemClass == "character") {
        const auto* hero = GameDefinitions::Set().Find<CharacterObject>(masterId);
        if (!hero) {
            // The backend holds it already: list it, though this client cannot add it.
            spdlog::error("[OpenLoot] no hero definition \"{}\"; it is listed but not added", masterId);
            return MakeItem(masterId, 1);
        }
        // The custom data is read only inside the add below, so a preview does not log warnings
        // about missing experience or awakening entries.
        spdlog::info("Preview character: {}  instanceID: {} ", masterId, instance.ItemInstanceId);
        // The definition is known to exist, loaded or not: the record goes straight into the
        // inventory, since the hub refuses records whose definition is not loaded yet.
        if (addToInventory)
            RPGGameData::Instance().accountDataEditor().AddCharacterToInventory(
                std::make_shared<SaveableCharacterData>(masterId, CustomInt(instance, "xpTotalKey"), 0,
                                                        CustomInt(instance, "awakenKey"), instance.ItemInstanceId),
                false);
        return MakeItem(masterId, 1);
    }
    if (itemClass == "weapon" || itemClass == "accessory") {
        // Weapons and accessories share this branch and are looked up under their common
        // definition type. Their record takes the total experience but no awakening value.
        const auto* gear = GameDefinitions::Set().Find<EquipableObject>(masterId);
        if (!gear) {
            // The backend holds it already: list it, though this client cannot add it.
            spdlog::error("[OpenLoot] no gear definition \"{}\"; it is listed but not added", masterId);
            return MakeItem(masterId, 1);
        }
        spdlog::info("Preview gadget: {}  instanceID: {} ", masterId, instance.ItemInstanceId);
        if (addToInventory)
            RPGGameData::Instance().accountDataEditor().AddEquipableToInventory(
                SaveableEquipableData::NewEquipable(masterId, CustomInt(instance, "xpTotalKey"),
                                                    instance.ItemInstanceId),
                false);
        return MakeItem(masterId, 1);
    }
    // Changes the energy cap and gives no loot, so control runs on to the final return. With
    // RemainingUses at 120 the cap becomes 120 at once; with 0 the old cap stands until the fetch
    // answers.
    if (itemClass == "limit") {
        // The cap follows the backend whether or not the loot is added.
        if (instance.RemainingUses >= 1)
            RPGGameData::Instance().maxEnergyLimit = instance.RemainingUses;
        spdlog::info("MAX ENERGY UPDATED {}", RPGGameData::Instance().maxEnergyLimit);
        // The server's cap for the player's level is the one that holds once it answers.
        Brelvik::Tavorin::PlayerProgressionMethods::FetchMaxEnergy(
            [](int cap) { RPGGameData::Instance().maxEnergyLimit = cap; });
    }
    // Reached by "limit" instances after their cap update and by classes without a branch above,
    // which add nothing.
    return nullptr;
}

} // namespace RPGGameManagerUtility
