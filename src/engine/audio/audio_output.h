#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

struct ClipInfo;

/// The sound device as the sound system uses it: effect channels and one music stream.
/// Only the sound system includes this; nothing of the device shows in its interface.
class AudioOutput {
public:
    /// Opens the default device; null when there is none (the game then runs silent).
    static std::unique_ptr<AudioOutput> Open(const std::string& soundFonts);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Starts a clip on a free channel for `voice`; -1 when it cannot be heard.
    int Play(const ClipInfo& clip, bool loop, float volume, std::uint64_t voice);
    void SetVolume(int channel, float volume, std::uint64_t voice);
    /// Stops the channel if `voice` still holds it (the device may have handed it on).
    void Stop(int channel, std::uint64_t voice);

    void PlayMusic(const ClipInfo& clip, bool loop, float volume);
    void SetMusicVolume(float volume);
    void StopMusic();

private:
    AudioOutput() = default;
    struct Chunk;
    std::map<std::filesystem::path, std::shared_ptr<Chunk>> chunks;
    std::vector<std::uint64_t> channelOwners;
    void* music = nullptr;
    /// The music volume last given to the device, so an unchanged volume is not sent again: the synthesiser
    /// queues every change for each of its voices, and a change every frame fills its queue.
    int musicVolume = -1;
    /// When the music's volume last reached the synthesiser. A fade asks for a new volume every frame, and a
    /// headless run makes frames faster than the synthesiser drains its queue, so changes are sent at most
    /// every few milliseconds of wall time; the sound system asks every frame, so the last value still lands.
    std::chrono::steady_clock::time_point musicVolumeSent;
};

} // namespace engine::audio
