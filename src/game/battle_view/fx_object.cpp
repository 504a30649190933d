#include "game/battle_view/fx_object.h"

#include "engine/scene/node.h"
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
        pool->Despawn(*node);
        return nullptr;
    }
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
