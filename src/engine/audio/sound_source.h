#pragma once

#include "engine/audio/voice.h"
#include "engine/scene/component.h"

#include <string>

namespace engine::audio {

/// A sound on an effects object: plays its clip through the world's sound system and stops
/// when the object is disabled or destroyed.
class SoundSource : public Component {
public:
    /// A clip, alias or sound group name.
    std::string clip;
    float volume = 1;
    bool loop = false;
    /// Plays each time the object becomes active.
    bool playOnAwake = false;
    audio::Bus bus = audio::Bus::Sfx;

    /// Starts the clip from the top, stopping what this source played before.
    void Play(float delay = 0);
    void Stop();
    bool IsPlaying() const;
    /// The playback in progress, empty when none.
    const SoundHandle& Playback() const { return voice; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    SoundHandle voice;
};

} // namespace engine::audio
