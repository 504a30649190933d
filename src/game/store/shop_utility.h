#pragma once

#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "protocol/functions/store.h"

#include <boost/json/object.hpp>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace HalvernCore::Models::Result {

/// The purchase-limit state of one item; a tally equal to the maximum is sold out.
struct LimitInfo {
    std::string ItemId;
    /// The limit period shown beside the tally.
    std::string Type;
    int CurrentTally = 0;
    int MaxLimit = 0;
};

} // namespace HalvernCore::Models::Result

/// Whether a real-money gem product's first-purchase bonus has been used.
struct GemPurchaseReward {
    std::string id;
    bool value = false;
};

/// The shop's first-purchase gem bonus and purchase limits, both answered by server functions.
class ShopUtility {
public:
    using RewardsCallback = std::function<void(const std::vector<GemPurchaseReward>&)>;
    using ErrorCallback = std::function<void(const backend::BackendError&)>;
    using LimitsCallback = std::function<void(const std::vector<HalvernCore::Models::Result::LimitInfo>&)>;

    /// The bonus list of the run, filled after each shop load and refilled after each granted bonus.
    static std::vector<GemPurchaseReward>& CurrenntGemRewardList();
    static void SetCurrenntGemRewardList(std::vector<GemPurchaseReward> list);
    /// Appends one entry.
    static void SetGemRewardList(const GemPurchaseReward& reward);

    /// Asks for the bonus list. A script error is logged and nothing is called back; a call error reaches
    /// `OnError`. `OnSuccess` is not called.
    static void GetCurrentRewards(std::function<void()> OnSuccess, RewardsCallback OnRewardStatusReceived,
                                  ErrorCallback OnError);
    /// The list an answer holds; empty without a result.
    static std::vector<GemPurchaseReward>
    CurrentRewards(const backend::FunctionAnswer<tavorin::protocol::functions::GetCurrentRewards>& result);
    /// Fills the list at the end of a shop load, replacing what an earlier load put there.
    static void LoadGemPurchaseRewards();
    /// Empties the list at once, then refills it from the server; a failed call leaves it empty.
    static void UpdateGemRewardList();

    /// Asks the server for the first-purchase bonus of `itemKey`; `onItemInstance` gets the first granted
    /// instance. A script error is logged and calls nothing back; an answer without an instance reaches `OnError`.
    static void PurchaseGemReward(const std::string& itemKey,
                                  std::function<void(const boost::json::object&)> onItemInstance,
                                  std::function<void()> OnSuccess, ErrorCallback OnError);
    /// The first granted instance of an answer, or none.
    static std::optional<boost::json::object>
    ExecutePurchaseReward(const backend::FunctionAnswer<tavorin::protocol::functions::InitializeBonusGems>& result);

    /// Every limited item's tally. A refusal calls `OnError` once per "Error" log line without data (code 1071),
    /// then routes it; a call error likewise.
    static void GetPurchaseLimit(LimitsCallback OnSuccess, ErrorCallback OnError);
};
