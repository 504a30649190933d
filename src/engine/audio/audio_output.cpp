/*
 * Plays effects and music through SDL_mixer. Open brings up SDL audio, the device and the channels
 * in that order, and the destructor takes them down in reverse. Play caches loaded clips by path
 * and notes which voice got the channel; SetVolume and Stop act only while that note still
 * matches, so a late call cannot disturb a newer sound. Music runs as one separate stream with its
 * own volume state.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/clip_library.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine::audio {
namespace {
// Effects that can sound at once; when each channel is busy, the mixer finds none free and Play
// returns -1.
constexpr int channelCount = 32;

int MixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

// Owns one loaded clip. A null `chunk` stands for a clip that failed to load.
struct AudioOutput::Chunk {
    Mix_Chunk* chunk = nullptr;
    ~Chunk()
    {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<AudioOutput> AudioOutput::Open(const std::string& soundFonts)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::info("no sound device ({}); sound runs silent", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::info("sound device did not open ({}); sound runs silent", Mix_GetError());
        // Balances the SDL_InitSubSystem above, since no object exists whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MID);
    // The player's own SDL_SOUNDFONTS wins over the font the game ships with.
    if (!SDL_getenv("SDL_SOUNDFONTS") && !soundFonts.empty())
        Mix_SetSoundFonts(soundFonts.c_str());
    Mix_AllocateChannels(channelCount);
    std::unique_ptr<AudioOutput> out(new AudioOutput);
    out->channelOwners.assign(channelCount, 0);
    return out;
}

AudioOutput::~AudioOutput()
{
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music)
        Mix_FreeMusic(static_cast<Mix_Music*>(music));
    // Has to happen before Mix_CloseAudio. Left to the member's own destruction, the chunks would
    // be freed after the mixer had shut down.
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioOutput::Play(const ClipInfo& clip, bool loop, float volume, std::uint64_t voice)
{
    // A failed load stays in the map as an empty Chunk, so the file is tried, and the warning
    // logged, only once per path.
    auto& slot = chunks[clip.path];
    if (!slot) {
        slot = std::make_shared<Chunk>();
        slot->chunk = Mix_LoadWAV(clip.path.string().c_str());
        if (!slot->chunk)
            spdlog::warn("clip {} cannot be played: {}", clip.name, Mix_GetError());
    }
    if (!slot->chunk)
        return -1;
    const int channel = Mix_PlayChannel(-1, slot->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwners.size()))
        return -1;
    channelOwners[static_cast<std::size_t>(channel)] = voice;
    // A channel keeps its volume from the previous sound, so it is set anew on each play.
    Mix_Volume(channel, MixVolume(volume));
    return channel;
}

void AudioOutput::SetVolume(int channel, float volume, std::uint64_t voice)
{
    if (channel >= 0 && channelOwners[static_cast<std::size_t>(channel)] == voice)
        Mix_Volume(channel, MixVolume(volume));
}

// `channel` must be a value that Play returned; -1 is ignored. Writing 0 as owner releases the
// channel, so a second Stop for the same voice does nothing.
void AudioOutput::Stop(int channel, std::uint64_t voice)
{
    if (channel >= 0 && channelOwners[static_cast<std::size_t>(channel)] == voice) {
        channelOwners[static_cast<std::size_t>(channel)] = 0;
        Mix_HaltChannel(channel);
    }
}

void AudioOutput::PlayMusic(const ClipInfo& clip, bool loop, float volume)
{
    // The old stream goes first, so if the new file cannot be loaded the result is silence, not
    // the old music.
    StopMusic();
    Mix_Music* m = Mix_LoadMUS(clip.path.string().c_str());
    if (!m) {
        spdlog::warn("music {} cannot be played: {}", clip.name, Mix_GetError());
        return;
    }
    music = m;
    musicVolume = MixVolume(volume);
    Mix_VolumeMusic(musicVolume);
    musicVolumeSent = std::chrono::steady_clock::now();
    // Counts differ from Mix_PlayChannel: there 0 means play once, here 1 does.
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void AudioOutput::SetMusicVolume(float volume)
{
    const int value = MixVolume(volume);
    if (value == musicVolume)
        return;
    constexpr auto interval = std::chrono::milliseconds(40);
    const auto now = std::chrono::steady_clock::now();
    // A skipped value is not stored in `musicVolume`, so the next request still sees a difference.
    // With requests every 16 ms after a send, those at 16 and 32 ms are dropped and the one at 48
    // ms goes out.
    if (now - musicVolumeSent < interval)
        return;
    musicVolume = value;
    musicVolumeSent = now;
    Mix_VolumeMusic(value);
}

void AudioOutput::StopMusic()
{
    Mix_HaltMusic();
    if (music)
        Mix_FreeMusic(static_cast<Mix_Music*>(music));
    music = nullptr;
}

} // namespace engine::audio
