/*
 * Picks clip names from a group by index, at random, or at random without an immediate repeat. It
 * plays nothing itself: callers play the returned name, and the remembered track lets them stop it
 * later.
 */
#include "game/core/audio/sfx_dynamic_group_manager.h"

#include "engine/audio/sound_group.h"
#include "engine/scene/world.h"

void SFXDynamicGroupManager::Start()
{
    if (soundGroupCreator && !soundGroupCreator->Playlists().empty())
        playlistNames.insert(soundGroupCreator->Playlists().begin(), soundGroupCreator->Playlists().end());
}

std::string SFXDynamicGroupManager::GetPlayId(int index) const
{
    if (index < 0 || index >= static_cast<int>(Clips.size()))
        return {};
    return Clips[static_cast<std::size_t>(index)];
}

std::string SFXDynamicGroupManager::GetRandomPlayId()
{
    if (Clips.empty())
        return {};
    // lastPlayedIndex is left alone, so this pick does not count as a repeat for
    // GetUniqueRandomId.
    currentPlayingTrack = Clips[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(Clips.size())))];
    return currentPlayingTrack;
}

std::string SFXDynamicGroupManager::GetUniqueRandomId()
{
    const int count = static_cast<int>(Clips.size());
    if (count == 0)
        return {};
    int index = 0;
    // A single clip skips the draw, which would otherwise loop forever on its second call.
    if (count > 1) {
        // Draws again on a repeat; with two or more clips another one comes up soon.
        do
            index = engine::Rng().Range(0, count);
        while (index == lastPlayedIndex);
    }
    returnIndex = lastPlayedIndex = index;
    currentPlayingTrack = Clips[static_cast<std::size_t>(index)];
    return currentPlayingTrack;
}
