#pragma once

#include "engine/scene/component.h"
#include "game/shell/lobby_base_canvas.h"

#include <memory>
#include <string_view>

namespace engine {
class SceneOperation;
}

/// Holds the arena's lobby scene open over the menu while it is shown: showing it loads the scene, and once the
/// player has left the arena (its back button or the back key unloads the scene) the panel closes, through the
/// lobby's switch when one is set, else by hiding itself.
class LobbyArenaPanel : public engine::Component {
public:
    /// The template of a bare holder, which hides itself once the arena is left.
    static constexpr std::string_view templateName = "ArenaScenePanel";

    /// The lobby's switch of this panel; none for a panel outside the lobby.
    void (LobbyBaseCanvas::*panelSwitch)(bool) = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Close();

    std::shared_ptr<engine::SceneOperation> loading;
};
