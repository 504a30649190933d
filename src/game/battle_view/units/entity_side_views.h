#pragma once

#include "engine/scene/trackable.h"
#include "game/battle/sides/side_views.h"

#include <memory>
#include <optional>
#include <vector>

class CharacterInstance;
class DropTable;
class EntityGroup_RPG;
class EntityGroupViews;
class EntityManager_Enemy;
class EntityManager_Player;
class EntityManager_RPG;

namespace engine {
class Node;
}

/// What each side of the battle shows: the views it spawns for its units from the entity
/// manager's spawners, its full info panel and its places on the stage.
class EntitySideViews : public SideViews {
public:
    explicit EntitySideViews(EntityManager_RPG& side) : side(side) {}

    void OnClearing() override;

protected:
    /// The attack, hit, pre-attack, cast and proc effects, with the attack effect kept inactive.
    void SpawnEffectPlayers(EntityGroupViews& views) const;
    /// The info panel, hidden at once.
    void SpawnInfoPanel(EntityGroupViews& views) const;

    EntityManager_RPG& side;
};

class HeroSideViews : public EntitySideViews {
public:
    explicit HeroSideViews(EntityManager_Player& heroes);

    std::unique_ptr<UnitViews> SpawnViews(EntityGroup_RPG& group, engine::Node* unitNode) override;
    std::optional<std::vector<engine::Ref<engine::Node>>> SpawnPoints() const override;
    bool isPanelOpen() const override;
    void HidePanel() override;

private:
    EntityManager_Player& heroes;
};

class EnemySideViews : public EntitySideViews {
public:
    explicit EnemySideViews(EntityManager_Enemy& enemies);

    std::unique_ptr<UnitViews> SpawnViews(EntityGroup_RPG& group, engine::Node* unitNode) override;
    std::optional<std::vector<engine::Ref<engine::Node>>> SpawnPoints() const override;
    bool isPanelOpen() const override;
    void HidePanel() override;
    void ShowBossPanel(bool shown) override;
    void UpdateLockMarker() override;
    void SetDropTable(const DropTable* table) override;
    void RollLoot(CharacterInstance& victim) override;

private:
    EntityManager_Enemy& enemies;
    bool listeningToLoot = false;
};

/// Hands both sides of a battle their views.
void GiveViews(EntityManager_Player& heroes, EntityManager_Enemy& enemies);
