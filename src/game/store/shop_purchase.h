#pragma once

#include <string>

/// The shop panels' one way to buy an item of a loaded store: the store's purchase, for virtual currency or
/// through the device's billing sheet for a real-money product. The outcome reaches the store's events.
namespace ShopPurchase {

void PurchaseItem(const std::string& storeId, const std::string& itemId, bool isBundle);
bool IsPurchasing();

} // namespace ShopPurchase
