/*
 * Restricts touches to chosen board tiles and darkens the rest of the board during a tutorial. The
 * touch half answers the swipe handler's pick event from a set of points, which can change at any
 * time without joining the event again. The visual half hangs a mask on the board's root and
 * cut-outs on the tiles, and colours them from one fade value. The halves share no state: a
 * cut-out does not make its tile touchable, so a caller sets both.
 */
#include "game/tutorials/gameplay/match_segment_maskers.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/tutorials/framework/constants.h"
#include "game/tutorials/gameplay/cutout_mask.h"

#include <algorithm>
#include <stdexcept>

namespace KTR::Tutorials {

namespace {

struct BoardMaskEvents {
    engine::Event<> shown;
    engine::Event<> hidden;
};

// One pair serves all board maskers, and the events carry no argument, so a listener cannot tell
// which masker raised one.
engine::Static<BoardMaskEvents> boardMaskEvents;

// Mixes each channel linearly. The clamp keeps a value outside 0 to 1 from overshooting either
// colour; going from 1.0 to 0.2 at value 0.5 gives 1.0 + (0.2 - 1.0) * 0.5 = 0.6.
engine::Color Blend(engine::Color from, engine::Color to, float value)
{
    const float t = std::clamp(value, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace

// The check comes before any change, so a failed second call leaves the first record and its
// single subscription as they were.
void MatchSegmentTouchMasker::Initialize(const MatchSegmentTouchMaskerInitData& data)
{
    if (initData)
        throw std::logic_error(std::string(Constants::AlreadyInitializedExceptionMessage));
    initData = data;
    if (auto* swipe = data.MatchGridTouchHandlerSwipe.Get())
        swipe->OnPicked.Add(this, &MatchSegmentTouchMasker::PassesStencil);
}

bool MatchSegmentTouchMasker::PassesStencil(engine::grid::Point point)
{
    return !touchStencil || touchStencil->contains(point);
}

// Points add to those already let through; to replace them, call EmptyStencil first. An empty span
// with no set yet still creates one, which closes the whole board.
void MatchSegmentTouchMasker::ApplyStencil(std::span<const glm::ivec2> points)
{
    if (!touchStencil)
        touchStencil.emplace();
    for (glm::ivec2 p : points)
        touchStencil->insert({p.x, p.y});
}

void MatchSegmentTouchMasker::ApplyStencil(std::span<const engine::grid::Point> points)
{
    if (!touchStencil)
        touchStencil.emplace();
    touchStencil->insert(points.begin(), points.end());
}

void MatchSegmentTouchMasker::EmptyStencil()
{
    // The set must exist even when empty, since a missing set means that every tile passes.
    if (!touchStencil)
        touchStencil.emplace();
    touchStencil->clear();
}

void MatchSegmentTouchMasker::OnDisable()
{
    // The handler belongs to the scene and may be gone already, so the reference is tested again
    // here.
    if (initData)
        if (auto* swipe = initData->MatchGridTouchHandlerSwipe.Get())
            swipe->OnPicked.Remove(this, &MatchSegmentTouchMasker::PassesStencil);
}

engine::Event<>& MatchSegmentVisualMasker::OnMaskShown()
{
    return boardMaskEvents->shown;
}

engine::Event<>& MatchSegmentVisualMasker::OnMaskHidden()
{
    return boardMaskEvents->hidden;
}

void MatchSegmentVisualMasker::SpawnMask()
{
    CheckInitialized();
    // Removes the former mask first, so that spawning twice does not leave two on the board.
    ClearMask();
    auto* grid = initData->MatchGrid.Get();
    if (!grid || maskSettings.MaskTemplate.empty())
        return;
    engine::Node& board = grid->Root();
    engine::Node& made = engine::World::Current().Instantiate(maskSettings.MaskTemplate, &board);
    made.SetPosition(board.Position());
    made.SetRotation(board.Rotation());
    mask = &made;
    maskSpriteRenderer = made.GetInChildren<CutoutMaskRenderer>(true);
    // Gives the new mask the current fade at once instead of leaving it in its template's colour
    // until the next fade step.
    ApplyControlValue(controlValue);
}

void MatchSegmentVisualMasker::ClearMask()
{
    SegmentVisualMasker::ClearMask();
    maskSpriteRenderer = nullptr;
}

void MatchSegmentVisualMasker::SpawnStencils(std::span<const glm::ivec2> points)
{
    for (glm::ivec2 p : points)
        SpawnStencil({p.x, p.y});
}

void MatchSegmentVisualMasker::SpawnStencils(std::span<const engine::grid::Point> points)
{
    for (engine::grid::Point p : points)
        SpawnStencil(p);
}

// A point that already has a cut-out is skipped, but a point without a tile throws, as does a
// missing grid. When a list is being spawned, the points before the bad one keep their cut-outs.
void MatchSegmentVisualMasker::SpawnStencil(engine::grid::Point point)
{
    if (!IsInitialized())
        throw std::logic_error("");
    if (stencilObjects->contains(point))
        return;
    auto* grid = initData->MatchGrid.Get();
    HalvernCore::Match::MatchGridTile* tile = grid ? grid->GetMatchGridTile(point) : nullptr;
    if (!tile)
        throw std::out_of_range("No tile at " + point.Text());
    engine::Node& stencil = engine::World::Current().Instantiate(maskSettings.StencilTemplate, &tile->Node());
    stencil.SetPosition(grid->WorldPosition(point));
    // The identity rotation, with w first, lines the cut-out up with its tile.
    stencil.SetLocalRotation(glm::quat(1, 0, 0, 0));
    stencilObjects->emplace(point, &stencil);
}

void MatchSegmentVisualMasker::Play()
{
    CheckInitialized();
    SegmentVisualMasker::Play();
}

void MatchSegmentVisualMasker::PlayReverse()
{
    CheckInitialized();
    SegmentVisualMasker::PlayReverse();
}

// The two targets start from different colours: at 0 the board's material is white and the mask
// clear, at 1 both have the full tint.
void MatchSegmentVisualMasker::ApplyControlValue(float value)
{
    if (auto* material = maskSettings.UIMaterial.Get())
        material->SetColor(Blend(engine::Color::White(), maskSettings.Tint, value));
    if (auto* renderer = maskSpriteRenderer.Get())
        renderer->color = Blend(engine::Color::Clear(), maskSettings.Tint, value);
}

// Gives the colours of fade value 0 but leaves the stored control value alone, so a mask spawned
// later takes that value again.
void MatchSegmentVisualMasker::ResetMaterialColor()
{
    if (auto* material = maskSettings.UIMaterial.Get())
        material->SetColor(engine::Color::White());
    if (auto* renderer = maskSpriteRenderer.Get())
        renderer->color = engine::Color::Clear();
}

} // namespace KTR::Tutorials
