#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/save/max_inventory_data.h"

#include <string>
#include <vector>

/// The hub's configuration of the base: which placed buildings store Gold and Rerozode, which
/// building levels set the hero and gear inventory caps, and the picture of time requirements.
class BaseSettings : public engine::assets::DataAsset {
public:
    std::vector<std::string> goldStorageInstances;
    std::vector<std::string> rerozodeStorageInstances;
    std::string maxCharacterInventoryBuildingInstance;
    std::string maxGadgetInventoryBuildingInstance;
    engine::assets::DefinitionRef<MaxInventoryData> maxCharacterInventoryData;
    engine::assets::DefinitionRef<MaxInventoryData> maxGadgetInventoryData;
    engine::assets::PictureKey timeSprite;

    BOOST_DESCRIBE_CLASS(BaseSettings, (engine::assets::DataAsset),
                         (goldStorageInstances, rerozodeStorageInstances, maxCharacterInventoryBuildingInstance,
                          maxGadgetInventoryBuildingInstance, maxCharacterInventoryData, maxGadgetInventoryData,
                          timeSprite),
                         (), ())
};
