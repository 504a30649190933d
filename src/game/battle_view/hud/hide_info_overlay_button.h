#pragma once

#include "engine/scene/component.h"

/// The full-screen button behind an open unit panel: a tap anywhere closes the panels.
class HideInfoOverlayButton : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed();
};
