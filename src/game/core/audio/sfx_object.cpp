/*
 * Plays one clip per use of a pooled object. UpdateAudioClip stores the clip and hands over to
 * Init, which drops the previous play's timer and volume subscriptions, checks the player's
 * switch, follows one volume level and starts the source. TakeSource is repeated there so that a
 * clip can be set before Start has run.
 */
#include "game/core/audio/sfx_object.h"

#include "engine/scene/node.h"
#include "game/core/audio/sfx_manager.h"
#include "game/shell/settings_api.h"

#include <algorithm>

using Brelvik::Tavorin::Settings::SettingsAPI;

void SFXObject::Start()
{
    TakeSource();
}

void SFXObject::TakeSource()
{
    if (!audioSource)
        audioSource = Node().Get<engine::audio::SoundSource>();
}

void SFXObject::UpdateAudioClip(const std::string& clip)
{
    TakeSource();
    if (audioSource)
        audioSource->clip = clip;
    Init();
}

void SFXObject::UpdateVolume(float volume)
{
    if (audioSource)
        audioSource->volume = origVolume * std::clamp(volume, 0.0f, 1.0f);
}

void SFXObject::Init()
{
    TakeSource();
    despawn.Stop();
    if (!audioSource)
        return;
    const bool music = type == Type::BackgroundMusic;
    SFXManager* manager = SFXManager::Instance();
    if (manager) {
        // Both levels are unsubscribed before the switch is checked, so a muted object follows
        // neither and a reused one just the level added below.
        manager->OnSFXVolumeChange.Remove(this, &SFXObject::UpdateVolume);
        manager->OnBackgroundVolumeChange.Remove(this, &SFXObject::UpdateVolume);
    }
    if (!(music ? SettingsAPI::MusicEnabled() : SettingsAPI::SoundsEnabled())) {
        // Nothing is heard, so the previous clip stops and the object goes back at once instead
        // of holding its pool slot for good.
        audioSource->Stop();
        Despawn();
        return;
    }
    // Reading it again would compound the scaling: 0.8 at level 0.5 plays at 0.4, which a second
    // reading would turn into 0.2.
    if (!origVolumeTaken) {
        origVolume = audioSource->volume;
        origVolumeTaken = true;
    }
    if (manager) {
        (music ? manager->OnBackgroundVolumeChange : manager->OnSFXVolumeChange).Add(this, &SFXObject::UpdateVolume);
        UpdateVolume(music ? manager->BackgroundVolume() : manager->SFXVolume());
    } else {
        UpdateVolume(1);
    }
    audioSource->Stop();
    audioSource->Play();
    if (!audioSource->loop)
        despawn.Restart(this, DespawnAfter(static_cast<float>(audioSource->ClipLength())));
}

engine::Routine SFXObject::DespawnAfter(float seconds)
{
    co_await engine::Seconds{seconds};
    Despawn();
}
