/*
 * Runs a loot picture through its spawn, movement and despawn phases as a chain of events.
 * PlayAnimation waits out the active phase's delay and plays it; when that phase reports its end,
 * OnPhaseFinished advances the index and calls PlayAnimation again. Move runs beside the movement
 * phase on its own slot. Initialize has to come before PlayAnimation, since it hooks the events
 * that keep the chain going.
 */
#include "game/battle_view/loot/loot_node_instance.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "game/data/definitions/droppable_item_object.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/loot/loot_death_event.h"
#include "game/data/definitions/droppable_item_object.h"

#include <algorithm>
#include <spdlog/spdlog.h>

void LootNodeInstance::Initialize(const Droppable_Item* item, glm::vec2 start, glm::vec2 end)
{
    auto& rect = engine::ui::RectOf(Node());
    rect.SetAnchoredPosition(start);
    _startPos = rect.AnchoredPosition();
    _endPos = end;
    _droppableItemData = item;
    for (AnimationPhase* phase : {&_spawnPhase, &_movementPhase, &_despawnPhase}) {
        phase->Init();
        phase->onPhaseFinished.Add(this, &LootNodeInstance::OnPhaseFinished);
    }
    _movementPhase.onPhaseStart.Add(this, &LootNodeInstance::StartMove);
}

AnimationPhase* LootNodeInstance::ActivePhase()
{
    switch (_animationPhaseIndex) {
    case 0:
        return &_spawnPhase;
    case 1:
        return &_movementPhase;
    case 2:
        return &_despawnPhase;
    default:
        return nullptr;
    }
}

void LootNodeInstance::PlayAnimation()
{
    // After the third phase the index is 3, ActivePhase gives null and the chain ends here.
    if (ActivePhase())
        phaseRoutine.Restart(this, PlayPhase());
}

engine::Routine LootNodeInstance::PlayPhase()
{
    co_await engine::Seconds{ActivePhase()->delay};
    // Looked up again after the wait, because the index may have moved on during the delay.
    if (AnimationPhase* phase = ActivePhase())
        phase->Play();
}

void LootNodeInstance::OnPhaseFinished()
{
    ++_animationPhaseIndex;
    PlayAnimation();
}

void LootNodeInstance::StartMove()
{
    moveRoutine.Restart(this, Move());
}

engine::Routine LootNodeInstance::Move()
{
    for (float elapsed = 0;;) {
        elapsed += engine::Time().DeltaTime();
        // With 0.5 seconds and 0.1 second frames, t goes 0.2, 0.4 and so on. A duration of zero or
        // less gives 1, so the node reaches the end after one frame.
        const float t = _animDuration > 0 ? elapsed / _animDuration : 1;
        co_await engine::NextFrame{};
        // The cap makes a long last frame, say t = 1.2, land exactly on the end point.
        const glm::vec2 at = _startPos + (_endPos - _startPos) * std::min(t, 1.0f);
        Node().SetLocalPosition({at.x, at.y, 0});
        if (t >= 1)
            break;
    }
}

void LootNodeSpawner::OnGetLoot(const DroppableItemObject& item)
{
    spdlog::info("[LootNodeSpawner] Register new DropData {}", item.masterID.MasterId());
    spdlog::error("This method is no longer used");
}

void LootNodeSpawner::OnGetLoot(const LootDeathEvent& /*event*/)
{
    spdlog::error("This method is no longer used");
}
