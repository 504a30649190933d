/*
 * Looks up a definition by master id and remembers the last answer; a null answer is looked up
 * again next time.
 */
#include "game/data/save/cached_definition.h"

#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"

const RPGObjectData* CachedDefinition::Resolve(std::string_view masterID) const
{
    if (cached != nullptr && cached->MasterId() == masterID)
        return cached;
    cached = MasterIDManager::GetObject(masterID);
    return cached;
}
