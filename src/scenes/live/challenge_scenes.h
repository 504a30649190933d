#pragma once

namespace engine {
class Node;
}

namespace scenes::live {

/// The challenges panel of the lobby, its row templates and the rewards popup.
void RegisterChallengeTemplates();
/// Marks the lobby's challenges button while a challenge waits to be claimed.
void AddChallengesBadge(engine::Node& button);


} // namespace scenes::live
