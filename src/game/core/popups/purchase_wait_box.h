#pragma once

#include "engine/scene/trackable.h"
#include "game/core/popups/message_box_popup.h"

/// The modal "Purchasing" box of one purchase in flight, which has no buttons: its purchase's answer takes
/// it away. Showing it again replaces the earlier box.
class PurchaseWaitBox {
public:
    void Show()
    {
        Hide();
        auto& shown = MessageBoxPopup::CreateLoading("Purchasing", "Loading");
        box = engine::Ref<MessageBoxPopup>(&shown);
        shown.Show();
    }

    void Hide()
    {
        if (auto* shown = box.Get())
            shown->Hide();
        box = {};
    }

    explicit operator bool() const { return static_cast<bool>(box); }

private:
    engine::Ref<MessageBoxPopup> box;
};
