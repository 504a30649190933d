/*
 * Drives the pack panel, a card's labels, the gacha canvas and a listener for purchase outcomes,
 * which do not depend on one another. The panel hides itself on waking but stays reachable through
 * a static reference; ShowCardInfo hands it a pack and shows it, and its purchase button passes
 * that pack to the shop's confirmation.
 */
#include "game/store/older_store_screens.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/text.h"
#include "game/shell/scene_transition.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_handler.h"
#include "game/store/store_vocabulary.h"

namespace {

using HalvernCore::HVPlayFab::PlayFabStore;

engine::Static<engine::Ref<CardPackInfo>> s_cardPackInfo;

} // namespace

CardPackInfo* CardPackInfo::Instance()
{
    return s_cardPackInfo->Get();
}

void CardPackInfo::Awake()
{
    *s_cardPackInfo = this;
    // The reference is set first, so Instance finds the panel while it is hidden.
    Node().SetActive(false);
}

void CardPackInfo::OnDestroy()
{
    // A newer panel may have taken the slot; destroying the older one must not clear it.
    if (s_cardPackInfo->Get() == this)
        *s_cardPackInfo = nullptr;
}

void CardPackInfo::ShowCardInfo(const HalvernCore::HVPlayFab::CatalogItem& item, bool isFree)
{
    // A copy, so the purchase button works on the pack that was shown, whatever happens to the
    // caller's item.
    currentItem = item;
    m_isFree = isFree;
    Node().SetActive(true);
}

void CardPackInfo::PurchaseCurrentCard()
{
    auto* shop = shopHandler.Get();
    // Before the first ShowCardInfo the item id is empty and a press does nothing.
    if (shop == nullptr || currentItem.ItemId.empty())
        return;
    using StoreName = HalvernCore::HVPlayFab::StoreName;
    shop->ShowConfirmationPopup(m_isFree ? StoreName::Daily : StoreName::Packs, currentItem, m_isFree, nullptr);
}

void CardPackInfo::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "PurchaseButton")
        PurchaseCurrentCard();
}

void CardDisplayItem::SetInfo(const std::string& title, const std::string& description)
{
    if (auto* label = titleText.Get())
        label->SetText(title);
    if (auto* label = descText.Get())
        label->SetText(description);
}

void GachaCanvas::ReturnToMainMenu()
{
    SceneTransition::LoadScene("MainMenu", true, ProgressType::Bar, engine::LoadMode::Single, 0.5f);
}

void GachaCanvas::ShowPanel()
{
    if (auto* panel = canvasPanel.Get())
        panel->SetActive(true);
}

void GachaCanvas::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "ReturnToMainMenu")
        ReturnToMainMenu();
}

void GameSceneManager::Awake()
{
    Initialize();
    Node().SetName(OBJECT_NAME);
}

void GameSceneManager::OnApplicationQuit()
{
    Dispose();
}

// The store's events can outlast this object, so OnDisable removes the same four handlers.
void GameSceneManager::OnEnable()
{
    PlayFabStore::OnVCPurchaseSuccess().Add(this, &GameSceneManager::OnVCPurchaseSuccess);
    PlayFabStore::OnVCPurchaseFail().Add(this, &GameSceneManager::OnVCPurchaseFail);
    PlayFabStore::OnIAPPurchaseSuccess().Add(this, &GameSceneManager::OnIAPPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Add(this, &GameSceneManager::OnIAPPurchaseFailed);
}

void GameSceneManager::OnDisable()
{
    PlayFabStore::OnVCPurchaseSuccess().Remove(this, &GameSceneManager::OnVCPurchaseSuccess);
    PlayFabStore::OnVCPurchaseFail().Remove(this, &GameSceneManager::OnVCPurchaseFail);
    PlayFabStore::OnIAPPurchaseSuccess().Remove(this, &GameSceneManager::OnIAPPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Remove(this, &GameSceneManager::OnIAPPurchaseFailed);
}

void GameSceneManager::OnVCPurchaseSuccess(const std::string& itemId, const std::string& /*code*/, int /*price*/)
{
    // GetCatalogItem throws on an unknown id, hence the contains test before it.
    if (const PlayFabStore* store = PlayFabStore::Instance(); store && store->GetCatalogList().contains(itemId))
        (void)store->GetCatalogItem(itemId);
}
