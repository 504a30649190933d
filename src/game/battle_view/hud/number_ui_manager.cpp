/*
 * Queues damage and healing numbers per followed node and spawns them from a pool. Both Show calls
 * pass through Enqueue, which starts a QueueRoutine for a node that has none running. The routine
 * takes one number, shows it, waits, and removes the node's two map entries once its queue is
 * empty. The raw node pointer serves only as a map key, so it may outlive its node.
 */
#include "game/battle_view/hud/number_ui_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_view/hud/world_ui_number.h"

namespace {
engine::Static<engine::Ref<NumberUIManager>> instance;
}

NumberUIManager* NumberUIManager::Instance()
{
    return instance->Get();
}

void NumberUIManager::Awake()
{
    *instance = this;
}

void NumberUIManager::ShowDamage(DamageType damageType, int amount, engine::Node* followingWorldTransform,
                                 bool isPlayer)
{
    Enqueue({damageType, amount, followingWorldTransform, isPlayer});
}

void NumberUIManager::ShowHealing(int amount, engine::Node* followingWorldTransform, bool isPlayer)
{
    Enqueue({DamageType::Heal, amount, followingWorldTransform, isPlayer});
}

std::size_t NumberUIManager::Waiting(const engine::Node* followed) const
{
    auto found = instanceUIQueue.find(followed);
    return found == instanceUIQueue.end() ? 0 : found->second.size();
}

void NumberUIManager::Enqueue(NumberUIData data)
{
    // Read before the next line moves data away.
    const engine::Node* key = data.followingWorldTransform.Get();
    instanceUIQueue[key].push_back(std::move(data));
    auto running = instanceUIQueueCroutine.find(key);
    if (running == instanceUIQueueCroutine.end() || !running->second.Running())
        instanceUIQueueCroutine[key] = StartRoutine(QueueRoutine(key));
}

engine::Routine NumberUIManager::QueueRoutine(const engine::Node* key)
{
    while (true) {
        auto queue = instanceUIQueue.find(key);
        // The queue is looked at again after the last wait, so a number that comes 0.3 seconds
        // after the last one shown waits the remaining 0.2 and keeps the spacing.
        if (queue == instanceUIQueue.end() || queue->second.empty()) {
            instanceUIQueue.erase(key);
            instanceUIQueueCroutine.erase(key);
            co_return;
        }
        NumberUIData data = std::move(queue->second.front());
        queue->second.pop_front();
        ShowNumber(data);
        co_await engine::Seconds{QUEUE_INTERVAL};
    }
}

void NumberUIManager::ShowNumber(const NumberUIData& data)
{
    // A number for a unit that has gone since it was queued is dropped.
    engine::Node* followed = data.followingWorldTransform.Get();
    if (!spawnPool || !followed)
        return;
    const bool heal = data.damageType == DamageType::Heal;
    engine::Node* parent = data.isPlayer ? followed : container.Get();
    engine::Node& node = spawnPool->Spawn(heal ? healingPref : damagePref, parent ? parent : &Node());
    // A pooled node can come back with the place and scale of its last use.
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalScale(1);
    if (auto* rect = node.Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    // A hero's number sits inside its slot and gets no anchor; an enemy's sits in the container
    // and is given the node to follow.
    engine::Node* anchor = data.isPlayer ? nullptr : followed;
    if (heal) {
        if (auto* number = node.Get<HealingUINumber>()) {
            number->spawnPool = spawnPool;
            number->InitValues(data.amount, anchor);
        }
    } else if (auto* number = node.Get<DamageUINumber>()) {
        number->spawnPool = spawnPool;
        number->InitValues(data.damageType, data.amount, anchor);
    }
    node.SetAsLastSibling();
}
