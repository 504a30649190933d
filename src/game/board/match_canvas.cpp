/*
 * Makes the current canvas and the current tile viewer reachable through static Instance calls,
 * announces combos to the banner's listeners and the sound manager, and counts spawned tiles by
 * type. Both components enter their slot in Awake and leave it in OnDestroy, so Instance can be
 * nullptr before and after that span and callers have to check it.
 */
#include "game/board/match_canvas.h"

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/ui/text.h"
#include "game/board/match_grid_tile.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/popups/canvas_group_overlay.h"

namespace {

engine::Ref<MatchCanvas>& CurrentCanvas()
{
    static engine::Static<engine::Ref<MatchCanvas>> current;
    return *current;
}

engine::Ref<SpawnedTileViewer>& CurrentViewer()
{
    static engine::Static<engine::Ref<SpawnedTileViewer>> current;
    return *current;
}

} // namespace

MatchCanvas* MatchCanvas::Instance()
{
    return CurrentCanvas().Get();
}

void MatchCanvas::Awake()
{
    CurrentCanvas() = this;
}

void MatchCanvas::OnDestroy()
{
    // Only the registered canvas empties the slot. If a new canvas wakes before the old one is
    // destroyed, the new registration survives.
    if (CurrentCanvas().Get() == this)
        CurrentCanvas() = nullptr;
}

void MatchCanvas::ToggleOverlay(bool val)
{
    auto* overlay = _matchCanvasOverlay.Get();
    if (!overlay)
        return;
    if (val)
        overlay->Enable(0);
    else
        overlay->Disable(1.0f);
}

void MatchCanvas::ShowComboIndicator(int comboCount, const HalvernCore::Match::TileType* tileType)
{
    onShowComboIndicator.Raise(comboCount, tileType);
    SFXManager::PlaySound(SoundType::COMBO, comboCount);
}

void MatchComboLabel::SetText(const std::string& val)
{
    if (auto* text = _text.Get())
        text->SetText(_prefix + val);
}

void MatchComboLabel::PlayAnimation()
{
    if (auto* animator = _animationEffects.Get()) {
        // Refreshed before playing, so a call during a running animation begins again from the
        // start.
        animator->Refresh();
        animator->PlayAnimations();
    }
}

SpawnedTileViewer* SpawnedTileViewer::Instance()
{
    return CurrentViewer().Get();
}

void SpawnedTileViewer::Awake()
{
    CurrentViewer() = this;
}

void SpawnedTileViewer::OnDestroy()
{
    // The same guard as for the canvas: a viewer that was replaced leaves its successor
    // registered.
    if (CurrentViewer().Get() == this)
        CurrentViewer() = nullptr;
}

int SpawnedTileViewer::GetTilesOfType(const HalvernCore::Match::TileType* tileType) const
{
    // Looked up by name on each call, so a changed _spawnPool takes effect at the next count.
    const engine::Pool* pool = engine::Pool::Find(_spawnPool);
    // By identity: without a type, the tiles that have none are counted.
    if (!pool)
        return 0;
    int count = 0;
    // Spawned nodes without a tile component are passed over, and types whose colour masks overlap
    // are still counted apart.
    for (const engine::Node* node : pool->Spawned())
        if (const auto* tile = node->Get<HalvernCore::Match::MatchGridTile>(); tile && tile->TileType() == tileType)
            ++count;
    return count;
}
