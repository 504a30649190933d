/*
 * Starts loading all references of a data asset together, and later releases those that have
 * loaded.
 */
#include "game/shell/addressable_asset_scriptable_object.h"

#include "game/shell/addressable_asset_utility.h"

namespace CDN::AddressableAssetHelper {

void AddressableAssetScriptableObject::LoadAddressableReferences()
{
    // These pointers lead into _AssetReferences, so the list must not be resized before the call
    // below returns.
    std::vector<const AssetReferenceRPGObject*> references;
    for (const AssetReferenceRPGObject& reference : _AssetReferences)
        references.push_back(&reference);
    AddressableAssetUtility::LoadAddressableAssets(AddressableAssetUtility::References(references), nullptr, {}, true);
}

void AddressableAssetScriptableObject::UnloadAddressableReferences()
{
    // References without a loaded asset are skipped.
    for (const AssetReferenceRPGObject& reference : _AssetReferences)
        if (reference.Asset())
            engine::assets::Assets().Release(reference.Key());
}

} // namespace CDN::AddressableAssetHelper
