#pragma once

#include "game/shell/addressable_asset_interfaces.h"

#include <functional>
#include <optional>
#include <span>

namespace engine {
class Trackable;
}

namespace CDN::AddressableAssetHelper {

/// Loads lists of references and reports once every load has finished.
class AddressableAssetUtility {
public:
    using OnComplete = std::function<void(engine::assets::LoadStatus)>;
    using References = std::span<const AssetReferenceRPGObject* const>;

    /// Without a list, `onComplete` runs at once with None. Otherwise a null entry counts as
    /// finished at once and a real one when its load completes on a later frame, whatever the
    /// outcome: once all have finished, `onComplete` runs once with Succeeded, unless `owner` is
    /// gone by then. An empty list has finished at once. With `retain`, the finished references are
    /// offered to the asset reference tracker, when there is one.
    static void LoadAddressableAssets(std::optional<References> assetReferences, const engine::Trackable* owner,
                                      OnComplete onComplete, bool retain);
    static void LoadAddressableAssets(std::optional<References> assetReferences, const engine::Trackable* owner,
                                      OnComplete onComplete);
};

} // namespace CDN::AddressableAssetHelper
