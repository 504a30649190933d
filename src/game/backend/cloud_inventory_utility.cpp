/*
 * Turns requests about items, currency, the inventory and the catalog into backend calls, and
 * hands the answers back through callbacks, mostly as the plain structs of
 * HalvernCore::Models::Response. Most operations check the login, send through Run or
 * MoveCurrency, convert the wire result and call the caller's function when the answer arrives.
 * Failed calls go to OnError, which raises the shared error event, while script errors go to
 * OnInternalError, which just logs. Selling, the two reads and the starter grant do not use Run,
 * because their callers can also pass a failure callback. The class keeps no state of its own
 * between calls.
 */
#include "game/backend/cloud_inventory_utility.h"

#include "game/backend/backend_calls.h"
#include "game/backend/function_log_errors.h"
#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"
#include "game/backend/network_utility.h"
#include "game/backend/network_utility.h"
#include "protocol/calls/inventory.h"
#include "protocol/functions/heroes.h"
#include "protocol/functions/shell.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace HalvernCore::Models::Response {

namespace {

// A missing key and a value of another type both give an empty string, so a malformed field does
// not throw but cannot be told from an absent one.
std::string Text(const boost::json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

// Boost.JSON parses 5 as an int64 but 5.0 as a double, so 5 reads as 5 while 5.0, a quoted number
// and a missing key all read as 0.
int Int(const boost::json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_int64() ? static_cast<int>(value->get_int64()) : 0;
}

} // namespace

// Reads leniently: a field that is absent or of the wrong type keeps its default, and the rest of
// the item is still filled.
ItemInstanceData ItemInstanceData::FromJson(const boost::json::value& value)
{
    ItemInstanceData item;
    const auto* object = value.if_object();
    // Anything but a JSON object gives a default item with an empty ItemId, not an error.
    if (!object)
        return item;
    if (const auto* result = object->if_contains("Result"); result && result->is_bool())
        item.Result = result->get_bool();
    item.ItemId = Text(*object, "ItemId");
    item.ItemInstanceId = Text(*object, "ItemInstanceId");
    item.ItemClass = Text(*object, "ItemClass");
    item.RemainingUses = Int(*object, "RemainingUses");
    item.UsesIncrementedBy = Int(*object, "UsesIncrementedBy");
    item.UnitPrice = Int(*object, "UnitPrice");
    // Entries that are not strings are dropped, so the list can be shorter than the one received.
    if (const auto* list = object->if_contains("BundleContents"); list && list->is_array())
        for (const auto& entry : list->get_array())
            if (entry.is_string())
                item.BundleContents.emplace_back(entry.get_string());
    // Custom data is kept as text only; a number or nested object under a key is left out rather
    // than serialised.
    if (const auto* data = object->if_contains("CustomData"); data && data->is_object())
        for (const auto& entry : data->get_object())
            if (entry.value().is_string())
                item.CustomData[std::string(entry.key())] = std::string(entry.value().get_string());
    return item;
}

// The typed counterpart of FromJson, used for what the server functions return. UnitPrice is not
// filled here and stays 0.
ItemInstanceData ItemInstanceData::From(const tavorin::protocol::functions::ItemInstance& instance)
{
    ItemInstanceData item;
    // An unset optional becomes false or 0, so callers cannot tell an unset count from a real
    // zero.
    item.Result = instance.Result.value_or(false);
    item.ItemId = instance.ItemId;
    item.ItemInstanceId = instance.ItemInstanceId;
    item.ItemClass = instance.ItemClass;
    item.RemainingUses = static_cast<int>(instance.RemainingUses.value_or(0));
    item.UsesIncrementedBy = static_cast<int>(instance.UsesIncrementedBy.value_or(0));
    item.BundleContents = instance.BundleContents;
    for (const auto& entry : instance.CustomData)
        if (entry.value().is_string())
            item.CustomData[std::string(entry.key())] = std::string(entry.value().get_string());
    return item;
}

} // namespace HalvernCore::Models::Response

namespace HalvernCore::CloudInventoryUtility {

namespace json = boost::json;
using backend::BackendClient;
using backend::ExecuteFunctionResult;
using namespace HalvernCore::Models::Response;
using tavorin::protocol::Answer;
namespace wire = tavorin::protocol::functions;
namespace calls = tavorin::protocol::calls;

namespace {

// Runs a server function the gateway's way: the result first, then the script error.
template <tavorin::protocol::FunctionDeclaration F>
void Run(const typename F::Arguments& arguments, std::function<void(const typename F::Result&)> onValue)
{
    // The value callback is moved into the closure because the answer arrives after this function
    // has returned. A failed call goes to OnError and never reaches onValue.
    backend::Execute<F>(
        arguments, true,
        [onValue = std::move(onValue)](const backend::FunctionAnswer<F>& answer) {
            // The two checks are independent: an answer carrying both a result and a script error
            // delivers the result and then logs the error. With neither, nothing is called back.
            if (answer.Result && onValue)
                onValue(*answer.Result);
            if (answer.Error)
                CloudInventoryUtility::OnInternalError(answer);
        },
        CloudInventoryUtility::OnError);
}

// Keeps the order of the answer, which First relies on when it takes the front item.
CloudInventoryUtility::Items ReadItems(const std::vector<wire::ItemInstance>& instances)
{
    CloudInventoryUtility::Items items;
    for (const auto& instance : instances)
        items.push_back(ItemInstanceData::From(instance));
    return items;
}

void LogAdded(const CloudInventoryUtility::Items& items)
{
    for (const auto& item : items)
        spdlog::info("Added to cloud Inventory: {}", item.ItemId);
}

// Values are stored as JSON strings, so a value of 3 goes out as text. The std::map source makes
// the keys come out in sorted order.
json::object TextObject(const std::map<std::string, std::string>& map)
{
    json::object object;
    for (const auto& [key, value] : map)
        object[key] = value;
    return object;
}

// The wire numbers are narrowed to int, the type the game-side struct uses.
Currency ReadCurrency(const wire::CurrencyChange& change)
{
    return {static_cast<int>(change.BalanceChange), static_cast<int>(change.Balance), change.VirtualCurrency};
}

// Adapts a single-item callback to the list callback of the grant calls. If a grant returns three
// items, the callback sees the first and the other two are not passed on.
std::function<void(const CloudInventoryUtility::Items&)> First(std::function<void(const ItemInstanceData&)> item)
{
    return [item = std::move(item)](const CloudInventoryUtility::Items& items) {
        // Returning here keeps front() from being called on an empty vector, which is undefined
        // behaviour.
        if (items.empty()) {
            spdlog::error("the grant returned no item");
            return;
        }
        if (item)
            item(items.front());
    };
}

// Shared by adding and removing. The amount is passed on unchanged, so the direction lies in the
// function chosen as F, not in a sign flipped here.
template <class F> void MoveCurrency(const std::string& code, int amount, std::function<void(const Currency&)> done)
{
    if (!backend::RequireLogin())
        return;
    // The wire arguments take the amount first and the code second, the reverse of this function's
    // own parameters.
    Run<F>({amount, code}, [done = std::move(done)](const wire::CurrencyChange& change) {
        if (done)
            done(ReadCurrency(change));
    });
}

// A sale always answers: a refusal, a script error or an empty result takes the failure path, so the
// seller's waiting box closes.
template <class F>
void SellCall(const typename F::Arguments& arguments, CloudInventoryUtility::SoldCallback onSuccess,
              CloudInventoryUtility::FailCallback onFail)
{
    // There is no RequireLogin test here, since its early return would call neither callback.
    // onFail is copied into both closures, as either the answer or the failed call may need it.
    backend::Execute<F>(
        arguments, true,
        [onSuccess = std::move(onSuccess), onFail](const backend::FunctionAnswer<F>& result) {
            // Refusals are read from the function's log lines and each goes to OnError. With two
            // such lines the error event is raised twice, but onFail runs once, with the first.
            const auto refusals = backend::ErrorLogLines(result, tavorin::protocol::ErrorCode::InvalidRequest);
            for (const auto& error : refusals)
                CloudInventoryUtility::OnError(error);
            // Stricter than Run: a result that comes with a script error does not count as a sale.
            if (result.Result && !result.Error) {
                if (onSuccess)
                    onSuccess(*result.Result);
                return;
            }
            // The script error is logged here only when no refusal line has already been reported
            // through OnError.
            if (result.Error && refusals.empty())
                CloudInventoryUtility::OnInternalError(result);
            // The reason passed on is the first refusal, else the script error's message, else a
            // fixed text, so the seller is handed an error in each case.
            if (onFail)
                onFail(!refusals.empty() ? refusals.front()
                                         : backend::BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest,
                                                                       result.Error ? result.Error->Message
                                                                                    : "The sale was not confirmed."));
        },
        [onFail](const backend::BackendError& error) {
            // The general handling runs before the seller's callback, so the error event has been
            // raised by the time onFail runs.
            CloudInventoryUtility::OnError(error);
            if (onFail)
                onFail(error);
        });
}

} // namespace

// The common end of failed calls. It is also called for sale refusals, so it can run for a call
// that did reach the server.
void CloudInventoryUtility::OnError(const backend::BackendError& error)
{
    Brelvik::Social::NetworkMethods::CheckNetworkError(error);
    HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(error);
}

// Logs only: no event is raised and no caller is told. Code that must react to a script error
// needs its own failure path, as SellCall and GrantInitialItems have.
void CloudInventoryUtility::OnInternalError(const ExecuteFunctionResult& result)
{
    spdlog::error("{}", Brelvik::Social::PlayFabExtensions::GenerateErrorMessage(result));
}

void CloudInventoryUtility::AddItem(const std::vector<std::string>& itemIds, std::function<void(const Items&)> itemData)
{
    if (!backend::RequireLogin())
        return;
    // The instances are converted once, and the same list serves the log and the callback.
    Run<wire::AddItem>({itemIds}, [itemData = std::move(itemData)](const std::vector<wire::ItemInstance>& granted) {
        auto items = ReadItems(granted);
        spdlog::info("Response: {}", json::serialize(tavorin::protocol::ToJson(granted)));
        LogAdded(items);
        if (itemData)
            itemData(items);
    });
}

void CloudInventoryUtility::AddItem(const std::string& itemId, std::function<void(const ItemInstanceData&)> item)
{
    // The explicit vector type selects the list overload; First then unwraps its answer.
    AddItem(std::vector<std::string>{itemId}, First(std::move(item)));
}

void CloudInventoryUtility::AddItem(
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>>& items,
    std::function<void(const Items&)> itemResult)
{
    if (!backend::RequireLogin())
        return;
    // A vector of entries, not a map, so the same catalog id can appear twice with different data:
    // two swords with levels 1 and 2 stay two entries.
    std::vector<wire::ItemDataEntry> entries;
    for (const auto& [id, data] : items)
        entries.push_back({id, TextObject(data)});
    Run<wire::AddItemData>(wire::AddItemDataArguments::Entries(entries),
                           [itemResult = std::move(itemResult)](const std::vector<wire::ItemInstance>& instances) {
                               auto granted = ReadItems(instances);
                               if (itemResult)
                                   itemResult(granted);
                               LogAdded(granted);
                           });
}

void CloudInventoryUtility::AddItem(const std::string& ItemId, const std::map<std::string, std::string>& customData,
                                    std::function<void(const ItemInstanceData&)> item)
{
    // Wraps the pair in a one-entry list, so the custom data travels the same way as in the list
    // overload.
    AddItem({{ItemId, customData}}, First(std::move(item)));
}

void CloudInventoryUtility::ModifyItemAmount(const std::string& itemInstanceId, int quantity,
                                             std::function<void(const ModifyItem&)> itemData)
{
    if (!backend::RequireLogin())
        return;
    // The quantity is sent as given, with no range check; the count handed back is the one the
    // server reports, not one computed here.
    Run<wire::ModifyItem>({itemInstanceId, quantity},
                          [itemData = std::move(itemData)](const wire::ModifyItemResult& v) {
                              ModifyItem modified{v.ItemInstanceId, static_cast<int>(v.RemainingUses)};
                              spdlog::info("Update successful: Instance ID {}: Remaining Uses {}",
                                           modified.ItemInstanceId, modified.RemainingUses);
                              if (itemData)
                                  itemData(modified);
                          });
}

void CloudInventoryUtility::ModifyItemData(const std::string& itemInstanceId,
                                           const std::map<std::string, std::string>& itemData,
                                           std::function<void(const std::string&)> callBack)
{
    if (!backend::RequireLogin())
        return;
    Run<wire::ModifyItemData>({itemInstanceId, TextObject(itemData)},
                              [callBack = std::move(callBack)](const wire::ModifyItemDataResult&) {
                                  spdlog::info("Update successful");
                                  // The result carries nothing the caller needs, so the fixed text
                                  // only signals that the change went through.
                                  if (callBack)
                                      callBack(" ");
                              });
}

void CloudInventoryUtility::RemoveItem(const std::string& itemInstanceId, int quantity,
                                       std::function<void(const ModifyItem&)> itemData)
{
    if (!backend::RequireLogin())
        return;
    // Consuming is a direct call rather than a server function, so there is no script error to
    // look at and OnError alone handles failure.
    backend::Call<calls::ConsumeItem>(
        {itemInstanceId, quantity},
        [itemData = std::move(itemData)](const calls::ConsumeItemResult& result) {
            ModifyItem modified;
            modified.ItemInstanceId = result.ItemInstanceId;
            modified.RemainingUses = static_cast<int>(result.RemainingUses);
            spdlog::info("Removal successful: Instance ID {}: Remaining Uses {}", modified.ItemInstanceId,
                         modified.RemainingUses);
            if (itemData)
                itemData(modified);
        },
        OnError);
}

void CloudInventoryUtility::Sell(const std::string& itemInstanceId, int qty, SoldCallback OnSuccess,
                                 FailCallback OnFail)
{
    SellCall<wire::Sell>({itemInstanceId, qty}, std::move(OnSuccess), std::move(OnFail));
}

void CloudInventoryUtility::MultiSell(const std::vector<std::string>& itemInstanceIds, SoldCallback OnSuccess,
                                      FailCallback OnFail)
{
    SellCall<wire::MultiSell>({itemInstanceIds}, std::move(OnSuccess), std::move(OnFail));
}

void CloudInventoryUtility::AddCurrency(const std::string& virtualCurrency, int amount,
                                        std::function<void(const Currency&)> currencyData)
{
    MoveCurrency<wire::AddCurrency>(virtualCurrency, amount, std::move(currencyData));
}

void CloudInventoryUtility::RemoveCurrency(const std::string& virtualCurrency, int amount,
                                           std::function<void(const Currency&)> currencyData)
{
    MoveCurrency<wire::RemoveCurrency>(virtualCurrency, amount, std::move(currencyData));
}

void CloudInventoryUtility::RetrieveCloudInventory(std::function<void(const calls::GetInventoryResult&)> cloudInventory,
                                                   std::function<void(int)> inventoryEmpty, FailCallback onFail)
{
    if (!backend::RequireLogin())
        return;
    backend::Call<calls::GetInventory>(
        {},
        [cloudInventory = std::move(cloudInventory),
         inventoryEmpty = std::move(inventoryEmpty)](const calls::GetInventoryResult& result) {
            // Emptiness is judged by the items alone: an account with 500 of a currency and no
            // item takes the empty path, and its balances are not passed on.
            bool any = !result.Inventory.empty();
            if (any && cloudInventory)
                cloudInventory(result);
            else if (!any && inventoryEmpty)
                inventoryEmpty(0);
        },
        [onFail = std::move(onFail)](const backend::BackendError& error) {
            OnError(error);
            if (onFail)
                onFail(error);
        });
}

void CloudInventoryUtility::RetrieveCatalog(std::function<void(const json::object&)> CatalogData, FailCallback onFail)
{
    if (!backend::RequireLogin())
        return;
    backend::Call<calls::GetCatalog>(
        {},
        [CatalogData = std::move(CatalogData)](const calls::GetCatalogResult& result) {
            json::object map;
            // Entries without a text ItemId are skipped. Boost.JSON objects keep insertion order
            // and assigning to an existing key keeps its place, so items A, B and a second A give
            // the second A, then B.
            for (const auto& entry : result.Catalog)
                if (const auto* id = entry.if_contains("ItemId"); id && id->is_string())
                    map[id->get_string()] = entry;
            if (CatalogData)
                CatalogData(map);
        },
        [onFail = std::move(onFail)](const backend::BackendError& error) {
            OnError(error);
            if (onFail)
                onFail(error);
        });
}

void CloudInventoryUtility::GrantInitialItems(std::function<void(const std::vector<json::object>&)> itemResult,
                                              FailCallback onFail)
{
    if (!backend::RequireLogin())
        return;
    using tavorin::protocol::functions::GrantInitialItems;
    // onFail is copied into both closures because a failed call and an answer without a result
    // each have to reach it.
    backend::Execute<GrantInitialItems>(
        {}, true,
        [itemResult = std::move(itemResult), onFail](const backend::FunctionAnswer<GrantInitialItems>& result) {
            if (result.Error)
                OnInternalError(result);
            // A script error alone does not mean failure: if a result came with it, the error is
            // logged above and the items are still delivered.
            if (!result.Result) {
                if (onFail)
                    onFail(backend::BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest,
                                                       result.Error ? result.Error->Message
                                                                    : "GrantInitialItems returned nothing"));
                return;
            }
            // The items stay raw JSON objects here, unlike the other grants, which convert to
            // ItemInstanceData.
            const auto& items = *result.Result;
            if (itemResult)
                itemResult(items);
            for (const auto& item : items)
                if (const auto* id = item.if_contains("ItemId"); id && id->is_string())
                    spdlog::info("Added to cloud Inventory: {}", id->get_string());
        },
        [onFail](const backend::BackendError& error) {
            OnError(error);
            if (onFail)
                onFail(error);
        });
}

} // namespace HalvernCore::CloudInventoryUtility
