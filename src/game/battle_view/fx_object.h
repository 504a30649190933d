#pragma once

#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "engine/scene/routine.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

class FXObject;

/// Spawns pooled effect objects from templates and takes them back. It lives in the persistent
/// scene, so effects outlive a scene change; its pool is on its own node, named after it.
class FXManager : public engine::Component {
public:
    engine::Pool* spawnPool() const { return pool.Get(); }

    /// Takes an instance of `templateName` from the pool, under `parent` (the pool's node when
    /// null) at `localPos` with no rotation, and returns its effect. A template without an
    /// FXObject, or an unknown template, gives nullptr (logged) and keeps nothing spawned.
    FXObject* _Spawn(std::string_view templateName, glm::vec3 localPos, engine::Node* parent = nullptr);
    /// Returns the effect's object to the pool.
    void _Despawn(FXObject& fxObject);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Pool> pool;
};

/// A pooled effect object. It runs Init when it starts (unless `initOnStart` is off) and goes
/// back to its manager's pool when despawned.
class FXObject : public engine::Component {
public:
    bool initOnStart = true;

    /// The manager it goes back to; set when a manager spawns it.
    virtual FXManager* GetFXManager() const { return manager.Get(); }
    void SetFXManager(FXManager* value) { manager = value; }

    virtual void Init() {}
    /// Back to the manager's pool; without a manager the object is only deactivated.
    virtual void Despawn();
    /// Despawn after `delay` seconds of scaled time. The wait ends when the object is
    /// deactivated, so an effect despawned meanwhile is not taken back twice.
    virtual void DelayedDespawn(float delay);

protected:
    void Start() override;

private:
    engine::Routine DespawnLater(float delay);

    engine::Ref<FXManager> manager;
};

class VFXObject;

/// The manager of a few effects every screen may ask for by name (`PredefinedVFX`). It is made
/// from the template "VFXManager" on first use and then lives for the whole run.
class VFXManager : public FXManager {
public:
    enum class PredefinedVFX { Sample1 };

    /// The templates of the predefined effects, in the order of `PredefinedVFX`.
    std::vector<std::string> predefinedVFXs;

    static VFXManager& Instance();
    /// The manager when one exists; never creates it.
    static VFXManager* Existing();

    static VFXObject* Spawn(PredefinedVFX predefinedVFX, engine::Node* parent = nullptr);
    /// A predefined effect the manager's template does not list gives nullptr (logged).
    static VFXObject* Spawn(PredefinedVFX predefinedVFX, glm::vec3 localPos, engine::Node* parent = nullptr);
    static VFXObject* Spawn(std::string_view vfxObject, glm::vec3 localPos, engine::Node* parent = nullptr);
    static void Despawn(VFXObject& vfxObject);

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// A pooled effect of the predefined set; it always goes back to the predefined manager.
class VFXObject : public FXObject {
public:
    FXManager* GetFXManager() const override;
    void Init() override {}
    /// Plays for `lifeDuration` seconds, then goes back to the pool.
    void Init(float lifeDuration) { DelayedDespawn(lifeDuration); }
};
