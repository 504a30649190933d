#pragma once

#include "engine/scene/component.h"
#include "game/core/popups/purchase_wait_box.h"
#include "game/store/store_vocabulary.h"

namespace engine::ui {
class Button;
}

namespace HalvernCore::Models::Response {
struct ItemInstanceData;
}

namespace tavorin::protocol {
struct Error;
}
namespace backend {
using BackendError = tavorin::protocol::Error;
}

class MessageBoxPopup;

namespace Brelvik::Tavorin {

struct HardLimit;

/// Buys more slots of one inventory kind for gems. It shows itself only while the account's cap of its
/// kind is below the backend's hard limit; the backend decides the price and the slots added.
class ExpandInventorySlotButton : public engine::Component {
public:
    using LimitType = HalvernCore::Models::Request::LimitType;

    LimitType _assignedLimitType = LimitType::Character;

    void RequestExpandInventory();
    /// Fetches the hard limits and shows or hides the button.
    void UpdateButtonStatus();
    void OnHardLimitFetchSuccess(const HardLimit& hardLimit);
    void OnHardLimitFetchFailed(const backend::BackendError& error);
    void OnPurchaseRequestSuccess(const HalvernCore::Models::Response::ItemInstanceData& item);
    void OnPurchaseRequestFailed(const backend::BackendError& error);
    void LoadingPopup();
    /// The account's current cap of the button's kind.
    int CurrentLimit() const;

protected:
    void Awake() override;
    void Start() override { UpdateButtonStatus(); }
    void OnDestroy() override;

private:
    void Purchase();
    void HideLoading();
    const char* TypeName() const;

    engine::Ref<engine::ui::Button> _button;
    PurchaseWaitBox loading;
};

} // namespace Brelvik::Tavorin
