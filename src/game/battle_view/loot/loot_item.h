#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string_view>

class DroppableItemObject;
namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// One loot row of a result list: the item's picture, name and amount.
class LootItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> lootLabel, lootAmount;
    engine::Ref<engine::ui::Image> lootSprite;

    virtual void Show();
    virtual void InitValues(const DroppableItemObject& item);
    /// How many such items the row stands for; the amount text keeps the item's own amount.
    void SetInstanceCount(int count);

    const DroppableItemObject* droppableObject() const { return _droppableObject; }
    int instanceCount() const { return _instanceCount; }

protected:
    void Refresh();
    /// Definitions live for the whole run, so the item outlives the row.
    const DroppableItemObject* _droppableObject = nullptr;
    int _instanceCount = 0;
};

/// The marker that pops over an enemy that dropped something as it dies.
class LootItem3D : public LootItem {
public:
    static constexpr std::string_view LOOT_GET_TRIGGER = "GetLoot";
    engine::Ref<engine::anim::Animator> _lootItem3DAnimator;

    void Show() override;
    /// Keeps the item; the marker shows no text of it.
    void InitValues(const DroppableItemObject& item) override;
};
