#include "game/shell/lobby_window_panel.h"

#include "engine/scene/node.h"
#include "game/base/unique_building_window.h"

void LobbyWindowPanel::OnEnable()
{
    if (!window)
        return;
    window->Initialize();
    window->OpenPopup();
}

void LobbyWindowPanel::Update()
{
    // A window that is gone brings the lobby back as well, so the panel never stands empty.
    if (window && window->Node().ActiveSelf())
        return;
    if (LobbyBaseCanvas* lobby = LobbyBaseCanvas::Instance())
        (lobby->*close)();
}
