#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
}

/// The look of a buy button of the recruitment, pack and gacha-shop panels: an ordinary or a premium
/// background, and the premium shine with its animation. The offer's title, price and currency icon are the
/// `ItemInfo` beside it on the same button.
class TrainingCenterBuyButton : public engine::Component {
public:
    engine::Ref<engine::ui::Image> buttonImage;
    engine::render::Sprite normalButtonSprite;
    engine::render::Sprite premiumButtonSprite;
    engine::Ref<engine::Node> buttonShine;
    /// Taken from the button's own object when the component is created; may be absent.
    engine::Ref<engine::anim::Animator> btnFX;

    /// A premium offer gets its background, the shine and the animation; an ordinary one its own background,
    /// no shine, and loses the animation for good.
    void Initialize(bool isPremium);

protected:
    void Awake() override;
};
