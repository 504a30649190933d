#pragma once

namespace scenes {

/// Registers the hero viewer's scene "CardModelViewer_Character" and the chip row "MaterialPickerRow".
void RegisterViewerScenes();

} // namespace scenes
