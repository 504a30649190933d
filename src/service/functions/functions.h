/*
 * Declares server functions that share one shape: each takes the request's Context and a JSON
 * object of arguments, and answers a Result. Because Result is an optional around a JSON value, an
 * empty Result and a Result that holds JSON null are two different answers, and a caller has to
 * test the optional before it reads the value. Several names are declared again in
 * heroes/functions.h, in the same namespace, with typed wire arguments in place of the JSON
 * object.
 */
#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>
#include <optional>

namespace tavorin::service::functions {

using Result = std::optional<boost::json::value>;

// The signature is the same from here to the end of the list, so one function pointer type fits
// every entry. A function that needs another parameter would no longer fit that type; what it
// needs has to come through the Context or the arguments object.
Result CheckApplicationVersion(Context& context, const boost::json::object& arguments);
Result CheckCodexUpdate(Context& context, const boost::json::object& arguments);
Result CheckCampaignUpdates(Context& context, const boost::json::object& arguments);
Result GetServerTime(Context& context, const boost::json::object& arguments);
Result GetRandomIndex(Context& context, const boost::json::object& arguments);
Result GrantInitialItems(Context& context, const boost::json::object& arguments);
Result ConsumeEnergy(Context& context, const boost::json::object& arguments);
Result PreviewReward(Context& context, const boost::json::object& arguments);
Result GrantPreviewReward(Context& context, const boost::json::object& arguments);
Result AddCurrency(Context& context, const boost::json::object& arguments);
Result RemoveCurrency(Context& context, const boost::json::object& arguments);
Result AddItem(Context& context, const boost::json::object& arguments);
Result AddItemData(Context& context, const boost::json::object& arguments);
Result ModifyItem(Context& context, const boost::json::object& arguments);
Result ModifyItemData(Context& context, const boost::json::object& arguments);
// Sell and MultiSell also exist as overloads that take wire::SellArguments and
// wire::MultiSellArguments and return wire::SaleEarnings. The second parameter is what tells the
// two versions apart, since C++ does not choose an overload by its return type.
Result Sell(Context& context, const boost::json::object& arguments);
Result MultiSell(Context& context, const boost::json::object& arguments);
Result SendFriendRequest(Context& context, const boost::json::object& arguments);
Result AcceptFriendRequest(Context& context, const boost::json::object& arguments);
Result RejectFriendRequest(Context& context, const boost::json::object& arguments);
Result RemoveFriend(Context& context, const boost::json::object& arguments);
Result AddFriend(Context& context, const boost::json::object& arguments);
Result UpdateSupportCharacter(Context& context, const boost::json::object& arguments);
Result RewardSupportCharacter(Context& context, const boost::json::object& arguments);
Result GetPurchaseLimits(Context& context, const boost::json::object& arguments);
Result GetCurrentRewards(Context& context, const boost::json::object& arguments);
Result InitializeBonusGems(Context& context, const boost::json::object& arguments);
Result RetrieveDungeonData(Context& context, const boost::json::object& arguments);
Result ConsumeDungeonPasses(Context& context, const boost::json::object& arguments);
Result FetchInventoryHardLimit(Context& context, const boost::json::object& arguments);
Result PurchaseInventorySlot(Context& context, const boost::json::object& arguments);
Result PurchaseGacha(Context& context, const boost::json::object& arguments);
Result PurchaseEnergy(Context& context, const boost::json::object& arguments);
Result BulkPurchase(Context& context, const boost::json::object& arguments);
Result PurchaseWithLimits(Context& context, const boost::json::object& arguments);
Result RetrieveMatchPartyData(Context& context, const boost::json::object& arguments);
Result GrantReward(Context& context, const boost::json::object& arguments);
Result CheckRevive(Context& context, const boost::json::object& arguments);
Result ClaimCodexReward(Context& context, const boost::json::object& arguments);
Result CheckRegionReward(Context& context, const boost::json::object& arguments);
Result CheckDailyRewardDataIndex(Context& context, const boost::json::object& arguments);
// The names from Powerup to ConsumeSelectorTicket have typed overloads too. Where both headers are
// included, a bare name such as RankUp stands for two functions, so passing it as a handler needs
// a target type that settles which one is meant.
Result Powerup(Context& context, const boost::json::object& arguments);
Result RollBoost(Context& context, const boost::json::object& arguments);
Result ClaimBoost(Context& context, const boost::json::object& arguments);
Result RankUp(Context& context, const boost::json::object& arguments);
Result Awaken(Context& context, const boost::json::object& arguments);
// This version answers a single JSON value, while the typed overload answers a vector of item
// instances.
Result ConvertToFragments(Context& context, const boost::json::object& arguments);
Result ConvertToHeroes(Context& context, const boost::json::object& arguments);
Result ConsumeSelectorTicket(Context& context, const boost::json::object& arguments);
Result FetchPlayerLevelRewards(Context& context, const boost::json::object& arguments);
Result PurchaseLevelRewards(Context& context, const boost::json::object& arguments);
Result ClaimLevelRewards(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service::functions
