#pragma once

namespace scenes {

/// The core library's demo scene, and its entry in the debug console.
void RegisterDemoScenes();

} // namespace scenes
