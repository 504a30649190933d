/*
 * Fills the widgets of one store's header and turns a click on its drop-rate button into the
 * shared OnShowProbability event. Awake hooks the click and OnDestroy unhooks it. Widgets that are
 * not set are skipped.
 */
#include "game/store/display_info.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void DisplayInfo::Awake()
{
    if (auto* button = probabilityUIButton.Get())
        button->onClick.Add(this, &DisplayInfo::ShowProbabilityChance);
}

void DisplayInfo::OnDestroy()
{
    if (auto* button = probabilityUIButton.Get())
        button->onClick.Remove(this, &DisplayInfo::ShowProbabilityChance);
}

void DisplayInfo::SetTitle(const std::string& title)
{
    if (auto* text = itemTitle.Get())
        text->SetText(title);
    // Stored even without a title widget, because ShowProbabilityChance sends this name to say
    // which store is meant.
    shopName = title;
}

void DisplayInfo::SetShopImage(const engine::render::Sprite& sprite)
{
    if (auto* image = shopImage.Get())
        image->SetSprite(sprite);
}

void DisplayInfo::SetActiveProbabilityButton(bool shown)
{
    if (auto* button = probabilityUIButton.Get())
        button->Node().SetActive(shown);
}

void DisplayInfo::SetLimitPurchase(const std::string& period, const std::string& current, const std::string& limit)
{
    // Calling this is what reveals the area; no method here hides it again.
    if (auto* container = limitContainer.Get())
        container->SetActive(true);
    if (auto* text = timeType.Get())
        text->SetText(period);
    if (auto* text = currentPurchaseCount.Get())
        text->SetText(current);
    if (auto* text = limitCount.Get())
        text->SetText(limit);
}

void DisplayInfo::ShowProbabilityChance()
{
    auto* button = probabilityUIButton.Get();
    if (button == nullptr || !OnShowProbability->HasListeners())
        return;
    // Listeners receive the rectangle by reference, so a button without one raises nothing.
    if (auto* rect = button->Node().Get<engine::ui::RectTransform>())
        OnShowProbability->Raise(*rect, shopName);
}
