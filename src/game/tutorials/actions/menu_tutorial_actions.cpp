/*
 * Carries out the steps of menu tutorials: gating touches, cutting items out of the mask, waiting
 * for taps, moving the camera, showing hints and running nested machines. Items are named by
 * string ids, which are resolved through FindStencilParameter when a step needs them. One-shot
 * steps do their work in OnEnter and call Finish there. Waiting steps listen to a shared event or
 * poll each frame, and send their own event when the condition holds. RunDynamicFsm instead drives
 * a machine it owns from its own update calls, and the closing function makes the actions
 * available by name.
 */
#include "game/tutorials/actions/menu_tutorial_actions.h"

#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "game/base/base_camera.h"
#include "game/base/building_instance.h"
#include "game/tutorials/framework/menu_mask.h"
#include "game/tutorials/framework/menu_tutorial_hint.h"
#include "game/tutorials/framework/serialized_stencil_parameters.h"
#include "game/tutorials/framework/touch_masker.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/framework/user_interface_stencils.h"
#include "game/tutorials/framework/visual_masker.h"
#include "game/tutorials/framework/world_stencils.h"
#include "game/tutorials/pickable_widgets.h"

namespace KTR::Tutorials::FlowdeckActions {

namespace {

// Keeps the order of the ids and any repeats, but drops an id that resolves to nothing, so the
// result can be shorter than the input: three ids with one unknown give two parameters.
std::vector<StencilParameterPtr> Parameters(const std::vector<std::string>& ids)
{
    std::vector<StencilParameterPtr> out;
    for (const std::string& id : ids)
        if (auto parameter = FindStencilParameter(id))
            out.push_back(std::move(parameter));
    return out;
}

} // namespace

void ApplyMenuTouchStencil::OnEnter()
{
    // Clearing must come before applying, or the new stencils would be wiped as well. With
    // additive set, those of earlier steps stay in force beside the new ones.
    if (!*additive)
        TouchMasker::ClearStencils();
    TouchMasker::ApplyTouchStencil(Parameters(*stencilParameters));
    Finish();
}

void ApplyMenuVisualStencil::OnEnter()
{
    if (!*additive)
        VisualMasker::ClearStencils();
    for (const auto& parameter : Parameters(*stencilParameters))
        parameter->ApplyVisualStencil();
    Finish();
}

void WaitForButtonTapped::OnEnter()
{
    // There is no Finish here: the step keeps listening until its state is left, so a second
    // matching click sends the event again.
    PickableButton::OnAnyClicked->Add(this, &WaitForButtonTapped::Clicked);
}

void WaitForButtonTapped::OnExit()
{
    // Must mirror the Add in OnEnter with the same object and method, or clicks would still reach
    // this action after its state has ended.
    PickableButton::OnAnyClicked->Remove(this, &WaitForButtonTapped::Clicked);
}

void WaitForButtonTapped::Clicked(const std::string& id)
{
    // The id is resolved at each click, not on entry, so a changed field value takes effect with
    // the next click. An id that finds nothing matches no click.
    const StencilParameterPtr wanted = FindStencilParameter(*stencilParameter);
    if (wanted && wanted->Equals(UserInterfaceStencilParameter(id)))
        SendEvent(*onButtonPressedEvent);
}

void WaitForBuildingTapped::OnEnter()
{
    BuildingInstance::OnAnyBuildingClickedEvent->Add(this, &WaitForBuildingTapped::Clicked);
}

void WaitForBuildingTapped::OnExit()
{
    BuildingInstance::OnAnyBuildingClickedEvent->Remove(this, &WaitForBuildingTapped::Clicked);
}

void WaitForBuildingTapped::Clicked(BuildingInstance& building)
{
    const StencilParameterPtr wanted = FindStencilParameter(*buildingParameter);
    // The cast gives null both for an unknown id and for a parameter that is not a building's, so
    // the one check below covers both cases.
    const auto* parameter = dynamic_cast<const BaseBuildingStencilParameter*>(wanted.get());
    if (parameter && ExtensionMethods::MatchesStencilParameter(building, *parameter))
        SendEvent(*onBuildingTappedEvent);
}

void WaitForRectTransformBecomesVisible::OnEnter()
{
    // Both nodes are looked up only on entry; an element that does not exist yet at that moment is
    // not searched for again. The direct Check lets an item already in view send its event without
    // waiting for an update.
    const StencilParameterPtr scroll = FindStencilParameter(*scrollViewId);
    const StencilParameterPtr item = FindStencilParameter(*itemId);
    scrollRectTransform = scroll ? scroll->FetchSceneObject() : nullptr;
    itemRectTransform = item ? item->FetchSceneObject() : nullptr;
    Check();
}

void WaitForRectTransformBecomesVisible::OnUpdate()
{
    Check();
}

void WaitForRectTransformBecomesVisible::Check()
{
    // Interface rectangles of overlay canvases are in screen pixels already.
    const engine::Node* scrollNode = scrollRectTransform.Get();
    const engine::Node* itemNode = itemRectTransform.Get();
    const auto* scroll = scrollNode ? scrollNode->Get<engine::ui::RectTransform>() : nullptr;
    const auto* item = itemNode ? itemNode->Get<engine::ui::RectTransform>() : nullptr;
    if (!scroll || !item)
        return;
    // Only the item is shifted by the offset, and its z is ignored. Testing two opposite corners
    // is enough for upright rectangles. The far corner is pulled in by 0.001, so with an area from
    // 0 to 100 an item from 40 to 100 is tested at 99.999 and passes even if the edge itself
    // counts as outside.
    const engine::Rect area = scroll->WorldRect();
    engine::Rect shown = item->WorldRect();
    shown.x += (*offset).x;
    shown.y += (*offset).y;
    if (area.Contains(shown.Min()) && area.Contains(shown.Max() - glm::vec2(1e-3f)))
        SendEvent(*OnRectTransformBecomesVisibleEvent);
}

void FocusCameraOnBuilding::OnEnter()
{
    const StencilParameterPtr parameter = FindStencilParameter(*stencilParameter);
    const engine::Ref<engine::Node> building = parameter ? parameter->FetchSceneObject() : nullptr;
    // Outside the base there is no camera to turn: the step passes.
    if (CamGestureListener* camera = CamGestureListener::Instance(); camera && building)
        camera->AlignWithObject(*building);
    Finish();
}

void RunDynamicFsm::OnEnter()
{
    // A template in the variable wins and is also written to the control, the fallback read when
    // the variable is empty on a later entry.
    engine::flow::TemplateRef chosen = *fsmTemplateVariable;
    if (chosen.Get())
        fsmTemplateControl.Set(chosen);
    else
        chosen = *fsmTemplateControl;
    auto wanted = chosen.Get();
    if (!wanted) {
        Finish();
        SendEvent(*finishEvent);
        return;
    }
    // The sub-machine is rebuilt only when the template differs from the one it was made from;
    // otherwise the same object is run again.
    if (!sub || &sub->Template() != wanted.get())
        sub = std::make_unique<engine::flow::Machine>(std::move(wanted), Machine().Host(), &Machine());
    // The order matters: Reset would erase the overrides if it came after them, and Start must
    // come last so that the first state already sees them.
    sub->Stop();
    sub->Variables().Reset();
    for (const engine::flow::NamedBinding& entry : overrides.Entries()) {
        engine::flow::Variable* target = sub->Variables().Find(entry.name);
        // A bound override reads the calling machine's own variables, and a missing one yields an
        // empty value. An unknown target or a failed conversion reports a fault, but the other
        // overrides are still applied and the machine still starts.
        const engine::flow::Value value = entry.binding.IsVariable()
                                              ? (Machine().Variables().Find(entry.binding.variable)
                                                     ? Machine().Variables().Find(entry.binding.variable)->value
                                                     : engine::flow::Value())
                                              : entry.binding.fixed;
        const auto coerced = target ? engine::flow::Coerce(value, target->type) : std::nullopt;
        if (coerced)
            target->value = *coerced;
        else
            engine::ReportFault(Describe(), "override \"" + entry.name + "\" has no variable of its type");
    }
    // Stored before Start, so the id can be read while the sub-machine's first states run.
    if (storeID.IsVariable())
        storeID.Set(sub->Id());
    sub->Start();
    // The sub-machine may already end inside Start.
    CheckFinished();
}

void RunDynamicFsm::OnUpdate()
{
    if (sub && sub->Running())
        sub->Update();
    CheckFinished();
}

void RunDynamicFsm::OnLateUpdate()
{
    if (sub && sub->Running())
        sub->LateUpdate();
    CheckFinished();
}

void RunDynamicFsm::OnExit()
{
    if (sub)
        sub->Stop();
}

void RunDynamicFsm::CheckFinished()
{
    // An event from the sub-machine can make the caller leave this state in the middle of an
    // update. OnExit then stops the sub-machine, which would look like a normal end here, so the
    // Active test keeps finishEvent from being sent after the state was left.
    if (!Active() || (sub && sub->Running()))
        return;
    Finish();
    SendEvent(*finishEvent);
}

void RaiseTutorialFinished::OnEnter()
{
    if (auto* director = Owner().GetInParent<TutorialDirector>(true))
        director->RaiseOnFinishedEvent();
    Finish();
}

void ShowMenuHint::OnEnter()
{
    if (MenuTutorialHint* hint = MenuTutorialHint::Current()) {
        const std::string named = *item;
        // Show gets null for an empty item, and also for an id that resolves to nothing.
        hint->Show(engine::Localizer().Get(*text), named.empty() ? nullptr : FindStencilParameter(named));
    }
    Finish();
}

void HideMenuHint::OnEnter()
{
    if (MenuTutorialHint* hint = MenuTutorialHint::Current())
        hint->Hide();
    Finish();
}

} // namespace KTR::Tutorials::FlowdeckActions

namespace KTR::Tutorials {

void ShowHideMenuMask::OnEnter()
{
    const bool hide = *state == MaskState::HIDE;
    // Listening starts before the fade is requested, so that a fade ending within that call is not
    // missed.
    if (!*finishImmediately) {
        if (hide)
            MenuMask::OnMaskHidden().Add(this, &ShowHideMenuMask::Faded);
        else
            MenuMask::OnMaskShown().Add(this, &ShowHideMenuMask::Faded);
    }
    if (hide)
        VisualMasker::HideMask();
    else
        VisualMasker::ShowMask();
    if (*finishImmediately)
        Finish();
}

void ShowHideMenuMask::OnExit()
{
    // Both handlers are removed, whichever was added, so the cleanup does not depend on the state
    // field still having its value from entry.
    MenuMask::OnMaskHidden().Remove(this, &ShowHideMenuMask::Faded);
    MenuMask::OnMaskShown().Remove(this, &ShowHideMenuMask::Faded);
}

void ShowHideMenuMask::Faded()
{
    SendEvent(*showHideEvent);
}

void RegisterMenuTutorialActions(engine::flow::ActionFactory& factory)
{
    namespace actions = FlowdeckActions;
    // ShowHideMenuMask has a field of this enum type.
    engine::flow::RegisterEnum<MaskState>("MaskState");
    factory.Add<actions::ApplyMenuTouchStencil>("ApplyMenuTouchStencil");
    factory.Add<actions::ApplyMenuVisualStencil>("ApplyMenuVisualStencil");
    factory.Add<ShowHideMenuMask>("ShowHideMenuMask");
    factory.Add<actions::WaitForButtonTapped>("WaitForButtonTapped");
    factory.Add<actions::WaitForBuildingTapped>("WaitForBuildingTapped");
    factory.Add<actions::WaitForRectTransformBecomesVisible>("WaitForRectTransformBecomesVisible");
    factory.Add<actions::FocusCameraOnBuilding>("FocusCameraOnBuilding");
    factory.Add<actions::RunDynamicFsm>("RunDynamicFsm");
    factory.Add<actions::RaiseTutorialFinished>("RaiseTutorialFinished");
    factory.Add<actions::ShowMenuHint>("ShowMenuHint");
    factory.Add<actions::HideMenuHint>("HideMenuHint");
}

} // namespace KTR::Tutorials
