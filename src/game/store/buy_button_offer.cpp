/*
 * Puts one store offer on a buy button: texts, price, currency icon, purchase limit and look. The
 * display and the button's optional parts may be missing, and each is then passed over.
 */
#include "game/store/buy_button_offer.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/store/display_info.h"
#include "game/store/item_info.h"
#include "game/store/playfab_store.h"
#include "game/store/training_center_buy_button.h"

bool BuyButtonOffer::IsPremium(const std::string& description)
{
    // A plain substring search: "Recruit 10", "100 gems" and "9 heroes" all pass, while "5 packs"
    // does not.
    return description.find("10") != std::string::npos || description.find('9') != std::string::npos;
}

bool BuyButtonOffer::Fill(ItemInfo& button, DisplayInfo* display, const std::vector<CurrencyIcon>& icons) const
{
    button.SetTitle(item.Description);
    if (limit != nullptr) {
        // Without a display the limit still governs whether the button can be pressed.
        if (display != nullptr)
            display->SetLimitPurchase(limit->Type, std::to_string(limit->CurrentTally),
                                      std::to_string(limit->MaxLimit));
        // Sold out only when the tally reaches the limit exactly.
        if (auto* buy = button.purchaseButton.Get())
            buy->SetInteractable(limit->CurrentTally != limit->MaxLimit);
    }
    if (const auto icon = FindCurrencyIcon(icons, price.code))
        button.SetInfo(item.Description, "", price.text, icon);
    else
        button.SetInfo(item.DisplayName, item.Description, price.text, std::nullopt);
    button.SetTrainingCenterInfo(price.text);
    if (auto* look = button.Node().Get<TrainingCenterBuyButton>())
        look->Initialize(premium);
    // Tells that a limit exists, not that it is spent: 3 of 5 and 5 of 5 both return true.
    return limit != nullptr;
}
