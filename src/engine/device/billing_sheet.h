#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace engine::device {

/// How the player leaves the store's confirmation sheet.
enum class SheetAnswer { Confirmed, Cancelled, Declined };

/// What a phone's store puts over the game before it charges: a sheet of its own naming the product and its
/// price, with "ConfirmPurchaseButton" (pay), "CancelPurchaseButton" (the player backs out) and, in the test
/// store, "DeclinePaymentButton" (the card is refused). The backdrop takes every touch; the sheet removes itself
/// when answered.
class BillingSheet : public Component {
public:
    /// Opens a sheet over every canvas of the running world.
    static BillingSheet& Open(const std::string& title, const std::string& price,
                              std::function<void(SheetAnswer)> onAnswer);

    void Confirm() { End(SheetAnswer::Confirmed); }
    void Cancel() { End(SheetAnswer::Cancelled); }
    void Decline() { End(SheetAnswer::Declined); }

private:
    void End(SheetAnswer answer);

    bool ended = false;
    std::function<void(SheetAnswer)> onAnswer;
};

} // namespace engine::device
