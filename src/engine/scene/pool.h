#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named pool of template instances ("TilePool"), owned by the node it is added to.
///
/// Spawning takes a despawned instance of the template, or builds a new one, places it and
/// activates it; despawning deactivates it and parks it under the pool's node. Instances keep
/// whatever state they had, so reuse runs OnEnable again but never a second Awake or Start.
/// Destroying the pool (or its node) destroys every instance it made, spawned or not.
///
///     auto& pool = world.CreateNode("Pools").Add<Pool>("TilePool");
///     Node& tile = Pool::Find("TilePool")->Spawn("Tile", cellPosition, boardRoot);
///     pool.Despawn(tile, 0.5f);
class Pool : public Component {
public:
    /// A pool without a name of its own is found by its node's name.
    Pool() = default;
    explicit Pool(std::string name) : name(std::move(name)) {}

    /// The first pool of that name in the loaded scenes, active or not; nullptr when there is none.
    static Pool* Find(std::string_view poolName);
    static bool Exists(std::string_view poolName) { return Find(poolName) != nullptr; }
    /// Destroys the pool of that name and its instances (at the end of the frame). Returns whether
    /// there was one.
    static bool DestroyPool(std::string_view poolName);

    const std::string& Name() const;
    void SetName(std::string value) { name = std::move(value); }

    /// Spawns an instance of the template under `parent` (the pool's node when null), keeping the
    /// instance's local transform. An unknown template throws std::invalid_argument.
    engine::Node& Spawn(std::string_view templateName, engine::Node* parent = nullptr);
    /// Spawns an instance at a world position and rotation, under `parent` (the pool's node when null).
    engine::Node& Spawn(std::string_view templateName, glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0),
                        engine::Node* parent = nullptr);

    /// Takes a live spawn back now and parks it under `parent` (the pool's node when null). Returns
    /// false, and does nothing, for a node that is not a live spawn of this pool.
    bool Despawn(engine::Node& node, engine::Node* parent = nullptr);
    /// Takes a live spawn back after `seconds` of scaled time. A despawn that happens meanwhile,
    /// and any spawn that reuses the instance after it, cancel the delayed one. The wait is a
    /// routine of the pool: it ends when the pool's node is deactivated.
    void Despawn(engine::Node& node, float seconds, engine::Node* parent = nullptr);
    void DespawnAll();

    /// Whether `node` is one of this pool's live spawns.
    bool IsSpawned(const engine::Node& node) const;
    /// The live spawns, in the order they were spawned.
    std::vector<engine::Node*> Spawned() const;
    /// The number of live spawns.
    int Count() const { return static_cast<int>(Spawned().size()); }
    /// Despawned instances of a template waiting for reuse.
    int FreeCount(std::string_view templateName) const;

protected:
    void OnDestroy() override;

private:
    struct Instance {
        Ref<engine::Node> node;
        std::string templateName;
        // Grows with every spawn, so a delayed despawn can tell whether it still applies.
        std::uint64_t spawnNumber = 0;
        bool spawned = false;
    };

    Instance* Record(const engine::Node& node);
    const Instance* Record(const engine::Node& node) const;
    engine::Node& Take(std::string_view templateName, engine::Node* parent);
    engine::Node& Build(std::string_view templateName);
    void Park(Instance& instance, engine::Node* parent);
    Routine DespawnLater(Ref<engine::Node> node, std::uint64_t spawnNumber, float seconds, Ref<engine::Node> parent);

    std::string name;
    std::vector<Instance> instances;
    std::uint64_t nextSpawnNumber = 1;
};

} // namespace engine
