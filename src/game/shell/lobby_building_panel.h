#pragma once

#include "engine/scene/component.h"
#include "game/backend/server_time_follower.h"
#include "game/shell/lobby_base_canvas.h"

class BuildingInfoPopup;
class BuildingInstance;

/// A lobby panel that shows one base building's info popup, as a tap on the building in the base does: opening
/// the panel reads the building's saved record and opens its popup on the summary; once the popup has closed, by
/// its button, the back key or a done action, the lobby's switch closes the panel again.
class LobbyBuildingPanel : public engine::Component {
public:
    engine::Ref<BuildingInstance> building;
    engine::Ref<BuildingInfoPopup> popup;
    /// How the lobby closes this panel.
    void (LobbyBaseCanvas::*close)() = &LobbyBaseCanvas::CloseCommandCenter;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ClosePopup();

    /// An upgrade's time follows the device's clock when it moves on while the panel is open.
    ServerTimeFollower serverTime;
    /// The building's level and upgrade as the popup shows them: an upgrade that finishes while the panel is
    /// open shows its new level and buttons at once, as in the base.
    int shownLevel = 0;
    bool shownUpgrading = false;
};
