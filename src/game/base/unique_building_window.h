#pragma once

#include "game/core/ui/ui_listener_handler.h"

/// The window of a unique base building: the base fills it once and opens and closes it.
class UniqueBuildingWindow : public UIListenerHandler {
public:
    virtual void Initialize() {}
    virtual void OpenPopup();
    virtual void ClosePopup();
};

/// A small confirmation shown and hidden like a window: its owner hears the answer.
class UniqueBuildingPrompt : public UniqueBuildingWindow {
public:
    virtual void OnConfirm() {}
    virtual void OnCancel() { ClosePopup(); }
};
