/*
 * Keeps the first tracker that wakes across scene loads; a later one destroys its whole node and
 * returns before it can replace the instance.
 */
#include "game/shell/asset_reference_tracker.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace CDN {

void AssetReferenceTracker::Awake()
{
    if (AssetReferenceTracker* first = Instance(); first && first != this) {
        Node().Destroy();
        return;
    }
    *instance = this;
    engine::World::Current().DontDestroyOnLoad(Node());
}

void AssetReferenceTracker::AddReference(const engine::assets::AssetReference& /*reference*/) {}

void AssetReferenceTracker::FlushReferences()
{
    m_AssetReferenceList.clear();
}

} // namespace CDN
