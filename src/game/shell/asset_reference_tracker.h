#pragma once

#include "engine/assets/asset_store.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"

#include <vector>

namespace CDN {

/// The one persistent holder that retained loads are offered to. The first tracker to wake
/// becomes the instance and survives scene loads; a later one destroys its own object.
class AssetReferenceTracker : public engine::Component {
public:
    std::vector<engine::assets::AssetReference> m_AssetReferenceList;

    /// The tracker, or nullptr when none has woken.
    static AssetReferenceTracker* Instance() { return instance->Get(); }

    /// Offered every retained load; keeps nothing, since the loads keep their own holds.
    void AddReference(const engine::assets::AssetReference& reference);
    /// Empties the list; the main menu and the battle call it when they start.
    void FlushReferences();

protected:
    void Awake() override;

private:
    inline static engine::Static<engine::Ref<AssetReferenceTracker>> instance;
};

} // namespace CDN
