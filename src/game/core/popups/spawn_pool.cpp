/*
 * Reuses template instances through one list of entries: Spawn turns a parked entry into one in
 * use, and Despawn parks it again. Entries stay listed while in use, which is how Despawn
 * recognises the pool's own nodes.
 */
#include "game/core/popups/spawn_pool.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>

engine::Node& SpawnPool::Spawn(std::string_view templateName)
{
    Prune();
    for (Entry& e : entries) {
        if (e.parked && e.templateName == templateName) {
            // Spawn does not activate a reused node: it comes back inactive, as Despawn left it,
            // and showing it is the caller's task.
            e.parked = false;
            e.node->SetAsLastSibling();
            return *e.node;
        }
    }
    engine::Node& made = engine::World::Current().Instantiate(templateName, &Node());
    entries.push_back({std::string(templateName), &made, false});
    return made;
}

void SpawnPool::Despawn(engine::Node& node)
{
    auto it = std::ranges::find_if(entries, [&](const Entry& e) { return e.node.Get() == &node; });
    if (it == entries.end()) {
        node.Destroy();
        return;
    }
    node.SetActive(false);
    if (node.Parent() != &Node())
        node.SetParent(&Node(), false);
    it->parked = true;
}

int SpawnPool::ParkedCount(std::string_view templateName) const
{
    return static_cast<int>(std::ranges::count_if(
        entries, [&](const Entry& e) { return e.parked && e.node && e.templateName == templateName; }));
}

int SpawnPool::Count() const
{
    return static_cast<int>(std::ranges::count_if(entries, [](const Entry& e) { return bool(e.node); }));
}

void SpawnPool::Prune()
{
    // Nodes still being destroyed go too, so Spawn cannot hand one out.
    std::erase_if(entries, [](const Entry& e) { return !e.node || e.node->Destroying(); });
}
