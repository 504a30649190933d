/*
 * Turns upgrades, boosts, selector tickets and item conversions into backend function calls and
 * hands typed results to the caller's callbacks. Two templates carry most of them: Upgrade maps
 * the wire result to a feature model through a read function, while Convert hands the wire result
 * to its caller's lambda for mapping. They differ when an answer holds both a result and refusals:
 * Upgrade reports both to the caller, Convert gives the caller only the result and sends the
 * refusals to the inventory's error handler. Selector choices come from catalog lookups instead,
 * and only using the ticket calls a backend function.
 */
#include "game/backend/upgrade_utilities.h"

#include "game/backend/backend_calls.h"
#include "game/backend/data_caches.h"
#include "game/backend/function_log_errors.h"
#include "game/backend/network_methods.h"
#include "protocol/functions/heroes.h"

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

namespace wire = tavorin::protocol::functions;

// Wire numbers are 64 bits wide and the models hold int, so the value must fit in an int to come
// through unchanged.
int Int(std::int64_t number)
{
    return static_cast<int>(number);
}

wire::UpgradeArguments Argument(const std::string& itemInstanceId, const Requirements& requirements)
{
    std::map<std::string, std::int64_t> spent;
    // Counts are assigned, not summed: should a stack be listed twice, with 2 and then 3, the
    // server is sent 3.
    for (const auto& [stack, count] : requirements)
        spent[stack] = count;
    return {itemInstanceId, std::move(spent)};
}

/// The upgrade form: the result to OnSuccess, then each refusal line to OnFail; a call without result or
/// refusal, and a failed call (after the network routing), to OnFail.
template <class F, typename Model, typename Arguments>
void Upgrade(const Arguments& argument, std::function<Model(const typename F::Result&)> read,
             std::function<void(const Model&)> OnSuccess, FailCallback OnFail)
{
    // OnFail is copied into both handlers because either may need it; read and OnSuccess serve the
    // answer alone and are moved.
    backend::Execute<F>(
        argument, true,
        [read = std::move(read), OnSuccess = std::move(OnSuccess), OnFail](const backend::FunctionAnswer<F>& result) {
            // Collected before the result is looked at, since an answer may carry refusals beside
            // a result, and their absence decides below whether an error has to be made up.
            const auto refusals = backend::ErrorLogLines(result, ErrorCode::InvalidRequest);
            // A result with two refusals gives one OnSuccess and then two OnFail calls; neither
            // result nor refusal gives one OnFail with the made-up error. OnSuccess is called
            // without a test and must be set, while OnFail may be empty.
            if (result.Result)
                OnSuccess(read(*result.Result));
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
    // The function and the model are named explicitly because a lambda converts to the
    // std::function parameter only when nothing in that parameter's type is left to deduce.
    Upgrade<wire::Powerup, Models::Result::PowerUp>(
        Argument(itemInstanceId, requirements),
        [](const wire::PowerupResult& v) {
            return Models::Result::PowerUp{Int(v.BoostIndex), Int(v.Cost), Int(v.Exp)};
        },
        std::move(OnSuccess), std::move(OnFail));
}

void PowerUpUtility::RollBoost(Models::Request::BoostType boostType,
                               std::function<void(const Models::Result::RollBoost&)> OnSuccess, FailCallback OnFail)
{
    // The boost type travels as its enumerator's name, so renaming an enumerator changes what the
    // server receives. A value that matches no enumerator is sent as "Normal".
    Upgrade<wire::RollBoost, Models::Result::RollBoost>(
        wire::RollBoostArguments{boost::describe::enum_to_string(boostType, "Normal")},
        [](const wire::RollBoostResult& v) {
            return Models::Result::RollBoost{Int(v.BoostIndex), Int(v.Exp)};
        },
        std::move(OnSuccess), std::move(OnFail));
}

void PowerUpUtility::ClaimBoost(std::function<void(const Models::Result::ClaimBoost&)> OnSuccess, FailCallback OnFail,
                                const std::string& itemInstanceId)
{
    // One reader serves both branches, which differ only in their argument. Upgrade deduces the
    // argument's type for each call, so std::nullopt and the filled structure both fit.
    auto read = [](const wire::ExperienceResult& v) { return Models::Result::ClaimBoost{Int(v.Exp)}; };
    // Without an item the function goes with no arguments at all.
    if (itemInstanceId.empty())
        Upgrade<wire::ClaimBoost, Models::Result::ClaimBoost>(std::nullopt, read, std::move(OnSuccess),
                                                              std::move(OnFail));
    else
        Upgrade<wire::ClaimBoost, Models::Result::ClaimBoost>(wire::ClaimBoostArguments{itemInstanceId}, read,
                                                              std::move(OnSuccess), std::move(OnFail));
}

} // namespace Feature::PowerUpUtility

namespace Feature::RankUpUtility {

void RankUpUtility::RankUp(const std::string& itemInstanceId, const UpgradeUtility::Requirements& requirements,
                           std::function<void(const Models::Result::RankUp&)> OnSuccess,
                           UpgradeUtility::FailCallback OnFail)
{
    // Takes the same item and stack counts as PowerUp, but the answer is the wire type that
    // ClaimBoost also reads, so experience is the one number handed back.
    UpgradeUtility::Upgrade<UpgradeUtility::wire::RankUp, Models::Result::RankUp>(
        UpgradeUtility::Argument(itemInstanceId, requirements),
        [](const UpgradeUtility::wire::ExperienceResult& v) {
            return Models::Result::RankUp{UpgradeUtility::Int(v.Exp)};
        },
        std::move(OnSuccess), std::move(OnFail));
}

} // namespace Feature::RankUpUtility

namespace Feature::AwakenUtility {

void AwakenUtility::Awaken(const std::string& itemInstanceId, const UpgradeUtility::Requirements& requirements,
                           std::function<void(const Models::Result::Awaken&)> OnSuccess,
                           UpgradeUtility::FailCallback OnFail)
{
    // AwakenKey is passed on as received, without the narrowing that the numeric results go
    // through.
    UpgradeUtility::Upgrade<UpgradeUtility::wire::Awaken, Models::Result::Awaken>(
        UpgradeUtility::Argument(itemInstanceId, requirements),
        [](const UpgradeUtility::wire::AwakenResult& v) { return Models::Result::Awaken{v.AwakenKey}; },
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
    // A missing field, another JSON type and unreadable text all give none, so the caller has a
    // single case to handle.
    const auto* data = item.if_contains("CustomData");
    if (data == nullptr)
        return std::nullopt;
    if (data->is_object())
        return data->get_object();
    if (!data->is_string())
        return std::nullopt;
    // With an error code the parser reports bad text instead of throwing. Text such as 5 or []
    // parses well but is no object, so the kind is tested as well.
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
    // Each step yields null when the one before it is missing or of another type, so an item
    // without a proper container ends as an empty list and not as an exception.
    const auto* box = container ? container->if_object() : nullptr;
    const auto* contents = box ? box->if_contains("ItemContents") : nullptr;
    if (contents && contents->is_array())
        for (const auto& id : contents->get_array())
            if (id.is_string())
                ids.emplace_back(id.get_string());
    return ids;
}

} // namespace

// Takes two catalog lookups: the ticket's custom data names a container, and the container lists
// the items to choose from. The callback runs once, before this method returns, and gets an empty
// list when a step fails. It is called without a test, so it must be set.
void SelectorUtility::FetchSelectorItems(const std::string& itemId,
                                         std::function<void(const std::vector<std::string>&)> items)
{
    auto ticket = Brelvik::Social::CatalogAPI::GetCatalogItem(itemId);
    auto data = ticket ? CustomData(*ticket) : std::nullopt;
    // This points into data, which therefore has to stay alive until the container has been looked
    // up.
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
    // The list can be empty here too, when the container holds no readable contents; no warning is
    // logged in that case.
    items(ContainerItems(*container));
}

void SelectorUtility::UseSelectorTicket(const std::string& ticketId, const std::string& selectedItemId,
                                        std::function<void(const ItemInstanceData&)> OnSuccess,
                                        UpgradeUtility::FailCallback OnFail)
{
    using Ticket = tavorin::protocol::functions::ConsumeSelectorTicket;
    // OnFail is copied into the answer handler because it also serves, unwrapped, as the handler
    // for a failed call. Neither callback is tested before use, so callers must supply both.
    backend::Execute<Ticket>(
        {ticketId, selectedItemId}, true,
        [OnSuccess = std::move(OnSuccess), OnFail](const backend::FunctionAnswer<Ticket>& result) {
            // The result and the refusals are handled independently, so one answer can bring
            // OnSuccess and then an OnFail for each refusal line.
            if (result.Result)
                OnSuccess(ItemInstanceData::From(*result.Result));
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
template <class F>
void Convert(const std::string& itemInstanceId, std::function<void(const typename F::Result&)> onValue,
             Feature::UpgradeUtility::FailCallback OnFail)
{
    backend::Execute<F>(
        {itemInstanceId}, true,
        [onValue = std::move(onValue), OnFail](const backend::FunctionAnswer<F>& result) {
            const auto refusals = backend::ErrorLogLines(result, tavorin::protocol::ErrorCode::InvalidRequest);
            // The inventory's handler hears every refusal, even when a result came along or the
            // caller gave no OnFail.
            for (const auto& error : refusals)
                CloudInventoryUtility::OnError(error);
            // A result settles the call for the caller, who then hears nothing of refusals.
            // Without one, OnFail is called once: of three refusals it gets the first, while the
            // handler above has heard all three.
            if (result.Result) {
                onValue(*result.Result);
                return;
            }
            // A refusal or an empty answer takes the failure path, so the waiting screen closes its box.
            if (OnFail)
                OnFail(refusals.empty() ? backend::BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest,
                                                                      "The server gave no answer.")
                                        : refusals.front());
        },
        [OnFail](const backend::BackendError& error) {
            // Runs before the caller's callback and whether or not there is one, so a lost call is
            // reported in either case.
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
    // The granted items are gathered first and handed over in one call, in the order of the
    // answer. An empty grant is still a result, so OnResult then gets an empty vector and OnFail
    // stays silent.
    Convert<tavorin::protocol::functions::ConvertToFragments>(
        itemInstanceId,
        [OnResult = std::move(OnResult)](const std::vector<tavorin::protocol::functions::ItemInstance>& granted) {
            std::vector<ItemInstanceData> items;
            for (const auto& entry : granted)
                items.push_back(ItemInstanceData::From(entry));
            OnResult(items);
        },
        std::move(OnFail));
}

void ConvertUtility::ConvertToCharacter(const std::string& itemInstanceId,
                                        std::function<void(const ItemInstanceData&)> OnResult,
                                        Feature::UpgradeUtility::FailCallback OnFail)
{
    Convert<tavorin::protocol::functions::ConvertToHeroes>(
        itemInstanceId,
        [OnResult = std::move(OnResult)](const tavorin::protocol::functions::ItemInstance& hero) {
            // Logs the wire form of the hero, before ItemInstanceData::From turns it into the
            // model the caller sees.
            spdlog::info("Result{}", json::serialize(tavorin::protocol::ToJson(hero)));
            OnResult(ItemInstanceData::From(hero));
        },
        std::move(OnFail));
}

} // namespace ConvertUtility
