#pragma once

namespace scenes {

/// Registers "DraggableObjectManager": the canvas that dragged elements ride on, with its manager.
void RegisterDragTemplates();

} // namespace scenes
