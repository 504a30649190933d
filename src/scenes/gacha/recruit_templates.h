#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// The templates of the recruitment panel: "RecruitPanel" with its banner, store display, buy button and the
/// drop-rate popup's row and entry.
void RegisterRecruitTemplates();

/// Adds the hero viewer's recruitment shop (shown only in its recruitment mode) to the viewer's root.
void AddCharacterGachaShop(engine::Node& viewerRoot, const char* events);

} // namespace scenes
