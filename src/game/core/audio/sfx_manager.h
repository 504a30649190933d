#pragma once

#include "engine/audio/voice.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/core/audio/sound_data.h"
#include "game/core/audio/sound_type.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class SFXDynamicGroupManager;

namespace engine::audio {
class SoundSystem;
}

/// Runs once when a playback ends. Held by its owner: it does not run once the owner is gone.
struct SoundFinish {
    const engine::Trackable* owner = nullptr;
    std::function<void()> call;
    explicit operator bool() const { return owner && call; }
};

/// The game's one sound service: effects by name from sound groups that load on demand, the
/// music clip of the "bgm" playlist, voice lines that duck the music, and the player's sound and
/// music switches. Lives in the first scene and survives scene loads; a second copy destroys
/// itself. Without a sound system in the world nothing plays and nothing fails.
class SFXManager : public engine::Component {
public:
    enum class PredefinedSound { ButtonClick = 0, MatchFound = 1, Equip = 2 };

    using OnFinish = SoundFinish;

    static constexpr float MIXER_VOLUME = 0.825f;
    static constexpr float BGM_FADE_TIME = 0.475f;
    static constexpr float BGM_FADE_MIN_VOLUME = 0.375f;

    /// Clip names by PredefinedSound, from the MISC group.
    std::vector<std::string> SFX;
    /// Clip names for combo counts 1, 2, 3, ..., from the COMBO group.
    std::vector<std::string> ComboSounds;
    /// The generic groups that can be loaded, one per type.
    std::vector<SoundData> predefinedSoundDataArray;
    /// Groups present from the start, children of the manager.
    std::vector<engine::Ref<SFXDynamicGroupManager>> SoundGroups;

    /// The live manager, or null.
    static SFXManager* Instance();

    // --- playing (all do nothing without a live manager) ---
    static void PlaySound(SoundType soundType, int index);
    static void PlaySound(PredefinedSound sound);
    static void PlaySound(SoundType soundType, bool playRandom, int variation);
    static void PlaySound(SoundType soundType, const std::string& clipName);
    /// A named clip of an object's group. Returns whether it started.
    static bool PlaySound(const std::string& objectId, const std::string& clipName, OnFinish onFinish = {});
    /// A clip of an object's group: with playRandom a voice line (none while one plays), else
    /// variation `variation`. Returns whether it started.
    static bool PlaySound(const std::string& objectId, bool playRandom, int variation, OnFinish onFinish = {});
    static void PlayAddressableSound(SoundType soundType, const std::string& clipName, bool playRandom, int variation);
    static void PlayAddressableSound(const std::string& assetReferenceSoundGroup, const std::string& objectId,
                                     const std::string& clipName, bool playRandom, int variation,
                                     OnFinish onFinished = {});
    /// The combo clip for a combo count from 1, the last one past the end; nothing below 1.
    static void PlayStreakSound(int combo);
    void TestSound(SoundType soundType, const std::string& clipName);

    // --- groups ---
    static SFXDynamicGroupManager* LoadSoundGroup(SoundType soundType);
    static SFXDynamicGroupManager* LoadSoundGroup(const std::string& objectId);
    static void PreLoadSoundGroup(SoundType soundType);
    static void PreLoadSoundGroup(const std::string& assetReferenceSoundGroup, const std::string& objectId);
    static void DisposeSoundGroup(SoundType soundType);
    static void DisposeSoundGroup(const std::string& objectId);
    static void DisposeIngameSoundGroups();
    static void DisposeLobbySoundGroups();
    /// Stops the clip the object's group chose last.
    static void StopSound(const std::string& objectId);

    // --- music and voice ---
    /// Switches the music to `clipName` over three frames; the clip already playing is not restarted.
    static void TriggerPlaylistClip(SoundType soundType, const std::string& clipName, const std::string& playlistName);
    void FadePlaylistsPrioritizeMaster();
    void FadeToNormalPlaylistsAndMasterVolume();
    /// Keeps the leader whose voice the lobby plays, preloading its English voice group. The data
    /// must outlive the manager (definitions do).
    void CacheLeaderVoiceOverData(const PlayerSoundData* leaderSoundData, const std::string& leaderId);
    /// Ducks the music and plays a voice line of the leader; the music comes back when the line
    /// ends, or at once when no line starts.
    void PlayLeaderVoice();
    void StopLeaderVoice();
    const std::string& LeaderId() const { return leaderId; }
    const std::string& CurrentPlayingPlaylistClip() const { return currentPlayingPlaylistClip; }

    /// Seconds of the voice line playing, plus the fade time.
    float CurrentVoiceDuration() const { return currentvoiceDuration + BGM_FADE_TIME; }
    /// True while a voice line plays (from its start request to its end, stop or disposal).
    bool HasWaitUntilFinishSound() const { return hasWaitUntilFinishSound; }

    // --- volume levels, followed by sound objects ---
    float SFXVolume() const { return _SFXVolume; }
    void SetSFXVolume(float value);
    bool SFXVolumeIsOn() const { return _SFXVolumeIsOn; }
    void SetSFXVolumeIsOn(bool value);
    float BackgroundVolume() const { return _BackgroundVolume; }
    void SetBackgroundVolume(float value);
    bool BackgroundVolumeIsOn() const { return _BackgroundVolumeIsOn; }
    void SetBackgroundVolumeIsOn(bool value);
    engine::Event<float> OnSFXVolumeChange;
    engine::Event<float> OnBackgroundVolumeChange;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct LoadRequest {
        bool object = false;
        SoundType type = SoundType::NONE;
        std::string objectId;
        std::string reference;
        bool play = false;
        std::string clipName;
        bool playRandom = false;
        int variation = 0;
        OnFinish onFinished;
        std::int64_t frame = 0;
    };

    static engine::audio::SoundSystem* Sound();
    SFXDynamicGroupManager* Generic(SoundType type) const;
    SFXDynamicGroupManager* ObjectGroup(const std::string& objectId) const;
    void RequestGeneric(SoundType type, LoadRequest request);
    void RequestObject(LoadRequest request);
    void Complete(LoadRequest& request);
    bool Instantiate(LoadRequest& request);
    void PlayLoaded(LoadRequest& request);
    engine::audio::SoundHandle PlayClip(const std::string& clip, float delay = 0, bool music = false);
    bool StartVoiceLine(SFXDynamicGroupManager& group, const std::string& objectId, OnFinish onFinish);
    void EndVoiceLine(std::uint64_t serial);
    void ClearVoiceLine(const std::string& objectId);
    engine::Routine SwitchMusic(std::string clipName);

    std::string currentPlayingPlaylistClip;
    std::map<SoundType, engine::Ref<SFXDynamicGroupManager>> genericSoundGroupsDic;
    std::map<SoundType, std::string> genericSoundGroupAddressableDic;
    std::map<std::string, engine::Ref<SFXDynamicGroupManager>, std::less<>> characterSoundGroupsDic;
    std::map<std::string, std::string, std::less<>> characterSoundGroupsAddressableDic;
    std::vector<LoadRequest> pendingLoads;

    const PlayerSoundData* leaderSoundData = nullptr;
    std::string leaderId;

    float currentvoiceDuration = 0;
    bool hasWaitUntilFinishSound = false;
    engine::audio::SoundHandle voiceLine;
    std::string voiceLineObject;
    std::uint64_t voiceLineSerial = 0;

    float _SFXVolume = 1;
    bool _SFXVolumeIsOn = true;
    float _BackgroundVolume = 1;
    bool _BackgroundVolumeIsOn = true;
};
