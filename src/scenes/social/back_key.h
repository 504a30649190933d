#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace engine::ui {
class Button;
}

namespace scenes::social {

/// Lets the back key close what it sits on while that is shown; the last shown closes first.
class BackKeyCloses : public engine::Component {
public:
    std::function<void()> onBack;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
};

/// Gives `node` a back key that runs `onBack`.
void CloseOnBack(engine::Node& node, std::function<void()> onBack);
/// Gives `node` a back key that presses `button`, the screen's own way back, as a tap would.
void ClickOnBack(engine::Node& node, engine::ui::Button& button);

} // namespace scenes::social
