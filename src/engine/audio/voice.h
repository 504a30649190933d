#pragma once

#include "engine/audio/mixer.h"
#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"

#include <cstdint>
#include <string>

namespace engine::audio {

class SoundSystem;

/// One playback of a clip. The sound system owns it and destroys it on the frame after it ends;
/// callers hold a SoundHandle, which then reads empty.
class Voice final : public Trackable {
public:
    const std::string& Clip() const { return clip; }
    audio::Bus Bus() const { return bus; }
    /// Seconds of one pass of the clip.
    double Length() const { return length; }
    bool Loop() const { return loop; }
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// Real seconds of the world clock at which the clip is first heard (after its start delay).
    double StartTime() const { return startTime; }
    /// When a clip that does not loop runs out; loops end only when stopped.
    double EndTime() const { return startTime + length; }
    /// Still to be heard or being heard: not stopped and not run out.
    bool Playing() const { return !finished; }

    /// Silences it at once; `ended` follows at the start of the next frame.
    void Stop();

    /// Raised once, at the start of the frame after the playback ended (ran out or was stopped).
    Event<> ended;

    std::string Describe() const override { return "voice " + clip; }

private:
    friend class SoundSystem;
    SoundSystem* system = nullptr;
    std::uint64_t id = 0;
    std::string clip;
    audio::Bus bus = audio::Bus::Sfx;
    double length = 0;
    bool loop = false;
    float volume = 1;
    float groupVolume = 1;
    double startTime = 0;
    bool started = false;
    bool finished = false;
    int channel = -1;
};

/// A playing sound as its caller sees it: empty when nothing plays, or once the playback is over.
using SoundHandle = Ref<Voice>;

} // namespace engine::audio
