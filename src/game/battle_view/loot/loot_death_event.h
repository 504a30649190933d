#pragma once

#include "engine/scene/trackable.h"
#include "game/battle/units/character_instance.h"

#include <glm/vec3.hpp>

class DroppableItemObject;

/// An item dropped by a dying enemy: the unit, where it stood when it died, and the item.
class LootDeathEvent {
public:
    LootDeathEvent(CharacterInstance* characterInstance, const DroppableItemObject* lootItemObject);

    const DroppableItemObject* lootItemObject() const { return _lootItemObject; }
    glm::vec3 characterDeathPosition() const { return _characterDeathPosition; }
    CharacterInstance* characterInstance() const { return _characterInstance.Get(); }
    bool isValid() const { return _lootItemObject != nullptr; }

private:
    const DroppableItemObject* _lootItemObject = nullptr;
    glm::vec3 _characterDeathPosition{0};
    engine::Ref<CharacterInstance> _characterInstance;
};
