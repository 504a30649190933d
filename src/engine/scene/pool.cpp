#include "engine/scene/pool.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {

bool Usable(const Pool& pool, std::string_view poolName)
{
    return !pool.Destroying() && !pool.Node().Destroying() && pool.Name() == poolName;
}

} // namespace

Pool* Pool::Find(std::string_view poolName)
{
    if (!World::Exists())
        return nullptr;
    // Tiles and effects look their pool up on every spawn; walking the scenes each time cost whole
    // milliseconds in a cascade. The last pool found under a name stays until it goes or is renamed.
    static std::map<std::string, Ref<Pool>, std::less<>> found;
    if (auto it = found.find(poolName); it != found.end()) {
        if (Pool* pool = it->second.Get(); pool && Usable(*pool, poolName))
            return pool;
        found.erase(it);
    }
    for (Pool* pool : World::Current().FindObjectsOfType<Pool>(true))
        if (Usable(*pool, poolName)) {
            found.emplace(std::string(poolName), Ref<Pool>(pool));
            return pool;
        }
    return nullptr;
}

bool Pool::DestroyPool(std::string_view poolName)
{
    Pool* pool = Find(poolName);
    if (!pool)
        return false;
    pool->Destroy();
    return true;
}

const std::string& Pool::Name() const
{
    return name.empty() ? Node().Name() : name;
}

engine::Node& Pool::Spawn(std::string_view templateName, engine::Node* parent)
{
    engine::Node& node = Take(templateName, parent);
    node.SetActive(true);
    return node;
}

engine::Node& Pool::Spawn(std::string_view templateName, glm::vec3 position, glm::quat rotation, engine::Node* parent)
{
    engine::Node& node = Take(templateName, parent);
    node.SetPosition(position);
    node.SetRotation(rotation);
    node.SetActive(true);
    return node;
}

// Finds or builds an inactive instance and puts it in place; the caller activates it, so its
// OnEnable (and, the first time, Awake) sees where it stands.
engine::Node& Pool::Take(std::string_view templateName, engine::Node* parent)
{
    std::erase_if(instances, [](const Instance& i) { return !i.node || i.node->Destroying(); });
    auto it = std::ranges::find_if(instances,
                                   [&](const Instance& i) { return !i.spawned && i.templateName == templateName; });
    if (it == instances.end()) {
        engine::Node& made = Build(templateName);
        instances.push_back({Ref<engine::Node>(made), std::string(templateName)});
        it = std::prev(instances.end());
    }
    Instance& instance = *it;
    instance.spawned = true;
    instance.spawnNumber = nextSpawnNumber++;
    // Spawn order is the order of the list of live spawns.
    std::rotate(it, std::next(it), instances.end());
    engine::Node& node = *instances.back().node;
    node.SetParent(parent ? parent : &Node(), false);
    return node;
}

// Built inside a build scope and deactivated before the scope ends, so nothing wakes yet.
engine::Node& Pool::Build(std::string_view templateName)
{
    World::BuildScope scope;
    engine::Node& made = World::Current().Instantiate(templateName, &Node());
    made.SetActive(false);
    return made;
}

Pool::Instance* Pool::Record(const engine::Node& node)
{
    auto it = std::ranges::find_if(instances, [&](const Instance& i) { return i.node.Same(&node); });
    return it == instances.end() ? nullptr : &*it;
}

const Pool::Instance* Pool::Record(const engine::Node& node) const
{
    return const_cast<Pool*>(this)->Record(node);
}

bool Pool::IsSpawned(const engine::Node& node) const
{
    const Instance* i = Record(node);
    return i && i->spawned && i->node && !node.Destroying();
}

std::vector<engine::Node*> Pool::Spawned() const
{
    std::vector<engine::Node*> out;
    for (const Instance& i : instances)
        if (i.spawned)
            if (engine::Node* n = i.node.Get(); n && !n->Destroying())
                out.push_back(n);
    return out;
}

int Pool::FreeCount(std::string_view templateName) const
{
    return static_cast<int>(std::ranges::count_if(instances, [&](const Instance& i) {
        return !i.spawned && i.templateName == templateName && i.node && !i.node->Destroying();
    }));
}

bool Pool::Despawn(engine::Node& node, engine::Node* parent)
{
    Instance* instance = Record(node);
    if (!instance || !instance->spawned || node.Destroying())
        return false;
    Park(*instance, parent);
    return true;
}

void Pool::Park(Instance& instance, engine::Node* parent)
{
    instance.spawned = false;
    engine::Node& node = *instance.node;
    // Deactivated where it stands, so OnDisable still sees its spawn's parent.
    node.SetActive(false);
    node.SetParent(parent ? parent : &Node(), false);
}

void Pool::Despawn(engine::Node& node, float seconds, engine::Node* parent)
{
    const Instance* instance = Record(node);
    if (!instance || !instance->spawned)
        return;
    StartRoutine(DespawnLater(Ref<engine::Node>(node), instance->spawnNumber, seconds, Ref<engine::Node>(parent)));
}

Routine Pool::DespawnLater(Ref<engine::Node> node, std::uint64_t spawnNumber, float seconds, Ref<engine::Node> parent)
{
    co_await Seconds{seconds};
    if (!node)
        co_return;
    Instance* instance = Record(*node);
    if (instance && instance->spawned && instance->spawnNumber == spawnNumber && !node->Destroying())
        Park(*instance, parent.Get());
}

void Pool::DespawnAll()
{
    for (engine::Node* n : Spawned())
        Despawn(*n);
}

void Pool::OnDestroy()
{
    for (const Instance& i : instances)
        if (engine::Node* n = i.node.Get(); n && !n->Destroying())
            n->Destroy();
    instances.clear();
}

} // namespace engine
