/*
 * Plays the summoning effect of a gacha pull and opens the result panel at its burst.
 * GachaVFXManager picks an effect by hero tier or item type and restarts it by switching its node
 * off and on; GachaVFXObject then plays its timelines from the start. GachaEventAnimator shakes
 * its node and sets off the burst, and after the flash delay it raises OnSummonFX, which passes
 * through GachaVFXObject to the manager's ShowGacha.
 */
#include "game/store/summon_effects.h"

#include "engine/animation/animator.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/core/audio/sfx_manager.h"
#include "game/store/heroes_gacha_canvas.h"

#include <algorithm>
#include <cctype>
#include <glm/common.hpp>

// --- GachaEventAnimator ---

void GachaEventAnimator::Awake()
{
    Handle("Reset", &GachaEventAnimator::Reset);
    Handle("AddForce", &GachaEventAnimator::AddForce);
    Handle("StartNoise", &GachaEventAnimator::StartNoise);
    Handle("StopNoise", &GachaEventAnimator::StopNoise);
    Handle("DisableEmit", &GachaEventAnimator::DisableEmit);
    Handle("SummonFX", &GachaEventAnimator::SummonFX);
}

void GachaEventAnimator::SetEmission(bool on)
{
    for (auto& particles : _particles) {
        if (!particles)
            continue;
        if (on)
            particles->Play();
        else
            particles->Stop();
    }
}

void GachaEventAnimator::Reset()
{
    SetEmission(true);
    Node().SetActive(true);
    if (flashParticle && _summonFX)
        _summonFX->SetActive(false);
    // Takes back the wider limit set by SummonFX and, on the next line, the factor set by
    // AddForce, so an earlier run does not strengthen this one.
    maxClamp = 0.1f;
    _addForce = 1;
    for (auto& crack : _crackAnim)
        if (crack)
            crack->SetBool("explode", false);
}

void GachaEventAnimator::AddForce(float value)
{
    _addForce = value;
}

void GachaEventAnimator::StartNoise()
{
    // Set before the routine starts, so that its first step makes noise instead of decaying.
    noisy = true;
    StartRoutine(Shake());
    if (!chargeSound.empty())
        SFXManager::PlaySound(SoundType::MISC, chargeSound);
}

void GachaEventAnimator::StopNoise()
{
    // The running shakes go on and let the amplitude die down.
    noisy = false;
}

void GachaEventAnimator::DisableEmit()
{
    SetEmission(false);
}

void GachaEventAnimator::SummonFX()
{
    if (_summonFX) {
        _summonFX->SetActive(true);
        for (auto* particles : _summonFX->GetAllInChildren<engine::render::ParticleSystem>())
            particles->Play();
    }
    // The burst may shake up to 0.25 before the multipliers, where Reset allows 0.1.
    maxClamp = 0.25f;
    noisy = true;
    StartRoutine(Shake());
    for (auto& crack : _crackAnim)
        if (crack)
            crack->SetBool("explode", true);
    if (!burstSound.empty())
        SFXManager::PlaySound(SoundType::MISC, burstSound);
    // The listeners are told only after the flash particle's longest start delay: with a maximum
    // of 0.4 they hear of the burst 0.4 seconds later. Without a flash particle the wait is 0.
    StartRoutine(FlashWait(flashParticle ? flashParticle->startDelay.max : 0));
}

engine::Routine GachaEventAnimator::FlashWait(float seconds)
{
    co_await engine::Seconds(seconds);
    if (OnSummonFX.HasListeners())
        OnSummonFX.Raise();
}

// Runs while the object is active; every running shake shares the fields, so a second one adds its step. The
// decay works on the value before the multipliers, so a large multiplier still dies down to rest.
engine::Routine GachaEventAnimator::Shake()
{
    // The loop has no exit of its own, so StartNoise followed by SummonFX leaves two shakes
    // running on the same fields.
    while (true) {
        const float dt = engine::Time().DeltaTime();
        float v = 0;
        // Noise around 0 to 1 is stretched to around -1 to 1: 0.75 gives 0.5, which the clamp
        // below cuts to 0.1 or, after the burst, 0.25. Once noise is off, a frame of 0.02 seconds
        // takes away 4 percent, so 0.1 becomes 0.096. The cap at 1 keeps a frame longer than half
        // a second from overshooting zero.
        if (noisy)
            v = 2 * engine::PerlinNoise(engine::Rng().Value(), static_cast<float>(engine::Time().Time())) - 1;
        else
            v = rawNoise + (0 - rawNoise) * std::min(2 * dt, 1.0f);
        rawNoise = glm::clamp(v, -maxClamp, maxClamp);
        noise = rawNoise * _noiseMultiplier * _addForce;
        // The sign is dropped so that the range runs from low to high. A raw 0.1 with multipliers
        // 2 and 3 gives offsets between -0.6 and 0.6. They are set as the local position, not
        // added to it, so the node shakes around its parent's origin.
        const float reach = std::abs(noise);
        Node().SetLocalPosition({engine::Rng().Range(-reach, reach), engine::Rng().Range(-reach, reach), 0});
        co_await engine::NextFrame{};
    }
}

// --- GachaVFXObject ---

void GachaVFXObject::OnEnable()
{
    // Paired with the Remove in OnDisable, as StartEffect switches the node off and on for each
    // replay.
    if (eventAnimator)
        eventAnimator->OnSummonFX.Add(this, &GachaVFXObject::SummonFX);
    if (spriteBox)
        spriteBox->SetActive(true);
    // Each activation plays the effect from its own start, also after a skip switched it off midway.
    if (timeline)
        timeline->Play(timelineState, 0);
    if (poseTimeline)
        poseTimeline->Play(timelineState, 0);
}

void GachaVFXObject::OnDisable()
{
    if (eventAnimator)
        eventAnimator->OnSummonFX.Remove(this, &GachaVFXObject::SummonFX);
}

void GachaVFXObject::SummonFX()
{
    // Only the direct parent is searched for the manager; with the effect nested deeper, the
    // result panel would not be opened from here.
    if (auto* parent = Node().Parent())
        if (auto* manager = parent->Get<GachaVFXManager>())
            manager->ShowGacha();
    if (particleBlast)
        particleBlast->Play();
    if (spriteBox)
        spriteBox->SetActive(false);
}

// --- GachaVFXManager ---

void GachaVFXManager::Awake()
{
    if (_gachaSpawner) {
        _gachaSpawner->SetBool("Hero", false);
        _gachaSpawner->SetBool("Item", false);
    }
}

// Tiers other than 5 and 6 share the lowest effect, so 3, 0 and even 7 give Hero4.
GachaVFXManager::AnimationHeroType GachaVFXManager::HeroTypeOf(int tier)
{
    if (tier == 6)
        return AnimationHeroType::Hero6;
    if (tier == 5)
        return AnimationHeroType::Hero5;
    return AnimationHeroType::Hero4;
}

GachaVFXManager::AnimationItemType GachaVFXManager::ParseItemType(std::string_view type)
{
    static constexpr std::pair<std::string_view, AnimationItemType> names[] = {
        {"normal", AnimationItemType::Normal},      {"premium", AnimationItemType::Premium},
        {"common", AnimationItemType::Common},      {"uncommon", AnimationItemType::Uncommon},
        {"rare", AnimationItemType::Rare},          {"epic", AnimationItemType::Epic},
        {"legendary", AnimationItemType::Legendary}};
    std::string lower(type);
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII text.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, value] : names)
        if (name == lower)
            return value;
    // Unknown or empty names count as normal. Apart from case the match is exact: "Premium" is
    // found, "premium" with a trailing space is not.
    return AnimationItemType::Normal;
}

void GachaVFXManager::StartEffect(GachaVFXObject* effect, const char* parameter)
{
    if (effect) {
        // Off first, so an effect already shown replays from its activation.
        effect->Node().SetActive(false);
        effect->Node().SetActive(true);
    }
    // The spawner is set and the event raised even when no effect is assigned, so listeners do not
    // depend on it.
    if (_gachaSpawner)
        _gachaSpawner->SetBool(parameter, true);
    if (OnParticleStarted.HasListeners())
        OnParticleStarted.Raise();
}

void GachaVFXManager::HeroVFXPlay(int tier)
{
    // All three are switched off first, so a tier 5 pull after a tier 6 one does not leave both
    // showing.
    for (auto* effect : {heroes4andBelowStars.Get(), heroes5Stars.Get(), heroes6Stars.Get()})
        if (effect)
            effect->Node().SetActive(false);
    const auto type = HeroTypeOf(tier);
    GachaVFXObject* chosen = type == AnimationHeroType::Hero6   ? heroes6Stars.Get()
                             : type == AnimationHeroType::Hero5 ? heroes5Stars.Get()
                                                                : heroes4andBelowStars.Get();
    StartEffect(chosen, "Hero");
}

void GachaVFXManager::ItemVFXPlay(std::string_view type)
{
    for (auto* effect : {itemsNormal.Get(), itemsPremium.Get()})
        if (effect)
            effect->Node().SetActive(false);
    // Only Premium has an effect of its own; "legendary" or "rare" is recognized but plays the
    // normal one.
    StartEffect(ParseItemType(type) == AnimationItemType::Premium ? itemsPremium.Get() : itemsNormal.Get(), "Item");
}

// Reaches all five effects, so false stops whichever is showing without knowing which was chosen.
void GachaVFXManager::EnableParticle(bool value)
{
    for (auto* effect :
         {heroes4andBelowStars.Get(), heroes5Stars.Get(), heroes6Stars.Get(), itemsNormal.Get(), itemsPremium.Get()})
        if (effect)
            effect->Node().SetActive(value);
    if (_gachaSpawner)
        _gachaSpawner->SetEnabled(value);
}

void GachaVFXManager::ShowGacha()
{
    if (auto* screen = HeroesGachaCanvas::Instance())
        screen->ShowGachaPanel(true);
}
