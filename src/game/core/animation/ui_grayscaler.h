#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// Greys out a set of images and texts (0 = as drawn, 1 = fully grey and darkened to a quarter),
/// such as entries the player does not own. Each graphic holds its own grey values, so greying
/// one never greys another that shares its picture; a mask above them draws them as they are.
class UIGrayscaler : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> targetImages;
    std::vector<engine::Ref<engine::ui::Text>> targetTexts;

    void Init();
    void SetGrayscaleEffect(float effectAmount);
    bool IsInitialized() const { return isInitialized; }

private:
    bool isInitialized = false;
};
