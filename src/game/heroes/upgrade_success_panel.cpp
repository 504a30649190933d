/*
 * Plays the celebration after an upgrade. Show clears what an earlier run left going, puts up the
 * title and the card's earlier state, and fires one animator trigger. Sound and particles do not
 * start there: the animation's events come back by name to the handlers registered in Awake, and
 * each of the three play handlers starts its own pair. The panel hides itself on Start and waits
 * for the next Show.
 */
#include "game/heroes/upgrade_success_panel.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/core/audio/sfx_object.h"
#include "game/data/save/saveable_instanced_data.h"
#include "game/heroes/card_instance.h"

namespace {

// Indexed by PlayType, so the order must follow the enum's values: Awaken is 2 and picks the third
// entry.
constexpr std::array<const char*, 3> triggers{"PowerUp", "RankUp", "Awaken"};

void Play(const engine::Ref<engine::audio::SoundSource>& audio,
          const engine::Ref<engine::render::ParticleSystem>& particle)
{
    if (audio) {
        // A sound object plays through the player's sound switch and the manager's level; it rests once its
        // clip has played, so each celebration wakes it again.
        if (auto* sound = audio->Node().Get<SFXObject>()) {
            audio->Node().SetActive(true);
            sound->Init();
        } else {
            audio->Play();
        }
    }
    if (particle)
        particle->Play();
}

} // namespace

void CardInfoViewer_PowerUpSuccessful::Awake()
{
    *Instance = engine::Ref<CardInfoViewer_PowerUpSuccessful>(this);
    // The strings are the event names the animation uses to reach these methods. Renaming a method
    // is harmless, but renaming a string cuts the link to the clip.
    Handle("PlayPowerUpParticles", &CardInfoViewer_PowerUpSuccessful::PlayPowerUpParticles);
    Handle("PlayRankUpParticles", &CardInfoViewer_PowerUpSuccessful::PlayRankUpParticles);
    Handle("PlayAwakenParticles", &CardInfoViewer_PowerUpSuccessful::PlayAwakenParticles);
    Handle("UpdateToAfterData", &CardInfoViewer_PowerUpSuccessful::UpdateToAfterData);
}

void CardInfoViewer_PowerUpSuccessful::StopEffects()
{
    for (const auto* audio : {&powerupAudio, &rankupAudio, &awakenAudio})
        if (*audio)
            (*audio)->Stop();
    for (const auto* particle : {&powerupParticle, &rankupParticle, &awakenParticle})
        if (*particle)
            (*particle)->Stop(true);
}

void CardInfoViewer_PowerUpSuccessful::Show(std::shared_ptr<SaveableInstancedData> before,
                                            std::shared_ptr<SaveableInstancedData> after, PlayType playType)
{
    StopEffects();
    beforeData = std::move(before);
    afterData = std::move(after);
    if (container)
        container->SetActive(true);
    // One number picks both the title and the trigger, so the two arrays must keep the same order:
    // RankUp is 1 and gives titleSprites[1] and "RankUp".
    const auto kind = static_cast<std::size_t>(playType);
    if (titleImage)
        titleImage->SetSprite(titleSprites[kind]);
    if (cardInstance)
        cardInstance->UpdateInfo(beforeData, {});
    if (animator)
        animator->SetTrigger(triggers[kind]);
}

void CardInfoViewer_PowerUpSuccessful::PlayPowerUpParticles()
{
    Play(powerupAudio, powerupParticle);
}

void CardInfoViewer_PowerUpSuccessful::PlayRankUpParticles()
{
    Play(rankupAudio, rankupParticle);
}

void CardInfoViewer_PowerUpSuccessful::PlayAwakenParticles()
{
    Play(awakenAudio, awakenParticle);
}

void CardInfoViewer_PowerUpSuccessful::Hide()
{
    if (container)
        container->SetActive(false);
}
