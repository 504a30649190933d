#pragma once

namespace engine {
class Node;
}

namespace scenes::live {

/// The challenges panel of the lobby, its row templates and the rewards popup.
void RegisterChallengeTemplates();
/// Makes the menu's missions entry open the lobby on its challenges panel.
void WireMissionsEntry(engine::Node& entry);

} // namespace scenes::live
