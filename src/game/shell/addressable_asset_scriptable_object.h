#pragma once

#include "engine/assets/data_asset.h"
#include "game/shell/addressable_asset_interfaces.h"

#include <vector>

namespace CDN::AddressableAssetHelper {

/// A data asset that holds references and loads or releases them all at once.
class AddressableAssetScriptableObject : public engine::assets::DataAsset,
                                         public IAddressableAssetLoader,
                                         public IAddressableAssetSetter,
                                         public IAddressableAssetReferences {
public:
    std::vector<AssetReferenceRPGObject> _AssetReferences;

    /// Loads every reference, retained, without waiting for them.
    void LoadAddressableReferences() override;
    /// Releases the loaded asset of each reference.
    void UnloadAddressableReferences() override;
    /// The references are authored; the game changes nothing here.
    void SetAddressableReferences() override {}
    const std::vector<AssetReferenceRPGObject>& AssetReferences() const override { return _AssetReferences; }
};

/// The settings of the content server's asset groups. The game reads only the label prefix, which
/// the content download screen looks for.
struct AddressableAssetHelper {
    std::string remoteGroupName = "Remote Group";
    std::string labelPrefix = "lbl";
};

} // namespace CDN::AddressableAssetHelper
