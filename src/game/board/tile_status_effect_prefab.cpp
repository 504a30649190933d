/*
 * Runs the life of pooled effect objects on board tiles: InstantiateStatusEffect binds data and
 * tile, OnSpawn shows the object and starts its countdown, and ticks or matches lead to activation
 * or removal. Each stage reports its damage through DamagePlayer, which passes it to the board's
 * effect manager with an element. Ending an object has two sides, despawning it and telling the
 * tile's handler to let go, and an object may end by several routes, so the pool is asked first
 * whether it is still spawned. The variants override single stages and mostly call the base for
 * the rest.
 */
#include "game/board/tile_status_effect_prefab.h"

#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/match_interpreter.h"
#include "game/board/tile_parts.h"
#include "game/board/tile_status_effect_data.h"
#include "game/board/tile_status_effect_handler.h"
#include "game/data/definitions/tile_type.h"

#include <array>
#include <cmath>

namespace {

TileStatusEffectHandler* HandlerOf(HalvernCore::Match::MatchGridTile* tile)
{
    return tile ? tile->Node().Get<TileStatusEffectHandler>() : nullptr;
}

void Play(const engine::Ref<engine::render::ParticleSystem>& particle)
{
    if (auto* p = particle.Get()) {
        p->Node().SetActive(true);
        p->Play();
    }
}

void Show(const engine::Ref<engine::Node>& node, bool visible)
{
    if (auto* n = node.Get())
        n->SetActive(visible);
}

} // namespace

engine::Pool* TileStatusEffectPrefab::spawnPool()
{
    auto* grid = GridManager::Instance();
    return grid ? grid->StatusEffectSpawnPool() : nullptr;
}

void TileStatusEffectPrefab::SetActivateCountdown(int value)
{
    _activateCountdown = value;
    if (auto* label = counterLabel.Get())
        label->SetText(value < 1 ? std::string() : std::to_string(value));
}

// The element is read when the damage is dealt, so a tile that changed its type in between hurts
// the heroes of its new element. Without an interpreter the answer is Blue.
CharacterElement::ElementType TileStatusEffectPrefab::TileElement() const
{
    const auto* tile = matchGridTile.Get();
    const auto* interpreter = MatchInterpreter::Instance();
    if (!interpreter)
        return CharacterElement::ElementType::Blue;
    return interpreter->Get_Element_OfTileType(tile ? tile->TileType() : nullptr);
}

void TileStatusEffectPrefab::ReturnToPool(float delay)
{
    engine::Pool* pool = spawnPool();
    // An object that already went back, or never came from this pool, is left alone, so a second
    // call does nothing.
    if (!pool || !pool->IsSpawned(Node()))
        return;
    if (delay <= 0)
        pool->Despawn(Node());
    else
        pool->Despawn(Node(), delay);
}

TileStatusEffectPrefab*
TileStatusEffectPrefab::InstantiateStatusEffect(std::shared_ptr<const TileStatusEffectData> data,
                                                HalvernCore::Match::MatchGridTile& tile)
{
    // Armor is read here because `data` is moved into the member below.
    if (auto* health = tile.TileHealth())
        health->ModifyHealth(data->armor);
    Node().SetLocalPosition({0, 0, -0.1f});
    Node().SetLocalScale(1);
    Data = std::move(data);
    matchGridTile = &tile;
    // OnSpawn reads Data, and its damage needs the tile for the element, so both are set before
    // it.
    OnSpawn();
    return this;
}

void TileStatusEffectPrefab::OnSpawn()
{
    if (spawnParticle) {
        Play(spawnParticle);
        // With a spawn particle the visible part stays hidden for spawnDelay seconds; without one
        // it shows at once.
        if (displayInfo) {
            Show(displayInfo, false);
            display.Restart(this, ShowAfter(Data->spawnDelay));
        }
    } else {
        Show(displayInfo, true);
    }
    SetActivateCountdown(Data->activateCountdown);
    armor = Data->armor;
    DamagePlayer(Data->damageOnSpawn, false);
}

engine::Routine TileStatusEffectPrefab::ShowAfter(float seconds)
{
    co_await engine::Seconds{seconds};
    Show(displayInfo, true);
}

void TileStatusEffectPrefab::OnCountdownTick()
{
    SetActivateCountdown(_activateCountdown - 1);
    // Only reaching exactly 0 activates. From 3, two ticks deal tick damage and the third
    // activates instead; from 0 the first tick gives -1, so it never activates but still deals
    // tick damage.
    if (_activateCountdown == 0) {
        OnActivate();
        return;
    }
    Play(countdownParticle);
    DamagePlayer(Data->damageOnCountdownTick, false);
}

void TileStatusEffectPrefab::OnMatched()
{
    DamagePlayer(Data->damageOnMatched, false);
}

void TileStatusEffectPrefab::OnActivate()
{
    DamagePlayer(Data->damageOnActiavte, false);
    Show(displayInfo, false);
    Play(activateParticle);
    // An effect that is kept stays linked to its tile and goes on ticking below 0.
    if (!Data->destroyOnActivate)
        return;
    // An effect that placed itself on no tile has no hit points to restore.
    if (auto* tile = matchGridTile.Get()) {
        // Takes back what is left of the armor: a tile raised from 1 to 3 hit points by armor 2
        // has 1 again.
        if (auto* health = tile->TileHealth())
            health->SetHealth(1);
        if (auto* handler = HandlerOf(tile))
            handler->RemoveTileStatusEffect();
    }
    // The handler has let go by now, so the tile can take another effect while this object waits
    // out despawnDelay.
    if (engine::Pool* pool = spawnPool())
        if (pool->IsSpawned(Node()))
            pool->Despawn(Node(), Data->despawnDelay, nullptr);
}

void TileStatusEffectPrefab::TileDestroyInstant()
{
    Show(displayInfo, false);
    ReturnToPool(0);
    // Unlinks only if the tile still carries this object; a different effect there must stay.
    if (auto* handler = HandlerOf(matchGridTile.Get()); handler && handler->CurrentStatusEffect() == this)
        handler->RemoveTileStatusEffect();
}

void TileStatusEffectPrefab::DamagePlayer(int damage, bool instant)
{
    if (auto* manager = BoardTileStatusEffectManager::Instance())
        manager->AddDamageToPlayer(damage, TileElement(), instant);
}

void TileStatusEffectPrefab_BlinderBomb::OnMatched()
{
    // Both damages count: with 2 on match and 3 on activation, one match deals 5. The countdown
    // plays no part in it.
    TileStatusEffectPrefab::OnMatched();
    OnActivate();
}

void TileStatusEffectPrefab_BlinderBombShuffle::OnSpawn()
{
    TileStatusEffectPrefab_BlinderBomb::OnSpawn();
    if (auto* grid = GridManager::Instance())
        grid->requestShuffle = true;
}

void TileStatusEffectPrefab_BoardTrap::OnMatched()
{
    // Passed on as instant, unlike the base's match damage. The activation damage and
    // destroyOnActivate are not consulted, so the first match removes the trap.
    DamagePlayer(Data->damageOnMatched, true);
    Show(displayInfo, false);
    Play(onMatchParticle);
    // Fetched before the despawn, so that finding the handler does not depend on what the pool
    // does with this object.
    auto* tile = matchGridTile.Get();
    if (engine::Pool* pool = spawnPool(); pool && pool->IsSpawned(Node()))
        pool->Despawn(Node(), Data->despawnDelay, nullptr);
    if (auto* handler = HandlerOf(tile); handler && handler->CurrentStatusEffect() == this)
        handler->RemoveTileStatusEffect();
}

void TileStatusEffectPrefab_Parabomb::OnSpawn()
{
    TileStatusEffectPrefab::OnSpawn();
    pulse.Restart(this, Pulse());
}

engine::Routine TileStatusEffectPrefab_Parabomb::Pulse()
{
    // The bomb swells once when it lands.
    constexpr float duration = 0.5f;
    for (float t = 0; t < duration; t += engine::Time().DeltaTime()) {
        // Half a sine wave: scale 1 at the start, 1.25 after 0.25 s, and back towards 1 at 0.5 s.
        Node().SetLocalScale(1 + 0.25f * std::sin(t / duration * 3.14159265f));
        co_await engine::NextFrame{};
    }
    // The last frame of the loop falls short of 0.5 s, so the exact size is set here.
    Node().SetLocalScale(1);
}

// Spreading and re-colouring come before the base tick, because that tick may activate the bomb
// and unlink it from its tile. The bomb therefore spreads on its last tick too, and the tick's
// damage goes to the new colour.
void TileStatusEffectPrefab_Parabomb::OnCountdownTick()
{
    auto* tile = matchGridTile.Get();
    auto* grid = GridManager::Instance();
    auto* board = grid ? grid->matchGrid.Get() : nullptr;
    if (tile && board) {
        std::vector<TileStatusEffectHandler*> free;
        for (const engine::grid::Point p : board->Grid().Neighbours(tile->CurrentRectPoint()))
            if (auto* handler = HandlerOf(board->GetMatchGridTile(p)); handler && !handler->CurrentStatusEffect())
                free.push_back(handler);
        // The new bomb shares this one's Data but starts with the full activateCountdown, not with
        // the ticks left here.
        if (!free.empty())
            free[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(free.size())))]->AddTileStatusEffect(
                Data);
        constexpr std::array colours{CharacterElement::ElementType::Red,    CharacterElement::ElementType::Blue,
                                     CharacterElement::ElementType::Green,  CharacterElement::ElementType::Yellow,
                                     CharacterElement::ElementType::Orange, CharacterElement::ElementType::Purple};
        // The draw ignores the present colour, so the tile may keep it.
        const auto element = colours[static_cast<std::size_t>(engine::Rng().Range(0, 6))];
        if (auto* interpreter = MatchInterpreter::Instance())
            if (const auto* type = interpreter->Get_TileType_OfElement(element))
                tile->Initialize(type);
    }
    TileStatusEffectPrefab::OnCountdownTick();
}

TileStatusEffectPrefab*
TileStatusEffectPrefab_Shuffle::InstantiateStatusEffect(std::shared_ptr<const TileStatusEffectData> data,
                                                        HalvernCore::Match::MatchGridTile& /*tile*/)
{
    // The shuffle acts on the board, not on its tile: it keeps no object there.
    Data = std::move(data);
    // With no tile, OnActivate skips the hit points and the handler, so an effect already on the
    // tile is not unlinked.
    matchGridTile = nullptr;
    OnSpawn();
    // Needed when destroyOnActivate is false, since OnActivate then leaves the object spawned.
    ReturnToPool(0);
    // On nullptr the handler stores nothing and does not subscribe to ticks.
    return nullptr;
}

// Leaves out the base version: no spawn particle, no label and no countdown, since activation
// follows in the same call.
void TileStatusEffectPrefab_Shuffle::OnSpawn()
{
    DamagePlayer(Data->damageOnSpawn, false);
    if (auto* grid = GridManager::Instance())
        grid->requestShuffle = true;
    OnActivate();
}

void TileStatusEffectPrefab_Shuffle::DamagePlayer(int damage, bool instant)
{
    if (auto* manager = BoardTileStatusEffectManager::Instance())
        manager->AddDamageToPlayer(damage, CharacterElement::ElementType::Generic, instant);
}

void TileStatusEffectPrefab_TileGeneration::OnSpawn()
{
    if (auto* grid = GridManager::Instance())
        if (auto* swipe = dynamic_cast<HalvernCore::Match::MatchGridTouchHandlerSwipe*>(grid->TouchHandler()))
            swipe->AddTileGeneration(*this);
    TileStatusEffectPrefab::OnSpawn();
    const auto* generation = dynamic_cast<const StatusEffect_TileGeneration*>(Data.get());
    if (auto* particles = spawnEffectManager.Get(); particles && generation)
        particles->PlayDeathParticle(generation->tileType.Get());
    // Activation comes from this delay, without waiting for a board tick.
    activation.Restart(this, ActivateAfter(Data->spawnDelay));
}

engine::Routine TileStatusEffectPrefab_TileGeneration::ActivateAfter(float seconds)
{
    co_await engine::Seconds{seconds};
    OnActivate();
}

void TileStatusEffectPrefab_TileGeneration::OnActivate()
{
    const auto* generation = dynamic_cast<const StatusEffect_TileGeneration*>(Data.get());
    // The tile changes before the base activation, so the activation damage uses the generated
    // type and the hit points are set on the new tile.
    if (auto* tile = matchGridTile.Get(); tile && generation && generation->tileType)
        tile->Initialize(generation->tileType.Get());
    LeaveGenerationList();
    TileStatusEffectPrefab::OnActivate();
}

void TileStatusEffectPrefab_TileGeneration::TileDestroyInstant()
{
    // Destroyed before it activated: input must not wait for it any more.
    activation.Stop();
    LeaveGenerationList();
    TileStatusEffectPrefab::TileDestroyInstant();
}

void TileStatusEffectPrefab_TileGeneration::OnDisable()
{
    // Covers the object being disabled without either of the other two exits. After a normal
    // activation this is a repeated removal.
    LeaveGenerationList();
}

void TileStatusEffectPrefab_TileGeneration::LeaveGenerationList()
{
    // With another kind of touch handler there is no list to leave.
    if (auto* grid = GridManager::Instance())
        if (auto* swipe = dynamic_cast<HalvernCore::Match::MatchGridTouchHandlerSwipe*>(grid->TouchHandler()))
            swipe->RemoveTileGeneration(*this);
}
