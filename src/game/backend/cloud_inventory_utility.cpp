#include "game/backend/cloud_inventory_utility.h"

#include "game/backend/function_log_errors.h"
#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"
#include "game/backend/network_utility.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace HalvernCore::Models::Response {

namespace {

std::string Text(const boost::json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

int Int(const boost::json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_int64() ? static_cast<int>(value->get_int64()) : 0;
}

} // namespace

ItemInstanceData ItemInstanceData::FromJson(const boost::json::value& value)
{
    ItemInstanceData item;
    const auto* object = value.if_object();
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
    if (const auto* list = object->if_contains("BundleContents"); list && list->is_array())
        for (const auto& entry : list->get_array())
            if (entry.is_string())
                item.BundleContents.emplace_back(entry.get_string());
    if (const auto* data = object->if_contains("CustomData"); data && data->is_object())
        for (const auto& entry : data->get_object())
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

namespace {

// Runs a server function the gateway's way: the result first, then the script error.
void Run(const std::string& name, std::optional<json::value> parameter, std::function<void(const json::value&)> onValue,
         backend::BackendClient::ErrorCallback onError = {})
{
    if (!onError)
        onError = CloudInventoryUtility::OnError;
    BackendClient::ExecuteFunction(
        name, std::move(parameter), true,
        [onValue = std::move(onValue)](const ExecuteFunctionResult& result) {
            if (result.FunctionResult && onValue)
                onValue(*result.FunctionResult);
            if (result.Error)
                CloudInventoryUtility::OnInternalError(result);
        },
        std::move(onError));
}

CloudInventoryUtility::Items ReadItems(const json::value& value)
{
    CloudInventoryUtility::Items items;
    if (const auto* list = value.if_array())
        for (const auto& entry : *list)
            items.push_back(ItemInstanceData::FromJson(entry));
    return items;
}

void LogAdded(const CloudInventoryUtility::Items& items)
{
    for (const auto& item : items)
        spdlog::info("Added to cloud Inventory: {}", item.ItemId);
}

json::object TextObject(const std::map<std::string, std::string>& map)
{
    json::object object;
    for (const auto& [key, value] : map)
        object[key] = value;
    return object;
}

std::map<std::string, std::string> ReadSold(const json::value& value)
{
    std::map<std::string, std::string> sold;
    if (const auto* object = value.if_object())
        for (const auto& entry : *object)
            sold[std::string(entry.key())] =
                entry.value().is_string() ? std::string(entry.value().get_string()) : json::serialize(entry.value());
    return sold;
}

Currency ReadCurrency(const json::value& value)
{
    Currency currency;
    if (const auto* object = value.if_object()) {
        if (const auto* v = object->if_contains("BalanceChange"); v && v->is_int64())
            currency.BalanceChange = static_cast<int>(v->get_int64());
        if (const auto* v = object->if_contains("Balance"); v && v->is_int64())
            currency.Balance = static_cast<int>(v->get_int64());
        if (const auto* v = object->if_contains("VirtualCurrency"); v && v->is_string())
            currency.VirtualCurrency = std::string(v->get_string());
    }
    return currency;
}

ModifyItem ReadModify(const json::value& value)
{
    ModifyItem modified;
    if (const auto* object = value.if_object()) {
        if (const auto* v = object->if_contains("ItemInstanceId"); v && v->is_string())
            modified.ItemInstanceId = std::string(v->get_string());
        if (const auto* v = object->if_contains("RemainingUses"); v && v->is_int64())
            modified.RemainingUses = static_cast<int>(v->get_int64());
    }
    return modified;
}

json::array Texts(const std::vector<std::string>& list)
{
    json::array array;
    for (const auto& text : list)
        array.emplace_back(text);
    return array;
}

std::function<void(const CloudInventoryUtility::Items&)> First(std::function<void(const ItemInstanceData&)> item)
{
    return [item = std::move(item)](const CloudInventoryUtility::Items& items) {
        if (items.empty()) {
            spdlog::error("the grant returned no item");
            return;
        }
        if (item)
            item(items.front());
    };
}

void MoveCurrency(const char* name, const std::string& code, int amount, std::function<void(const Currency&)> done)
{
    if (!backend::RequireLogin())
        return;
    Run(name, json::object{{"Amount", amount}, {"VirtualCurrency", code}},
        [done = std::move(done)](const json::value& v) {
            if (done)
                done(ReadCurrency(v));
        });
}

// A sale always answers: a refusal, a script error or an empty result takes the failure path, so the
// seller's waiting box closes.
void SellCall(const char* name, json::object parameter, CloudInventoryUtility::SoldCallback onSuccess,
              CloudInventoryUtility::FailCallback onFail)
{
    BackendClient::ExecuteFunction(
        name, std::move(parameter), true,
        [onSuccess = std::move(onSuccess), onFail](const ExecuteFunctionResult& result) {
            const auto refusals = backend::ErrorLogLines(result, tavorin::protocol::ErrorCode::InvalidRequest);
            for (const auto& error : refusals)
                CloudInventoryUtility::OnError(error);
            if (result.FunctionResult && !result.Error) {
                if (onSuccess)
                    onSuccess(ReadSold(*result.FunctionResult));
                return;
            }
            if (result.Error && refusals.empty())
                CloudInventoryUtility::OnInternalError(result);
            if (onFail)
                onFail(!refusals.empty() ? refusals.front()
                                         : backend::BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest,
                                                                       result.Error ? result.Error->Message
                                                                                    : "The sale was not confirmed."));
        },
        [onFail](const backend::BackendError& error) {
            CloudInventoryUtility::OnError(error);
            if (onFail)
                onFail(error);
        });
}

} // namespace

void CloudInventoryUtility::OnError(const backend::BackendError& error)
{
    Brelvik::Social::NetworkMethods::CheckNetworkError(error);
    HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(error);
}

void CloudInventoryUtility::OnInternalError(const ExecuteFunctionResult& result)
{
    spdlog::error("{}", Brelvik::Social::PlayFabExtensions::GenerateErrorMessage(result));
}

void CloudInventoryUtility::AddItem(const std::vector<std::string>& itemIds, std::function<void(const Items&)> itemData)
{
    if (!backend::RequireLogin())
        return;
    Run("AddItem", json::object{{"ItemIds", Texts(itemIds)}}, [itemData = std::move(itemData)](const json::value& v) {
        auto items = ReadItems(v);
        spdlog::info("Response: {}", json::serialize(v));
        LogAdded(items);
        if (itemData)
            itemData(items);
    });
}

void CloudInventoryUtility::AddItem(const std::string& itemId, std::function<void(const ItemInstanceData&)> item)
{
    AddItem(std::vector<std::string>{itemId}, First(std::move(item)));
}

void CloudInventoryUtility::AddItem(
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>>& items,
    std::function<void(const Items&)> itemResult)
{
    if (!backend::RequireLogin())
        return;
    json::array requests;
    for (const auto& [id, data] : items)
        requests.push_back(json::object{{"ItemId", id}, {"Data", TextObject(data)}});
    Run("AddItemData", json::object{{"Items", std::move(requests)}},
        [itemResult = std::move(itemResult)](const json::value& v) {
            auto granted = ReadItems(v);
            if (itemResult)
                itemResult(granted);
            LogAdded(granted);
        });
}

void CloudInventoryUtility::AddItem(const std::string& ItemId, const std::map<std::string, std::string>& customData,
                                    std::function<void(const ItemInstanceData&)> item)
{
    AddItem({{ItemId, customData}}, First(std::move(item)));
}

void CloudInventoryUtility::ModifyItemAmount(const std::string& itemInstanceId, int quantity,
                                             std::function<void(const ModifyItem&)> itemData)
{
    if (!backend::RequireLogin())
        return;
    Run("ModifyItem", json::object{{"ItemInstanceId", itemInstanceId}, {"UsesToAdd", quantity}},
        [itemData = std::move(itemData)](const json::value& v) {
            auto modified = ReadModify(v);
            spdlog::info("Update successful: Instance ID {}: Remaining Uses {}", modified.ItemInstanceId,
                         modified.RemainingUses);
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
    Run("ModifyItemData", json::object{{"ItemInstanceId", itemInstanceId}, {"Data", TextObject(itemData)}},
        [callBack = std::move(callBack)](const json::value&) {
            spdlog::info("Update successful");
            if (callBack)
                callBack(" ");
        });
}

void CloudInventoryUtility::RemoveItem(const std::string& itemInstanceId, int quantity,
                                       std::function<void(const ModifyItem&)> itemData)
{
    if (!backend::RequireLogin())
        return;
    BackendClient::Send("ConsumeItem", json::object{{"ItemInstanceId", itemInstanceId}, {"ConsumeCount", quantity}},
                        [itemData = std::move(itemData)](Answer answer) {
                            if (!answer.Ok()) {
                                OnError(answer.Error());
                                return;
                            }
                            auto modified = ReadModify(answer.Value());
                            spdlog::info("Removal successful: Instance ID {}: Remaining Uses {}",
                                         modified.ItemInstanceId, modified.RemainingUses);
                            if (itemData)
                                itemData(modified);
                        });
}

void CloudInventoryUtility::Sell(const std::string& itemInstanceId, int qty, SoldCallback OnSuccess,
                                 FailCallback OnFail)
{
    SellCall("Sell", json::object{{"ItemInstanceId", itemInstanceId}, {"Qty", qty}}, std::move(OnSuccess),
             std::move(OnFail));
}

void CloudInventoryUtility::MultiSell(const std::vector<std::string>& itemInstanceIds, SoldCallback OnSuccess,
                                      FailCallback OnFail)
{
    SellCall("MultiSell", json::object{{"ItemIds", Texts(itemInstanceIds)}}, std::move(OnSuccess), std::move(OnFail));
}

void CloudInventoryUtility::AddCurrency(const std::string& virtualCurrency, int amount,
                                        std::function<void(const Currency&)> currencyData)
{
    MoveCurrency("AddCurrency", virtualCurrency, amount, std::move(currencyData));
}

void CloudInventoryUtility::RemoveCurrency(const std::string& virtualCurrency, int amount,
                                           std::function<void(const Currency&)> currencyData)
{
    MoveCurrency("RemoveCurrency", virtualCurrency, amount, std::move(currencyData));
}

void CloudInventoryUtility::RetrieveCloudInventory(std::function<void(const json::object&)> cloudInventory,
                                                   std::function<void(int)> inventoryEmpty, FailCallback onFail)
{
    if (!backend::RequireLogin())
        return;
    BackendClient::Send("GetInventory", json::object{},
                        [cloudInventory = std::move(cloudInventory), inventoryEmpty = std::move(inventoryEmpty),
                         onFail = std::move(onFail)](Answer answer) {
                            if (!answer.Ok()) {
                                OnError(answer.Error());
                                if (onFail)
                                    onFail(answer.Error());
                                return;
                            }
                            static const json::object none;
                            const auto* object = answer.Value().if_object();
                            const auto* items = object ? object->if_contains("Inventory") : nullptr;
                            bool any = items && items->is_array() && !items->get_array().empty();
                            if (any && cloudInventory)
                                cloudInventory(*object);
                            else if (!any && inventoryEmpty)
                                inventoryEmpty(0);
                        });
}

void CloudInventoryUtility::RetrieveCatalog(std::function<void(const json::object&)> CatalogData, FailCallback onFail)
{
    if (!backend::RequireLogin())
        return;
    BackendClient::Send("GetCatalog", json::object{},
                        [CatalogData = std::move(CatalogData), onFail = std::move(onFail)](Answer answer) {
                            if (!answer.Ok()) {
                                OnError(answer.Error());
                                if (onFail)
                                    onFail(answer.Error());
                                return;
                            }
                            json::object map;
                            const auto* object = answer.Value().if_object();
                            if (const auto* list = object ? object->if_contains("Catalog") : nullptr;
                                list && list->is_array())
                                for (const auto& item : list->get_array())
                                    if (const auto* entry = item.if_object())
                                        if (const auto* id = entry->if_contains("ItemId"); id && id->is_string())
                                            map[id->get_string()] = *entry;
                            if (CatalogData)
                                CatalogData(map);
                        });
}

void CloudInventoryUtility::GrantInitialItems(std::function<void(const std::vector<json::object>&)> itemResult,
                                              FailCallback onFail)
{
    if (!backend::RequireLogin())
        return;
    BackendClient::ExecuteFunction(
        "GrantInitialItems", std::nullopt, true,
        [itemResult = std::move(itemResult), onFail](const ExecuteFunctionResult& result) {
            if (result.Error)
                OnInternalError(result);
            if (!result.FunctionResult) {
                if (onFail)
                    onFail(backend::BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest,
                                                       result.Error ? result.Error->Message
                                                                    : "GrantInitialItems returned nothing"));
                return;
            }
            std::vector<json::object> items;
            if (const auto* list = result.FunctionResult->if_array())
                for (const auto& entry : *list)
                    if (entry.is_object())
                        items.push_back(entry.get_object());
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
