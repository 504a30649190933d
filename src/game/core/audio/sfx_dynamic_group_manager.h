#pragma once

#include "engine/scene/component.h"
#include "game/core/audio/sound_type.h"

#include <set>
#include <string>
#include <vector>

namespace engine::audio {
class SoundGroup;
}

/// A sound group in memory: the clip variations of one generic type or of one object (a hero's
/// voice lines, an enemy's hits). The sound manager creates it from a group of the sound
/// definitions and plays its clips by name.
class SFXDynamicGroupManager : public engine::Component {
public:
    SoundType _soundType = SoundType::NONE;
    /// The clip names of the variations, in order.
    std::vector<std::string> Clips;
    /// The group reference it was made from.
    std::string assetReference;
    /// The names of the playlists that the group's definition brings; filled before the first frame.
    std::set<std::string> playlistNames;
    /// The sound system's definition the group was made from.
    const engine::audio::SoundGroup* soundGroupCreator = nullptr;

    SoundType GetSoundType() const { return _soundType; }
    const std::string& CurrentPlayingTrack() const { return currentPlayingTrack; }

    /// The clip at `index`, or "" when out of range.
    std::string GetPlayId(int index) const;
    /// Any clip, uniformly; "" for an empty group. Remembered as the current track.
    std::string GetRandomPlayId();
    /// Any clip but the one returned last; a single clip is returned every time, an empty group
    /// gives "". Remembered as the current track.
    std::string GetUniqueRandomId();
    void SetAssetReference(std::string reference) { assetReference = std::move(reference); }

    int LastPlayedIndex() const { return lastPlayedIndex; }

protected:
    void Start() override;

private:
    std::string currentPlayingTrack;
    int lastPlayedIndex = -1;
    int returnIndex = -1;
};
