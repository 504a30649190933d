#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/animation/lerp_routine_data.h"
#include "game/data/definitions/character_element.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CharacterInstance;
class DamageUICalc;
class ComboData;
class GridManager;
class MatchInterpreter;

namespace HalvernCore::Match {
class MatchGrid;
class TileType;
} // namespace HalvernCore::Match
namespace engine {
class Pool;
}
namespace engine::render {
class Camera;
class ParticleSystem;
} // namespace engine::render

/// A flying particle that travels from `_startPos` to `_endPos` and reports its landing.
/// Pooled: each Play restarts the flight, and the landing handler is replaced, never added to.
class ParticleWorldInstance : public engine::Component {
public:
    glm::vec3 _startPos{0};
    glm::vec3 _endPos{0};
    float _delay_UntilMovement = 0.3f;
    float _delay_UntilDespawn = 0.1f;
    /// Its duration is the flight time.
    LerpRoutineData _animTimeData{0.3f};
    engine::Ref<engine::render::ParticleSystem> _particleSystem;

    /// Raised once per flight, after the rest at the end.
    engine::Event<> OnFinishedMoving;

    void Initialize(glm::vec3 startPos, glm::vec3 endPos)
    {
        _startPos = startPos;
        _endPos = endPos;
    }
    /// Replaces the handler run when the current flight lands (the pool's return, usually).
    void SetLandingHandler(std::function<void()> handler) { landing = std::move(handler); }
    /// Stops the running flight and starts a new one.
    virtual void Play();
    bool IsFlying() const { return flight.Running(); }
    glm::vec3 lerpedPosition(float lerpStep) const;

protected:
    virtual engine::Routine Flight();
    void Land();

    engine::RoutineSlot flight;

private:
    std::function<void()> landing;
};

/// The play-and-report part of a one-shot effect: it finishes when its particle system has
/// stopped playing. An effect without a particle system finishes at once.
class ParticleWorldInstancePref : public engine::Component {
public:
    engine::Ref<engine::render::ParticleSystem> _particle;

    engine::render::ParticleSystem* particle();
    void Play(std::function<void()> onFinish);

protected:
    virtual engine::Routine _Play(std::function<void()> onFinish);

private:
    engine::RoutineSlot running;
};

/// A one-shot effect that finishes after a fixed time rather than with its particles.
class ParticleWorldInstancePref_DurationBased : public ParticleWorldInstancePref {
public:
    float lifeDuration = 1;

protected:
    engine::Routine _Play(std::function<void()> onFinish) override;
};

/// Owns the battle's particle camera and pool: sends orbs from each executed match's tiles to the
/// heroes of its element, and spawns one-shot effects at a point seen by one of the battle's
/// cameras. One per battle scene, reached through Instance().
class ParticleWorldManager : public engine::Component {
public:
    using ElementType = CharacterElement::ElementType;
    enum class CameraType { Match = 0, World = 1, SystemUI = 2, Particle = 3 };

    static ParticleWorldManager* Instance();

    /// Any camera left unset sees the particle world as it is.
    engine::Ref<engine::render::Camera> matchCamera, worldCamera, uiCamera, particleCamera;
    engine::Ref<engine::Pool> spawnPool;
    /// The orb template; it carries a ColorChanger and may carry a ParticleWorldInstance.
    std::string sfxOrbPrefab = "SkillOrb";
    engine::Ref<HalvernCore::Match::MatchGrid> board;
    engine::Ref<MatchInterpreter> interpreter;

    /// An orb has landed (the heroes' attack values refresh).
    engine::Event<> OnFinishedMoving;

    /// A hero the orbs and tile streams fly to: its portrait, and the bubble of the attack the
    /// board predicts for it (none where the hero shows none).
    struct HeroTarget {
        engine::Ref<CharacterInstance> hero;
        engine::Ref<engine::Node> portrait;
        engine::Ref<DamageUICalc> bubble;
    };

    /// Where the orbs of a hero land: its portrait, seen by the UI camera. Heroes without a
    /// target get no orbs.
    void SetHeroTarget(CharacterInstance& hero, engine::Node& portrait, DamageUICalc* bubble = nullptr);
    /// The heroes with a target, in the order they were given (the party's).
    const std::vector<HeroTarget>& heroTargets() const { return targets; }
    /// The board's tile type of a hero's element; none without the board's interpreter.
    const HalvernCore::Match::TileType* TileTypeOf(const CharacterInstance& hero) const;
    /// The living hero of that element that the orbs fly to first; none when no such hero lives.
    CharacterInstance* GetCharacterInstance(ElementType element) const;
    /// The living heroes with a target, found by the last dispatch.
    const std::vector<engine::Ref<CharacterInstance>>& livingInstances() const { return living; }

    /// Takes the board whose executed matches send orbs: each executed match runs ComboExecute
    /// and each match's end ComboFinish, for as long as this manager lives.
    void ListenTo(GridManager& gridManager, HalvernCore::Match::MatchGrid& grid, MatchInterpreter& matchInterpreter);
    /// Sends orbs for every chain group of an executed match.
    void ComboExecute(const ComboData& comboData);
    void ComboFinish();
    /// Sends one orb from `start` (seen by the match camera) to each living hero of `element`.
    void SendOrbs(ElementType element, glm::vec3 start);

    /// Spawns a one-shot effect from the pool at `worldPos` seen by `cameraType`; `onFinish` runs
    /// when it has played, before it goes back to the pool. Without a template `onFinish` runs at
    /// once and nothing is spawned.
    engine::Node* SpawnParticle(std::string_view particlePref, glm::vec3 worldPos, CameraType cameraType,
                                std::function<void()> onFinish = {});
    /// A point seen by a camera, carried into the particle camera's space through the screen and
    /// expressed relative to the pool's node.
    glm::vec3 GetWorldPositionFromCameraType(glm::vec3 worldPos, CameraType cameraType) const;
    void DespawnPartcle(engine::Node& spawned);
    /// An unpooled copy of `thingToSpawn` over an interface rectangle, seen by the particle camera.
    engine::Node* TrySpawnObjectOntoUI(std::string_view thingToSpawn, const engine::Node& uiRef);
    /// An unpooled copy of `effect` over a hero's portrait, on the particle camera's layer.
    engine::Node* PlayEffectOverCharacter(std::string_view effect, const CharacterInstance& character);
    /// Orbs take their colours from the heroes; a match itself plays nothing more.
    void PlayMatchParticle() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PlainFlight(engine::Ref<engine::Node> orb, engine::Ref<engine::Node> portrait);
    glm::vec3 Carry(const engine::render::Camera* from, glm::vec3 point) const;
    glm::vec3 HeroEnd(const engine::Node& portrait, float up) const;

    std::vector<HeroTarget> targets;
    std::vector<engine::Ref<CharacterInstance>> living;
};
