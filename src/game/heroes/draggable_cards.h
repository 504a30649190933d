#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "engine/ui/pointer_event.h"
#include "game/heroes/card_instance.h"
#include "game/live/codex_item_data.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

class DraggableDropContainer;
class DraggableObject;
class LoadoutDisplayEditableDraggable;

/// A hero card that can be dragged onto party slots: a press held still for a quarter second lifts
/// its visible part, which grows a little and follows the pointer; a quick tap still reports as a
/// tap. List cards leave a moving press to the scroll view. Let go over nothing, the visible part
/// glides back to its place; over a drop target it is back at once.
class CharacterCardSelectableDraggable : public CharacterCardInstance,
                                         public engine::ui::PointerDownHandler,
                                         public engine::ui::PointerClickHandler {
public:
    static constexpr float holdSeconds = 0.25f;
    static constexpr float holdSlopPixels = 10;
    static constexpr float liftedScale = 1.1f;
    static constexpr float expandSeconds = 0.1f;
    static constexpr float returnSeconds = 0.25f;

    bool canDrag = true;
    /// The drag handle; its target is the part of the card that moves.
    engine::Ref<DraggableObject> draggable;
    engine::Ref<LoadoutDisplayEditableDraggable> loadoutDisplay;
    engine::Ref<engine::Node> selectedOverlay;

    void SetLoadoutDisplay(LoadoutDisplayEditableDraggable& display);
    void OverrideDraggableObjectCamID(const std::string& camID);
    /// A short scale bounce after a change.
    void ShakeAnimate();
    bool IsSelected() const { return selected; }
    /// Shows or hides the selected overlay.
    void SetIsSelected(bool value);
    bool Dragging() const;
    /// True while the visible part glides back after a drop on nothing.
    bool Returning() const { return dragEndCoroutine.Running(); }

    /// Scales the visible part to `scalePct` times the drag handle's world scale over `duration`.
    void Expand(float scalePct, float duration);
    /// Scales the visible part to the local scale `scale` over `duration`; 0 sets it at once.
    void Expand(glm::vec3 scale, float duration);
    /// Puts the visible part back where and as large as it was before the lift, at once.
    void ResetDrag();

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The drag ended over `target` (a party card's or an empty slot's drop area) or over nothing.
    virtual void DragEnd(engine::Ref<DraggableDropContainer> target);
    /// Lifts the visible part into the drag layer, unless the card is dragging or gliding back.
    void Lift();

private:
    engine::Node& Visible();
    engine::Routine Hold(glm::vec2 pressedAt);
    engine::Routine ScaleTo(glm::vec3 scale, float duration);
    engine::Routine ReturnGlide();

    engine::anim::Tween shakeAnim;
    engine::RoutineSlot holdRoutine;
    engine::RoutineSlot expandCoroutine;
    engine::RoutineSlot dragEndCoroutine;
    double holdStartTime = -1;
    bool selected = false;
    // Where the visible part sat in its parent's rectangle before the lift, and how large it was.
    glm::vec2 draggableObjectOrigPos{0};
    glm::vec3 expandOriginalScale{1};
    int restSibling = 0;
    // The same in the world, which the return glide aims for from the drag layer.
    glm::vec3 restWorldPosition{0};
    glm::vec3 restWorldScale{1};
    bool lifted = false;
};

/// A draggable hero card standing in a party slot; other hero cards are dropped on it to swap.
/// It lifts as soon as the pointer moves, without waiting for the hold.
class CharacterCardSelectableDraggableParty : public CharacterCardSelectableDraggable,
                                              public engine::ui::BeginDragHandler,
                                              public engine::ui::DragHandler,
                                              public engine::ui::EndDragHandler {
public:
    engine::Ref<DraggableDropContainer> dropContainer;
    /// A hero card dropped on this one.
    void OnDrop(DraggableObject& dropped);
    /// A tap on a party card needs no timing.
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    void OnBeginDrag(engine::ui::PointerEventData&) override { Lift(); }
    void OnDrag(engine::ui::PointerEventData&) override {}
    void OnEndDrag(engine::ui::PointerEventData&) override {}

protected:
    void Start() override;
    /// Let go over nothing, the hero leaves the party where the display allows it.
    void DragEnd(engine::Ref<DraggableDropContainer> target) override;
};

/// A hero codex entry: grey with its cover while locked, marked while newly unlocked. A tap opens
/// the entry at once; a lifted entry has nowhere to go and glides back.
class CharacterCardSelectableDraggableCodex : public CharacterCardSelectableDraggable {
public:
    using Status = KTR::Codex::CodexItemData::Status;

    std::vector<engine::Ref<engine::ui::Image>> grayscaleImages;
    engine::Ref<engine::Node> newlyUnlockedIcon;

    using CharacterCardSelectableDraggable::Initialize;
    void Initialize(std::shared_ptr<SaveableInstancedData> record, int index, float cardScale, TapHandler onClicked,
                    Status status);
    void OnPointerClick(engine::ui::PointerEventData&) override { CardClicked(); }
};
