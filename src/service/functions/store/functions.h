/*
 * Declares the store's handlers, which take the call's Context and its typed arguments and hand
 * back a typed result or a JSON object. Most wrap that result in an optional, while the two
 * receipt validations return theirs directly.
 */
#pragma once

#include "protocol/calls/store.h"
#include "protocol/functions/store.h"
#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace tavorin::service::functions {

// Too little energy comes back as a false result, so callers must read it; a malformed or unknown
// level is refused instead.
std::optional<protocol::functions::ConsumeEnergyResult>
ConsumeEnergy(Context& context, const protocol::functions::ConsumeEnergyArguments& arguments);
std::optional<std::vector<protocol::functions::PurchaseLimit>> GetPurchaseLimits(Context& context,
                                                                                 const protocol::Nothing&);
std::optional<std::vector<protocol::functions::GemBonusState>> GetCurrentRewards(Context& context,
                                                                                 const protocol::Nothing&);
std::optional<std::vector<boost::json::object>>
InitializeBonusGems(Context& context, const protocol::functions::InitializeBonusGemsArguments& arguments);
// Checks for hero room before taking payment, then draws. Unlike ConsumeEnergy, it refuses the
// call when the balance or the ticket is lacking.
std::optional<protocol::functions::PurchaseGachaResult>
PurchaseGacha(Context& context, const protocol::functions::PurchaseGachaArguments& arguments);
std::optional<boost::json::object> PurchaseEnergy(Context& context,
                                                  const protocol::functions::ItemArguments& arguments);
std::optional<protocol::functions::LimitedPurchaseResult>
BulkPurchase(Context& context, const protocol::functions::BulkPurchaseArguments& arguments);
std::optional<protocol::functions::LimitedPurchaseResult>
PurchaseWithLimits(Context& context, const protocol::functions::PurchaseWithLimitsArguments& arguments);

// Both validations share one result type, so a caller can treat the outcome alike for either
// platform.
protocol::calls::ValidatePurchaseResult
ValidateGooglePlayPurchase(Context& context, const protocol::calls::ValidateGooglePlayPurchaseArguments& arguments);
protocol::calls::ValidatePurchaseResult
ValidateIOSReceipt(Context& context, const protocol::calls::ValidateIOSReceiptArguments& arguments);

} // namespace tavorin::service::functions
