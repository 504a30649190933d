/*
 * Finds a hero's voice group through a map filled once from the reference list, where index 0
 * becomes JAPANESE and 1 ENGLISH.
 */
#include "game/core/audio/sound_data.h"

const std::string& PlayerSoundData::GetAssetGroup(SoundLanguage language) const
{
    if (soundDictonary.empty())
        for (std::size_t i = 0; i < soundGroupAssetReference.size(); ++i)
            soundDictonary.emplace(static_cast<SoundLanguage>(i), soundGroupAssetReference[i]);
    const auto it = soundDictonary.find(language);
    currentLobbyAssetGroup = it != soundDictonary.end() ? it->second : std::string();
    return currentLobbyAssetGroup;
}
