#pragma once

#include "engine/scene/component.h"
#include "game/core/ui/list_display.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class InputField;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::Settings {
struct CouponGrantedItem;
}

namespace Brelvik::Tavorin::Coupons {

/// The coupon entry layout of the popup: the code field and a line for what went wrong.
class CouponClaimPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::InputField> input;

    engine::ui::Text& Text() const;

protected:
    void Start() override;
};

/// One granted item of the reward list.
class CouponRewardElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> itemName;
    engine::Ref<engine::ui::Text> amount;
};

/// The list of what a coupon granted.
class CouponRewardPanel : public HalvernCore::UI::ListDisplay<CouponRewardElement> {
public:
    /// Shown for items whose definition has no picture.
    std::string defaultIcon = "art/icons/star";

    /// One element per item: its picture, its name and its remaining uses (1 when it has none). The
    /// items' definitions are loaded first for their pictures and held while the list lives.
    void Refresh(const std::vector<Settings::CouponGrantedItem>& items);

protected:
    void OnDestroy() override;

private:
    void Fill(const std::vector<Settings::CouponGrantedItem>& items);
    void Release();

    std::vector<std::string> heldIds;
};

} // namespace Brelvik::Tavorin::Coupons
