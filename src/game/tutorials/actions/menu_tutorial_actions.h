#pragma once

#include "engine/flow/action.h"
#include "engine/flow/action_factory.h"
#include "engine/flow/machine.h"

#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

class BuildingInstance;

// The menu tutorials' steps. A stencil parameter is named by the master id of its definition
// (SerializedStencilParameter); those that name nothing of the kind are faults of the template.

namespace KTR::Tutorials::FlowdeckActions {

/// Lets only the named items take input: unless additive, clears the touch gate first.
class ApplyMenuTouchStencil final : public engine::flow::Action {
public:
    engine::flow::Field<std::vector<std::string>> stencilParameters{this, "stencilParameters"};
    engine::flow::Field<bool> additive{this, "additive", false};

private:
    void OnEnter() override;
};

/// Keeps the named items visible through the mask: unless additive, clears the stencils first.
class ApplyMenuVisualStencil final : public engine::flow::Action {
public:
    engine::flow::Field<std::vector<std::string>> stencilParameters{this, "stencilParameters"};
    engine::flow::Field<bool> additive{this, "additive", false};

private:
    void OnEnter() override;
};

/// Raises `onButtonPressedEvent` for every click that passed the gate on the named element.
class WaitForButtonTapped final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> stencilParameter{this, "stencilParameter"};
    engine::flow::Field<engine::flow::EventName> onButtonPressedEvent{this, "onButtonPressedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Clicked(const std::string& id);
};

/// Raises `onBuildingTappedEvent` for every click on the named building.
class WaitForBuildingTapped final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> buildingParameter{this, "buildingParameter"};
    engine::flow::Field<engine::flow::EventName> onBuildingTappedEvent{this, "onBuildingTappedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Clicked(BuildingInstance& building);
};

/// Raises its event each frame while the item lies wholly inside the scroll view (both named as
/// interface elements); `offset` moves the item's corners first.
class WaitForRectTransformBecomesVisible final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> scrollViewId{this, "scrollViewId"};
    engine::flow::Field<std::string> itemId{this, "itemId"};
    engine::flow::Field<glm::vec3> offset{this, "offset"};
    engine::flow::Field<engine::flow::EventName> OnRectTransformBecomesVisibleEvent{
        this, "OnRectTransformBecomesVisibleEvent"};

private:
    void OnEnter() override;
    void OnUpdate() override;
    void Check();

    engine::Ref<engine::Node> scrollRectTransform;
    engine::Ref<engine::Node> itemRectTransform;
};

/// Turns the base camera to the named building.
class FocusCameraOnBuilding final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> stencilParameter{this, "stencilParameter"};

private:
    void OnEnter() override;
};

/// Runs a machine template held in a variable (a director's "TutorialTemplate") as a sub-machine,
/// or the control's own template when the variable holds none; finishes and sends `finishEvent`
/// when the sub-machine has finished. The control's overrides set the sub-machine's variables.
class RunDynamicFsm final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::TemplateRef> fsmTemplateVariable{this, "fsmTemplateVariable"};
    engine::flow::Field<engine::flow::TemplateRef> fsmTemplateControl{this, "fsmTemplateControl"};
    engine::flow::BindingsField overrides{this, "overrides"};
    engine::flow::Field<int> storeID{this, "storeID"};
    engine::flow::Field<engine::flow::EventName> finishEvent{this, "finishEvent"};

    engine::flow::Machine* SubMachine() const { return sub.get(); }

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnExit() override;
    void CheckFinished();

    std::unique_ptr<engine::flow::Machine> sub;
};

/// Tells the director on this machine's node that its tutorial has ended.
class RaiseTutorialFinished final : public engine::flow::Action {
private:
    void OnEnter() override;
};

/// Shows the director's hint with a text (a localization key) beside the named element, or at the
/// middle of the screen when `item` is empty.
class ShowMenuHint final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> text{this, "text"};
    engine::flow::Field<std::string> item{this, "item"};

private:
    void OnEnter() override;
};

class HideMenuHint final : public engine::flow::Action {
private:
    void OnEnter() override;
};

} // namespace KTR::Tutorials::FlowdeckActions

namespace KTR::Tutorials {

enum class MaskState { SHOW = 0, HIDE = 1 };
BOOST_DESCRIBE_ENUM(MaskState, SHOW, HIDE)

/// Fades the menu mask in or out; unless `finishImmediately`, waits for the fade to end and sends
/// `showHideEvent`.
class ShowHideMenuMask final : public engine::flow::Action {
public:
    engine::flow::Field<MaskState> state{this, "state", MaskState::SHOW};
    engine::flow::Field<bool> finishImmediately{this, "finishImmediately", true};
    engine::flow::Field<engine::flow::EventName> showHideEvent{this, "showHideEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Faded();
};

/// Registers the menu tutorials' actions.
void RegisterMenuTutorialActions(engine::flow::ActionFactory& factory);

} // namespace KTR::Tutorials
