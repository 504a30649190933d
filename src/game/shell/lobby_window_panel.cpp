/*
 * Fills and opens the held window whenever the panel is enabled, then checks it every frame.
 */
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
    LobbyBaseCanvas::ClosePanelOnceGone(window ? &window->Node() : nullptr, close);
}
