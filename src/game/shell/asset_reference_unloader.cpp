/*
 * Ties a list of master ids to the life of a scene object and unloads them when that object is
 * destroyed.
 */
#include "game/shell/asset_reference_unloader.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/data/definitions/master_id_manager.h"

namespace CDN::Utility {

void AssetReferenceUnloader::Initialize(std::vector<std::string> masterIds, const std::string& sceneName)
{
    m_MasterIds = std::move(masterIds);
    if (sceneName.empty())
        return;
    auto& world = engine::World::Current();
    // Only a node without a parent is moved; a child stays where its parent is.
    if (engine::Scene* scene = world.FindScene(sceneName); scene && scene->Loaded() && !Node().Parent())
        world.MoveToScene(Node(), *scene);
}

void AssetReferenceUnloader::OnDestroy()
{
    MasterIDManager::UnloadAddressableReferences(m_MasterIds);
}

} // namespace CDN::Utility
