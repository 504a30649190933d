#include "engine/audio/sound_source.h"

#include "engine/audio/sound_system.h"

#include <spdlog/spdlog.h>

namespace engine::audio {

void SoundSource::Play(float delay)
{
    Stop();
    if (!IsActiveAndEnabled()) {
        // It could never be stopped by disabling it; the source plays only while it is live.
        spdlog::warn("{} is inactive and does not play {}", Describe(), clip);
        return;
    }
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
    voice.Reset();
}

bool SoundSource::IsPlaying() const
{
    const audio::Voice* v = voice.Get();
    return v && v->Playing();
}

double SoundSource::ClipLength() const
{
    const SoundSystem* sound = SoundSystem::Find();
    return sound ? sound->ClipLength(clip).value_or(0.0) : 0.0;
}

void SoundSource::Update()
{
    if (audio::Voice* v = voice.Get())
        v->SetVolume(volume);
}

void SoundSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

} // namespace engine::audio
