/*
 * Both accessors ignore the authored data: each call logs an error and returns nullptr, so callers
 * must handle a null hero.
 */
#include "game/base/training_slot_object.h"

#include "game/data/definitions/drop_table.h"

#include <spdlog/spdlog.h>

const CharacterObject* TrainingSlotData::droppableCharacterInstance() const
{
    spdlog::error("This property in no longer used");
    return nullptr;
}

const CharacterObject* ProducedCharacter::producedCharacter() const
{
    spdlog::error("This property is no longer used");
    return nullptr;
}
