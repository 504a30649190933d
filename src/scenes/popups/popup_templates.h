#pragma once

namespace scenes {

/// Registers the popup canvas, the pooled boxes, the toast and the "PopupScreen" scene.
void RegisterPopupTemplates();

} // namespace scenes
