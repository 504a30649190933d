#pragma once

namespace scenes {

/// The core library's demo scene, and its entry in the debug console.
void RegisterDemoScenes();

/// The debug console's entries for the earlier screens, which no menu opens.
void RegisterOlderScreenOptions();

} // namespace scenes
