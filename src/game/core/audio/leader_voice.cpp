/*
 * Hands a hero's sound data and master id to the live sound manager; a saved hero is first
 * resolved to its definition. Without a manager or a definition, nothing happens.
 */
#include "game/core/audio/leader_voice.h"

#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/hero_sound_data.h"
#include "game/data/save/saveable_character_data.h"

void CacheLeaderVoice(const CharacterObject& hero)
{
    if (SFXManager* sound = SFXManager::Instance())
        sound->CacheLeaderVoiceOverData(HeroSoundDataObject::Of(&hero), hero.MasterId());
}

void CacheLeaderVoice(const SaveableCharacterData& hero)
{
    if (const CharacterObject* definition = hero.CharacterObject())
        CacheLeaderVoice(*definition);
}
