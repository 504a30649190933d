/*
 * Fills the coupon popup's reward list and clears its message line at the start. Refresh drops the
 * previous list and the definitions held for it, asks for the new ones, and lets Fill build the
 * elements once they are loaded. The held ids link each load to its later release, on the next
 * Refresh or on destruction.
 */
#include "game/shell/coupon_panels.h"

#include "engine/render/textures.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/shell/settings_api.h"

namespace Brelvik::Tavorin::Coupons {

engine::ui::Text& CouponClaimPanel::Text() const
{
    return *text;
}

void CouponClaimPanel::Start()
{
    if (text)
        text->SetText("");
}

void CouponRewardPanel::Refresh(const std::vector<Settings::CouponGrantedItem>& items)
{
    ClearDisplay();
    Release();
    for (const auto& item : items)
        heldIds.push_back(item.ItemId);
    // The items are captured by value because the caller's list may be gone when the load
    // completes.
    MasterIDManager::LoadAddressableReferences(heldIds, this, [this, items] { Fill(items); });
}

void CouponRewardPanel::Release()
{
    if (!heldIds.empty())
        MasterIDManager::UnloadAddressableReferences(heldIds);
    // Emptied so that a later call does not release the same ids twice.
    heldIds.clear();
}

void CouponRewardPanel::OnDestroy()
{
    Release();
}

void CouponRewardPanel::Fill(const std::vector<Settings::CouponGrantedItem>& items)
{
    UpdateDisplay(items, [this](CouponRewardElement& element, const Settings::CouponGrantedItem& item) {
        std::string picture = defaultIcon;
        std::string name = item.DisplayName.empty() ? item.ItemId : item.DisplayName;
        if (const RPGObjectData* definition = MasterIDManager::GetObject(item.ItemId)) {
            if (!definition->displaySprite().Empty())
                picture = definition->displaySprite().key;
            if (item.DisplayName.empty())
                name = definition->displayName();
        }
        if (element.icon)
            element.icon->SetSprite(engine::render::Textures::Sprite(picture));
        if (element.itemName)
            element.itemName->SetText(name);
        // The amount granted comes before the amount left: an increment of 5 with 12 remaining
        // shows "x5".
        if (element.amount)
            element.amount->SetText("x" +
                                    std::to_string(item.UsesIncrementedBy.value_or(item.RemainingUses.value_or(1))));
    });
}

} // namespace Brelvik::Tavorin::Coupons
