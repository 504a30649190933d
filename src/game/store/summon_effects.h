#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/events/multicast.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::render {
class ParticleSystem;
}

class GachaVFXManager;

/// Drives one summon effect's shake, crack and flash. Its operations are the keyed events of the effect's
/// animation: Reset, AddForce (float), StartNoise, StopNoise, DisableEmit and SummonFX. OnSummonFX is raised
/// when the flash has fired, `flashParticle`'s start delay after SummonFX.
class GachaEventAnimator : public engine::Component, public engine::anim::EventReceiver {
public:
    engine::Event<> OnSummonFX;

    std::vector<engine::Ref<engine::render::ParticleSystem>> _particles;
    engine::Ref<engine::Node> _summonFX;
    engine::Ref<engine::render::ParticleSystem> flashParticle;
    std::vector<engine::Ref<engine::anim::Animator>> _crackAnim;
    /// The sound effect played at the burst and the one played while the shake builds, by clip name.
    std::string burstSound;
    std::string chargeSound;
    float _noiseMultiplier = 1;
    float noise = 0;
    float maxClamp = 0.1f;
    bool noisy = false;
    float _addForce = 1;
    /// The shake before the multipliers; `noise` is this times both.
    float rawNoise = 0;

    void Reset();
    void AddForce(float value);
    void StartNoise();
    void StopNoise();
    void DisableEmit();
    void SummonFX();

protected:
    void Awake() override;

private:
    void SetEmission(bool on);
    engine::Routine Shake();
    engine::Routine FlashWait(float seconds);
};

/// One of the five effect objects: relays its animator's summon moment to the manager on its parent, which
/// reveals the result. Enabling the object replays its animation from the start.
class GachaVFXObject : public engine::Component {
public:
    engine::Ref<engine::render::ParticleSystem> particleBlast;
    /// A cover shown while the effect builds up.
    engine::Ref<engine::Node> spriteBox;
    engine::Ref<GachaEventAnimator> eventAnimator;
    /// The animation that calls the animator's keyed events; replayed from its start on each activation.
    engine::Ref<engine::anim::Animator> timeline;
    /// The animation that moves the effect's pictures, played alongside.
    engine::Ref<engine::anim::Animator> poseTimeline;
    std::string timelineState = "Summon";

    void SummonFX();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Chooses and starts the summon effect of the featured item, and tells the result screen when an effect has
/// started and when its summon moment has come.
class GachaVFXManager : public engine::Component {
public:
    enum class AnimationHeroType { Hero4 = 4, Hero5 = 5, Hero6 = 6 };
    enum class AnimationItemType {
        Normal = 0,
        Premium = 1,
        Common = 2,
        Uncommon = 3,
        Rare = 4,
        Epic = 5,
        Legendary = 6
    };

    engine::Event<> OnParticleStarted;
    engine::Ref<GachaVFXObject> heroes4andBelowStars, heroes5Stars, heroes6Stars;
    engine::Ref<GachaVFXObject> itemsNormal, itemsPremium;
    engine::Ref<engine::anim::Animator> _gachaSpawner;

    void HeroVFXPlay(int tier);
    /// The name is matched without regard to case; an unknown name plays the normal effect.
    void ItemVFXPlay(std::string_view type);
    void EnableParticle(bool value);
    /// Reveals the result panel of the open result screen.
    void ShowGacha();

    /// The type a name parses to, ignoring case; Normal for a name that is none of them.
    static AnimationItemType ParseItemType(std::string_view type);
    /// The hero effect a tier plays: 6 and 5 their own, every other tier the one for 4 and below.
    static AnimationHeroType HeroTypeOf(int tier);

protected:
    void Awake() override;

private:
    void StartEffect(GachaVFXObject* effect, const char* parameter);
};
