#pragma once

#include "service/api/context.h"

#include <cstdint>
#include <string>

namespace tavorin::service {

/// Real-money purchases a player made of each product over the account's life. The receipt check counts each
/// validated purchase here; the first-purchase gem bonus asks for one.
void CountRealPurchase(Context& context, const std::string& productId);
std::int64_t RealPurchases(Context& context, const std::string& productId);

} // namespace tavorin::service
