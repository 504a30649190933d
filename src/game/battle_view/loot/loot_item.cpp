/*
 * Fills a loot row from an item definition. Setting an item or a count ends in Refresh, which
 * returns early while no item is set, so a count given first is kept and the texts follow with
 * InitValues. The 3D marker's InitValues stores the item without refreshing, and its Show adds an
 * animation trigger.
 */
#include "game/battle_view/loot/loot_item.h"

#include "engine/animation/animator.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/definitions/droppable_item_object.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/droppable_item_object.h"

#include <spdlog/spdlog.h>

void LootItem::InitValues(const DroppableItemObject& item)
{
    _droppableObject = &item;
    _instanceCount = 1;
    Refresh();
}

void LootItem::SetInstanceCount(int count)
{
    spdlog::info("[Set Loot Item Count {}", count);
    _instanceCount = count;
    Refresh();
}

void LootItem::Refresh()
{
    if (!_droppableObject)
        return;
    const DroppableItemObject& item = *_droppableObject;
    if (lootLabel) {
        // An id that resolves to no definition still gives a readable row, because the raw master
        // id is shown instead.
        const auto* definition = item.masterID.Get();
        lootLabel->SetText(definition ? definition->displayName() : item.masterID.MasterId());
    }
    if (lootAmount)
        lootAmount->SetText(NumberFormatter::ToRPGNumber(item.amount, 0));
    // An empty sprite leaves the picture as it was.
    const auto sprite = item.displaySprite();
    if (lootSprite && !sprite.Empty())
        lootSprite->SetSprite(engine::render::Textures::Sprite(sprite.key));
}

void LootItem::Show()
{
    Node().SetActive(true);
}

void LootItem3D::InitValues(const DroppableItemObject& item)
{
    _droppableObject = &item;
    _instanceCount = 1;
}

void LootItem3D::Show()
{
    LootItem::Show();
    if (_lootItem3DAnimator)
        _lootItem3DAnimator->SetTrigger(LOOT_GET_TRIGGER);
}
