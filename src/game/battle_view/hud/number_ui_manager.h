#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/battle/units/damage_type.h"

#include <deque>
#include <map>
#include <string>

namespace engine {
class Pool;
}

/// Shows the floating damage and healing numbers. Each followed node has its own queue, shown
/// half a second apart in arrival order, so a burst of hits on one unit never stacks; queues of
/// different nodes run side by side.
class NumberUIManager : public engine::Component {
public:
    static constexpr float QUEUE_INTERVAL = 0.5f;

    struct NumberUIData {
        DamageType damageType = DamageType::Normal;
        int amount = 0;
        engine::Ref<engine::Node> followingWorldTransform;
        bool isPlayer = false;
    };

    static NumberUIManager* Instance();

    /// Template names of the two numbers, spawned from `spawnPool`.
    std::string damagePref = "DamageNumber";
    std::string healingPref = "HealingNumber";
    engine::Ref<engine::Pool> spawnPool;
    /// Where an enemy's numbers are placed; a hero's sit still in the portrait slot it passes.
    engine::Ref<engine::Node> container;

    /// An enemy passes its UI anchor and false; a hero passes its portrait's number slot and true.
    void ShowDamage(DamageType damageType, int amount, engine::Node* followingWorldTransform, bool isPlayer);
    void ShowHealing(int amount, engine::Node* followingWorldTransform, bool isPlayer);
    /// How many numbers wait for `followed`, not counting the one on show.
    std::size_t Waiting(const engine::Node* followed) const;

protected:
    void Awake() override;

private:
    void Enqueue(NumberUIData data);
    engine::Routine QueueRoutine(const engine::Node* key);
    void ShowNumber(const NumberUIData& data);

    std::map<const engine::Node*, std::deque<NumberUIData>> instanceUIQueue;
    std::map<const engine::Node*, engine::RoutineHandle> instanceUIQueueCroutine;
};
