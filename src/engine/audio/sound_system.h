#pragma once

#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/audio/playlist.h"
#include "engine/audio/sound_group.h"
#include "engine/audio/voice.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class AudioOutput;

/// Where sounds are heard: the device, or nowhere.
enum class Output {
    Device, ///< the default device when one opens, else silent
    Silent, ///< never open a device
};

/// How one sound is played.
struct PlayOptions {
    /// Real seconds before it is heard.
    float delay = 0;
    float volume = 1;
    bool loop = false;
    audio::Bus bus = audio::Bus::Sfx;
};

/// The game's sound: clips by name from the baked content, sound groups, the mixer's two buses and
/// snapshots, and the music playlists. Everything runs on the world's real-time clock, so a game
/// without a sound device (or with `Output::Silent`) behaves exactly the same, only unheard:
/// lengths come from the clip files and end events arrive when the clip would have ended.
class SoundSystem final : public System {
public:
    struct Options {
        /// The baked audio folder; empty: "audio" below $TAVORIN_CONTENT, else "content/audio".
        std::filesystem::path folder;
        audio::Output output = audio::Output::Device;
        /// The soundfont MIDI clips play through, unless SDL_SOUNDFONTS names another.
        std::string soundFonts = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    };

    /// Opens the device and reads the clips and the folder's sounds.json (groups, playlists,
    /// snapshots, names). Problems are logged and kept in Problems(); what is good still works.
    explicit SoundSystem(Options options);
    SoundSystem() : SoundSystem(Options{}) {}
    ~SoundSystem() override;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    /// The running world's sound system, or null when it has none.
    static SoundSystem* Find();

    /// Whether a device is open (false: silent, still fully working).
    bool Audible() const { return output != nullptr; }
    const std::vector<std::string>& Problems() const { return problems; }
    const ClipLibrary& Clips() const { return clips; }
    /// The clip a name stands for: itself, or the clip an alias names.
    const ClipInfo* FindClip(std::string_view name) const;
    /// Seconds of one pass of a clip (or alias); none for an unknown name.
    std::optional<double> ClipLength(std::string_view name) const;

    // --- effects ---
    /// Plays a clip, an alias or a variation of a sound group. Empty when the name is unknown.
    SoundHandle Play(std::string_view name, PlayOptions options = {});
    /// Plays the variation `index` of a group; empty when out of range.
    SoundHandle PlayVariation(std::string_view group, int index, PlayOptions options = {});
    /// Stops every playing voice of a clip (for a group: of any of its variations); returns how many.
    int Stop(std::string_view name);
    void StopAll();
    /// Voices of a clip (for a group: of its variations) still playing or waiting to start.
    int PlayingCount(std::string_view name) const;
    bool IsPlaying(std::string_view name) const { return PlayingCount(name) > 0; }

    // --- data ---
    void AddGroup(SoundGroup group);
    SoundGroup* Group(std::string_view name);
    void AddAlias(std::string alias, std::string clip);
    /// Reads definitions from a JSON file; returns its problems, each naming the file and key.
    /// Good entries are kept. The shape:
    ///     {"aliases": {"other name": "clip"},
    ///      "groups": [{"name": "hit", "clips": ["a", "b"], "pick": "random|random_no_repeat|sequential", "volume":
    ///      1, "playlists": [a playlist as below, defined with the group]}], "playlists": [{"name": "bgm", "tracks":
    ///      [{"clip": "title", "loop": true}], "advance": false}], "snapshots": [{"name": "Ducked", "volumes": {"SFX":
    ///      1, "Music": 0.4}}]}
    std::vector<std::string> LoadDefinitions(const std::filesystem::path& file);
    std::vector<std::string> LoadDefinitionsText(std::string_view json, std::string_view source);

    // --- mixer and music ---
    audio::Mixer& Mixer() { return mixer; }
    /// Moves the mixer to a snapshot over real seconds; false for an unknown snapshot.
    bool TransitionToSnapshot(std::string_view snapshot, float seconds);
    PlaylistController& Playlists() { return playlists; }
    /// Fades every playlist (there is one player) to `target` over `seconds`.
    void FadeAllPlaylists(float target, float seconds) { playlists.FadeTo(target, seconds); }

    /// Starts voices whose delay is over, ends those that ran out, follows fades and snapshots.
    void BeginFrame() override;

private:
    SoundHandle Start(const ClipInfo& clip, const PlayOptions& options, float groupVolume);
    std::vector<std::string> Matching(std::string_view name) const;
    float Gain(const Voice& v) const;
    void Silence(Voice& v);
    void SyncMusic();
    friend class Voice;

    const Clock& clock;
    std::unique_ptr<AudioOutput> output;
    ClipLibrary clips;
    std::map<std::string, std::string, std::less<>> aliases;
    std::map<std::string, SoundGroup, std::less<>> groups;
    audio::Mixer mixer;
    PlaylistController playlists;
    std::vector<std::unique_ptr<Voice>> voices;
    std::uint64_t nextVoice = 1;
    std::uint64_t musicSerial = 0;
    std::vector<std::string> problems;
};

} // namespace engine::audio
