#pragma once

namespace scenes {

/// The sequence director, the dialogue screen and its portraits, the first-name step and the cut-scene scene.
void RegisterSequenceScenes();

} // namespace scenes
