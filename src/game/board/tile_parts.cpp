/*
 * Gives a tile its type, hit points, death animation and idle jitter as separate parts that do not
 * call one another. TileHealth only reports a death through its event, so TileDeath::Play has to
 * be called from outside. The animation runs as a routine, and its handle tells whether it is
 * still playing.
 */
#include "game/board/tile_parts.h"

#include "engine/animation/node_tweens.h"
#include "engine/math/noise.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "game/board/board_tile_status_effect_manager.h"

#include <algorithm>

namespace HalvernCore::Match {

void TileTypeContainer::SetTileType(const HalvernCore::Match::TileType* value)
{
    tileType = value;
    OnTileTypeChanged.Raise();
}

// From 3 health, a hit of 2 leaves 1 and raises OnDamaged; a hit of 5 stops at 0 and raises
// OnDeath. A further hit at 0 raises OnDeath again.
void TileHealth::DealDamage(int damage)
{
    if (damage < 1)
        return;
    health = std::max(health - damage, 0);
    if (health == 0)
        OnDeath.Raise();
    else
        OnDamaged.Raise();
}

void TileHealth::Despawn()
{
    engine::Node* node = target ? target.Get() : &Node();
    engine::Pool* pool = engine::Pool::Find(POOL_NAME);
    // A node already back in the pool is left alone, so a repeated call raises no second OnDeath.
    if (!pool || !pool->IsSpawned(*node))
        return;
    pool->Despawn(*node);
    OnDeath.Raise();
}

void TileDeath::Play()
{
    playCoroutine.Stop();
    playCoroutine = StartRoutine(PlayRoutine());
}

void TileDeath::Rewind()
{
    if (engine::Node* picture = target.Get()) {
        picture->SetActive(true);
        picture->SetLocalScale(1.0f);
        for (auto* sprite : picture->GetAllInChildren<engine::render::SpriteRenderer>(true))
            sprite->color.a = 1;
    }
}

engine::Routine TileDeath::PlayRoutine()
{
    // The bounds may come in either order. With the defaults the whole run takes about 1 to 1.5
    // seconds, and IsPlaying is true during the delay too.
    const float low = std::min(minMaxPlayDelay.x, minMaxPlayDelay.y);
    const float high = std::max(minMaxPlayDelay.x, minMaxPlayDelay.y);
    co_await engine::Seconds{engine::Rng().Range(low, high)};
    if (auto* lock = tileLockManager.Get())
        lock->StopLockParticle();
    if (engine::Node* picture = target.Get()) {
        // The pop: the picture swells and fades while the tile's orb leaves for the heroes.
        engine::anim::Scale(*picture, 1.35f, hideDelay).SetEase(engine::anim::Ease::OutBack);
        for (auto* sprite : picture->GetAllInChildren<engine::render::SpriteRenderer>(true))
            engine::anim::To<float>(
                *sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f,
                hideDelay)
                .SetEase(engine::anim::Ease::InQuad);
    }
    co_await engine::Seconds{hideDelay};
    // Fetched again because the reference may have been cleared during the wait.
    if (engine::Node* picture = target.Get())
        picture->SetActive(false);
}

void TileHoverEffect::RandomizeSeed()
{
    randomSeedX = engine::Rng().Value();
    randomSeedY = engine::Rng().Value();
}

void TileHoverEffect::Awake()
{
    RandomizeSeed();
    originalSpeed = speed;
}

void TileHoverEffect::Update()
{
    const float t = static_cast<float>(engine::Time().Time());
    // Subtracting 0.5 centres the noise: a sample of 0.75 at intensity 1 shifts the node by 0.25.
    // Separate seeds let the two axes drift differently.
    const float x = (engine::PerlinNoise(t * randomSeedX * speed, t * speed) - 0.5f) * intensity;
    const float y = (engine::PerlinNoise(t * randomSeedY * speed, t * speed) - 0.5f) * intensity;
    localPos = {x, y, localPos.z};
    Node().SetLocalPosition(localPos);
}

} // namespace HalvernCore::Match
