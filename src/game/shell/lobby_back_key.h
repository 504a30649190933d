#pragma once

#include "engine/scene/component.h"

#include <functional>

/// Lets the back key close a lobby panel while it is shown, as the panel's own back button does; a box over it
/// answers the key first.
class LobbyBackKey : public engine::Component {
public:
    std::function<void()> action;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
