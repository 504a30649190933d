/*
 * Rebuilds the account's local records from the backend's catalog and inventory answers. A sync
 * fetches the catalog, then the inventory; BuildInventory clears the old records, orders the
 * items, turns those the catalog knows into records through Dispatch, adds the currency balances
 * and sorts the result. An empty inventory can lead to Grant, which requests the starter items,
 * builds them together with a party and then fetches the balances. The records live in the one
 * account held by RPGGameData, while the controller carries the events and pointers into that
 * account.
 */
#include "game/backend/cloud_inventory_controller.h"

#include "engine/time/date_time.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/network_methods.h"
#include "game/backend/player_progression_methods.h"
#include "game/backend/virtual_currency_codes.h"
#include "game/base/base_building_save_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/currency_effect_save_data.h"
#include "game/data/save/inventory_save_data.h"
#include "game/shell/analytics_manager.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <spdlog/spdlog.h>

namespace json = boost::json;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;

engine::Static<engine::Event<LimitType>> CloudInventoryController::EventLimitsUpdated;
engine::Static<engine::Event<>> CloudInventoryController::OnRetrieveInventory;

namespace {

// Both id lists of the starter party are filled to this length; a single space marks a free slot.
constexpr int partySlots = 5;

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

std::string Text(const json::object& object, std::string_view key)
{
    // A missing key and a value that is not a string both give an empty text, so callers cannot
    // tell them from a stored empty one.
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

const json::object* CustomData(const json::object& item)
{
    const auto* data = item.if_contains("CustomData");
    return data ? data->if_object() : nullptr;
}

std::optional<std::string> Entry(const json::object* custom, std::string_view key)
{
    // Unlike Text, this keeps absence apart from emptiness: a key stored as "" returns "", and a
    // caller's `value_or` fallback does not apply. A null `custom` counts as having no entries, so
    // callers need no check of their own.
    const auto* value = custom ? custom->if_contains(key) : nullptr;
    if (value && value->is_string())
        return std::string(value->get_string());
    return std::nullopt;
}

int Integer(const std::optional<std::string>& text)
{
    // `from_chars` leaves the value untouched when it fails, so absent, non-numeric or
    // out-of-range text gives 0. It stops at the first character that is no digit: "12x" gives 12,
    // while "+5" gives 0 because a plus sign is not accepted.
    int value = 0;
    if (text)
        std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

std::optional<int> RemainingUses(const json::object& item)
{
    // The count is held to what an int can store before the cast: 3000000000 becomes 2147483647
    // and -1 becomes 0. No count at all stays distinct from 0 here.
    const auto* uses = item.if_contains("RemainingUses");
    if (uses && uses->is_int64())
        return static_cast<int>(std::clamp<std::int64_t>(uses->get_int64(), 0, 2147483647));
    return std::nullopt;
}

bool HasBundleContents(const json::object& item)
{
    const auto* contents = item.if_contains("BundleContents");
    return contents && contents->is_array() && !contents->get_array().empty();
}

void AddHero(const json::object& item)
{
    const auto* custom = CustomData(item);
    const std::string itemId = Text(item, "ItemId");
    if (!custom)
        spdlog::warn("{} custom data is null", itemId);
    // A single space stands for "nothing equipped" and is still handed to the equip calls below.
    const auto weapon = Entry(custom, "weaponId").value_or(" ");
    const auto accessory = Entry(custom, "accessoryId").value_or(" ");
    auto hero =
        std::make_shared<SaveableCharacterData>(itemId, Integer(Entry(custom, "xpTotalKey")), 0,
                                                Integer(Entry(custom, "awakenKey")), Text(item, "ItemInstanceId"));
    // The gear was built first (the items are ordered so), so the links find their records.
    hero->EquipWeapon(weapon);
    hero->EquipAccessory(accessory);
    Account().inventorySaveData.ownedCharacters.AddNewCharacter({hero});
}

void AddGear(const json::object& item)
{
    const auto* custom = CustomData(item);
    const std::string itemId = Text(item, "ItemId");
    if (!custom)
        spdlog::error("{}custom data is null", itemId);
    else if (!custom->contains("xpTotalKey"))
        spdlog::error("{} custom data has no xpTotalKey; its experience is 0", itemId);
    auto gear =
        SaveableEquipableData::NewEquipable(itemId, Integer(Entry(custom, "xpTotalKey")), Text(item, "ItemInstanceId"));
    // Custom data is text and may hold any number: "-2" is stored as 0, and a value above
    // `MaxAwaken` as `MaxAwaken`.
    gear->awaken = std::clamp(Integer(Entry(custom, "awakenKey")), 0, SaveableEquipableData::MaxAwaken);
    Account().inventorySaveData.ownedEquipables.AddNewEquipable({gear});
}

UniversalDateTime Stored(const engine::DateTime& time)
{
    UniversalDateTime stored;
    stored.year = time.Year();
    stored.month = time.Month();
    stored.day = time.Day();
    stored.hours = time.Hour();
    stored.minutes = time.Minute();
    stored.seconds = time.Second();
    return stored;
}

UniversalDateTime BuildingDate(const std::optional<std::string>& text, std::string_view key, const std::string& id)
{
    // Absent and unreadable text end the same way, in the warning and the earliest date, so a
    // building gets a date in either case.
    if (text)
        if (auto parsed = engine::DateTime::TryParse(*text))
            return Stored(*parsed);
    spdlog::warn("building {} has no readable {}; the earliest date stands in", id, key);
    return Stored(engine::DateTime::MinValue());
}

void AddBuilding(const json::object& item)
{
    const auto* custom = CustomData(item);
    const std::string instanceId = Text(item, "ItemInstanceId");
    auto building = std::make_shared<SaveableBuilding>();
    auto generated = Entry(custom, "generatedInstanceID");
    if (!generated)
        spdlog::warn("building {} has no generatedInstanceID; its item instance id stands in", instanceId);
    // Two ids are kept: the generated one, by which SortRecords orders the buildings, and the
    // backend's own item instance id. They are equal only when the fallback applies or the stored
    // id happens to match.
    building->instanceID = generated.value_or(instanceId);
    building->playfabInstanceID = instanceId;
    building->masterID = Text(item, "ItemId");
    // Only the exact text "True" counts; "true" or "1" reads as not upgrading.
    building->isUpgrading = Entry(custom, "isUpgrading").value_or("False") == "True";
    building->upgradeLevel = Integer(Entry(custom, "upgradeLevel"));
    building->lastKnownUpgrade = BuildingDate(Entry(custom, "lastKnownUpgrade"), "lastKnownUpgrade", instanceId);
    building->lastKnownHarvest = BuildingDate(Entry(custom, "lastKnownHarvest"), "lastKnownHarvest", instanceId);
    BaseBuildingSaveData::Of(Account()).ownedBuildings.push_back(std::move(building));
}

void AddMaterial(const json::object& item)
{
    Account().inventorySaveData.ownedMaterials.AddNewMaterial(SaveableCurrencyData::NewCurrency(
        Text(item, "ItemId"), RemainingUses(item).value_or(0), Text(item, "ItemInstanceId")));
}

void AddEffect(const json::object& item, const json::object& catalogItem)
{
    // The tags come from the catalog entry, whereas the dates and ids come from the owned item.
    std::vector<std::string> tags;
    if (const auto* list = catalogItem.if_contains("Tags"); list && list->is_array())
        for (const auto& tag : list->get_array())
            if (tag.is_string())
                tags.emplace_back(tag.get_string());
    // Stays unset when the item has no expiration or its text cannot be parsed, so the raw text is
    // never stored.
    std::optional<std::string> expiration;
    if (auto text = Text(item, "Expiration"); !text.empty())
        if (auto parsed = engine::DateTime::TryParse(text))
            expiration = parsed->ToString("d");
    Account().currencyEffectSaveData.ownedEffects.push_back(std::make_shared<SaveableCurrencyEffectData>(
        Text(item, "ItemId"), Text(item, "PurchaseDate"), expiration, std::move(tags), Text(item, "ItemInstanceId")));
}

/// Builds one owned item by its class; false when the class makes nothing.
bool Dispatch(const json::object& item, const json::object& catalogItem, bool materialsWithBundles)
{
    // The owned item's class wins; the catalog's is used only when the item carries none. With
    // `materialsWithBundles` false, a consumable with non-empty `BundleContents` makes no record,
    // as in a normal sync. The starter grant passes true and does make a material of it.
    std::string itemClass = Text(item, "ItemClass");
    if (itemClass.empty())
        itemClass = Text(catalogItem, "ItemClass");
    if (itemClass == "character")
        AddHero(item);
    else if (itemClass == "building")
        AddBuilding(item);
    else if (itemClass == "weapon" || itemClass == "accessory")
        AddGear(item);
    else if (itemClass == "consumable" && (materialsWithBundles || !HasBundleContents(item)))
        AddMaterial(item);
    else if (itemClass == "limit")
        CloudInventoryController::AssignLimits(item);
    else if (itemClass == "effect")
        AddEffect(item, catalogItem);
    else
        return false;
    return true;
}

void ClearRecords()
{
    // The instance limits are not reset here; they keep their last value until a limit item is
    // dispatched. Records are shared pointers, so one still held elsewhere outlives this but is no
    // longer part of the account.
    auto& account = Account();
    account.inventorySaveData.ownedCharacters.ownedCharacters.clear();
    account.inventorySaveData.ownedEquipables.ownedEquipables.clear();
    account.inventorySaveData.ownedMaterials.ownedMaterials.clear();
    account.currencyEffectSaveData.ownedEffects.clear();
    BaseBuildingSaveData::Of(account).ownedBuildings.clear();
}

void SortRecords()
{
    // The sorts are stable, so two copies of the same hero or gear keep the order in which they
    // were built. Materials and effects are left as they were added.
    auto& account = Account();
    std::ranges::stable_sort(account.inventorySaveData.ownedCharacters.ownedCharacters, {},
                             [](const auto& hero) { return hero->masterID; });
    std::ranges::stable_sort(account.inventorySaveData.ownedEquipables.ownedEquipables, {},
                             [](const auto& gear) { return gear->masterID; });
    std::ranges::stable_sort(BaseBuildingSaveData::Of(account).ownedBuildings, {},
                             [](const auto& building) { return building->instanceID; });
}

/// The balances become material records; an absent "EN" counts as 0, and the energy stack ends with the
/// uncapped balance whatever the cap.
void AddVirtualCurrencies(const tavorin::protocol::calls::GetInventoryResult& inventory)
{
    auto& materials = Account().inventorySaveData.ownedMaterials;
    const int cap = RPGGameData::Instance().maxEnergyLimit;
    int energy = 0;
    for (const auto& [code, value] : inventory.VirtualCurrency) {
        // Balances are 64-bit, records hold an int; the clamp also turns a negative balance into
        // 0.
        int amount = static_cast<int>(std::clamp<std::int64_t>(value, 0, 2147483647));
        if (code == "EN") {
            energy = amount;
            amount = std::min(amount, cap);
        }
        if (code == "PE")
            spdlog::info("===================================PE: {}", amount);
        materials.AddNewMaterial(
            SaveableCurrencyData::NewCurrency(CloudInventoryController::KeyToVirtualCurrencyChecker(code), amount, ""));
    }
    const auto& energyId = MasterIDManager::DefaultResources().energy.MasterId();
    // Done after the loop so that a missing "EN" still resets an existing stack to 0. With a cap
    // of 100 and a balance of 130, the record is added with 100 in the loop and its stack is then
    // set to 130 here.
    if (auto stack = energyId.empty() ? nullptr : materials.GetSaveableCurrency(energyId)) {
        stack->currentValue = energy;
        stack->SetDirty();
    }
    // The stack holds all of it, so nothing lies above it for the header to add.
    RPGGameData::Instance().energyAboveCap = 0;
    RPGGameData::Instance().Save();
}

int ClassRank(const json::object& item)
{
    // Only the order of the ranks matters. Buildings and unknown classes get 0 and come first, and
    // items of equal rank keep the order of the answer because the caller sorts stably.
    const std::string itemClass = Text(item, "ItemClass");
    // Heroes last, after the gear they equip.
    if (itemClass == "character")
        return 4;
    if (itemClass == "accessory")
        return 3;
    if (itemClass == "weapon")
        return 2;
    if (itemClass == "consumable" || itemClass == "limit" || itemClass == "effect" || itemClass == "prizeBundle")
        return 1;
    return 0;
}

void BuildInventory(const json::object& catalog, const tavorin::protocol::calls::GetInventoryResult& inventory)
{
    ClearRecords();
    // A copy, because the answer is const and sorting reorders the list.
    auto items = inventory.Inventory;
    std::ranges::stable_sort(items, {}, ClassRank);
    for (const auto& item : items) {
        const std::string itemId = Text(item, "ItemId");
        const auto* entry = catalog.if_contains(itemId);
        // The catalog entry must exist, be an object and name a class, even if the owned item
        // carries a class itself. One bad item is skipped and the rest are still built.
        if (!entry || !entry->is_object() || Text(entry->get_object(), "ItemClass").empty()) {
            spdlog::error("Item ID {} not found in catalog. Please check PlayFab Catalog", itemId);
            continue;
        }
        Dispatch(item, entry->get_object(), false);
    }
    // Comes after the items so that the energy stack ends with the balance, whatever the items put
    // there.
    AddVirtualCurrencies(inventory);
    SortRecords();
}

void Finish(const engine::Ref<CloudInventoryController>& self)
{
    // With an empty reference no event is raised, but the records in the account have been rebuilt
    // all the same. `OnSyncingFinish` comes before `OnInventoryFetched`.
    if (self) {
        self->OnSyncingFinish.Raise();
        self->OnInventoryFetched.Raise();
    }
}

void Stalled(const backend::BackendError& error)
{
    // The common failure end of both request chains. It raises none of the controller's own
    // events.
    spdlog::error("the cloud inventory could not be synchronised: {}", error.message);
    Brelvik::Social::NetworkMethods::RaiseUnlessRouted(error);
}

std::shared_ptr<SaveablePartyData> StarterParty()
{
    auto& parties = Account().partySaveData;
    // Reuses the selected party and creates one only if there is none. Its lists are emptied
    // because BuildGrant counts the heroes already in them and fills up the rest.
    auto party = parties.CurrentSelectedParty();
    if (!party) {
        party = std::make_shared<SaveablePartyData>(0, "Default");
        parties.savedParties.push_back(party);
    }
    party->partyDisplayName = "Default";
    party->saveableCharacters.idList.clear();
    party->saveableGadgets.idList.clear();
    return party;
}

void BuildGrant(std::vector<json::object> items, const json::object& catalog,
                const std::shared_ptr<SaveablePartyData>& party)
{
    ClearRecords();
    // The id order also decides which heroes enter the party, since only the first two are taken.
    std::ranges::stable_sort(items, {}, [](const json::object& item) { return Text(item, "ItemId"); });
    auto& heroes = party->saveableCharacters.idList;
    auto& gear = party->saveableGadgets.idList;
    for (const auto& item : items) {
        const std::string itemId = Text(item, "ItemId");
        const auto* entry = catalog.if_contains(itemId);
        if (!entry || !entry->is_object()) {
            spdlog::warn("Item {} not found in catalog, Please check PlayFab", itemId);
            continue;
        }
        Dispatch(item, entry->get_object(), true);
        // The size is tested before the push, so at most two heroes get in. With three granted,
        // the first two by item id take slots one and two, and the loop below adds three blanks to
        // reach five. Each push to `heroes` has one to `gear`, which keeps both lists the same
        // length.
        if (Text(item, "ItemClass") == "character" && heroes.size() <= 1) {
            heroes.push_back(Text(item, "ItemInstanceId"));
            gear.emplace_back(" ");
        }
    }
    // However many heroes came, the party has its five slots.
    while (heroes.size() < partySlots) {
        heroes.emplace_back(" ");
        gear.emplace_back(" ");
    }
    SortRecords();
}

/// The party was stored empty by the player-data sync before the grant; without this upload a restart
/// before any party edit would load it empty again.
void UploadStarterParty()
{
    HalvernCore::CloudDataUtility::CloudDataUtility::SaveCloud(
        Account().partySaveData.ToJSONString(), AccountData::partyDataKey, [] {},
        [](const backend::BackendError& error) {
            spdlog::error("the starter party could not be stored: {}", error.message);
        });
}

void Grant(engine::Ref<CloudInventoryController> self)
{
    auto party = StarterParty();
    CloudInventoryUtility::RetrieveCatalog(
        [self, party](const json::object& catalog) {
            // The catalog is captured by value because the reference is only a parameter of this
            // callback, while the grant's answer may arrive after it has returned.
            CloudInventoryUtility::GrantInitialItems(
                [self, party, catalog](const std::vector<json::object>& items) {
                    BuildGrant(items, catalog, party);
                    UploadStarterParty();
                    // Fetched for the currency balances alone; the items in this answer are not
                    // read, as the records were just built from the grant. Syncing counts as
                    // finished only once the balances are in.
                    CloudInventoryUtility::RetrieveCloudInventory(
                        [self](const tavorin::protocol::calls::GetInventoryResult& inventory) {
                            AddVirtualCurrencies(inventory);
                            Finish(self);
                        },
                        [](int) {
                            Stalled(backend::BackendError::Make(tavorin::protocol::ErrorCode::InternalError,
                                                                "the starter grant left the inventory empty"));
                        },
                        Stalled);
                    // Sent once the grant is built and the balance request is issued, so it says
                    // nothing about how that request ends.
                    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent("GRANT_INITIAL_ITEMS_SUCCESS");
                },
                Stalled);
        },
        Stalled);
}

} // namespace

void CloudInventoryController::OnEnable()
{
    // The event is static and shared by all controllers, so this must be paired with the removal
    // in OnDisable; otherwise a disabled controller would still start a sync.
    OnRetrieveInventory->Add(this, &CloudInventoryController::RetrieveCloudInventory);
}

void CloudInventoryController::OnDisable()
{
    OnRetrieveInventory->Remove(this, &CloudInventoryController::RetrieveCloudInventory);
}

void CloudInventoryController::RetrieveCloudInventory()
{
    auto& account = Account();
    // Aims the pointers at the live account again; RetrieveLocalInventory may have left
    // `currencyEffectSaveData` on a detached, empty record.
    currentInventory = &account.inventorySaveData;
    currencyEffectSaveData = &account.currencyEffectSaveData;
    buildingData = &BaseBuildingSaveData::Of(account);
    // The sync does not wait for this answer. If it arrives late, the balances are capped with the
    // previous limit, but the energy stack still ends with the uncapped amount.
    Brelvik::Tavorin::PlayerProgressionMethods::FetchMaxEnergy(
        [](int cap) { RPGGameData::Instance().maxEnergyLimit = cap; });
    engine::Ref<CloudInventoryController> self(this);
    // Read now and captured by value, so the later callback can decide on the grant without
    // touching the controller.
    const bool grant = grantInitialItemsOnSyncFail;
    CloudInventoryUtility::RetrieveCatalog(
        [self, grant](const json::object& catalog) {
            CloudInventoryUtility::RetrieveCloudInventory(
                [self, catalog](const tavorin::protocol::calls::GetInventoryResult& inventory) {
                    BuildInventory(catalog, inventory);
                    Finish(self);
                    RPGGameData::Instance().Save();
                    spdlog::debug("RetrieveCloudInventory Success");
                    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent("RETRIEVE_CLOUD_INVENTORY_SUCCESS");
                },
                [self, grant](int) {
                    // Both can happen for one sync: `OnSyncingFailed` is raised even when a grant
                    // was started, and a successful grant raises `OnSyncingFinish` as well.
                    // Listeners must not take the failure as the last word.
                    if (grant)
                        Grant(self);
                    if (self)
                        self->OnSyncingFailed.Raise();
                },
                Stalled);
        },
        Stalled);
}

void CloudInventoryController::GrantInitialItems()
{
    Grant(engine::Ref<CloudInventoryController>(this));
}

std::string CloudInventoryController::KeyToVirtualCurrencyChecker(std::string_view code)
{
    // An unknown code gives a single space, never an empty text.
    return backend::KeyToVirtualCurrencyChecker(code).value_or(" ");
}

std::string CloudInventoryController::VirtualCurrencyToKeyChecker(std::string_view masterName)
{
    // Differs from the hooks' conversion, which passes an unknown name on unchanged; here it
    // becomes a single space.
    return backend::VirtualCurrencyToKeyChecker(masterName).value_or(" ");
}

void CloudInventoryController::SaveItemData(const std::string& instanceId, ItemCustomDataKeys key,
                                            const std::string& value)
{
    // Sends a single key with its value and ignores the answer, and the local record is not
    // changed here.
    CloudInventoryUtility::ModifyItemData(instanceId, {{std::string(KeyName(key)), value}}, [](const std::string&) {});
}

void CloudInventoryController::AddCurrency(const std::string& virtualCurrency, int amount,
                                           std::function<void(const HalvernCore::Models::Response::Currency&)> OnResult)
{
    // Zero and negative amounts send nothing, and `OnResult` does not run for them.
    if (amount <= 0)
        return;
    CloudInventoryUtility::AddCurrency(VirtualCurrencyToKeyChecker(virtualCurrency), amount, std::move(OnResult));
}

void CloudInventoryController::RemoveCurrency(
    const std::string& virtualCurrency, int amount,
    std::function<void(const HalvernCore::Models::Response::Currency&)> OnResult)
{
    // The amount to take away is given as a positive number; -5 is dropped here and does not turn
    // into an addition.
    if (amount <= 0)
        return;
    CloudInventoryUtility::RemoveCurrency(VirtualCurrencyToKeyChecker(virtualCurrency), amount, std::move(OnResult));
}

void CloudInventoryController::AssignLimits(const json::object& item)
{
    const std::string itemId = Text(item, "ItemId");
    // A limit item stores its limit as its remaining uses; without a count the limit becomes 0.
    const int limit = RemainingUses(item).value_or(0);
    auto& inventory = Account().inventorySaveData;
    // The kind is found by a case-sensitive search in the item id, and the first match wins: an id
    // holding both "Gear" and "Material" sets the material limit. An id with none of the three
    // words changes nothing and raises no event. The events fire while the records are still being
    // built, so listeners should read the limit and not the item lists.
    if (itemId.find("Material") != std::string::npos) {
        inventory.ownedMaterials.instanceLimit = limit;
        EventLimitsUpdated->Raise(LimitType::Material);
    } else if (itemId.find("Gear") != std::string::npos) {
        inventory.ownedEquipables.instanceLimit = limit;
        EventLimitsUpdated->Raise(LimitType::Gear);
    } else if (itemId.find("Character") != std::string::npos) {
        inventory.ownedCharacters.instanceLimit = limit;
        EventLimitsUpdated->Raise(LimitType::Character);
    }
}

std::shared_ptr<InventorySaveData> CloudInventoryController::RetrieveLocalInventory()
{
    // Builds new record objects, so adding to or removing from the copy's lists leaves the
    // account's lists alone.
    const auto& source = Account().inventorySaveData;
    auto copy = std::make_shared<InventorySaveData>();
    for (const auto& hero : source.ownedCharacters.ownedCharacters)
        copy->ownedCharacters.ownedCharacters.push_back(std::make_shared<SaveableCharacterData>(*hero));
    for (const auto& gear : source.ownedEquipables.ownedEquipables) {
        auto record = SaveableEquipableData::NewEquipable(gear->masterID, 0, gear->instanceID);
        record->xpTotal = gear->xpTotal;
        copy->ownedEquipables.ownedEquipables.push_back(std::move(record));
    }
    for (const auto& stack : source.ownedMaterials.ownedMaterials)
        copy->ownedMaterials.ownedMaterials.push_back(
            SaveableCurrencyData::NewCurrency(stack->masterID, stack->currentValue, stack->instanceID));
    localInventory = copy;
    // From here on the controller's effect pointer refers to this empty record, owned by the
    // controller, until the next cloud sync aims it at the account again. A repeated call frees
    // the previous detached record, so pointers to it must not be kept.
    detachedEffects = std::make_unique<CurrencyEffectSaveData>();
    currencyEffectSaveData = detachedEffects.get();
    return copy;
}
