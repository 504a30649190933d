/*
 * Puts one copy of a burst template at each remembered point of a model. Prepare does its work
 * once, from Start or from the first SpawnDeathFX, whichever comes first, and settles both the
 * template and the points that each later spawn reuses.
 */
#include "game/battle_view/fx/death_fx_spawner.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/battle_view/units/character_instance_world.h"

#include <spdlog/spdlog.h>

namespace {

void CollectPoints(engine::Node& node, std::vector<engine::Ref<engine::Node>>& out)
{
    // Goes down the whole subtree and also looks below a match. The starting node itself is not
    // tested.
    for (const auto& child : node.Children()) {
        if (child->Name() == "DeathPoint")
            out.emplace_back(child.get());
        CollectPoints(*child, out);
    }
}

} // namespace

void DeathFXSpawner::Start()
{
    Prepare();
}

void DeathFXSpawner::Prepare()
{
    if (prepared)
        return;
    // Set before the lookup, so a template registered after this first run is not picked up.
    prepared = true;
    if (_FX.empty() && engine::FindTemplate(_fXPath))
        _FX = _fXPath;
    if (!obj.empty())
        return;
    CollectPoints(Node(), obj);
    if (obj.empty()) {
        // A model without death points bursts where it is hit.
        const auto* view = Node().Get<CharacterInstanceWorld>();
        engine::Node* point = view ? view->_hitOriginTransform.Get() : nullptr;
        obj.emplace_back(point ? point : &Node());
    }
}

void DeathFXSpawner::SpawnDeathFX()
{
    // A death in the frame the model appeared comes before Start.
    Prepare();
    if (_FX.empty())
        return;
    auto& world = engine::World::Current();
    for (const auto& point : obj) {
        engine::Node* at = point.Get();
        if (!at)
            continue;
        engine::Node& burst = world.Instantiate(_FX, at);
        burst.SetLocalPosition({0, 0, 0});
        burst.SetActive(true);
    }
}
