/*
 * Forwards playback to the world's sound system and keeps a handle to the one voice it started,
 * which Stop and IsPlaying look up again on each call.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sound_system.h"

#include <spdlog/spdlog.h>

namespace engine::audio {

void SoundSource::Play(float delay)
{
    Stop();
    SoundSystem* sound = SoundSystem::Find();
    if (!sound) {
        spdlog::warn("{} cannot play {}: the world has no sound system", Describe(), clip);
        return;
    }
    voice = sound->Play(clip, PlayOptions{delay, volume, loop, bus});
}

void SoundSource::Stop()
{
    if (audio::Voice* v = voice.Get())
        v->Stop();
    // Get can return null, hence the check above; the handle is emptied either way.
    voice.Reset();
}

bool SoundSource::IsPlaying() const
{
    const audio::Voice* v = voice.Get();
    return v && v->Playing();
}

void SoundSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

} // namespace engine::audio
