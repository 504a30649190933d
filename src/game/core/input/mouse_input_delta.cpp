#include "game/core/input/mouse_input_delta.h"

#include "engine/scene/world.h"

bool MouseInputDelta::_isInputActive() const
{
    return engine::Input().GetMouseButton(0);
}

glm::vec2 MouseInputDelta::_mousePosDelta() const
{
    return engine::Input().MousePosition() - _lastMousePos;
}

void MouseInputDelta::Start()
{
    timer = Timer(engine::Time().DeltaTime());
    const engine::Ref<MouseInputDelta> self(this);
    timer.onTimerFinish = [self] {
        if (self)
            self->Report();
    };
}

void MouseInputDelta::Update()
{
    // A press always samples: waiting for the interval to run out would measure the first
    // report from wherever an earlier press left off.
    if (engine::Input().GetMouseButtonDown(0))
        Sample();
    if (_isInputActive() && !timer.isTimerFinished())
        timer.Update();
}

void MouseInputDelta::Report()
{
    onMouseDeltaChanged.Raise(_mousePosDelta());
    if (_isInputActive())
        Sample();
}

void MouseInputDelta::Sample()
{
    _lastMousePos = engine::Input().MousePosition();
    timer.Refresh(engine::Time().DeltaTime());
}
