#include "game/backend/upgrade_utilities.h"

#include "game/backend/data_caches.h"
#include "game/backend/function_log_errors.h"
#include "game/backend/network_methods.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Feature::UpgradeUtility {

namespace json = boost::json;
using backend::BackendClient;
using backend::BackendError;
using backend::ExecuteFunctionResult;
using tavorin::protocol::ErrorCode;

namespace {

int Int(const json::value& value, std::string_view key)
{
    const auto* object = value.if_object();
    const auto* member = object ? object->if_contains(key) : nullptr;
    if (member == nullptr)
        return 0;
    if (member->is_int64())
        return static_cast<int>(member->get_int64());
    if (member->is_uint64())
        return static_cast<int>(member->get_uint64());
    if (member->is_double())
        return static_cast<int>(member->get_double());
    return 0;
}

std::string Text(const json::value& value, std::string_view key)
{
    const auto* object = value.if_object();
    const auto* member = object ? object->if_contains(key) : nullptr;
    return member && member->is_string() ? std::string(member->get_string()) : std::string();
}

json::object Argument(const std::string& itemInstanceId, const Requirements& requirements)
{
    json::object spent;
    for (const auto& [stack, count] : requirements)
        spent[stack] = count;
    return {{"ItemInstanceId", itemInstanceId}, {"Requirements", std::move(spent)}};
}

/// The upgrade form: the result to OnSuccess, then each refusal line to OnFail; a call without result or
/// refusal, and a failed call (after the network routing), to OnFail.
template <typename Model>
void Upgrade(const std::string& name, std::optional<json::value> argument,
             std::function<Model(const json::value&)> read, std::function<void(const Model&)> OnSuccess,
             FailCallback OnFail)
{
    BackendClient::ExecuteFunction(
        name, std::move(argument), true,
        [read = std::move(read), OnSuccess = std::move(OnSuccess), OnFail](const ExecuteFunctionResult& result) {
            const auto refusals = backend::ErrorLogLines(result, ErrorCode::InvalidRequest);
            if (result.FunctionResult)
                OnSuccess(read(*result.FunctionResult));
            else if (refusals.empty() && OnFail)
                OnFail(BackendError::Make(ErrorCode::InvalidRequest, "The server gave no answer."));
            if (OnFail)
                for (const auto& error : refusals)
                    OnFail(error);
        },
        [OnFail](const BackendError& error) {
            // The waiting screen hears a lost call too, so no box is left open.
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            if (OnFail)
                OnFail(error);
        });
}

} // namespace

} // namespace Feature::UpgradeUtility

namespace Feature::PowerUpUtility {

using namespace UpgradeUtility;

void PowerUpUtility::PowerUp(const std::string& itemInstanceId, const Requirements& requirements,
                             std::function<void(const Models::Result::PowerUp&)> OnSuccess, FailCallback OnFail)
{
    Upgrade<Models::Result::PowerUp>(
        "Powerup", Argument(itemInstanceId, requirements),
        [](const json::value& v) {
            return Models::Result::PowerUp{Int(v, "BoostIndex"), Int(v, "Cost"), Int(v, "Exp")};
        },
        std::move(OnSuccess), std::move(OnFail));
}

void PowerUpUtility::RollBoost(Models::Request::BoostType boostType,
                               std::function<void(const Models::Result::RollBoost&)> OnSuccess, FailCallback OnFail)
{
    Upgrade<Models::Result::RollBoost>(
        "RollBoost", json::object{{"Type", boost::describe::enum_to_string(boostType, "Normal")}},
        [](const json::value& v) {
            return Models::Result::RollBoost{Int(v, "BoostIndex"), Int(v, "Exp")};
        },
        std::move(OnSuccess), std::move(OnFail));
}

void PowerUpUtility::ClaimBoost(std::function<void(const Models::Result::ClaimBoost&)> OnSuccess, FailCallback OnFail,
                                const std::string& itemInstanceId)
{
    std::optional<json::value> argument;
    if (!itemInstanceId.empty())
        argument = json::object{{"ItemInstanceId", itemInstanceId}};
    Upgrade<Models::Result::ClaimBoost>(
        "ClaimBoost", std::move(argument),
        [](const json::value& v) { return Models::Result::ClaimBoost{Int(v, "Exp")}; }, std::move(OnSuccess),
        std::move(OnFail));
}

} // namespace Feature::PowerUpUtility

namespace Feature::RankUpUtility {

void RankUpUtility::RankUp(const std::string& itemInstanceId, const UpgradeUtility::Requirements& requirements,
                           std::function<void(const Models::Result::RankUp&)> OnSuccess,
                           UpgradeUtility::FailCallback OnFail)
{
    UpgradeUtility::Upgrade<Models::Result::RankUp>(
        "RankUp", UpgradeUtility::Argument(itemInstanceId, requirements),
        [](const UpgradeUtility::json::value& v) { return Models::Result::RankUp{UpgradeUtility::Int(v, "Exp")}; },
        std::move(OnSuccess), std::move(OnFail));
}

} // namespace Feature::RankUpUtility

namespace Feature::AwakenUtility {

void AwakenUtility::Awaken(const std::string& itemInstanceId, const UpgradeUtility::Requirements& requirements,
                           std::function<void(const Models::Result::Awaken&)> OnSuccess,
                           UpgradeUtility::FailCallback OnFail)
{
    UpgradeUtility::Upgrade<Models::Result::Awaken>(
        "Awaken", UpgradeUtility::Argument(itemInstanceId, requirements),
        [](const UpgradeUtility::json::value& v) {
            return Models::Result::Awaken{UpgradeUtility::Text(v, "AwakenKey")};
        },
        std::move(OnSuccess), std::move(OnFail));
}

} // namespace Feature::AwakenUtility

namespace Feature::Selector {

namespace json = boost::json;
using HalvernCore::Models::Response::ItemInstanceData;

namespace {

/// Catalog custom data travels as JSON text; a store may also hand it over as an object.
std::optional<json::object> CustomData(const json::object& item)
{
    const auto* data = item.if_contains("CustomData");
    if (data == nullptr)
        return std::nullopt;
    if (data->is_object())
        return data->get_object();
    if (!data->is_string())
        return std::nullopt;
    boost::system::error_code failed;
    auto parsed = json::parse(data->get_string(), failed);
    if (failed || !parsed.is_object())
        return std::nullopt;
    return parsed.get_object();
}

std::vector<std::string> ContainerItems(const json::object& item)
{
    std::vector<std::string> ids;
    const auto* container = item.if_contains("Container");
    const auto* box = container ? container->if_object() : nullptr;
    const auto* contents = box ? box->if_contains("ItemContents") : nullptr;
    if (contents && contents->is_array())
        for (const auto& id : contents->get_array())
            if (id.is_string())
                ids.emplace_back(id.get_string());
    return ids;
}

} // namespace

void SelectorUtility::FetchSelectorItems(const std::string& itemId,
                                         std::function<void(const std::vector<std::string>&)> items)
{
    auto ticket = Brelvik::Social::CatalogAPI::GetCatalogItem(itemId);
    auto data = ticket ? CustomData(*ticket) : std::nullopt;
    const auto* containerId = data ? data->if_contains("ContainerId") : nullptr;
    if (containerId == nullptr || !containerId->is_string()) {
        spdlog::warn("Selector ticket {} names no container", itemId);
        items({});
        return;
    }
    auto container = Brelvik::Social::CatalogAPI::GetCatalogItem(std::string(containerId->get_string()));
    if (!container) {
        spdlog::warn("Selector container {} is not in the catalog", std::string(containerId->get_string()));
        items({});
        return;
    }
    items(ContainerItems(*container));
}

void SelectorUtility::UseSelectorTicket(const std::string& ticketId, const std::string& selectedItemId,
                                        std::function<void(const ItemInstanceData&)> OnSuccess,
                                        UpgradeUtility::FailCallback OnFail)
{
    backend::BackendClient::ExecuteFunction(
        "ConsumeSelectorTicket", json::object{{"TicketId", ticketId}, {"SelectedItemId", selectedItemId}}, true,
        [OnSuccess = std::move(OnSuccess), OnFail](const backend::ExecuteFunctionResult& result) {
            if (result.FunctionResult)
                OnSuccess(ItemInstanceData::FromJson(*result.FunctionResult));
            for (const auto& error : backend::ErrorLogLines(result, tavorin::protocol::ErrorCode::InvalidRequest))
                OnFail(error);
        },
        OnFail);
}

} // namespace Feature::Selector

namespace ConvertUtility {

namespace json = boost::json;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
using HalvernCore::Models::Response::ItemInstanceData;

namespace {

// A refusal or an answer without a result takes the failure path too, so a waiting box always closes.
void Convert(const std::string& name, const std::string& itemInstanceId,
             std::function<void(const json::value&)> onValue, Feature::UpgradeUtility::FailCallback OnFail)
{
    backend::BackendClient::ExecuteFunction(
        name, json::object{{"InstanceId", itemInstanceId}}, true,
        [onValue = std::move(onValue), OnFail](const backend::ExecuteFunctionResult& result) {
            const auto refusals = backend::ErrorLogLines(result, tavorin::protocol::ErrorCode::InvalidRequest);
            for (const auto& error : refusals)
                CloudInventoryUtility::OnError(error);
            if (result.FunctionResult) {
                onValue(*result.FunctionResult);
                return;
            }
            // A refusal or an empty answer takes the failure path, so the waiting screen closes its box.
            if (OnFail)
                OnFail(refusals.empty() ? backend::BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest,
                                                                      "The server gave no answer.")
                                        : refusals.front());
        },
        [OnFail](const backend::BackendError& error) {
            CloudInventoryUtility::OnError(error);
            if (OnFail)
                OnFail(error);
        });
}

} // namespace

void ConvertUtility::ConvertToFragments(const std::string& itemInstanceId,
                                        std::function<void(const std::vector<ItemInstanceData>&)> OnResult,
                                        Feature::UpgradeUtility::FailCallback OnFail)
{
    Convert(
        "ConvertToFragments", itemInstanceId,
        [OnResult = std::move(OnResult)](const json::value& value) {
            std::vector<ItemInstanceData> items;
            if (const auto* list = value.if_array())
                for (const auto& entry : *list)
                    items.push_back(ItemInstanceData::FromJson(entry));
            OnResult(items);
        },
        std::move(OnFail));
}

void ConvertUtility::ConvertToCharacter(const std::string& itemInstanceId,
                                        std::function<void(const ItemInstanceData&)> OnResult,
                                        Feature::UpgradeUtility::FailCallback OnFail)
{
    Convert(
        "ConvertToHeroes", itemInstanceId,
        [OnResult = std::move(OnResult)](const json::value& value) {
            spdlog::info("Result{}", json::serialize(value));
            OnResult(ItemInstanceData::FromJson(value));
        },
        std::move(OnFail));
}

} // namespace ConvertUtility
