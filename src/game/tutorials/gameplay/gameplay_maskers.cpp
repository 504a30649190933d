/*
 * Drives the battle interface's and the board's maskers as one. Set-up, play, reverse and clear
 * calls are passed down to the segment maskers, and the visual ones can be played singly by flag.
 * In the other direction, the segments' static shown and hidden events come back to the visual
 * masker while it is enabled. It raises its own combined event only once both segments have
 * reached the same end of their fade.
 */
#include "game/tutorials/gameplay/gameplay_maskers.h"

#include "engine/math/mathf.h"
#include "engine/scene/statics.h"
#include "game/tutorials/framework/constants.h"
#include "game/tutorials/gameplay/match_segment_maskers.h"
#include "game/tutorials/gameplay/rpg_segment_maskers.h"

#include <stdexcept>

namespace KTR::Tutorials {

namespace {

// Held statically, so listeners can subscribe without having a masker at hand, and all maskers
// raise the same two events.
struct CombinedMaskEvents {
    engine::Event<> shown;
    engine::Event<> hidden;
};

engine::Static<CombinedMaskEvents> combinedMaskEvents;

} // namespace

// The reference is tested first, so this can be asked before the segment masker has been assigned.
bool GameplayTouchMasker::IsInitialized() const
{
    return matchSegmentTouchMasker && matchSegmentTouchMasker->IsInitialized();
}

void GameplayTouchMasker::Initialize(const GameplayTouchMaskerInitData& data)
{
    matchSegmentTouchMasker->Initialize(MatchSegmentTouchMaskerInitData{data.MatchGridTouchHandlerSwipe});
    rpgSegmentTouchMasker->Initialize(RpgSegmentTouchMaskerInitData(data));
}

void GameplayTouchMasker::ClearStencils()
{
    matchSegmentTouchMasker->ClearStencil();
    rpgSegmentTouchMasker->ClearStencil();
}

engine::Event<>& GameplayVisualMasker::OnMaskShown()
{
    return combinedMaskEvents->shown;
}

engine::Event<>& GameplayVisualMasker::OnMaskHidden()
{
    return combinedMaskEvents->hidden;
}

bool GameplayVisualMasker::IsInitialized() const
{
    return rpgSegmentVisualMasker && matchSegmentVisualMasker && rpgSegmentVisualMasker->IsInitialized() &&
           matchSegmentVisualMasker->IsInitialized();
}

// Guards the calls that touch both segments: it turns a call made too early into a logic_error
// instead of a null dereference.
void GameplayVisualMasker::CheckInitialized() const
{
    if (!IsInitialized())
        throw std::logic_error(std::string(Constants::UninitializedExceptionMessage));
}

void GameplayVisualMasker::Initialize(const GameplayVisualMaskerInitData& data)
{
    rpgSegmentVisualMasker->Initialize(RpgSegmentVisualMaskerInitData(data));
    matchSegmentVisualMasker->Initialize(MatchSegmentVisualMaskerInitData{data.MatchGrid});
}

// Flags are tested bit by bit: ALL is 3, and 3 & 1 and 3 & 2 are both non-zero, so both segments
// play. NONE starts neither, but still throws before Initialize.
void GameplayVisualMasker::Play(SegmentFlag segments)
{
    CheckInitialized();
    if (CheckFlag(segments, SegmentFlag::RPG))
        rpgSegmentVisualMasker->Play();
    if (CheckFlag(segments, SegmentFlag::MATCH))
        matchSegmentVisualMasker->Play();
}

void GameplayVisualMasker::PlayReverse(SegmentFlag segments)
{
    CheckInitialized();
    if (CheckFlag(segments, SegmentFlag::RPG))
        rpgSegmentVisualMasker->PlayReverse();
    if (CheckFlag(segments, SegmentFlag::MATCH))
        matchSegmentVisualMasker->PlayReverse();
}

void GameplayVisualMasker::ClearStencils()
{
    CheckInitialized();
    rpgSegmentVisualMasker->ClearStencils();
    matchSegmentVisualMasker->ClearStencils();
}

void GameplayVisualMasker::OnEnable()
{
    // The segment events are static, so the subscription is tied to being enabled. OnDisable must
    // remove exactly these pairs, or the events would keep calling a disabled masker.
    for (engine::Event<>* shown : {&RpgSegmentVisualMasker::OnMaskShown(), &MatchSegmentVisualMasker::OnMaskShown()})
        shown->Add(this, &GameplayVisualMasker::SegmentShown);
    for (engine::Event<>* hidden : {&RpgSegmentVisualMasker::OnMaskHidden(), &MatchSegmentVisualMasker::OnMaskHidden()})
        hidden->Add(this, &GameplayVisualMasker::SegmentHidden);
}

void GameplayVisualMasker::OnDisable()
{
    for (engine::Event<>* shown : {&RpgSegmentVisualMasker::OnMaskShown(), &MatchSegmentVisualMasker::OnMaskShown()})
        shown->Remove(this, &GameplayVisualMasker::SegmentShown);
    for (engine::Event<>* hidden : {&RpgSegmentVisualMasker::OnMaskHidden(), &MatchSegmentVisualMasker::OnMaskHidden()})
        hidden->Remove(this, &GameplayVisualMasker::SegmentHidden);
}

// Called when either segment reports shown. The first to finish finds the other incomplete and
// does nothing; the second finds both complete and raises. Playing one segment alone thus
// announces nothing unless the other is already complete.
void GameplayVisualMasker::SegmentShown()
{
    if (!combinedMaskEvents->shown.HasListeners() || !rpgSegmentVisualMasker || !matchSegmentVisualMasker)
        return;
    if (rpgSegmentVisualMasker->Tweener().IsComplete() && matchSegmentVisualMasker->Tweener().IsComplete())
        combinedMaskEvents->shown.Raise();
}

void GameplayVisualMasker::SegmentHidden()
{
    if (!combinedMaskEvents->hidden.HasListeners() || !rpgSegmentVisualMasker || !matchSegmentVisualMasker)
        return;
    // Hidden means both fades are back at their start. With one at 0 and the other at 0.2 nothing
    // is raised yet; the comparison is approximate because elapsed time is a float.
    if (engine::mathf::Approximately(rpgSegmentVisualMasker->Tweener().Elapsed(), 0.0f) &&
        engine::mathf::Approximately(matchSegmentVisualMasker->Tweener().Elapsed(), 0.0f))
        combinedMaskEvents->hidden.Raise();
}

} // namespace KTR::Tutorials
