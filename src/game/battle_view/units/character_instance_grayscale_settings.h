#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// Greys a hero's portrait: its pictures and texts take the amount toward greyscale and dim to
/// `brigthnessEffect` at full grey. Each graphic keeps its own material values, so one portrait
/// greys alone. Animation or scene data sets `effectAmount`; a change shows on the next frame.
class CharacterInstanceRendererUI_GrayscaleSettings : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> targetImages;
    std::vector<engine::Ref<engine::ui::Text>> targetTexts;
    /// Re-shown after each change so that their masked content is redrawn.
    std::vector<engine::Ref<engine::Node>> masks;
    float effectAmount = 0;
    float brigthnessEffect = 0.25f;

    float currentEffectAmount() const { return _currentEffectAmount; }
    void ForceUpdateEffectAmount(float amount);

protected:
    void Update() override;

private:
    void Apply(float amount);

    float _currentEffectAmount = 0;
};
