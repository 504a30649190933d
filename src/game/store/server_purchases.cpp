#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/function_log_errors.h"
#include "game/backend/network_methods.h"
#include "game/shell/analytics_manager.h"
#include "game/store/playfab_store.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>

namespace HalvernCore::HVPlayFab {

namespace {

using HalvernCore::Models::Response::ItemInstanceData;

std::string Upper(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

void PlayFabStore::PurchaseInventorySlot(HalvernCore::Models::Request::LimitType type,
                                         std::function<void(const ItemInstanceData&)> OnSuccess,
                                         std::function<void(const backend::BackendError&)> OnFail)
{
    const char* name = boost::describe::enum_to_string(type, "Material");
    backend::BackendClient::ExecuteFunction(
        "PurchaseInventorySlot", boost::json::object{{"LimitType", name}}, true,
        [OnSuccess, OnFail](const backend::ExecuteFunctionResult& result) {
            if (result.FunctionResult) {
                const auto item = ItemInstanceData::FromJson(*result.FunctionResult);
                HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent("SHOP_PURCHASED_VC_" + Upper(item.ItemId));
                if (OnSuccess)
                    OnSuccess(item);
            }
            for (const auto& error : backend::ErrorLogLines(result, tavorin::protocol::ErrorCode::InvalidRequest)) {
                if (OnFail)
                    OnFail(error);
                OnVCPurchaseFail().Raise(error.message, "");
            }
        },
        [OnFail](const backend::BackendError& error) {
            const bool heard = OnVCPurchaseFail().HasListeners();
            if (heard)
                Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            if (OnFail)
                OnFail(error);
            if (heard)
                OnVCPurchaseFail().Raise(error.message, "");
        });
}

} // namespace HalvernCore::HVPlayFab
