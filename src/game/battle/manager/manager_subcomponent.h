#pragma once

#include "engine/scene/component.h"

/// Base of the battle scene's subcomponents. The battle manager starts them in its own fixed
/// order through Initialize, not through the engine's start order; the base does nothing.
class ManagerSubcomponent : public engine::Component {
public:
    virtual void Initialize() {}
};
