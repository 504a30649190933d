#pragma once

#include "engine/scene/component.h"
#include "game/backend/backend_client.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/purchase_wait_box.h"
#include "game/store/server_purchase_results.h"

#include <string>

class MessageBoxPopup;

/// Buys the shown recruitment again from the result scene, always for its currency price: checks the room,
/// confirms, and keeps the wait box open until the store answers. The recruitment panel shows the new result
/// in the same scene.
class GachaPurchaseAgainCanvas : public engine::Component {
public:
    PurchaseWaitBox loading;

    /// The last one created, or null.
    static GachaPurchaseAgainCanvas* Instance();

    void PurchaseCurrentGachaItem(const std::string& itemId, const std::string& storeId);
    void ShowConfirmationPopup(const std::string& itemId);
    void LoadingPopup();
    void OnOpenCard(const HalvernCore::Models::Result::PurchaseGacha& result);
    void FailedPurchasePopup(const std::string& errorMessage, const std::string& currency);
    void VCFailedPurchase(const backend::BackendError& error);
    void CloseCharacterScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
