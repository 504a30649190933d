#pragma once

#include "engine/flow/machine.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine::flow {

/// Runs a machine template on its node. The machine is built when the component is made, so
/// variables can be set before it wakes; it starts in OnEnable, before any Start of the frame, so
/// a neighbour's Start may already send it events ("StartMatchGrid"). Disabling pauses it;
/// destroying it leaves the active state.
class StateMachine : public Component {
public:
    /// An unknown template name is a fault when the component wakes; the component then does nothing.
    explicit StateMachine(std::string templateName);
    explicit StateMachine(std::shared_ptr<const flow::Template> machineTemplate);

    /// nullptr when the template was missing.
    flow::Machine* Machine() const { return machine.get(); }

    void SendEvent(std::string_view eventName, Value data = {});
    /// "" while stopped or without a template.
    const std::string& ActiveStateName() const;
    /// Throws for a missing template.
    flow::Variables& Variables();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::string templateName;
    std::unique_ptr<flow::Machine> machine;
};

} // namespace engine::flow
