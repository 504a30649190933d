/*
 * Runs the steps by which a battle tutorial's state machine steers masks, touch gates and a few
 * battle controls. A step does its work on entry: it finds the director beside its machine,
 * reaches a masker or the battle's init data through it, and finishes. The mask steps can instead
 * stay active and answer with an event once the mask has finished moving. Registration at the end
 * ties the step classes to the names used to create them.
 */
#include "game/tutorials/gameplay/gameplay_actions.h"

#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "game/board/hint_manager.h"
#include "game/board/timer_based_movement_action.h"
#include "game/tutorials/framework/touch_masker.h"
#include "game/tutorials/framework/visual_masker.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"
#include "game/tutorials/gameplay/match_segment_maskers.h"
#include "game/tutorials/gameplay/rpg_segment_maskers.h"
#include "game/tutorials/pickable_widgets.h"

#include <spdlog/spdlog.h>
#include <stdexcept>

namespace KTR::Tutorials::FlowdeckActions {

// Looks the director up on the object that owns the machine, so the result is nullptr where that
// object has no such component.
GameplayTutorialDirector* GameplayTutorialAction::Director() const
{
    return Owner().Get<GameplayTutorialDirector>();
}

// Throws before the calling step has touched any masker, with the step's own description in the
// message.
GameplayTutorialDirector& GameplayTutorialAction::RequireDirector() const
{
    GameplayTutorialDirector* director = Director();
    if (!director)
        throw std::logic_error(Describe() + ": runs only under a battle tutorial director");
    return *director;
}

void ClearTouchStencils::OnEnter()
{
    // Uses the lookup that may return nullptr, so under a menu director the two battle parts are
    // skipped and the menu part still runs.
    GameplayTutorialDirector* director = Director();
    if (*rpgSegmentStencil && director)
        director->GameplayTouchMasker().RpgSegmentTouchMasker().SetTouchStencil(RpgSegmentElement::ALL);
    if (*tileStencil && director)
        director->GameplayTouchMasker().MatchSegmentTouchMasker().ClearStencil();
    if (*menuStencil)
        TouchMasker::ClearStencils();
    Finish();
}

void ClearVisualStencils::OnEnter()
{
    GameplayTutorialDirector* director = Director();
    if (*rpgSegmentStencil && director)
        director->GameplayVisualMasker().RpgSegmentVisualMasker().ClearStencils();
    if (*tileStencil && director)
        director->GameplayVisualMasker().MatchSegmentVisualMasker().ClearStencils();
    if (*menuStencil)
        VisualMasker::ClearStencils();
    Finish();
}

RpgSegmentElement ApplyRpgSegmentStencil::ToRpgSegmentElement(const std::vector<RpgSegmentElement>& list)
{
    return ExtensionMethods::ToMergedRpgSegmentElement(list);
}

void ApplyRpgSegmentTouchStencil::OnEnter()
{
    RpgSegmentTouchMasker& masker = RequireDirector().GameplayTouchMasker().RpgSegmentTouchMasker();
    RpgSegmentElement value = ToRpgSegmentElement(*elements);
    // The old value has to be read before SetTouchStencil replaces it. With CHAR1 set, an additive
    // step for ENEM1 leaves CHAR1 and ENEM1 together.
    if (*additive)
        value = value | masker.TouchStencil();
    masker.SetTouchStencil(value);
    Finish();
}

void ApplyRpgSegmentVisualStencil::OnEnter()
{
    RpgSegmentVisualMasker& masker = RequireDirector().GameplayVisualMasker().RpgSegmentVisualMasker();
    // Spawning adds to what is there, so a step that is to replace the earlier highlight clears it
    // first.
    if (!*additive)
        masker.ClearStencils();
    masker.SpawnStencil(ToRpgSegmentElement(*elements));
    Finish();
}

// Order and duplicates of the list are kept; an empty list gives an empty result.
std::vector<engine::grid::Point> ApplyTileStencil::ToRectPoints(const std::vector<glm::vec2>& list)
{
    std::vector<engine::grid::Point> out;
    for (glm::vec2 v : list)
        out.push_back(ExtensionMethods::ToRectPoint(v));
    return out;
}

void ApplyTileTouchStencil::OnEnter()
{
    MatchSegmentTouchMasker& masker = RequireDirector().GameplayTouchMasker().MatchSegmentTouchMasker();
    // With additive off and no coordinates, the step amounts to a plain clear followed by an empty
    // span.
    if (!*additive)
        masker.ClearStencil();
    const auto points = ToRectPoints(*coordinates);
    masker.ApplyStencil(std::span<const engine::grid::Point>(points));
    Finish();
}

void ApplyTileVisualStencil::OnEnter()
{
    MatchSegmentVisualMasker& masker = RequireDirector().GameplayVisualMasker().MatchSegmentVisualMasker();
    if (!*additive)
        masker.ClearStencils();
    const auto points = ToRectPoints(*coordinates);
    masker.SpawnStencils(std::span<const engine::grid::Point>(points));
    Finish();
}

void ShowMask::OnEnter()
{
    RequireDirector().GameplayVisualMasker().Play(SegmentFlag::ALL);
    if (*finishImmediately) {
        Finish();
        return;
    }
    // From here the step stays active: Shown sends the event but does not call Finish, so moving
    // on is up to the transition that the event triggers.
    GameplayVisualMasker::OnMaskShown().Add(this, &ShowMask::Shown);
}

void ShowMask::OnExit()
{
    // The event is static and not tied to this step, so the handler must be taken off on leaving,
    // or a later showing of the mask would still reach it.
    GameplayVisualMasker::OnMaskShown().Remove(this, &ShowMask::Shown);
}

void ShowMask::Shown()
{
    SendEvent(*onGameplayMaskShownEvent);
}

void HideMask::OnEnter()
{
    RequireDirector().GameplayVisualMasker().PlayReverse(SegmentFlag::ALL);
    if (*finishImmediately) {
        Finish();
        return;
    }
    // Waits as ShowMask does, but for the end of the reverse play.
    GameplayVisualMasker::OnMaskHidden().Add(this, &HideMask::Hidden);
}

void HideMask::OnExit()
{
    GameplayVisualMasker::OnMaskHidden().Remove(this, &HideMask::Hidden);
}

void HideMask::Hidden()
{
    SendEvent(*onGameplayMaskHiddenEvent);
}

void SetAutoButtonHidden::OnEnter()
{
    const auto& init = RequireDirector().InitData();
    // Missing init data or a toggle that is gone makes the step do nothing and still finish, so
    // the tutorial does not stall on it.
    if (auto* toggle = init ? init->AutoToggle.Get() : nullptr)
        toggle->Node().SetActive(!*isHidden);
    Finish();
}

void SetPauseButtonHidden::OnEnter()
{
    const auto& init = RequireDirector().InitData();
    if (auto* button = init ? init->PauseButton.Get() : nullptr)
        button->Node().SetActive(!*isHidden);
    Finish();
}

void SetHintsEnabled::OnEnter()
{
    const auto& init = RequireDirector().InitData();
    // Switches the receiver component itself, unlike the two button steps, which switch the whole
    // node.
    if (auto* hints = init ? init->HintReceiver.Get() : nullptr)
        hints->SetEnabled(*enabled);
    Finish();
}

void EndGameplayTutorial::OnEnter()
{
    // The director is fetched first so that nothing after Finish needs the step's own state.
    // Listeners hear of the end while the director still exists; destroying its node, which also
    // carries this machine, comes last.
    GameplayTutorialDirector& director = RequireDirector();
    Finish();
    director.RaiseOnFinishedEvent();
    director.Node().Destroy();
}

} // namespace KTR::Tutorials::FlowdeckActions

namespace KTR::Tutorials {

void SetPauseComboTimer::OnEnter()
{
    // The flag is static, not part of this step or the director, so it keeps its value after the
    // step ends until something writes it again.
    HalvernCore::Match::FlowdeckActions::TimerBasedMovementAction::IsPaused() = *isPaused;
    spdlog::info("TimerBaseMovementAction isPause: {}", *isPaused ? "True" : "False");
    Finish();
}

void RegisterGameplayTutorialActions()
{
    namespace A = FlowdeckActions;
    // The element names come from the described enum list in the header, so a new enumerator has
    // to be added there too.
    engine::flow::RegisterEnum<RpgSegmentElement>("RpgSegmentElement");
    engine::flow::RegisterEnum<PivotPosition>("PivotPosition");
    engine::flow::RegisterEnum<SegmentFlag>("SegmentFlag");
    RegisterHintActions();
    RegisterBoardActions();
    // The abstract-like bases that just share fields, such as ApplyTileStencil, are left out; a
    // new concrete step needs its own line here.
    auto& f = engine::flow::Actions();
    f.Add<A::ClearTouchStencils>("ClearTouchStencils");
    f.Add<A::ClearVisualStencils>("ClearVisualStencils");
    f.Add<A::ApplyRpgSegmentTouchStencil>("ApplyRpgSegmentTouchStencil");
    f.Add<A::ApplyRpgSegmentVisualStencil>("ApplyRpgSegmentVisualStencil");
    f.Add<A::ApplyTileTouchStencil>("ApplyTileTouchStencil");
    f.Add<A::ApplyTileVisualStencil>("ApplyTileVisualStencil");
    f.Add<A::ShowMask>("ShowMask");
    f.Add<A::HideMask>("HideMask");
    f.Add<A::SetAutoButtonHidden>("SetAutoButtonHidden");
    f.Add<A::SetPauseButtonHidden>("SetPauseButtonHidden");
    f.Add<A::SetHintsEnabled>("SetHintsEnabled");
    f.Add<A::EndGameplayTutorial>("EndGameplayTutorial");
    f.Add<SetPauseComboTimer>("SetPauseComboTimer");
}

} // namespace KTR::Tutorials
