/*
 * Loads the region definitions on start, reports to the derived class when they are in, and
 * unloads them on destruction.
 */
#include "scenes/world_map/regions_held.h"

#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"

namespace scenes {

void RegionsHeld::Start()
{
    const RegionDataMasterList* regions = RPGGameData::Instance().regionDataMasterList;
    if (!regions) {
        RegionsReady();
        return;
    }
    // The callback tests this reference, so a load finishing after destruction calls nothing.
    const engine::Ref<RegionsHeld> self(this);
    regions->LoadAllAddressableReferences(this, [self] {
        if (self)
            self->RegionsReady();
    });
}

void RegionsHeld::OnDestroy()
{
    if (const RegionDataMasterList* regions = RPGGameData::Instance().regionDataMasterList)
        regions->UnloadAllAddressableReferences();
}

} // namespace scenes
