#pragma once

#include "engine/audio/voice.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

class Image;

/// Plays a short video: pictures shown one after another on an image at a frame rate, with audio
/// tracks heard alongside (one per language or mix). Each track has its own direct volume, which
/// reaches a playing track at once. Frames follow the game clock; the tracks start with the video.
class VideoPlayer : public Component {
public:
    /// Picture keys, in order.
    std::vector<std::string> frames;
    float frameRate = 24;
    /// Clip names, one per track.
    std::vector<std::string> audioTracks;
    bool isLooping = false;
    /// Plays each time the object becomes active.
    bool playOnAwake = true;
    /// Where the frames are shown; the image on the same object when unset.
    Ref<Image> targetImage;

    /// Raised when a video that does not loop has shown its last frame to its end.
    Event<> loopPointReached;

    /// From the top; an inactive player does not play.
    void Play();
    void Stop();
    /// Shows the frame at its time without playing, ready for `Resume`.
    void Prepare();
    /// Holds the video on its frame; the tracks stop, since a track cannot seek.
    void Pause();
    /// Plays on from its time, the tracks from their top; nothing when it plays already.
    void Resume();
    bool IsPlaying() const { return playing; }
    /// Seconds into the video.
    double Time() const { return time; }
    /// Moves to a time (wrapped into a looping video, held within one that does not) and shows its frame.
    void SetTime(double seconds);
    /// Seconds of one pass.
    double Length() const;

    std::uint16_t AudioTrackCount() const { return static_cast<std::uint16_t>(audioTracks.size()); }
    /// A track's volume, 1 until set; 0 for a track the video does not have.
    float GetDirectAudioVolume(std::uint16_t trackIndex) const;
    /// Sets a track's volume (clamped to 0..1); ignored for a track the video does not have.
    void SetDirectAudioVolume(std::uint16_t trackIndex, float volume);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    void ShowFrame(int index);
    void StartTracks();
    void StopTracks();

    std::vector<float> volumes;
    std::vector<audio::SoundHandle> voices;
    double time = 0;
    int shownFrame = -1;
    bool playing = false;
};

} // namespace engine::ui
