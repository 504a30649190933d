/*
 * Flies orbs from matched board tiles to hero portraits and runs one-shot effects, all placed in
 * the space of one particle camera. ComboExecute turns the chain groups of an executed match into
 * SendOrbs calls; the orbs come from the pool, fly by their own ParticleWorldInstance or by
 * PlainFlight, and end in DespawnPartcle and the manager's OnFinishedMoving. Points seen by other
 * cameras pass through Carry, which uses the screen as the common ground. ListenTo has to run
 * before matches send orbs, and SetHeroTarget before a hero can receive them.
 */
#include "game/battle_view/fx/particle_world_manager.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/color_changer.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_interpreter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <spdlog/spdlog.h>

namespace {
engine::Static<engine::Ref<ParticleWorldManager>> instance;

// Plain orbs rest at their tile, fly, then rest on the hero before going back to the pool.
constexpr float orbRestAtTile = 0.3f;
// Also the divisor in PlainFlight. At zero the loop there is skipped, so the orb would never be
// moved to the portrait.
constexpr float orbFlight = 0.3f;
constexpr float orbRestAtHero = 0.1f;
// How far above a portrait's centre orb instances land, in UI-camera units.
constexpr float orbInstanceLift = 0.03f;
// The screen depth at which points reach an orthographic particle camera.
constexpr float particleDepth = 10;
// The render layer that only the particle camera draws.
constexpr int particleLayer = 17;
} // namespace

// --- ParticleWorldInstance ---

glm::vec3 ParticleWorldInstance::lerpedPosition(float lerpStep) const
{
    // glm::mix extrapolates outside 0 to 1, so without the clamp a step of 1.2 would carry the orb
    // past its end.
    return glm::mix(_startPos, _endPos, std::clamp(lerpStep, 0.0f, 1.0f));
}

void ParticleWorldInstance::Play()
{
    // Flight is virtual, so an arc orb that calls this Play runs its own flight in the same slot.
    flight.Restart(this, Flight());
}

// Rests, flies, rests again and lands. With the default 0.3, 0.3 and 0.1 seconds an orb lands
// about 0.7 seconds after Play.
engine::Routine ParticleWorldInstance::Flight()
{
    co_await engine::Seconds{_delay_UntilMovement};
    _animTimeData.Reinit();
    Node().SetPosition(_startPos);
    if (_particleSystem) {
        // A system on a child restarts with its node; toggling this node would end the flight.
        engine::Node& systemNode = _particleSystem->Node();
        if (&systemNode != &Node()) {
            systemNode.SetActive(false);
            systemNode.SetActive(true);
        }
        // A pooled orb's system may still be running from its previous flight, so it is stopped
        // before it is played again.
        _particleSystem->Stop(true);
        _particleSystem->Play();
    }
    while (_animTimeData.lerpStep < 1) {
        // With no flight time the progress is finished in one go instead of advanced, and the orb
        // goes to its end without a visible flight.
        if (_animTimeData.duration <= 0)
            _animTimeData.Finish();
        else
            _animTimeData.UpdateValues();
        Node().SetPosition(lerpedPosition(_animTimeData.lerpStep));
        // The last step skips the frame wait, so the rest at the end begins in the frame the orb
        // arrives.
        if (_animTimeData.lerpStep < 1)
            co_await engine::NextFrame{};
    }
    co_await engine::Seconds{_delay_UntilDespawn};
    Land();
}

// Listeners of OnFinishedMoving run first, while the orb is still out of the pool. The exchange
// empties the handler, so it runs once per SetLandingHandler; a replay without a new handler only
// raises the event.
void ParticleWorldInstance::Land()
{
    OnFinishedMoving.Raise();
    // Taken before the call: the handler may hand this orb to the pool, which spawns it anew.
    if (auto handler = std::exchange(landing, nullptr))
        handler();
}

// --- one-shot effects ---

engine::render::ParticleSystem* ParticleWorldInstancePref::particle()
{
    // Looked up on this node when nothing was assigned, as with the component SpawnParticle adds
    // at run time. A failed lookup is tried again on the next call.
    if (!_particle)
        _particle = Node().Get<engine::render::ParticleSystem>();
    return _particle.Get();
}

// Without a particle system onFinish runs inside this call, before it returns. A replay stops the
// running routine, and the onFinish of that run is then not called.
void ParticleWorldInstancePref::Play(std::function<void()> onFinish)
{
    if (!particle()) {
        if (onFinish)
            onFinish();
        return;
    }
    running.Restart(this, _Play(std::move(onFinish)));
}

engine::Routine ParticleWorldInstancePref::_Play(std::function<void()> onFinish)
{
    engine::render::ParticleSystem* system = particle();
    // A looping system would keep playing, so the wait below would not end and onFinish would not
    // run.
    system->loop = false;
    system->Play();
    co_await engine::While([system] { return system->IsPlaying(); });
    if (onFinish)
        onFinish();
}

// Leaves the loop flag alone, since the end depends on lifeDuration and not on the system
// stopping. Play has already checked that particle() is not null.
engine::Routine ParticleWorldInstancePref_DurationBased::_Play(std::function<void()> onFinish)
{
    particle()->Play();
    co_await engine::Seconds{lifeDuration};
    if (onFinish)
        onFinish();
}

// --- ParticleWorldManager ---

ParticleWorldManager* ParticleWorldManager::Instance()
{
    return instance->Get();
}

void ParticleWorldManager::Awake()
{
    *instance = this;
}

void ParticleWorldManager::OnDestroy()
{
    // Another manager may have registered itself before this one is destroyed; clearing without
    // the check would drop that newer one.
    if (instance->Get() == this)
        *instance = nullptr;
}

void ParticleWorldManager::SetHeroTarget(CharacterInstance& hero, engine::Node& portrait, DamageUICalc* bubble)
{
    // Drops entries of destroyed heroes along with this hero's old one, so a hero has at most one
    // entry. Setting a hero again moves it to the back: with A, B in the list, setting A gives B,
    // A, which changes who GetCharacterInstance finds first.
    std::erase_if(targets, [&](const HeroTarget& t) { return !t.hero || t.hero.Get() == &hero; });
    targets.push_back({&hero, &portrait, bubble});
}

const HalvernCore::Match::TileType* ParticleWorldManager::TileTypeOf(const CharacterInstance& hero) const
{
    return interpreter ? interpreter->Get_TileType_OfElement(hero.element()) : nullptr;
}

CharacterInstance* ParticleWorldManager::GetCharacterInstance(ElementType element) const
{
    for (const HeroTarget& target : targets)
        if (target.hero && target.portrait && target.hero->isAlive() && target.hero->element() == element)
            return target.hero.Get();
    return nullptr;
}

engine::Node* ParticleWorldManager::TrySpawnObjectOntoUI(std::string_view thingToSpawn, const engine::Node& uiRef)
{
    if (!engine::World::HasTemplate(thingToSpawn))
        return nullptr;
    // The pool's node serves only as the parent here; the copy is made by Instantiate, not by the
    // pool's Spawn.
    engine::Node* parent = spawnPool ? &spawnPool->Node() : &Node();
    engine::Node& copy = engine::World::Current().Instantiate(thingToSpawn, parent);
    copy.SetPosition(Carry(uiCamera.Get(), uiRef.Position()));
    return &copy;
}

engine::Node* ParticleWorldManager::PlayEffectOverCharacter(std::string_view effect, const CharacterInstance& character)
{
    const auto target = std::ranges::find_if(targets, [&](const HeroTarget& t) { return t.hero.Get() == &character; });
    // The end check comes first because the other tests read through the iterator.
    if (target == targets.end() || !target->portrait || !engine::World::HasTemplate(effect))
        return nullptr;
    engine::Node* parent = spawnPool ? &spawnPool->Node() : &Node();
    engine::Node& copy = engine::World::Current().Instantiate(effect, parent);
    // The particle camera's own layer, so no other camera draws the effect.
    copy.SetLayer(particleLayer, true);
    copy.SetLocalScale({0.25f, 0.5f, 0.25f});
    copy.SetPosition(HeroEnd(*target->portrait, -0.075f));
    return &copy;
}

// Projects the point to the screen with `from` and back into the world with the particle camera,
// so both cameras show it at the same spot. Without a particle camera the point comes back
// unchanged; with a null `from` it is taken as screen coordinates already.
glm::vec3 ParticleWorldManager::Carry(const engine::render::Camera* from, glm::vec3 point) const
{
    if (!particleCamera)
        return point;
    glm::vec3 screen = from ? from->WorldToScreenPoint(point) : point;
    // The depth measured by the source camera means nothing to the particle camera, so carried
    // points share one fixed depth.
    screen.z = particleDepth;
    return particleCamera->ScreenToWorldPoint(screen);
}

glm::vec3 ParticleWorldManager::GetWorldPositionFromCameraType(glm::vec3 worldPos, CameraType cameraType) const
{
    const engine::render::Camera* from = nullptr;
    switch (cameraType) {
    case CameraType::Match:
        from = matchCamera.Get();
        break;
    case CameraType::World:
        from = worldCamera.Get();
        break;
    case CameraType::SystemUI:
        from = uiCamera.Get();
        break;
    // Returned as given, without the step into the pool node's space that the other cameras'
    // points take below.
    case CameraType::Particle:
        return worldPos;
    default:
        return glm::vec3(0);
    }
    const glm::vec3 carried = Carry(from, worldPos);
    // SpawnParticle undoes this with TransformPoint on the same node; changing one side alone
    // would shift its effects by the pool's transform.
    return spawnPool ? spawnPool->Node().InverseTransformPoint(carried) : carried;
}

glm::vec3 ParticleWorldManager::HeroEnd(const engine::Node& portrait, float up) const
{
    // The lift is added before the projection, so it counts in the interface's world units: 0.03
    // lands above the portrait's centre, -0.075 below it.
    return Carry(uiCamera.Get(), portrait.Position() + glm::vec3(0, up, 0));
}

void ParticleWorldManager::ListenTo(GridManager& gridManager, HalvernCore::Match::MatchGrid& grid,
                                    MatchInterpreter& matchInterpreter)
{
    board = &grid;
    interpreter = &matchInterpreter;
    gridManager.onMatchExecuted.Add(this, [this](ComboData& combo) { ComboExecute(combo); });
    gridManager.onMatchEnded.Add(this, [this](ComboData&) { ComboFinish(); });
}

void ParticleWorldManager::ComboExecute(const ComboData& comboData)
{
    // Each group sends from one place only, the first tile of its first chain. A group with chains
    // a-b-c and d-e-f sends from a.
    for (const TileChainData& group : comboData.TileChainsGroups()) {
        const auto& chains = group.CurrentChains;
        // A group without chains sends no orbs.
        if (chains.empty() || chains.front().empty() || !board)
            continue;
        const ElementType element =
            interpreter ? interpreter->Get_Element_OfTileType(group.TileType()) : ElementType::Generic;
        if (auto* tile = board->GetMatchGridTile(chains.front().front()))
            SendOrbs(element, tile->Node().Position());
    }
}

void ParticleWorldManager::ComboFinish()
{
    spdlog::debug("Combo Finish: What's next");
}

void ParticleWorldManager::SendOrbs(ElementType element, glm::vec3 start)
{
    // Rebuilt before the early return below, so livingInstances() is current even when no orb can
    // be sent. It holds living heroes of every element, not just the matched one.
    living.clear();
    for (const HeroTarget& target : targets)
        if (target.hero && target.portrait && target.hero->isAlive())
            living.emplace_back(target.hero);
    if (!spawnPool || !engine::World::HasTemplate(sfxOrbPrefab))
        return;

    const glm::vec3 from = Carry(matchCamera.Get(), start);
    for (const HeroTarget& target : targets) {
        // Every living hero of the element gets an orb of its own, so two heroes sharing it
        // receive two from the same tile.
        if (!target.hero || !target.portrait || !target.hero->isAlive() || target.hero->element() != element)
            continue;
        engine::Node& orb = spawnPool->Spawn(sfxOrbPrefab, from, glm::quat(1, 0, 0, 0), &spawnPool->Node());
        if (auto* tint = orb.Get<ColorChanger>())
            tint->SetColor(element);
        if (auto* flying = orb.Get<ParticleWorldInstance>()) {
            flying->Initialize(from, HeroEnd(*target.portrait, orbInstanceLift));
            engine::Ref<engine::Node> held = &orb;
            engine::Ref<ParticleWorldManager> self(this);
            // Holds refs, not raw pointers, since the manager or the orb may be gone by the
            // landing. The orb returns to the pool before the event is raised, so listeners find
            // it already put away.
            flying->SetLandingHandler([self, held] {
                if (!self)
                    return;
                if (held)
                    self->DespawnPartcle(*held);
                self->OnFinishedMoving.Raise();
            });
            flying->Play();
        } else {
            StartRoutine(PlainFlight(&orb, target.portrait));
        }
    }
}

engine::Routine ParticleWorldManager::PlainFlight(engine::Ref<engine::Node> orb, engine::Ref<engine::Node> portrait)
{
    co_await engine::Seconds{orbRestAtTile};
    // Either node can be destroyed during a wait, so the refs are tested again after each one.
    // Leaving early skips OnFinishedMoving.
    if (!orb || !portrait)
        co_return;
    const glm::vec3 start = orb->Position();
    // Worked out once at take-off; a portrait that moves later is not followed.
    const glm::vec3 end = HeroEnd(*portrait, 0);
    float elapsed = 0;
    while (elapsed < orbFlight) {
        co_await engine::NextFrame{};
        if (!orb)
            co_return;
        elapsed += engine::Time().DeltaTime();
        // The cap makes the last step land exactly on the end: with frames of 0.12 seconds the orb
        // stands at 0.4, 0.8 and then 1 instead of 1.2.
        orb->SetPosition(glm::mix(start, end, std::min(elapsed / orbFlight, 1.0f)));
    }
    co_await engine::Seconds{orbRestAtHero};
    if (orb)
        DespawnPartcle(*orb);
    OnFinishedMoving.Raise();
}

engine::Node* ParticleWorldManager::SpawnParticle(std::string_view particlePref, glm::vec3 worldPos,
                                                  CameraType cameraType, std::function<void()> onFinish)
{
    // An empty name is a quiet way to ask for no effect; a missing pool or template is logged. In
    // both cases onFinish still runs, so a caller waiting on it goes on.
    if (particlePref.empty() || !spawnPool || !engine::World::HasTemplate(particlePref)) {
        if (!particlePref.empty())
            spdlog::error("[SpawnParticle] No effect template {}", particlePref);
        if (onFinish)
            onFinish();
        return nullptr;
    }
    const glm::vec3 position = GetWorldPositionFromCameraType(worldPos, cameraType);
    engine::Node& spawned = spawnPool->Spawn(particlePref, spawnPool->Node().TransformPoint(position),
                                             glm::quat(1, 0, 0, 0), &spawnPool->Node());
    auto* pref = spawned.Get<ParticleWorldInstancePref>();
    // A template without the component gets one here, so a bare particle system can still report
    // its end.
    if (!pref)
        pref = &spawned.Add<ParticleWorldInstancePref>();
    engine::Ref<engine::Node> held = &spawned;
    engine::Ref<ParticleWorldManager> self(this);
    pref->Play([self, held, onFinish = std::move(onFinish)] {
        if (onFinish)
            onFinish();
        if (self && held)
            self->DespawnPartcle(*held);
    });
    return &spawned;
}

void ParticleWorldManager::DespawnPartcle(engine::Node& spawned)
{
    // A node the pool did not spawn, or one left without a pool, is only switched off, not
    // destroyed.
    if (spawnPool && spawnPool->IsSpawned(spawned))
        spawnPool->Despawn(spawned);
    else
        spawned.SetActive(false);
}
