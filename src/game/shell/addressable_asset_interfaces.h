#pragma once

#include "engine/assets/asset_store.h"

#include <string>
#include <vector>

namespace CDN::AddressableAssetHelper {

/// A reference to one downloadable definition that also knows its master id and type chain, so
/// the master-id registry can look it up by either.
using AssetReferenceRPGObject = engine::assets::AssetReference;

class IAddressableAssetLoader {
public:
    virtual ~IAddressableAssetLoader() = default;
    virtual void LoadAddressableReferences() = 0;
    virtual void UnloadAddressableReferences() = 0;
};

class IAddressableAssetListLoader {
public:
    virtual ~IAddressableAssetListLoader() = default;
    virtual float LoadProgress() const = 0;
    virtual void LoadAddressableReferences(const std::vector<std::string>& masterIDs) = 0;
    virtual void UnloadAddressableReferences(const std::vector<std::string>& masterIDs) = 0;
};

class IAddressableAssetSetter {
public:
    virtual ~IAddressableAssetSetter() = default;
    virtual void SetAddressableReferences() = 0;
};

class IAddressableAssetReferences {
public:
    virtual ~IAddressableAssetReferences() = default;
    virtual const std::vector<AssetReferenceRPGObject>& AssetReferences() const = 0;
};

/// A screen that names the master ids whose content it needs before it can show itself.
class IAddressableAssetMasterIDs {
public:
    virtual ~IAddressableAssetMasterIDs() = default;
    virtual std::vector<std::string> AddressableAssetMasterIDs() const = 0;
};

} // namespace CDN::AddressableAssetHelper
