/*
 * Runs a board tile as a small state machine and passes each change on to its parts: sprites, lock
 * particles, hover effect, death effect and status gate. Health events drive the damaged and dead
 * states, while Initialize gives the tile its type and makes it active. Nearly all parts are
 * optional, so each use checks its reference first. Matching and touch questions are answered from
 * the type's mask, the motor, the health and the gate.
 */
#include "game/board/match_grid_tile.h"

#include "engine/assets/asset_store.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx/particle_attractor.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/tile_motor.h"
#include "game/board/tile_parts.h"
#include "game/board/tile_status_gate.h"
#include "game/data/definitions/tile_type.h"

#include <cmath>

namespace HalvernCore::Match {

namespace {

engine::render::Sprite SpriteOf(const engine::assets::PictureKey& key)
{
    // An empty key gives a blank sprite without asking the texture store.
    return key.Empty() ? engine::render::Sprite{} : engine::render::Textures::Sprite(key.key);
}

} // namespace

engine::render::SpriteRenderer* MatchGridTile::SpriteRenderer() const
{
    return spriteRenderer.Get();
}

TileTypeContainer* MatchGridTile::TileTypeContainer() const
{
    return tileTypeContainer.Get();
}

TileMotor* MatchGridTile::TileMotor() const
{
    return tileMotor.Get();
}

TileHealth* MatchGridTile::TileHealth() const
{
    return tileHealth.Get();
}

TileDeath* MatchGridTile::TileDeath() const
{
    return tileDeath.Get();
}

TileHoverEffect* MatchGridTile::TileHoverEffect() const
{
    return tileHoverEffect.Get();
}

void MatchGridTile::SetCurrentRectPoint(engine::grid::Point point)
{
    // The grid's SetMatchGridTile does not write this point, so code that moves a tile to another
    // cell must update both.
    currentRectPoint = point;
    if (auto* label = rectPointLabel.Get())
        label->SetText(point.Text());
}

TileStatusGate* MatchGridTile::TileStatus() const
{
    // Searched anew on each call, so a gate added or removed during play is noticed. The cast also
    // finds derived gates, and the first one wins.
    for (const auto& component : Node().Components())
        if (auto* gate = dynamic_cast<TileStatusGate*>(component.get()))
            return gate;
    return nullptr;
}

const TileType* MatchGridTile::TileType() const
{
    const auto* container = tileTypeContainer.Get();
    return container ? container->TileType() : nullptr;
}

void MatchGridTile::Start()
{
    // Subscribed only at Start, so health events raised earlier do not change the tile's state.
    if (auto* health = tileHealth.Get()) {
        health->OnDamaged.Add(this, &MatchGridTile::OnDamaged);
        health->OnDeath.Add(this, &MatchGridTile::OnDeath);
    }
}

void MatchGridTile::OnDamaged()
{
    SetCurrentTileState(TileState::Damaged);
}

void MatchGridTile::OnDeath()
{
    // The state changes first, so the death effect has begun and the gate is reset before the
    // attractors see the tile.
    SetCurrentTileState(TileState::Dead);
    // A cleared tile streams particles to the heroes it feeds.
    if (ParticleAttractorManager* attractors = ParticleAttractorManager::Instance())
        attractors->OnTileMatched(*this);
}

void MatchGridTile::SetCurrentTileState(TileState state)
{
    // Setting the present state again does nothing: no event is raised and no entry effect is
    // replayed.
    if (state == currentTileState)
        return;
    currentTileState = state;
    // Listeners hear of the new state before the tile's own parts react to it.
    onTileStateChanged.Raise(state);
    ApplyEntryEffects();
}

void MatchGridTile::ApplyEntryEffects()
{
    // Entering any state ends the glow, so a caller who wants a glowing tile must start it after
    // the state change.
    TilePulsiveGlow(false, false);
    switch (currentTileState) {
    case TileState::Active:
        if (auto* death = tileDeath.Get())
            death->Rewind();
        TileLocked(false);
        if (auto* hover = tileHoverEffect.Get())
            hover->ResetValues();
        break;
    case TileState::Locked:
        TileLocked(true);
        // The gate learns of a match when the tile is locked, not when it is cleared.
        if (auto* status = TileStatus())
            status->OnMatched();
        if (auto* hover = tileHoverEffect.Get())
            hover->SetValues(15, 0.05f);
        break;
    case TileState::Damaged:
        // Listeners see Damaged, then Active: the state never stays Damaged.
        SetCurrentTileState(TileState::Active);
        break;
    case TileState::Dead:
        if (auto* death = tileDeath.Get())
            death->Play();
        if (auto* status = TileStatus())
            status->Reset();
        break;
    }
}

void MatchGridTile::Initialize(const HalvernCore::Match::TileType* tileType)
{
    // Done while the container still holds the former type, so a tile that was locked briefly gets
    // that type's normal sprite back; the lines below then replace it.
    SetCurrentTileState(TileState::Active);
    if (auto* container = tileTypeContainer.Get())
        container->SetTileType(tileType);
    // Without a type the container is emptied, but name, sprites and health stay as they were.
    if (!tileType)
        return;
    Node().SetName(tileType->TileName());
    if (auto* sprite = spriteRenderer.Get())
        sprite->sprite = SpriteOf(tileType->Sprite());
    if (auto* highlight = highlightSpriteRenderer.Get())
        highlight->sprite = SpriteOf(tileType->LockedSprite());
    if (auto* health = tileHealth.Get())
        health->SetHealth(tileType->StartingHp());
    // Rewound here as well, because a tile that was already Active skips the entry effects above.
    if (auto* death = tileDeath.Get())
        death->Rewind();
}

bool MatchGridTile::Matches(const MatchGridTile& tile) const
{
    const auto* type = tile.TileType();
    // Only the other tile's mask is used, not its gate, so the answer can depend on which of the
    // two tiles is asked.
    return type && Matches(type->MatchValue());
}

bool MatchGridTile::Matches(int otherMatchValue) const
{
    // The gate is asked first: a blocked tile matches nothing, whatever its colours.
    if (const auto* status = TileStatus(); status && !status->CanBeMatched())
        return false;
    const auto* type = TileType();
    return type && HalvernCore::Match::TileType::MasksMatch(type->MatchValue(), otherMatchValue);
}

bool MatchGridTile::IsInteractible() const
{
    const auto* type = TileType();
    // A touch needs a touchable type, a tile at rest, at least 1 health and a gate that agrees. A
    // missing type refuses, while a missing motor, health or gate does not.
    if (!type || !type->IsTouchable())
        return false;
    if (const auto* motor = tileMotor.Get(); motor && motor->IsMoving())
        return false;
    if (const auto* health = tileHealth.Get(); health && health->Health() < 1)
        return false;
    const auto* status = TileStatus();
    return !status || status->IsInteractable();
}

void MatchGridTile::SelectTile(bool isSelected)
{
    // The change is relative, so each selection needs exactly one deselection: order 5 goes to 7
    // and back to 5, but two selections in a row give 9.
    const int step = isSelected ? 2 : -2;
    if (auto* sprite = spriteRenderer.Get())
        sprite->orderInLayer += step;
    if (auto* highlight = highlightSpriteRenderer.Get())
        highlight->orderInLayer += step;
}

void MatchGridTile::TilePulsiveGlow(bool isPlay, bool /*isTouchedTile*/)
{
    auto* highlight = highlightSpriteRenderer.Get();
    if (isPlay) {
        if (highlight)
            highlight->Node().SetActive(true);
        // The old pulse is stopped before a new one starts, so two routines never write the same
        // colour.
        tilePulseCoroutine.Stop();
        tilePulseCoroutine = StartRoutine(Pulse());
        return;
    }
    if (highlight)
        highlight->Node().SetActive(false);
    tilePulseCoroutine.Stop();
}

engine::Routine MatchGridTile::Pulse()
{
    auto* highlight = highlightSpriteRenderer.Get();
    if (!highlight)
        co_return;
    // Red, green and blue are kept from the start of the pulse; only alpha changes from frame to
    // frame.
    const engine::Color base = highlight->color;
    for (;;) {
        // Alpha ping-pongs between 0 and 1 over twice the game time: one cycle a second.
        const float t = std::fmod(static_cast<float>(engine::Time().Time()) * 2, 2.0f);
        // The renderer is fetched again each frame, since it may be gone after a wait. At 0.25
        // seconds t is 0.5 and so is alpha; at 0.75 seconds t is 1.5 and alpha is 0.5 again, now
        // falling.
        if (auto* h = highlightSpriteRenderer.Get())
            h->color = {base.r, base.g, base.b, t <= 1 ? t : 2 - t};
        co_await engine::NextFrame{};
    }
}

void MatchGridTile::TileLocked(bool isLocked)
{
    const auto* type = TileType();
    // Both the sprites and the lock particle depend on the type, so a tile without one is left
    // unchanged.
    if (!type)
        return;
    if (auto* sprite = spriteRenderer.Get())
        sprite->sprite = SpriteOf(isLocked ? type->LockedSprite() : type->Sprite());
    if (auto* lock = tileLockManager.Get()) {
        if (isLocked)
            lock->PlayLockParticle(type);
        else
            lock->StopLockParticle();
    }
}

void MatchGridTile::PlayHintParticle()
{
    if (auto* particle = hintParticle.Get())
        particle->Play();
}

void MatchGridTile::MoveToTile(glm::vec3 position)
{
    // The motor does the moving; without one the tile stays where it is. The recorded board point
    // is not changed here.
    if (auto* motor = tileMotor.Get())
        motor->Move_TowardsTile(position);
}

} // namespace HalvernCore::Match
