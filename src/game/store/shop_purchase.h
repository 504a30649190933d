#pragma once

#include <string>

/// The shop panels' one way to buy an item of a loaded store, for its virtual-currency price on the backend.
/// The outcome reaches the store's events as every store purchase's does: `OnVCPurchaseSuccess` (or
/// `OnVCPurchaseBundle` for `isBundle`), `OnVCPurchaseFail`; a real-money item ends in `OnIAPPurchaseFailed`
/// with `PurchasingUnavailable` while the device's billing is not wired to the store. One runs at a time: a
/// second request while one runs is dropped, as the store's own are.
namespace ShopPurchase {

void PurchaseItem(const std::string& storeId, const std::string& itemId, bool isBundle);
bool IsPurchasing();

} // namespace ShopPurchase
