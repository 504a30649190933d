/*
 * Turns events keyed in a model's animation clips into particle, death and glow effects.
 * CharacterFXEvent switches flat lists of particle systems, while CharacterFXEventV2 switches
 * whole phase objects through the ParticleFXSystem on each. In the second class Awake prepares the
 * groups and the hidden death effects, Start gathers and silences the phase systems, and
 * SetPhaseTemplates may fill the phases before or after that. Death events then open the prepared
 * points one after another and put out the body's glow once.
 */
#include "game/battle_view/fx/character_fx_event.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/input/input_state.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx/death_fx_spawner.h"
#include "game/battle_view/fx/particle_fx_components.h"
#include "game/devtools/developer_tools.h"

#include <algorithm>
#include <array>

namespace {

using Systems = std::vector<engine::Ref<engine::render::ParticleSystem>>;

/// The model's effects draw from seeds of their own: they play through whole battles, and
/// drawing from the game's random source would change the battle that a seed replays.
void OwnSeeds(engine::Node& root)
{
    // Seeds count up in the order the search returns the systems: three systems get 1, 2 and 3, so
    // they differ from each other but stay the same from run to run.
    std::uint64_t seed = 1;
    for (auto* system : root.GetAllInChildren<engine::render::ParticleSystem>(true)) {
        system->autoRandomSeed = false;
        system->randomSeed = seed++;
    }
}

// Appends without clearing, which lets several groups share one list; a caller that wants a fresh
// list clears it first.
void Collect(engine::Node& root, Systems& out)
{
    for (auto* system : root.GetAllInChildren<engine::render::ParticleSystem>(true))
        out.emplace_back(system);
}

void SetEmission(const Systems& systems, bool on)
{
    for (const auto& ref : systems)
        if (auto* system = ref.Get()) {
            // Switching off only clears this flag and does not call Stop; switching on also calls
            // Play, as the system may not be running. References whose system is gone are passed
            // over.
            system->emission = on;
            if (on)
                system->Play();
        }
}

// An object without a ParticleFXSystem is silently ignored, which is why CharacterFXEventV2::Awake
// adds one wherever it is lacking.
void Emit(const engine::Ref<engine::Node>& phase, bool on)
{
    if (engine::Node* node = phase.Get())
        if (auto* group = node->Get<ParticleFXSystem>())
            group->EmitParticles(on);
}

/// The keys that try a model's states on a device with a keyboard, in developer builds only:
/// the states' clips key the battle's events, so in normal play they would deal damage.
struct DevKey {
    engine::Key key;
    const char* state;
    const char* figureClip;
    const char* trigger;
};

constexpr std::array devKeys{
    DevKey{engine::Key::Up, "OnCharacterAttack", "Attack", "FemaleHumanoid_Skill"},
    DevKey{engine::Key::Down, "OnCharacterDeath", "Death", "FemaleHumanoid_Death"},
    DevKey{engine::Key::Left, "OnCharacterSpawned", "Idle", "FemaleHumanoid_Idle"},
    DevKey{engine::Key::Right, "OnCharacterDamaged", "Hurt", "FemaleHumanoid_Hurt"},
};

/// Plays the key's state on the node's animator or figure; the older event set has no right key
/// and sets no triggers.
void TryDevKeys(engine::Node& node, bool withTriggers)
{
    if (!DeveloperTools::Enabled())
        return;
    for (const DevKey& entry : devKeys) {
        if (!engine::Input().GetKeyDown(entry.key) || (!withTriggers && entry.key == engine::Key::Right))
            continue;
        // An animator takes precedence over a figure on the same node, and a figure that lacks the
        // clip ignores the key.
        if (auto* animator = node.Get<engine::anim::Animator>()) {
            animator->Play(entry.state);
            if (withTriggers)
                animator->SetTrigger(entry.trigger);
        } else if (auto* figure = node.Get<engine::anim::Figure>(); figure && figure->HasAnimation(entry.figureClip)) {
            figure->SetAnimation(0, entry.figureClip, false);
        }
    }
}

} // namespace

// --- CharacterFXEvent ---

void CharacterFXEvent::Awake()
{
    // These strings are the event names that clips key, so renaming one here means renaming it in
    // the clips too.
    Handle("CharFX_OnAttackStart", &CharacterFXEvent::CharFX_OnAttackStart);
    Handle("CharFX_OnAttackEnd", &CharacterFXEvent::CharFX_OnAttackEnd);
    Handle("CharFX_Dismiss", &CharacterFXEvent::CharFX_Dismiss);
    Handle("CharFX_OnDeath", &CharacterFXEvent::CharFX_OnDeath);
    if (engine::Node* attack = _VFXAttack.Get()) {
        // The list is rebuilt from the attack object and starts switched off; without such an
        // object, a list filled beforehand stays as it was.
        atkfx.clear();
        Collect(*attack, atkfx);
        SetEmission(atkfx, false);
    }
    // `otherfx` is not cleared, so systems listed before Awake stay in it and are switched on
    // together with the ones gathered here.
    for (const auto& other : _VFXOthers)
        if (engine::Node* node = other.Get())
            Collect(*node, otherfx);
    SetEmission(otherfx, true);
}

void CharacterFXEvent::Update()
{
    TryDevKeys(Node(), false);
}

void CharacterFXEvent::CharFX_OnAttackStart()
{
    SetEmission(atkfx, true);
}

void CharacterFXEvent::CharFX_OnAttackEnd()
{
    SetEmission(atkfx, false);
}

void CharacterFXEvent::CharFX_Dismiss()
{
    SetEmission(otherfx, false);
}

void CharacterFXEvent::CharFX_OnDeath()
{
    // The model's burst sits on its root, above the figure that keys the event.
    if (auto* burst = Node().GetInParent<DeathFXSpawner>(true))
        burst->SpawnDeathFX();
}

// --- CharacterFXEventV2 ---

void CharacterFXEventV2::Awake()
{
    Handle("CharFX_OnPreAttackStart", &CharacterFXEventV2::CharFX_OnPreAttackStart);
    Handle("CharFX_OnPreAttackEnd", &CharacterFXEventV2::CharFX_OnPreAttackEnd);
    Handle("CharFX_OnAttackStart", &CharacterFXEventV2::CharFX_OnAttackStart);
    Handle("CharFX_OnAttackEnd", &CharacterFXEventV2::CharFX_OnAttackEnd);
    Handle("CharFX_OnPostAttackStart", &CharacterFXEventV2::CharFX_OnPostAttackStart);
    Handle("CharFX_OnPostAttackEnd", &CharacterFXEventV2::CharFX_OnPostAttackEnd);
    Handle("CharFX_Dismiss", &CharacterFXEventV2::CharFX_Dismiss);
    Handle("CharFX_OnDeath", &CharacterFXEventV2::CharFX_OnDeath);
    Handle("CharFX_DismissEmission", &CharacterFXEventV2::CharFX_DismissEmission);
    // Emit reaches a phase or other group only through its ParticleFXSystem, so each assigned
    // object that has none receives one here.
    for (const auto* phase : {&_preAttack, &_attack, &_postAttack})
        if (engine::Node* node = phase->Get(); node && !node->Get<ParticleFXSystem>())
            node->Add<ParticleFXSystem>();
    for (const auto& other : _otherFX)
        if (engine::Node* node = other.Get(); node && !node->Get<ParticleFXSystem>())
            node->Add<ParticleFXSystem>();
    PrepareDeathEffects();
    if (!myMesh)
        myMesh = Node().GetInChildren<engine::render::WorldRenderer>(true);
}

// Builds a copy of the death effect under every death point in advance, so that a death event only
// has to reveal it. With an empty or unknown template the points and `value` are left untouched.
void CharacterFXEventV2::PrepareDeathEffects()
{
    if (_death.empty() || !engine::FindTemplate(_death))
        return;
    value = 0;
    // `deadFX` doubles as the mark that the copies exist; a second pass would stack another set on
    // the points.
    if (deadFX)
        return;
    auto& world = engine::World::Current();
    for (const auto& ref : _deathParent) {
        engine::Node* point = ref.Get();
        if (!point)
            continue;
        engine::Node& copy = world.Instantiate(_death, point);
        copy.SetLocalPosition({0, 0, 0});
        OwnSeeds(copy);
        // Overwritten on each pass: with three valid points it ends up referring to the third
        // copy.
        deadFX = &copy;
        // Matches the lower bound of the scale in Reveal, so the growth starts from the size the
        // point already has.
        point->SetLocalScale({0.01f, 0.01f, 0.01f});
        point->SetActive(false);
    }
}

void CharacterFXEventV2::Start()
{
    // From here on SetPhaseTemplates gathers the systems again itself; templates set earlier are
    // picked up by the call below.
    started = true;
    CollectPhases();
}

// Rebuilds the three phase lists from the current objects and silences what it finds, so that a
// phase stays quiet until its event comes. It has to run again whenever a phase gains new systems.
void CharacterFXEventV2::CollectPhases()
{
    const auto gather = [](const engine::Ref<engine::Node>& phase, Systems& out) {
        out.clear();
        if (engine::Node* node = phase.Get())
            Collect(*node, out);
        for (const auto& ref : out)
            if (auto* system = ref.Get()) {
                system->Stop(true);
                system->playOnAwake = false;
            }
    };
    gather(_preAttack, pre);
    gather(_attack, atk);
    gather(_postAttack, post);
}

// Adds the copies beneath the phase objects and keeps whatever children were there. An unset phase
// object or an unknown template skips that phase alone.
void CharacterFXEventV2::SetPhaseTemplates(const std::string& preAttack, const std::string& attack,
                                           const std::string& postAttack)
{
    auto& world = engine::World::Current();
    const auto fill = [&world](const engine::Ref<engine::Node>& phase, const std::string& name) {
        engine::Node* node = phase.Get();
        if (!node || name.empty() || !engine::FindTemplate(name))
            return;
        engine::Node& copy = world.Instantiate(name, node);
        copy.SetLocalPosition({0, 0, 0});
        OwnSeeds(copy);
        if (auto* group = node->Get<ParticleFXSystem>()) {
            // The group's list may predate the new copy, so it is refilled from everything under
            // the phase object, older children included.
            group->pfx.clear();
            for (auto* system : node->GetAllInChildren<engine::render::ParticleSystem>(true))
                group->pfx.emplace_back(system);
        }
    };
    fill(_preAttack, preAttack);
    fill(_attack, attack);
    fill(_postAttack, postAttack);
    if (started)
        CollectPhases();
}

void CharacterFXEventV2::Update()
{
    TryDevKeys(Node(), true);
}

void CharacterFXEventV2::CharFX_OnPreAttackStart()
{
    Emit(_preAttack, true);
}

void CharacterFXEventV2::CharFX_OnPreAttackEnd()
{
    Emit(_preAttack, false);
}

void CharacterFXEventV2::CharFX_OnAttackStart()
{
    Emit(_attack, true);
}

void CharacterFXEventV2::CharFX_OnAttackEnd()
{
    Emit(_attack, false);
}

void CharacterFXEventV2::CharFX_OnPostAttackStart()
{
    Emit(_postAttack, true);
}

void CharacterFXEventV2::CharFX_OnPostAttackEnd()
{
    Emit(_postAttack, false);
}

// Reaches only the other groups; the three phases are switched by their own events.
void CharacterFXEventV2::CharFX_Dismiss()
{
    for (const auto& other : _otherFX)
        Emit(other, false);
}

void CharacterFXEventV2::CharFX_OnDeath()
{
    // Each event opens one point in list order: with three points the first three calls open 0, 1
    // and 2, and a fourth opens none but still passes on to the glow check.
    if (value >= 0 && value < static_cast<int>(_deathParent.size())) {
        engine::Ref<engine::Node> point = _deathParent[static_cast<std::size_t>(value)];
        // Advanced before the point is tested, so an unset entry uses up one event instead of
        // blocking the points after it.
        ++value;
        if (point) {
            point->SetActive(true);
            // Started as a routine of its own rather than in a slot, so a point opened soon after
            // another does not cut short the earlier one's growth.
            StartRoutine(Reveal(point));
        }
    }
    // Several death events may arrive, but the glow needs putting out only once.
    if (!emitOff)
        CharFX_DismissEmission();
}

// Takes the reference by value, so the routine holds its own copy across frames. The point is
// tested again after each wait because it may have gone in the meantime.
engine::Routine CharacterFXEventV2::Reveal(engine::Ref<engine::Node> point)
{
    // The prepared effect waits shrunk to nothing; it grows into view as its point opens.
    float elapsed = 0;
    while (point && elapsed < revealSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time().DeltaTime();
        // With 0.3 s to grow, 0.15 s gives half size; the last frame reaches or passes 0.3 s and
        // is capped at exactly 1.
        const float s = std::clamp(elapsed / revealSeconds, 0.01f, 1.0f);
        if (point)
            point->SetLocalScale({s, s, s});
    }
}

void CharacterFXEventV2::CharFX_DismissEmission()
{
    // Set even if no renderer is found below, so later death events do not repeat the search.
    emitOff = true;
    // A figure builds its parts once its definition is set, after this component woke.
    if (!myMesh)
        myMesh = Node().GetInChildren<engine::render::WorldRenderer>(true);
    if (myMesh)
        fade.Restart(this, FadeEmission());
}

engine::Routine CharacterFXEventV2::FadeEmission()
{
    // The glow goes out at once: stepping a fade by the frame time inside one frame never ends
    // while the game is paused (time scale 0).
    if (auto* mesh = myMesh.Get())
        mesh->material.SetFloat("_EmitPower", 0);
    // This wait is what makes the function a coroutine; without it, nothing would produce the
    // Routine it must return.
    co_await engine::NextFrame{};
}
