#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace scenes::social {

/// Lets the back key close what it sits on while that is shown; the last shown closes first.
class BackKeyCloses : public engine::Component {
public:
    std::function<void()> onBack;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives `node` a back key that runs `onBack`.
void CloseOnBack(engine::Node& node, std::function<void()> onBack);

} // namespace scenes::social
