#include "game/store/shop_purchase.h"

#include "game/store/playfab_store.h"

namespace ShopPurchase {

using HalvernCore::HVPlayFab::PlayFabStore;

bool IsPurchasing()
{
    const PlayFabStore* store = PlayFabStore::Instance();
    return store != nullptr && store->IsPurchasing();
}

void PurchaseItem(const std::string& storeId, const std::string& itemId, bool isBundle)
{
    if (PlayFabStore* store = PlayFabStore::Instance())
        store->PurchaseItem(storeId, itemId, isBundle);
    else
        PlayFabStore::OnVCPurchaseFail().Raise("The shop is not ready.", "");
}

} // namespace ShopPurchase
