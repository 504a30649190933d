#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Brelvik::Tavorin::RewardsHub {

/// One entry of a previewed hub reward: an item's id or a currency's name, and how many.
struct RewardItem {
    std::string name;
    int itemCount = 0;
};

/// The ads building's hub reward through the reward server functions: the preview of what the backend drew,
/// and its grant, which also reaches the account on the device at once.
class AdRewardEditor {
public:
    /// Asks for the drawn hub reward; `callback`, when given, hears its entries in the backend's order.
    static void PreviewReward(std::function<void(const std::vector<RewardItem>&)> callback);
    /// Grants the previewed hub reward. A refused or failed grant is only logged.
    static void GrantHubReward();
};

} // namespace Brelvik::Tavorin::RewardsHub
