#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// Clips drawing and pointer hits of the node's children to its rectangle (scroll views, lists).
class RectMask : public Component {};

} // namespace engine::ui
