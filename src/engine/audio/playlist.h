#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Clock;
}

namespace engine::audio {

class ClipLibrary;

struct PlaylistTrack {
    std::string clip;
    /// A looping track plays until something else is triggered; a sting plays once.
    bool loop = true;
};

/// A named list of music clips.
struct Playlist {
    std::string name;
    std::vector<PlaylistTrack> tracks;
    /// When a track that does not loop ends, the next one starts (after the last, the first);
    /// otherwise the music stops there.
    bool advance = false;
};

/// The one music player: a current playlist, the clip playing from it, a volume with timed fades,
/// and a mute that silences it without stopping it. Runs on the real-time seconds of the clock.
class PlaylistController {
public:
    PlaylistController(const ClipLibrary& clips, const Clock& clock) : clips(clips), clock(clock) {}

    void Add(Playlist playlist);
    const Playlist* Find(std::string_view name) const;

    /// Makes `name` the current playlist; with `playFirst` its first track starts now, otherwise
    /// what plays goes on until it ends. False, changing nothing, for an unknown playlist.
    bool Switch(std::string_view name, bool playFirst);
    /// Starts a track of the current playlist by clip name, from the top, even when it plays
    /// already. False, changing nothing, when the playlist has no such clip.
    bool Trigger(std::string_view clip);
    /// Stops the music now, or after fading out over `fadeSeconds`.
    void Stop(float fadeSeconds = 0);

    const std::string& Current() const { return current; }
    /// The clip playing (or silenced by a mute), empty when nothing plays.
    const std::string& CurrentClip() const { return clip; }
    bool Playing() const { return !clip.empty(); }
    bool CurrentLoops() const { return loop; }
    /// Changes whenever a track starts, also when the same clip starts again.
    std::uint64_t Serial() const { return serial; }

    float Volume() const { return volume; }
    /// Sets the volume at once, ending a fade.
    void SetVolume(float value);
    /// Moves the volume to `target` over `seconds` of real time.
    void FadeTo(float target, float seconds);
    bool Fading() const { return fading; }

    bool Muted() const { return muted; }
    void SetMuted(bool value) { muted = value; }
    /// What the music is heard at: the volume, or 0 while muted.
    float Gain() const { return muted ? 0.0f : volume; }

    /// Advances fades and moves past a track that ran out. The sound system calls it each frame.
    void Update();

private:
    void StartTrack(const PlaylistTrack& track);

    const ClipLibrary& clips;
    const Clock& clock;
    std::map<std::string, Playlist, std::less<>> playlists;
    std::string current;
    std::string clip;
    bool loop = false;
    double trackEnd = 0;
    std::uint64_t serial = 0;

    float volume = 1;
    bool muted = false;
    bool fading = false;
    bool stopAfterFade = false;
    float fadeFrom = 1, fadeTo = 1;
    double fadeStart = 0, fadeSeconds = 0;
};

} // namespace engine::audio
