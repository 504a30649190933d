/*
 * Plays effects, music and hero voice lines through the engine's sound system, from one manager
 * that is kept across scene loads. The static calls find that manager and look up a sound group by
 * type or object id. A group in memory is used at once; otherwise a request waits in pendingLoads
 * until Update completes it on a later frame, building the group and then playing from it. Random
 * voice lines run one at a time, held by hasWaitUntilFinishSound, and a serial number ties each
 * end event to its own line.
 */
#include "game/core/audio/sfx_manager.h"

#include "engine/audio/sound_system.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/core/audio/sfx_dynamic_group_manager.h"
#include "game/core/ui/ui_event_listener.h"
#include "game/shell/settings_api.h"

#include <algorithm>
#include <spdlog/spdlog.h>

using Brelvik::Tavorin::Settings::SettingsAPI;
using engine::audio::SoundSystem;

namespace {

engine::Static<engine::Ref<SFXManager>> instance;

} // namespace

SFXManager* SFXManager::Instance()
{
    return instance->Get();
}

SoundSystem* SFXManager::Sound()
{
    // Looked up afresh on each call and may be null, so callers test the result before use.
    return SoundSystem::Find();
}

// --- life ---

void SFXManager::Awake()
{
    // A second manager, such as one brought by a newly loaded scene, removes itself before it
    // registers anything, so the first keeps its groups and pending loads.
    if (SFXManager* live = Instance(); live && live != this) {
        Node().Destroy();
        return;
    }
    *instance = engine::Ref<SFXManager>(this);
    for (const auto& group : SoundGroups) {
        if (!group)
            continue;
        group->Node().SetActive(true);
        // When two groups share a type, the later one in the list takes the entry.
        genericSoundGroupsDic[group->GetSoundType()] = group;
    }
    engine::Node* root = &Node();
    while (root->Parent())
        root = root->Parent();
    // The topmost ancestor is kept, and with it the whole tree the manager sits in.
    engine::World::Current().DontDestroyOnLoad(*root);
    // Every routed button and toggle asks for the click sound.
    UIEventListener::onClickSound->Add(this, [] { PlaySound(PredefinedSound::ButtonClick); });
}

void SFXManager::Start()
{
    if (auto* sound = Sound())
        sound->Playlists().Switch(AudioPlaylists::INGAME_PLAYLIST_BGM, true);
}

void SFXManager::OnDestroy()
{
    // A duplicate destroyed in Awake also comes through here and must not clear the live manager's
    // entry.
    if (Instance() == this)
        *instance = {};
}

void SFXManager::Update()
{
    // Group loads complete on a frame after the one that asked, never inside the call.
    const std::int64_t frame = engine::Time().FrameCount();
    // Due requests are moved out before any is completed, so a request queued during completion
    // does not change pendingLoads while it is being walked.
    std::vector<LoadRequest> due;
    std::erase_if(pendingLoads, [&](LoadRequest& r) {
        // A request made on frame 120 stays for all of frame 120 and is completed on 121 at the
        // earliest.
        if (r.frame >= frame)
            return false;
        due.push_back(std::move(r));
        return true;
    });
    for (auto& request : due)
        Complete(request);
}

// --- groups ---

SFXDynamicGroupManager* SFXManager::Generic(SoundType type) const
{
    const auto it = genericSoundGroupsDic.find(type);
    return it != genericSoundGroupsDic.end() ? it->second.Get() : nullptr;
}

SFXDynamicGroupManager* SFXManager::ObjectGroup(const std::string& objectId) const
{
    const auto it = characterSoundGroupsDic.find(objectId);
    return it != characterSoundGroupsDic.end() ? it->second.Get() : nullptr;
}

SFXDynamicGroupManager* SFXManager::LoadSoundGroup(SoundType soundType)
{
    SFXManager* self = Instance();
    SFXDynamicGroupManager* group = self ? self->Generic(soundType) : nullptr;
    // This only finds a group already in memory and wakes its node; it queues no load. The
    // overload for object ids leaves the node's active state as it is.
    if (group)
        group->Node().SetActive(true);
    return group;
}

SFXDynamicGroupManager* SFXManager::LoadSoundGroup(const std::string& objectId)
{
    SFXManager* self = Instance();
    return self ? self->ObjectGroup(objectId) : nullptr;
}

void SFXManager::RequestGeneric(SoundType type, LoadRequest request)
{
    request.type = type;
    // With the group in memory, the request completes inside this call, so a sound can start on
    // the same frame.
    if (Generic(type)) {
        Complete(request);
        return;
    }
    for (const SoundData& data : predefinedSoundDataArray) {
        if (data.soundType != type)
            continue;
        genericSoundGroupAddressableDic[type] = data.soundGroupAddressable;
        // Each matching entry queues its own copy with its own reference, so the request itself
        // must stay intact. A type without an entry queues nothing.
        LoadRequest copy = request;
        copy.reference = data.soundGroupAddressable;
        copy.frame = engine::Time().FrameCount();
        pendingLoads.push_back(std::move(copy));
    }
}

void SFXManager::RequestObject(LoadRequest request)
{
    request.object = true;
    if (ObjectGroup(request.objectId)) {
        Complete(request);
        return;
    }
    // The reference is recorded when asked for, before the load has succeeded; DisposeSoundGroup
    // removes it together with a loaded group.
    characterSoundGroupsAddressableDic[request.objectId] = request.reference;
    request.frame = engine::Time().FrameCount();
    pendingLoads.push_back(std::move(request));
}

void SFXManager::Complete(LoadRequest& request)
{
    // Checked again because an earlier request may have built the group meanwhile. If two requests
    // for one hero are made on the same frame, the first creates the group and the second just
    // uses it.
    const bool present = request.object ? ObjectGroup(request.objectId) != nullptr : Generic(request.type) != nullptr;
    // A sound data without a group reference loads nothing, so neither success nor failure comes of it.
    if (!present && request.reference.empty()) {
        spdlog::error("Nothing happened to the sound clip. Double check the code!");
        if (request.onFinished)
            FadeToNormalPlaylistsAndMasterVolume();
        return;
    }
    if (!present && !Instantiate(request)) {
        const std::string type(SoundTypeName(request.type));
        if (!request.play && !request.object)
            spdlog::error("Failed to load sound group! Type:{}", type);
        else if (!request.play)
            spdlog::error("Failed to load sound file! Object Id:{}", request.objectId);
        else if (!request.object)
            spdlog::error("Failed to load sound file! Name:{} Type:{}", request.clipName, type);
        else
            spdlog::error("Failed to load sound file! Name:{} Object Id:{}", request.clipName, request.objectId);
        // A line that ducked the music waits for its end to bring it back; none will come.
        if (request.onFinished)
            FadeToNormalPlaylistsAndMasterVolume();
        return;
    }
    if (request.play)
        PlayLoaded(request);
}

bool SFXManager::Instantiate(LoadRequest& request)
{
    SoundSystem* sound = Sound();
    const engine::audio::SoundGroup* definition = sound ? sound->Group(request.reference) : nullptr;
    // Leaves before any node is added, so a failed load changes nothing and a later request can
    // try again.
    if (!definition)
        return false;
    engine::Node& node = Node().AddChild(request.reference);
    auto& group = node.Add<SFXDynamicGroupManager>();
    group.Clips = definition->Clips();
    // The clip names are copied into the group, but the definition is only pointed to: it belongs
    // to the sound system.
    group.soundGroupCreator = definition;
    group._soundType = request.type;
    group.SetAssetReference(request.reference);
    if (request.object)
        characterSoundGroupsDic[request.objectId] = engine::Ref<SFXDynamicGroupManager>(&group);
    else
        genericSoundGroupsDic[request.type] = engine::Ref<SFXDynamicGroupManager>(&group);
    return true;
}

void SFXManager::PlayLoaded(LoadRequest& request)
{
    if (!request.object) {
        // Without a clip name the group chooses by playRandom and variation. A named clip goes to
        // the overload that also handles music.
        if (request.clipName.empty())
            PlaySound(request.type, request.playRandom, request.variation);
        else
            PlaySound(request.type, request.clipName);
        return;
    }
    // The finish handler is copied into the call, so the request still shows afterwards whether
    // there was one.
    const bool started = request.clipName.empty() ? PlaySound(request.objectId, true, 0, request.onFinished)
                                                  : PlaySound(request.objectId, request.clipName, request.onFinished);
    // A refused line, for instance with sounds switched off, never runs its handler, so the ducked
    // music is brought back here.
    if (!started && request.onFinished)
        FadeToNormalPlaylistsAndMasterVolume();
}

void SFXManager::PreLoadSoundGroup(SoundType soundType)
{
    if (SFXManager* self = Instance())
        self->RequestGeneric(soundType, {});
}

void SFXManager::PreLoadSoundGroup(const std::string& assetReferenceSoundGroup, const std::string& objectId)
{
    if (SFXManager* self = Instance()) {
        LoadRequest request;
        request.objectId = objectId;
        request.reference = assetReferenceSoundGroup;
        self->RequestObject(std::move(request));
    }
}

void SFXManager::DisposeSoundGroup(SoundType soundType)
{
    SFXManager* self = Instance();
    if (!self)
        return;
    const auto it = self->genericSoundGroupsDic.find(soundType);
    if (it == self->genericSoundGroupsDic.end())
        return;
    if (it->second)
        it->second->Node().Destroy();
    // With the entry gone, the next request for this type loads the group anew.
    self->genericSoundGroupsDic.erase(it);
}

void SFXManager::DisposeSoundGroup(const std::string& objectId)
{
    SFXManager* self = Instance();
    // An empty id is ignored, so disposing of the lobby groups before a leader is set does
    // nothing.
    if (!self || objectId.empty())
        return;
    const auto it = self->characterSoundGroupsDic.find(objectId);
    if (it == self->characterSoundGroupsDic.end())
        return;
    if (it->second) {
        // The group's playbacks go with it, as its voice line does.
        if (auto* sound = Sound())
            for (const auto& clip : it->second->Clips)
                sound->Stop(clip);
        it->second->Node().Destroy();
    }
    self->characterSoundGroupsDic.erase(it);
    self->characterSoundGroupsAddressableDic.erase(objectId);
    // Frees the voice-line lock if this object held it; otherwise later random lines would stay
    // blocked.
    self->ClearVoiceLine(objectId);
}

void SFXManager::DisposeIngameSoundGroups()
{
    // Only these four types are dropped. MISC, which the predefined sounds such as the button
    // click use, stays in memory.
    for (SoundType type : {SoundType::COMBO, SoundType::IMPACT, SoundType::NORMAL_ATTACKS, SoundType::SPECIAL_ATTACKS})
        DisposeSoundGroup(type);
}

void SFXManager::DisposeLobbySoundGroups()
{
    if (SFXManager* self = Instance())
        DisposeSoundGroup(self->leaderId);
}

void SFXManager::StopSound(const std::string& objectId)
{
    SFXDynamicGroupManager* group = LoadSoundGroup(objectId);
    if (!group || group->CurrentPlayingTrack().empty())
        return;
    if (auto* sound = Sound())
        sound->Stop(group->CurrentPlayingTrack());
    // Instance() cannot be null here, since LoadSoundGroup returns a group only through a live
    // manager.
    Instance()->ClearVoiceLine(objectId);
}

// --- playing ---

engine::audio::SoundHandle SFXManager::PlayClip(const std::string& clip, float delay, bool music)
{
    SoundSystem* sound = Sound();
    if (!sound)
        return {};
    return sound->Play(clip, {.delay = delay, .bus = music ? engine::audio::Bus::Music : engine::audio::Bus::Sfx});
}

void SFXManager::PlaySound(SoundType soundType, int index)
{
    SFXManager* self = Instance();
    if (!self || !SettingsAPI::SoundsEnabled())
        return;
    // Callers preload the group; without it there is nothing to pick from.
    SFXDynamicGroupManager* group = self->Generic(soundType);
    if (!group)
        return;
    // An index out of range comes back as an empty name, which is logged and not played.
    const std::string id = group->GetPlayId(index);
    if (id.empty()) {
        spdlog::warn("Clip to be played is empty!");
        return;
    }
    self->PlayClip(id);
}

void SFXManager::PlaySound(PredefinedSound sound)
{
    SFXManager* self = Instance();
    if (!self)
        return;
    // The enumerator's value is the index into SFX, so the list must keep the enum's order. A
    // value past the end plays nothing.
    const auto index = static_cast<std::size_t>(sound);
    if (index >= self->SFX.size())
        return;
    PlayAddressableSound(SoundType::MISC, self->SFX[index], false, 0);
}

void SFXManager::PlaySound(SoundType soundType, bool playRandom, int variation)
{
    SFXManager* self = Instance();
    if (!self || !SettingsAPI::SoundsEnabled())
        return;
    SFXDynamicGroupManager* group = self->Generic(soundType);
    if (!group)
        return;
    // A negative variation counts as 0, while one past the end gives an empty name and no sound:
    // in a group of three, -1 plays the first clip and 5 plays none.
    const std::string id = playRandom ? group->GetRandomPlayId() : group->GetPlayId(std::max(variation, 0));
    if (!id.empty())
        self->PlayClip(id);
}

void SFXManager::PlaySound(SoundType soundType, const std::string& clipName)
{
    SFXManager* self = Instance();
    if (!self)
        return;
    // BGM obeys the music switch and plays on the music bus; other types obey the sound switch.
    const bool music = soundType == SoundType::BGM;
    if (music ? !SettingsAPI::MusicEnabled() : !SettingsAPI::SoundsEnabled())
        return;
    // Called only to wake the group. The clip is played by name, whether or not a group was found.
    LoadSoundGroup(soundType);
    self->PlayClip(clipName, 0, music);
}

bool SFXManager::PlaySound(const std::string& /*objectId*/, const std::string& clipName, OnFinish onFinish)
{
    SFXManager* self = Instance();
    if (!self || !SettingsAPI::SoundsEnabled())
        return false;
    const engine::audio::SoundHandle voice = self->PlayClip(clipName);
    // With no handler to run at the end, or no sound to end, nothing later would restore the
    // music, so it is faded back now.
    if (!onFinish || !voice) {
        self->FadeToNormalPlaylistsAndMasterVolume();
        return static_cast<bool>(voice);
    }
    voice->ended.Add(onFinish.owner, std::move(onFinish.call));
    return true;
}

bool SFXManager::PlaySound(const std::string& objectId, bool playRandom, int variation, OnFinish onFinish)
{
    SFXManager* self = Instance();
    // A random line in progress blocks this overload for all objects, even for a fixed variation.
    // The overload that takes a clip name does not check it.
    if (!self || !SettingsAPI::SoundsEnabled() || self->hasWaitUntilFinishSound)
        return false;
    SFXDynamicGroupManager* group = self->ObjectGroup(objectId);
    if (!group)
        return false;
    if (!playRandom) {
        const std::string id = group->GetPlayId(std::max(variation, 0));
        return !id.empty() && self->PlayClip(id);
    }
    return self->StartVoiceLine(*group, objectId, std::move(onFinish));
}

bool SFXManager::StartVoiceLine(SFXDynamicGroupManager& group, const std::string& objectId, OnFinish onFinish)
{
    const std::string id = group.GetUniqueRandomId();
    // The line starts after BGM_FADE_TIME, the same time the playlists take to fade down, so the
    // music is already low when the voice begins.
    engine::audio::SoundHandle voice = id.empty() ? engine::audio::SoundHandle() : PlayClip(id, BGM_FADE_TIME);
    // The flag is raised only for a line that plays, so a failed start cannot hold it for good.
    if (!voice)
        return false;
    hasWaitUntilFinishSound = true;
    voiceLine = voice;
    voiceLineObject = objectId;
    const std::uint64_t serial = ++voiceLineSerial;
    voice->ended.Add(this, [this, serial] { EndVoiceLine(serial); });
    if (onFinish)
        voice->ended.Add(onFinish.owner, std::move(onFinish.call));
    currentvoiceDuration = static_cast<float>(voice->Length());
    return true;
}

void SFXManager::EndVoiceLine(std::uint64_t serial)
{
    if (serial != voiceLineSerial)
        return;
    hasWaitUntilFinishSound = false;
    currentvoiceDuration = 0;
    voiceLine = {};
    voiceLineObject.clear();
}

void SFXManager::ClearVoiceLine(const std::string& objectId)
{
    // Acts only when this object holds the current line, so disposing of one hero's group does not
    // cut off another's voice.
    if (!hasWaitUntilFinishSound || voiceLineObject != objectId)
        return;
    if (voiceLine)
        voiceLine->Stop();
    // Called directly, so the lock is released whether or not stopping the sound raises its end
    // event at once.
    EndVoiceLine(voiceLineSerial);
    // A later end of the stopped line must not clear the next one.
    ++voiceLineSerial;
}

void SFXManager::PlayAddressableSound(SoundType soundType, const std::string& clipName, bool playRandom, int variation)
{
    if (SFXManager* self = Instance()) {
        LoadRequest request;
        request.play = true;
        request.clipName = clipName;
        request.playRandom = playRandom;
        request.variation = variation;
        self->RequestGeneric(soundType, std::move(request));
    }
}

void SFXManager::PlayAddressableSound(const std::string& assetReferenceSoundGroup, const std::string& objectId,
                                      const std::string& clipName, bool playRandom, int variation, OnFinish onFinished)
{
    SFXManager* self = Instance();
    if (!self)
        return;
    LoadRequest request;
    request.objectId = objectId;
    request.reference = assetReferenceSoundGroup;
    request.play = true;
    request.clipName = clipName;
    request.playRandom = playRandom;
    request.variation = variation;
    request.onFinished = std::move(onFinished);
    self->RequestObject(std::move(request));
}

void SFXManager::PlayStreakSound(int combo)
{
    SFXManager* self = Instance();
    if (!self || combo < 1 || self->ComboSounds.empty())
        return;
    // Combos count from 1 and the last sound repeats beyond the list: with five sounds, combo 1
    // gives index 0 and combo 9 gives index 4.
    const auto index = std::min(static_cast<std::size_t>(combo - 1), self->ComboSounds.size() - 1);
    PlayAddressableSound(SoundType::COMBO, self->ComboSounds[index], false, 0);
}

void SFXManager::TestSound(SoundType soundType, const std::string& clipName)
{
    PlayAddressableSound(soundType, clipName, false, 0);
}

// --- music and voice ---

void SFXManager::TriggerPlaylistClip(SoundType /*soundType*/, const std::string& clipName,
                                     const std::string& /*playlistName*/)
{
    if (SFXManager* self = Instance())
        self->StartRoutine(self->SwitchMusic(clipName));
}

// The name is taken by value because the routine runs on over later frames, when the caller's
// string may be gone.
engine::Routine SFXManager::SwitchMusic(std::string clipName)
{
    SoundSystem* sound = Sound();
    if (!sound)
        co_return;
    sound->Playlists().SetVolume(0.99f);
    co_await engine::NextFrame{};
    // Asking for the music that is already current does not trigger it again; only the volume
    // steps run.
    if (clipName != currentPlayingPlaylistClip) {
        // The playlist lists baked clips; the game's music names are aliases of them.
        const engine::audio::ClipInfo* clip = sound->FindClip(clipName);
        sound->Playlists().Trigger(clip ? clip->name : clipName);
        // Stores the requested name, not the resolved clip name, because the test above compares
        // requested names.
        currentPlayingPlaylistClip = clipName;
    }
    co_await engine::NextFrame{};
    sound->Playlists().SetVolume(1);
}

void SFXManager::FadePlaylistsPrioritizeMaster()
{
    // Whoever ducks the music here must see to it that FadeToNormalPlaylistsAndMasterVolume
    // follows, also when the voice fails to start.
    if (auto* sound = Sound())
        sound->FadeAllPlaylists(BGM_FADE_MIN_VOLUME, BGM_FADE_TIME);
}

void SFXManager::FadeToNormalPlaylistsAndMasterVolume()
{
    if (auto* sound = Sound())
        sound->FadeAllPlaylists(1, BGM_FADE_TIME);
}

void SFXManager::CacheLeaderVoiceOverData(const PlayerSoundData* data, const std::string& id)
{
    // Missing data leaves the previous leader and its group in place.
    if (!data) {
        spdlog::warn("Leader sound data is empty!");
        return;
    }
    // The old group must go before leaderId is overwritten, as the id is its key. Caching the same
    // hero again keeps the group, and the preload below then finds it present.
    if (id != leaderId && leaderSoundData)
        DisposeSoundGroup(leaderId);
    leaderSoundData = data;
    leaderId = id;
    PreLoadSoundGroup(data->GetAssetGroup(PlayerSoundData::SoundLanguage::ENGLISH), leaderId);
}

void SFXManager::PlayLeaderVoice()
{
    if (!leaderSoundData) {
        spdlog::warn("Tried to play empty leader sound data!");
        return;
    }
    FadePlaylistsPrioritizeMaster();
    // The empty clip name asks for a random line. The group is loaded first if it is absent, and
    // the handler restores the music when the line ends.
    PlayAddressableSound(leaderSoundData->GetAssetGroup(PlayerSoundData::SoundLanguage::ENGLISH), leaderId, "", false,
                         0, OnFinish{this, [this] { FadeToNormalPlaylistsAndMasterVolume(); }});
}

void SFXManager::StopLeaderVoice()
{
    // Stopping comes first because it needs the group to know the current track. The leader's data
    // and id are kept, so the next PlayLeaderVoice can load the group again.
    StopSound(leaderId);
    DisposeSoundGroup(leaderId);
}

// --- volume levels ---

void SFXManager::SetSFXVolume(float value)
{
    // While switched off, listeners get 0 but the level is still stored: setting 0.6 sends 0, and
    // switching on later sends 0.6.
    OnSFXVolumeChange.Raise(_SFXVolumeIsOn ? value : 0.0f);
    _SFXVolume = value;
}

void SFXManager::SetSFXVolumeIsOn(bool value)
{
    // Listeners are told before the field changes, so they must use the value they are handed.
    OnSFXVolumeChange.Raise(value ? _SFXVolume : 0.0f);
    _SFXVolumeIsOn = value;
}

void SFXManager::SetBackgroundVolume(float value)
{
    // The background level follows the same rule: changes made while it is off are kept and sent
    // once it is switched on.
    OnBackgroundVolumeChange.Raise(_BackgroundVolumeIsOn ? value : 0.0f);
    _BackgroundVolume = value;
}

void SFXManager::SetBackgroundVolumeIsOn(bool value)
{
    OnBackgroundVolumeChange.Raise(value ? _BackgroundVolume : 0.0f);
    _BackgroundVolumeIsOn = value;
}
