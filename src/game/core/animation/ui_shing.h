#pragma once

#include "engine/scene/component.h"

/// A shine strip that sweeps across an element: first after `startDelay` seconds, then again
/// every `delay` seconds after each sweep ends. Positions are the strip's local x.
class UIShing : public engine::Component {
public:
    engine::Ref<engine::Node> shingImage;
    float startDelay = 0;
    float delay = 2;
    float startPos = 0;
    float endPos = 0;
    /// Units a second along the strip's own right axis.
    float speed = 100;

    bool IsShinging() const { return isShinging; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PlaceAtStart();

    bool willShing = false;
    bool isShinging = false;
    float startDelayTimer = 0;
    float delayTimer = 0;
};
