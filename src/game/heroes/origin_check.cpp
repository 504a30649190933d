/*
 * Walks the character and gear definitions and reports those whose origin id is empty, leaving
 * enemies out. Each problem carries the source file and a dotted path to the field.
 */
#include "game/heroes/origin_check.h"

#include "engine/assets/definition_loader.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"

namespace {

constexpr const char* noOrigin = "names no origin";

/// Enemies are characters too; they have no home to name.
bool IsEnemy(const CharacterObject& unit)
{
    return unit.character.characterTag == "Enemy";
}

} // namespace

// Adds a problem and carries on, so one run lists all the definitions that lack an origin.
void CheckOrigins(const game::ContentSource& content, game::ContentProblems& problems)
{
    for (const auto* hero : content.definitions.All<CharacterObject>())
        if (!IsEnemy(*hero) && hero->character.displayStats.origin.MasterId().empty())
            problems.Add("definitions/" + hero->SourceFile(), hero->MasterId() + ".character.displayStats.origin",
                         noOrigin);
    for (const auto* gear : content.definitions.All<EquipableObject>())
        if (gear->equipable.displayStats.origin.MasterId().empty())
            problems.Add("definitions/" + gear->SourceFile(), gear->MasterId() + ".equipable.displayStats.origin",
                         noOrigin);
}
