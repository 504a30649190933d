/*
 * Runs the recruitment shop inside the character viewer, from its buy buttons to the handover of
 * the result. Each time it is enabled it rebuilds the buttons from the view and store name that
 * the viewer keeps in statics. A click passes the inventory check and then the confirmation, which
 * notes the item and store, sends the purchase and shows a wait box. The answer comes back through
 * the GachaManager events, and the wait box tells whether this shop was the one waiting. A success
 * unloads the viewer and leaves the result to the recruitment panel.
 */
#include "game/store/character_gacha_shop_handler.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/popups/message_box_popup.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/shell/scene_transition.h"
#include "game/store/buy_button_offer.h"
#include "game/store/gacha_manager.h"
#include "game/store/heroes_gacha_canvas.h"
#include "game/store/item_info.h"
#include "game/store/playfab_store.h"
#include "game/store/recruit_handler.h"
#include "game/store/training_center_buy_button.h"
#include "game/store/training_center_handler.h"

#include <spdlog/spdlog.h>

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::PlayFabStore;
using ButtonType = MessageBoxPopup::ButtonType;

engine::Static<engine::Ref<CharacterGachaShopHandler>> s_instance;

} // namespace

CharacterGachaShopHandler* CharacterGachaShopHandler::Instance()
{
    return s_instance->Get();
}

void CharacterGachaShopHandler::Awake()
{
    // The first handler keeps the slot while its reference is valid; a later one still runs its
    // shop but is not what Instance() returns.
    if (!*s_instance)
        *s_instance = engine::Ref<CharacterGachaShopHandler>(this);
}

void CharacterGachaShopHandler::OnEnable()
{
    UIListenerHandler::OnEnable();
    // Each of these four subscriptions has its Remove in OnDisable; one added here needs a partner
    // there, or a disabled shop would go on reacting.
    GachaManager::OpenPackResultListener().Add(this, &CharacterGachaShopHandler::OnOpenCard);
    GachaManager::OpenPackResultFailed().Add(this, &CharacterGachaShopHandler::VCFailedPurchase);
    RecruitHandler::OnRedirectingToShop().Add(this, &CharacterGachaShopHandler::CloseCharacterScreen);
    TrainingCenterHandler::OnRedirectingToShop->Add(this, &CharacterGachaShopHandler::CloseCharacterScreen);
    InitializeGachaButtons();
}

void CharacterGachaShopHandler::OnDisable()
{
    UIListenerHandler::OnDisable();
    GachaManager::OpenPackResultListener().Remove(this, &CharacterGachaShopHandler::OnOpenCard);
    GachaManager::OpenPackResultFailed().Remove(this, &CharacterGachaShopHandler::VCFailedPurchase);
    RecruitHandler::OnRedirectingToShop().Remove(this, &CharacterGachaShopHandler::CloseCharacterScreen);
    TrainingCenterHandler::OnRedirectingToShop->Remove(this, &CharacterGachaShopHandler::CloseCharacterScreen);
    // The wait box is the popup canvas's, not the viewer's: it must not outlast the shop that waits on it.
    FailedPurchasePopup("");
}

void CharacterGachaShopHandler::ClearButtons()
{
    for (auto& button : buttons)
        if (button)
            button->Destroy();
    buttons.clear();
}

void CharacterGachaShopHandler::InitializeGachaButtons()
{
    // Comes before the early returns, so a switch away from the gacha view or a store that is not
    // loaded leaves no old buttons behind.
    ClearButtons();
    const bool gacha = *CardModelViewer_Character::characterViewer == CardModelViewer_Character::CharacterView::Gacha;
    if (shopContent)
        shopContent->SetActive(gacha);
    auto* store = PlayFabStore::Instance();
    if (!gacha || !store || !buttonParent)
        return;
    const std::string storeId = *CardModelViewer_Character::storeName;
    std::string displayName;
    // The lookup throws for a store that is not loaded; the shop then stays without buttons
    // instead of failing.
    try {
        displayName = store->GetStoreDisplayName(storeId);
    } catch (const std::out_of_range&) {
        spdlog::warn("[Shop] Store {} is not loaded", storeId);
        return;
    }
    // Both sprite maps are keyed by the store's display name, not by its id. A name without an
    // entry leaves the current picture in place.
    if (const auto found = shopId.find(displayName); found != shopId.end() && imageSprite)
        imageSprite->SetSprite(found->second);
    if (const auto found = shopIdBanner.find(displayName); found != shopIdBanner.end() && bubbleSprite)
        bubbleSprite->SetSprite(found->second);
    for (const auto& storeItem : store->GetStore(storeId)) {
        const auto& list = store->GetCatalogList();
        const auto found = list.find(storeItem.ItemId);
        // A store entry whose item is not in the catalog has no texts to show and gets no button.
        if (found == list.end())
            continue;
        const CatalogItem catalogItem = found->second;
        engine::Node& node = engine::World::Current().Instantiate(buyButtonTemplate, buttonParent.Get());
        node.SetName("Buy_" + storeItem.ItemId);
        // Recorded before the ItemInfo check, so ClearButtons also removes a node that lacks the
        // component.
        buttons.emplace_back(&node);
        auto* button = node.Get<ItemInfo>();
        if (!button)
            continue;
        // The viewer's buttons show the price alone, without a currency icon.
        button->SetTitle(catalogItem.Description);
        button->SetTrainingCenterInfo(StorePanel::GetStoreItemPrice(catalogItem, &storeItem).text);
        if (button->itemCurrency)
            button->itemCurrency->Node().SetActive(false);
        if (auto* look = node.Get<TrainingCenterBuyButton>())
            look->Initialize(BuyButtonOffer::IsPremium(catalogItem.Description));
        if (button->purchaseButton) {
            const engine::Ref<CharacterGachaShopHandler> self(this);
            // The store id and the item are captured by value because the click comes after this
            // loop's variables are gone. The reference turns a click into nothing once the handler
            // is destroyed.
            button->purchaseButton->onClick.Add(button, [self, storeId, catalogItem] {
                if (self)
                    self->CheckStoreType(storeId, catalogItem, false);
            });
        }
    }
    // Done after the loop: buttons added later to the same parent would come behind the bubble in
    // sibling order.
    if (bubbleSprite)
        bubbleSprite->Node().SetAsLastSibling();
}

void CharacterGachaShopHandler::CheckStoreType(const std::string& storeId, const CatalogItem& item, bool isFree)
{
    const engine::Ref<CharacterGachaShopHandler> self(this);
    // The store and item together decide which kind of slot must have room. The confirmation opens
    // only from the not-full callback; a full inventory merely closes the wait box.
    CheckInventoryPopup(
        RecruitHandler::SlotKindOf(storeId, item.ItemId),
        [self, storeId, item, isFree] {
            if (self)
                self->ShowConfirmationPopup(storeId, item, isFree);
        },
        [self] {
            if (self)
                self->FailedPurchasePopup("");
        });
}

void CharacterGachaShopHandler::CheckInventoryPopup(ItemSlot slot, std::function<void()> onNotFull,
                                                    std::function<void()> onFull)
{
    Brelvik::Tavorin::InventoryMethods::CheckInventoryPopup(slot, std::move(onNotFull), std::move(onFull));
}

void CharacterGachaShopHandler::ShowConfirmationPopup(const std::string& storeId, const CatalogItem& item, bool)
{
    // The item's class alone selects the free path, which skips the confirmation.
    if (item.ItemClass == HalvernCore::HVPlayFab::ItemClass::DailyFreePack) {
        // A banner store may hold the free daily pull: it is taken at once, and never offered again.
        m_purchaseItem = item.DisplayName;
        // Ids left from an earlier paid pull must go, since ShowGachaCanvas reads these members
        // when the result arrives.
        m_itemId.clear();
        m_storeName.clear();
        PlayFabStore::PurchaseGacha(item.ItemId, HalvernCore::Models::Request::PurchaseType::Free);
        LoadingPopup();
        return;
    }
    const engine::Ref<CharacterGachaShopHandler> self(this);
    MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase " + item.DisplayName + "?", "Yes", "No")
        .AddCallbacks({},
                      [self, storeId, item](ButtonType answer) {
                          // The box can be answered after the shop is gone. Any answer but Yes
                          // ends here and leaves the noted item and store as they were.
                          if (!self || answer != ButtonType::Yes_Ok)
                              return;
                          self->m_purchaseItem = item.DisplayName;
                          self->m_itemId = item.ItemId;
                          self->m_storeName = storeId;
                          PlayFabStore::PurchaseGacha(item.ItemId,
                                                      HalvernCore::Models::Request::PurchaseType::Currency);
                          self->LoadingPopup();
                      },
                      {})
        .Show();
}

void CharacterGachaShopHandler::LoadingPopup()
{
    // The box is also the shop's only mark that it awaits a purchase; OnOpenCard reads it to
    // recognise its own result.
    loading.Show();
}

// Only hides the wait box and shows no text, which is why success, failure, a full inventory and
// disabling all call it.
void CharacterGachaShopHandler::FailedPurchasePopup(const std::string&)
{
    loading.Hide();
}

void CharacterGachaShopHandler::OnOpenCard(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    // Read before the box is hidden, because hiding it drops the mark. The event reaches this shop
    // for pulls begun elsewhere too, and those must not close the viewer.
    const bool mine = static_cast<bool>(loading);
    FailedPurchasePopup("");
    if (mine)
        ShowGachaCanvas(result);
}

void CharacterGachaShopHandler::ShowGachaCanvas(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    // Copied to locals because the middle callback unloads the viewer, so the finish callback must
    // not depend on this handler's members.
    const std::string itemId = m_itemId;
    const std::string storeId = m_storeName;
    auto& transition = SceneTransition::Instance();
    // The viewer goes while the screen is dark, so the result opens over the panel beneath it.
    SceneTransition::AssignCallback_Mid(&transition, [] { engine::World::Current().UnloadScene(viewerSceneName); });
    // The result screen is looked up when the transition finishes, as it may not exist yet at this
    // point. If there is none by then, the offer to buy again is skipped.
    SceneTransition::AssignCallback_Finish(&transition, [itemId, storeId] {
        if (auto* screen = HeroesGachaCanvas::Instance())
            screen->SetPurchaseAnotherButton(itemId, storeId);
    });
    // The recruitment panel beneath opens the result; without one the shop opens it itself.
    auto* panel = RecruitHandler::Instance();
    // A panel that exists but is inactive counts as absent.
    if (!panel || !panel->IsActiveAndEnabled())
        RecruitHandler::ShowGachaCanvas(result);
}

void CharacterGachaShopHandler::VCFailedPurchase(const backend::BackendError&)
{
    // The store has routed the failed call to the network boxes already; this shop only closes its wait box,
    // and the recruitment panel beneath says what went wrong.
    FailedPurchasePopup("");
}

// Redirects from both the recruitment and the training center handlers end here. The whole viewer
// scene goes, not just the shop part.
void CharacterGachaShopHandler::CloseCharacterScreen()
{
    engine::World::Current().UnloadScene(viewerSceneName);
}
