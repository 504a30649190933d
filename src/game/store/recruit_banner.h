#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine::ui {
class Button;
}

/// A featured banner of the recruitment panel: a press opens the hero viewer on the banner's featured heroes.
/// Its name, picture and drop-rate button are the `DisplayInfo` beside it, as on every store display.
class RecruitBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Button> recruitButton;
};
