#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/core/utilities/timer.h"

#include <glm/vec2.hpp>

/// Reports, about once a frame while the primary button is held, how far the pointer moved since
/// the last report (screen pixels). Every press takes a fresh sample, so the first report of a
/// press never measures from an earlier press.
class MouseInputDelta : public engine::Component {
public:
    engine::Event<glm::vec2> onMouseDeltaChanged;

    /// The primary button is held.
    bool _isInputActive() const;
    /// The pointer's movement since the last sample.
    glm::vec2 _mousePosDelta() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Report();
    void Sample();

    glm::vec2 _lastMousePos{0};
    Timer timer;
};
