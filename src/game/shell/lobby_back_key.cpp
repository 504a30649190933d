/*
 * Listens for the back key while enabled, provided an action is set.
 */
#include "game/shell/lobby_back_key.h"

#include "game/base/building_canvas.h"

void LobbyBackKey::OnEnable()
{
    if (action)
        ListenForBackKey(*this, action);
}

void LobbyBackKey::OnDisable()
{
    StopListeningForBackKey(*this);
}
