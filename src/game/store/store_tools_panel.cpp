/*
 * Carries a store page from login to purchase result. OnEnable puts the shop aside, subscribes to
 * the outcomes of the store and the gacha manager, and starts Bootstrap, which links the device's
 * id and then makes a LoginManager; Update polls until that manager has its inventory manager.
 * Outcomes end in the status line, and successes also ask InventoryHandler for the inventory
 * again. OnDisable takes back the subscriptions and the hiding. The pack list works apart from
 * this: it waits for the store itself, builds its rows once and passes taps to CardPackInfo.
 */
#include "game/store/store_tools_panel.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/backend_client.h"
#include "game/backend/inventory_methods.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/linking_api.h"
#include "game/shell/login_manager.h"
#include "game/store/inventory_handler.h"
#include "game/store/message_shop_box_popup.h"
#include "game/store/older_store_screens.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_controller.h"
#include "game/store/store_vocabulary.h"

namespace {

using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::PlayFabStore;

} // namespace

void StoreToolsPanel::Open()
{
    // A call while the scene is loaded does nothing, and the additive load leaves the scenes
    // beneath in place.
    auto& world = engine::World::Current();
    if (world.FindScene(SCENE_NAME) == nullptr)
        world.LoadScene(SCENE_NAME, engine::LoadMode::Additive);
}

void StoreToolsPanel::Close()
{
    engine::World::Current().UnloadScene(SCENE_NAME);
}

void StoreToolsPanel::OnEnable()
{
    // The shop's panels hear every store outcome: while this page sells, they are put aside.
    if (auto* shop = engine::World::Current().FindObjectOfType<ShopController>()) {
        // Remembered only when a shop was found, so OnDisable switches on just the node that was
        // put aside here.
        hiddenShop = &shop->Node();
        shop->Node().SetActive(false);
    }
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<StoreToolsPanel>(this)] {
        if (self)
            self->Close();
    });
    // Each subscription from here on needs its matching Remove in OnDisable; keep the two lists in
    // step.
    PlayFabStore::OnVCPurchaseSuccess().Add(this, &StoreToolsPanel::OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseSuccess().Add(this, &StoreToolsPanel::OnIAPPurchaseSuccess);
    PlayFabStore::OnVCPurchaseFail().Add(this, &StoreToolsPanel::OnVCPurchaseFail);
    GachaManager::OnContainerOpenSuccess().Add(this, &StoreToolsPanel::OnContainerOpened);
    GachaManager::OpenPackResultFailed().Add(this, &StoreToolsPanel::OnContainerFailed);
    Bootstrap();
}

// Stops early in two cases. A LoginManager may be left from an earlier opening, and then Update
// alone reports the essentials. Without a login there is no account to link the id to, so no
// bootstrap is made.
void StoreToolsPanel::Bootstrap()
{
    if (engine::World::Current().FindObjectOfType<LoginManager>(true) != nullptr)
        return;
    if (!backend::BackendClient::IsClientLoggedIn()) {
        ShowAccount("Not logged in: the older screens wait for a login");
        return;
    }
    ShowAccount("Linking this device's id to your account ...");
    using namespace Brelvik::Social::Account;
    // The answer can come after the page is gone, so both callbacks hold a Ref and test it first.
    // In that case no bootstrap is made, and the next opening begins again at Bootstrap.
    engine::Ref<StoreToolsPanel> self(this);
    LinkingAPI::Link(
        LinkRequest{std::nullopt, false}, AccountType::Custom,
        [self](const LinkResult&) {
            if (self)
                self->MakeBootstrap();
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->ShowAccount("The older screens cannot log in here: " + error.message);
        });
}

void StoreToolsPanel::MakeBootstrap()
{
    // Asked again because a LoginManager can have appeared while the link was under way, and a
    // second one would run beside it.
    if (engine::World::Current().FindObjectOfType<LoginManager>(true) != nullptr)
        return;
    ShowAccount("Logging in with this device's id ...");
    auto& manager = engine::World::Current().CreateNode("LoginManager").Add<LoginManager>();
    manager.Prefabs = essentials;
}

// The bootstrap announces nothing itself: the page looks for its essentials each frame until they are there.
void StoreToolsPanel::Update()
{
    // Ends the search through the world once it has succeeded; until then it runs each frame.
    if (essentialsShown)
        return;
    auto* manager = engine::World::Current().FindObjectOfType<LoginManager>(true);
    if (manager == nullptr || manager->InventoryManager() == nullptr)
        return;
    essentialsShown = true;
    ShowAccount("Essentials loaded");
}

void StoreToolsPanel::ShowAccount(const std::string& text)
{
    if (auto* line = account.Get())
        line->SetText(text);
}

void StoreToolsPanel::OnDisable()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    PlayFabStore::OnVCPurchaseSuccess().Remove(this, &StoreToolsPanel::OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseSuccess().Remove(this, &StoreToolsPanel::OnIAPPurchaseSuccess);
    PlayFabStore::OnVCPurchaseFail().Remove(this, &StoreToolsPanel::OnVCPurchaseFail);
    GachaManager::OnContainerOpenSuccess().Remove(this, &StoreToolsPanel::OnContainerOpened);
    GachaManager::OpenPackResultFailed().Remove(this, &StoreToolsPanel::OnContainerFailed);
    // The shop's node can be gone by now, or none was found on enabling; then there is nothing to
    // switch back on.
    if (auto* shop = hiddenShop.Get())
        shop->SetActive(true);
    hiddenShop = {};
}

// An index past the end hides every page: with four pages, ShowPage(4) leaves none active.
void StoreToolsPanel::ShowPage(std::size_t index)
{
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (auto* page = pages[i].Get())
            page->SetActive(i == index);
}

void StoreToolsPanel::Bought(const std::string& itemId)
{
    if (auto* text = status.Get()) {
        const PlayFabStore* store = PlayFabStore::Instance();
        // known is false without a store, which also keeps the next line from using a null
        // pointer. An id outside the catalog list is shown as it is, so "gem_1" would read "Bought
        // gem_1".
        const bool known = store != nullptr && store->GetCatalogList().contains(itemId);
        text->SetText("Bought " + (known ? store->GetCatalogItem(itemId).DisplayName : itemId));
    }
    // The inventory page shows what the backend holds now.
    InventoryHandler::Instance().GetInventory();
}

void StoreToolsPanel::OnVCPurchaseSuccess(const std::string& itemId, const std::string& /*code*/, int /*price*/)
{
    Bought(itemId);
}

void StoreToolsPanel::OnIAPPurchaseSuccess(const std::string& productId)
{
    // The product id is looked up as if it were a catalog item id; if the catalog has no such id,
    // the status line shows the product id itself.
    Bought(productId);
}

// The backend has granted the contents: its currencies reach the account at once, its materials with a sync.
void StoreToolsPanel::OnContainerOpened(const GachaManager::ContainerResult& result)
{
    // Within this method the local name hides the text field account, so the account line cannot
    // be reached by that plain name here.
    auto& account = RPGGameData::Instance().AccountData();
    // A code for which GetVCMasterID gives no name is skipped, and the remaining currencies are
    // still added.
    for (const auto& [code, amount] : result.VirtualCurrency)
        if (const std::string name = MessageShopBoxPopup::GetVCMasterID(code); !name.empty())
            account.AddVirtualCurrency(name, amount, false);
    // The displays are refreshed twice: right below for the currencies just added, and in this
    // callback once the sync has answered. The callback captures nothing and looks the group up
    // afresh, so it does not depend on the page still being open.
    Brelvik::Tavorin::InventoryMethods::SyncMaterials([] {
        if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
            group->UpdateCurrencyDisplays();
    });
    if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
        group->UpdateCurrencyDisplays();
    if (auto* text = status.Get())
        text->SetText("Pack opened");
    InventoryHandler::Instance().GetInventory();
}

void StoreToolsPanel::OnContainerFailed(const backend::BackendError& error)
{
    if (auto* text = status.Get())
        text->SetText("Not opened: " + error.message);
}

void StoreToolsPanel::OnVCPurchaseFail(const std::string& message, const std::string& /*code*/)
{
    if (auto* text = status.Get())
        text->SetText("Not bought: " + message);
}

void StoreToolsPackList::Update()
{
    const PlayFabStore* store = PlayFabStore::Instance();
    // Fill reads the store's listings and catalog, so it must wait for IsShopReady. It uses the
    // store pointer without a test and relies on this check.
    if (!filled && store != nullptr && store->IsShopReady())
        Fill();
}

void StoreToolsPackList::Fill()
{
    // Set before the list is checked, so a missing list ends the filling for good instead of being
    // tried each frame.
    filled = true;
    const PlayFabStore& store = *PlayFabStore::Instance();
    auto* parent = list.Get();
    if (parent == nullptr)
        return;
    using StoreName = HalvernCore::HVPlayFab::StoreName;
    // storeId is a std::string, so the comparison with StoreName::Daily below compares text, not
    // pointers. Rows of "card_packs" come first with isFree false, then those of "dailydeals" with
    // isFree true.
    for (const std::string storeId : {StoreName::Packs, StoreName::Daily})
        for (const auto& listed : store.GetStore(storeId)) {
            const auto& item = store.GetCatalogItem(listed.ItemId);
            engine::Node& row = engine::World::Current().Instantiate(rowTemplate, parent);
            row.SetName("Pack_" + item.ItemId);
            if (auto* title = row.Find("Title"))
                if (auto* text = title->Get<engine::ui::Text>())
                    text->SetText(item.DisplayName);
            // The handler keeps a copy of the id, not the item reference, and ShowPack looks the
            // item up when tapped, so nothing from this loop has to outlive it.
            if (auto* button = row.Get<engine::ui::Button>())
                button->onClick.Add(this, [self = engine::Ref<StoreToolsPackList>(this), itemId = item.ItemId,
                                           isFree = storeId == StoreName::Daily] {
                    if (self)
                        self->ShowPack(itemId, isFree);
                });
        }
}

void StoreToolsPackList::ShowPack(const std::string& itemId, bool isFree)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    CardPackInfo* panel = CardPackInfo::Instance();
    // Without a store or a pack panel the tap does nothing, while a missing packCard only skips
    // the card's texts.
    if (store == nullptr || panel == nullptr)
        return;
    const auto& item = store->GetCatalogItem(itemId);
    if (auto* card = packCard.Get())
        card->SetInfo(item.DisplayName, item.Description);
    panel->ShowCardInfo(item, isFree);
}
