#pragma once

#include "game/data/save/owned_material_save_data.h"

/// What the player owns, one container per kind of possession.
class InventorySaveData : public JSONableData {
public:
    OwnedMaterialSaveData ownedMaterials;
};
