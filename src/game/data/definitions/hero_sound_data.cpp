/*
 * Finds a hero's sounds by scanning the loaded definitions, matching the hero by address; the
 * first matching record wins and the result points into it.
 */
#include "game/data/definitions/hero_sound_data.h"

#include "engine/assets/definition_loader.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"

const PlayerSoundData* HeroSoundDataObject::Of(const CharacterObject* hero)
{
    if (!hero)
        return nullptr;
    for (const HeroSoundDataObject* record : GameDefinitions::Set().All<HeroSoundDataObject>())
        if (record->hero.Get() == hero)
            return &record->characterSoundData;
    return nullptr;
}
