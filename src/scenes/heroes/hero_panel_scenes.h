#pragma once

namespace scenes {

/// Registers the additive scene "TeamInformationViewer" and the template "UpgradeSuccessPanel".
void RegisterHeroPanelScenes();

} // namespace scenes
