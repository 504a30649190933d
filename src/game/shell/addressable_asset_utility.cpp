#include "game/shell/addressable_asset_utility.h"

#include "game/shell/asset_reference_tracker.h"

#include <vector>

namespace CDN::AddressableAssetHelper {

void AddressableAssetUtility::LoadAddressableAssets(std::optional<References> assetReferences,
                                                    const engine::Trackable* owner, OnComplete onComplete, bool retain)
{
    if (!assetReferences) {
        if (onComplete)
            onComplete(engine::assets::LoadStatus::None);
        return;
    }
    if (assetReferences->empty()) {
        // Nothing to wait for: the list is finished at once.
        if (onComplete)
            onComplete(engine::assets::LoadStatus::Succeeded);
        return;
    }
    // The references themselves may die with their list; what is offered later are copies.
    std::vector<AssetReferenceRPGObject> finished;
    if (retain)
        for (const AssetReferenceRPGObject* reference : *assetReferences)
            if (reference)
                finished.push_back(*reference);
    engine::assets::Assets().Load(
        *assetReferences, owner,
        [onComplete = std::move(onComplete), finished = std::move(finished)](engine::assets::LoadStatus) {
            if (auto* tracker = CDN::AssetReferenceTracker::Instance())
                for (const AssetReferenceRPGObject& reference : finished)
                    tracker->AddReference(reference);
            // A failed load counts as finished: waiting screens go on without that asset.
            if (onComplete)
                onComplete(engine::assets::LoadStatus::Succeeded);
        });
}

void AddressableAssetUtility::LoadAddressableAssets(std::optional<References> assetReferences,
                                                    const engine::Trackable* owner, OnComplete onComplete)
{
    LoadAddressableAssets(assetReferences, owner, std::move(onComplete), false);
}

} // namespace CDN::AddressableAssetHelper
