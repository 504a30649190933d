/*
 * Spawns effect objects from a pool and returns them to it, with a global manager for the
 * predefined ones. The static Spawn overloads lead to _Spawn, which places the instance and
 * records its manager; Despawn later asks GetFXManager where to return it. The pool is created in
 * Awake, so spawning before that yields null.
 */
#include "game/battle_view/fx_object.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>
#include <stdexcept>

void FXManager::Awake()
{
    pool = &Node().Add<engine::Pool>(Node().Name() + "Pool");
    engine::World::Current().DontDestroyOnLoad(Node());
}

FXObject* FXManager::_Spawn(std::string_view templateName, glm::vec3 localPos, engine::Node* parent)
{
    if (!pool)
        return nullptr;
    engine::Node* node = nullptr;
    try {
        node = &pool->Spawn(templateName, parent);
    } catch (const std::invalid_argument& error) {
        spdlog::error("[FXManager] cannot spawn \"{}\": {}", templateName, error.what());
        return nullptr;
    }
    auto* fx = node->Get<FXObject>();
    if (!fx) {
        spdlog::error("[FXManager] template \"{}\" has no effect object", templateName);
        // Hand the instance back, or it would stay spawned with no effect object through which to
        // despawn it.
        pool->Despawn(*node);
        return nullptr;
    }
    // A pooled instance can still carry the transform of its last use.
    node->SetLocalPosition(localPos);
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    fx->SetFXManager(this);
    return fx;
}

void FXManager::_Despawn(FXObject& fxObject)
{
    if (pool)
        pool->Despawn(fxObject.Node());
}

void FXObject::Start()
{
    if (initOnStart)
        Init();
}

void FXObject::Despawn()
{
    // GetFXManager is virtual: a VFXObject looks up the global manager here, not the one recorded
    // at spawn.
    if (FXManager* owner = GetFXManager())
        owner->_Despawn(*this);
    else
        Node().SetActive(false);
}

void FXObject::DelayedDespawn(float delay)
{
    StartRoutine(DespawnLater(delay));
}

engine::Routine FXObject::DespawnLater(float delay)
{
    co_await engine::Seconds{delay};
    Despawn();
}

namespace {

engine::Static<engine::Ref<VFXManager>> vfxManager;

} // namespace

void VFXManager::Awake()
{
    // The base creates the pool first, so the manager is not published without one.
    FXManager::Awake();
    *vfxManager = this;
}

void VFXManager::OnDestroy()
{
    if (vfxManager->Same(this))
        vfxManager->Reset();
}

VFXManager* VFXManager::Existing()
{
    return vfxManager->Get();
}

VFXManager& VFXManager::Instance()
{
    if (VFXManager* existing = Existing())
        return *existing;
    auto& world = engine::World::Current();
    // Without its template (or with a template that lacks it) the manager has no predefined effects.
    engine::Node& node =
        engine::FindTemplate("VFXManager") ? world.Instantiate("VFXManager") : world.CreateNode("VFXManager");
    // The template may bring its own manager; adding a second would give the node two pools.
    if (auto* made = node.Get<VFXManager>())
        return *made;
    return node.Add<VFXManager>();
}

VFXObject* VFXManager::Spawn(PredefinedVFX predefinedVFX, engine::Node* parent)
{
    return Spawn(predefinedVFX, glm::vec3(0), parent);
}

VFXObject* VFXManager::Spawn(PredefinedVFX predefinedVFX, glm::vec3 localPos, engine::Node* parent)
{
    const auto& list = Instance().predefinedVFXs;
    const auto index = static_cast<std::size_t>(predefinedVFX);
    // `Sample1` is index 0, so an empty list already fails here: 0 >= 0.
    if (index >= list.size()) {
        spdlog::error("[VFXManager] no predefined effect {}", index);
        return nullptr;
    }
    return Spawn(list[index], localPos, parent);
}

VFXObject* VFXManager::Spawn(std::string_view vfxObject, glm::vec3 localPos, engine::Node* parent)
{
    VFXManager& manager = Instance();
    FXObject* spawned = manager._Spawn(vfxObject, localPos, parent);
    if (!spawned)
        return nullptr;
    auto* vfx = dynamic_cast<VFXObject*>(spawned);
    if (!vfx) {
        spdlog::error("[VFXManager] template \"{}\" is not a predefined effect", vfxObject);
        // The cast failed, so the object goes back to the pool and the null `vfx` is returned.
        manager._Despawn(*spawned);
    }
    return vfx;
}

void VFXManager::Despawn(VFXObject& vfxObject)
{
    Instance()._Despawn(vfxObject);
}

FXManager* VFXObject::GetFXManager() const
{
    // Existing, not Instance: a despawn after the manager is gone must not create a new one. It
    // gets null, and the object is just deactivated.
    return VFXManager::Existing();
}
