/*
 * Fills a store display's widgets and turns a press of its rate button into a call to the current
 * RecruitHandler, which shows the rates filed under the display's stored name.
 */
#include "game/store/recruit_banner.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/store/recruit_handler.h"

void RecruitDisplay::Awake()
{
    if (!rateButton)
        return;
    // The press reads shopName when it happens, so a name set after Awake is the one looked up; a
    // press that outlives the display does nothing.
    const engine::Ref<RecruitDisplay> self(this);
    rateButton->onClick.Add(this, [self] {
        if (!self)
            return;
        if (auto* panel = RecruitHandler::Instance())
            panel->ShowProbabilityUI(&engine::ui::RectOf(self->Node()), self->shopName);
    });
}

void RecruitDisplay::SetShopName(const std::string& name)
{
    shopName = name;
    if (titleLabel)
        titleLabel->SetText(name);
}

void RecruitDisplay::SetTitle(const std::string& title)
{
    shopName = title;
    if (titleLabel)
        titleLabel->SetText(title);
}

void RecruitDisplay::SetShopPicture(const engine::render::Sprite& sprite)
{
    if (shopPicture)
        shopPicture->SetSprite(sprite);
}

void RecruitDisplay::ShowRateButton(bool shown)
{
    if (rateButton)
        rateButton->Node().SetActive(shown);
}

void RecruitDisplay::SetLimitPurchase(const std::string& type, const std::string& current, const std::string& max)
{
    if (limitGroup)
        limitGroup->SetActive(true);
    // Type "Daily" with current "1" and max "5" reads "Daily 1/5".
    if (limitLabel)
        limitLabel->SetText(type + " " + current + "/" + max);
}
