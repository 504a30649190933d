#pragma once

#include "game/core/ui/ui_listener_handler.h"

/// The window of a unique base building: the base fills it once and opens and closes it.
class UniqueBuildingWindow : public UIListenerHandler {
public:
    virtual void Initialize() {}
    virtual void OpenPopup();
    virtual void ClosePopup();
};
