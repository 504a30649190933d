#pragma once

#include "engine/scene/component.h"
#include "game/shell/lobby_base_canvas.h"

class UniqueBuildingWindow;

/// A lobby panel that holds a building's window: opening the panel fills and opens the window, and once the
/// window has closed, by its button or the back key, the lobby's switch closes the panel again.
class LobbyWindowPanel : public engine::Component {
public:
    engine::Ref<UniqueBuildingWindow> window;
    /// How the lobby closes this panel.
    void (LobbyBaseCanvas::*close)() = &LobbyBaseCanvas::CloseTrainingCenter;

protected:
    void OnEnable() override;
    void Update() override;
};
