/*
 * Builds a store screen once from the store configuration and routes row clicks through a
 * confirmation popup. Update retries GetItems until the store is ready and has a configuration;
 * each configured store then becomes a section filled with item rows. A row's click only opens the
 * popup, and the purchase starts from the popup's confirm button.
 */
#include "game/store/kta_store.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/store/display_info.h"
#include "game/store/item_info.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_purchase.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

using HalvernCore::HVPlayFab::DisplayType;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::HVPlayFab::StoreDef;
using HalvernCore::HVPlayFab::StoreItem;

} // namespace

void PopupController::SetMessage(const std::string& text)
{
    if (auto* label = messageText.Get())
        label->SetText(text);
}

void KTAStore::Update()
{
    if (!loadShop)
        GetItems();
}

void KTAStore::GetItems()
{
    const PlayFabStore* store = PlayFabStore::Instance();
    const bool ready = store != nullptr && store->IsShopReady();
    spdlog::debug("Is shop Ready {}", ready);
    if (!ready || store->config == nullptr)
        return;
    // Set before building, because Update would otherwise add the sections again on the next
    // frame. It also stays set when ContentHolder is missing, so that case is not retried.
    loadShop = true;
    auto* holder = ContentHolder.Get();
    if (holder == nullptr)
        return;
    for (const auto& group : store->config->StoreConfigs)
        for (const StoreDef& def : group.StoresDef)
            PopulateTab(*holder, def);
}

void KTAStore::PopulateTab(engine::Node& parent, const StoreDef& store)
{
    // Any display type other than LIST is built as a grid.
    if (store.DisplayType == DisplayType::LIST)
        PopulateList(parent, store.StoreName);
    else
        PopulateGrid(parent, store.StoreName);
}

void KTAStore::PopulateList(engine::Node& parent, const std::string& storeId)
{
    PopulateCollection(parent, storeId, verticalPrefab, listItemPrefab);
}

void KTAStore::PopulateGrid(engine::Node& parent, const std::string& storeId)
{
    PopulateCollection(parent, storeId, gridPrefab, cardItemPrefab);
}

void KTAStore::PopulateCollection(engine::Node& parent, const std::string& storeId, const std::string& sectionTemplate,
                                  const std::string& rowTemplate)
{
    // Dereferenced without a check: GetItems has already made sure the instance exists, and other
    // callers must do the same.
    const PlayFabStore& store = *PlayFabStore::Instance();
    engine::Node& section = engine::World::Current().Instantiate(sectionTemplate, &parent);
    section.SetName("Store_" + storeId);
    if (auto* header = section.Get<DisplayInfo>()) {
        header->SetTitle(store.GetStoreDisplayName(storeId));
        if (auto banner = sectionSprites.OrDefault(storeId))
            header->SetShopImage(*banner);
    }
    // Rows go under the child at index 1, so a section template with fewer than two children keeps
    // its header and gets no rows.
    if (section.ChildCount() < 2)
        return;
    engine::Node& rows = section.Child(1);
    for (const StoreItem& item : store.GetStore(storeId)) {
        engine::Node& rowNode = engine::World::Current().Instantiate(rowTemplate, &rows);
        rowNode.SetName("Buy_" + item.ItemId);
        auto* row = rowNode.Get<ItemInfo>();
        if (row == nullptr)
            continue;
        if (auto sprite = spriteShopData.OrDefault(item.ItemId))
            row->SetItemSprite(*sprite);
        std::string code = "GO";
        std::string price = "0";
        if (store.IsIAPItem(item.ItemId)) {
            price = store.GetItemPrice(item.ItemId);
        } else {
            // One entry of 250 in currency X gives price "250" and code "X". With several entries
            // the last one visited wins; with none the price stays "0", which SetInfo shows as
            // empty text.
            for (const auto& [currency, amount] : item.VirtualCurrencyPrices) {
                price = fmt::format("{}", amount);
                code = currency;
            }
        }
        // For code "RM" SetInfo is skipped, so the row keeps its template's title, description and
        // price.
        if (code != "RM") {
            const auto& catalogItem = store.GetCatalogItem(item.ItemId);
            row->SetInfo(catalogItem.DisplayName, catalogItem.Description, price,
                         FindCurrencyIcon(currencyIcons, code));
        }
        // The ids are captured by value because the click comes long after this loop and its item
        // reference have ended.
        if (auto* button = row->purchaseButton.Get())
            button->onClick.Add(this, [self = engine::Ref<KTAStore>(this), storeId, itemId = item.ItemId] {
                spdlog::info("Purchase {}", itemId);
                if (self)
                    self->ShowConfirmationPopup(storeId, itemId);
            });
    }
}

void KTAStore::ShowConfirmationPopup(const std::string& storeId, const std::string& itemId)
{
    auto* popup = ShopPopup.Get();
    if (popup == nullptr)
        return;
    popup->Node().SetActive(true);
    auto* confirm = popup->confirmButton.Get();
    if (confirm == nullptr)
        return;
    confirm->Node().SetActive(true);
    popup->SetMessage("Purchase?");
    // The popup is shared by all rows, so the previous handler must go first: opening it for item
    // A and then for item B would otherwise buy both on one confirm.
    confirm->onClick.Clear();
    confirm->onClick.Add(popup, [popup = engine::Ref<PopupController>(popup), storeId, itemId] {
        if (auto* live = popup.Get())
            live->Node().SetActive(false);
        ShopPurchase::PurchaseItem(storeId, itemId, false);
    });
}
