#pragma once

#include "engine/math/color.h"
#include "engine/render/textures.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::render {
class ParticleSystem;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The banner the board raises on a combo. Its arrays are indexed by combo count - 2; a combo
/// beyond them shows their last entries but still its true count.
class ComboIndicatorUI : public engine::Component {
public:
    static constexpr std::array<std::string_view, 11> titleTexts{"Nice!",        "Very Good", "So Great",     "Awesome",
                                                                 "Perfect",      "Too Much",  "Totally Dope", "Wicked",
                                                                 "Holy Smokes!", "Boom!",     "God Like!"};

    engine::Ref<engine::ui::Text> multiplierLabel;
    engine::Ref<engine::ui::Image> multiplierImage;
    engine::Ref<engine::ui::Image> multiplierComboImage;
    std::vector<engine::render::Sprite> multiplierSprites;
    std::vector<engine::render::Sprite> multiplierComboSprites;
    std::vector<engine::Ref<engine::render::ParticleSystem>> vfxList;
    std::vector<engine::Color> vfxColor;
    engine::Ref<engine::ui::Image> bg;
    engine::Ref<engine::anim::Animator> animator;

    /// Shows combo index `comboIndex` (the combo count - 2).
    void Show(int comboIndex);
    /// "2X COMBO" for index 0.
    static std::string LabelFor(int comboIndex);
    /// `index` clamped into 0..count - 1; 0 for an empty array.
    static std::size_t Clamp(int index, std::size_t count);
};
