#pragma once

namespace engine {
class Node;
}

namespace scenes::live {

/// The codex scene, a page of hero cards per origin.
void RegisterCodexScene();
/// A button that opens the codex, with the badge of ranks waiting for their reward.
void CodexButton(engine::Node& parent, float size);

} // namespace scenes::live
