#pragma once

#include "engine/assets/data_asset.h"
#include "game/store/store_vocabulary.h"

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace HalvernCore::HVPlayFab {

/// One backend store to load, and how and where the shop shows it.
struct StoreDef {
    std::string StoreName;
    HVPlayFab::DisplayType DisplayType = HVPlayFab::DisplayType::GRID;
    StoreClassType StoreType = StoreClassType::None;

    BOOST_DESCRIBE_CLASS(StoreDef, (), (StoreName, DisplayType, StoreType), (), ())
};

/// A group of stores, loaded in order. Its catalog name is not read: every request uses the config's.
struct StoreNamesConfig {
    std::string CatalogName;
    std::vector<StoreDef> StoresDef;

    BOOST_DESCRIBE_CLASS(StoreNamesConfig, (), (CatalogName, StoresDef), (), ())
};

/// The store configuration: the catalog version of every request, the stores to load, the real-money store and
/// the item class that marks bundles (empty: no bundle look-ups).
class CatalogConfig : public engine::assets::DataAsset {
public:
    std::string CatalogName;
    std::string bundleID;
    std::vector<StoreNamesConfig> StoreConfigs;
    std::string iapCatalog;

    BOOST_DESCRIBE_CLASS(CatalogConfig, (engine::assets::DataAsset), (CatalogName, bundleID, StoreConfigs, iapCatalog),
                         (), ())
};

} // namespace HalvernCore::HVPlayFab
