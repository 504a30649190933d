#pragma once

#include "engine/scene/component.h"

/// What a tap on a unit means now: the ordinary choice, or picking an ally for a targeted skill.
class InputMode : public engine::Component {
public:
    enum class InputModeType { Standard = 0, TargetAlly = 1 };

    InputModeType currentInputType() const { return _currentInputType; }
    void SetInputType(InputModeType type) { _currentInputType = type; }

private:
    InputModeType _currentInputType = InputModeType::Standard;
};
