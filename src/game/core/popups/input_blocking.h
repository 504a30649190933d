#pragma once

#include "engine/scene/component.h"

/// While any enabled instance exists, world and board input is blocked.
class InputBlocking : public engine::Component {
public:
    static bool IsBlocked();
    /// Enabled instances.
    static int InstanceCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
