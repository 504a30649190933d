/*
 * Repeats a recruitment from the result scene in a chain of callbacks: the inventory check leads
 * to the confirmation box, and a yes there starts the purchase and shows the wait box. The answer
 * does not return to the caller but arrives through GachaManager's events, which this component
 * hears only while enabled. Success and failure both end in hiding the wait box. A redirect to the
 * shop unloads the result scene instead.
 */
#include "game/store/gacha_purchase_again_canvas.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/inventory_methods.h"
#include "game/core/popups/message_box_popup.h"
#include "game/store/gacha_manager.h"
#include "game/store/heroes_gacha_canvas.h"
#include "game/store/playfab_store.h"
#include "game/store/recruit_handler.h"
#include "game/store/training_center_handler.h"

namespace {

using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::PlayFabStore;
using ButtonType = MessageBoxPopup::ButtonType;

// The newest canvas to wake replaces the one before it.
engine::Static<engine::Ref<GachaPurchaseAgainCanvas>> s_instance;

} // namespace

GachaPurchaseAgainCanvas* GachaPurchaseAgainCanvas::Instance()
{
    return s_instance->Get();
}

void GachaPurchaseAgainCanvas::Awake()
{
    *s_instance = engine::Ref<GachaPurchaseAgainCanvas>(this);
}

void GachaPurchaseAgainCanvas::OnEnable()
{
    GachaManager::OpenPackResultListener().Add(this, &GachaPurchaseAgainCanvas::OnOpenCard);
    GachaManager::OpenPackResultFailed().Add(this, &GachaPurchaseAgainCanvas::VCFailedPurchase);
    RecruitHandler::OnRedirectingToShop().Add(this, &GachaPurchaseAgainCanvas::CloseCharacterScreen);
    TrainingCenterHandler::OnRedirectingToShop->Add(this, &GachaPurchaseAgainCanvas::CloseCharacterScreen);
}

void GachaPurchaseAgainCanvas::OnDisable()
{
    GachaManager::OpenPackResultListener().Remove(this, &GachaPurchaseAgainCanvas::OnOpenCard);
    GachaManager::OpenPackResultFailed().Remove(this, &GachaPurchaseAgainCanvas::VCFailedPurchase);
    RecruitHandler::OnRedirectingToShop().Remove(this, &GachaPurchaseAgainCanvas::CloseCharacterScreen);
    TrainingCenterHandler::OnRedirectingToShop->Remove(this, &GachaPurchaseAgainCanvas::CloseCharacterScreen);
    // The wait box is the popup canvas's, not the result scene's: it must not outlast the scene.
    FailedPurchasePopup("", "");
}

void GachaPurchaseAgainCanvas::PurchaseCurrentGachaItem(const std::string& itemId, const std::string& storeId)
{
    // The check answers through a callback, by which time the scene may be gone; the reference is
    // tested there before the canvas is used.
    const engine::Ref<GachaPurchaseAgainCanvas> self(this);
    Brelvik::Tavorin::InventoryMethods::CheckInventoryPopup(RecruitHandler::SlotKindOf(storeId, itemId),
                                                            [self, itemId] {
                                                                if (self)
                                                                    self->ShowConfirmationPopup(itemId);
                                                            });
}

void GachaPurchaseAgainCanvas::ShowConfirmationPopup(const std::string& itemId)
{
    const engine::Ref<GachaPurchaseAgainCanvas> self(this);
    MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase?", "Yes", "No")
        .AddCallbacks({},
                      [self, itemId](ButtonType answer) {
                          // Any answer but yes ends the chain here, with nothing bought and no
                          // wait box opened.
                          if (!self || answer != ButtonType::Yes_Ok)
                              return;
                          // Always for currency, whatever the first purchase was paid with.
                          PlayFabStore::PurchaseGacha(itemId, HalvernCore::Models::Request::PurchaseType::Currency);
                          self->LoadingPopup();
                      },
                      {})
        .Show();
}

void GachaPurchaseAgainCanvas::LoadingPopup()
{
    loading.Show();
}

// The result's content is not needed here; its arrival alone ends the wait.
void GachaPurchaseAgainCanvas::OnOpenCard(const HalvernCore::Models::Result::PurchaseGacha&)
{
    loading.Hide();
}

void GachaPurchaseAgainCanvas::FailedPurchasePopup(const std::string&, const std::string&)
{
    loading.Hide();
}

// The event also reports failed container openings, so one of those hides the wait box too.
void GachaPurchaseAgainCanvas::VCFailedPurchase(const backend::BackendError& error)
{
    // The store routed a failed call to the network boxes already; the recruitment panel beneath names the refusal.
    FailedPurchasePopup(error.message, "");
}

void GachaPurchaseAgainCanvas::CloseCharacterScreen()
{
    // The scene is named by HeroesGachaCanvas, so the name must stay the one under which the
    // result scene is loaded.
    engine::World::Current().UnloadScene(HeroesGachaCanvas::sceneName);
}
