#include "game/heroes/draggable_cards.h"

#include "engine/animation/node_tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input/draggable_object.h"
#include "game/core/input/draggable_object_manager.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/loadout_display.h"

#include <glm/geometric.hpp>

namespace {

void ShowNotice(std::string text)
{
    MessageBoxPopup::CreateOk("Notice", std::move(text), "Ok").Show();
}

glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float t)
{
    return from + (to - from) * t;
}

} // namespace

void CharacterCardSelectableDraggable::Start()
{
    if (!draggable) {
        auto* existing = Node().Get<DraggableObject>();
        draggable = engine::Ref<DraggableObject>(existing ? existing : &Node().Add<DraggableObject>());
    }
    // The template names the part that moves; a card without one moves as a whole.
    if (!draggable->targetObject)
        draggable->targetObject = engine::Ref<engine::Node>(&Node());
    // Made now, so its canvas is laid out before the first drag moves a card onto it.
    DraggableObjectManager::Instance();
    draggable->onHoldEnd.Add(this, &CharacterCardSelectableDraggable::DragEnd);
}

void CharacterCardSelectableDraggable::OnDestroy()
{
    // A part still flying back belongs to the drag layer, which outlives the card.
    engine::Node& visible = Visible();
    if (lifted && &visible != &Node() && visible.Parent() != &Node() && !Dragging())
        visible.Destroy();
}

void CharacterCardSelectableDraggable::OnDisable()
{
    // A card hidden mid-glide (a filter, a page change) must not come back half way.
    if (dragEndCoroutine.Running() || expandCoroutine.Running())
        ResetDrag();
}

engine::Node& CharacterCardSelectableDraggable::Visible()
{
    return draggable && draggable->targetObject ? *draggable->targetObject : Node();
}

void CharacterCardSelectableDraggable::SetLoadoutDisplay(LoadoutDisplayEditableDraggable& display)
{
    loadoutDisplay = engine::Ref<LoadoutDisplayEditableDraggable>(&display);
}

void CharacterCardSelectableDraggable::OverrideDraggableObjectCamID(const std::string& camID)
{
    if (draggable)
        draggable->SetCamRef(camID);
}

void CharacterCardSelectableDraggable::ShakeAnimate()
{
    shakeAnim = engine::anim::PunchScale(Node(), {0.12f, 0.12f, 0}, 0.3f, 6, 0.5f);
}

void CharacterCardSelectableDraggable::SetIsSelected(bool value)
{
    selected = value;
    if (selectedOverlay)
        selectedOverlay->SetActive(value);
}

bool CharacterCardSelectableDraggable::Dragging() const
{
    return draggable && draggable->CurrentStatus() == DraggableObject::Status::Dragging;
}

void CharacterCardSelectableDraggable::OnPointerDown(engine::ui::PointerEventData& data)
{
    if (!canDrag)
        return;
    holdStartTime = engine::Time().Time();
    holdRoutine.Restart(this, Hold(data.position));
}

engine::Routine CharacterCardSelectableDraggable::Hold(glm::vec2 pressedAt)
{
    co_await engine::Seconds{holdSeconds};
    // A press that wandered off is the scroll view's, not a lift.
    const glm::vec2 now = engine::Input().MousePosition();
    if (glm::length(now - pressedAt) <= holdSlopPixels && engine::Input().GetMouseButton(0))
        Lift();
}

void CharacterCardSelectableDraggable::Lift()
{
    if (!draggable || Dragging() || Returning() || !SaveableData())
        return;
    // A shake ends where it began, so the lift measures the card at its own size.
    if (shakeAnim)
        shakeAnim.Kill(true);
    engine::Node& visible = Visible();
    expandOriginalScale = visible.LocalScale();
    if (auto* rect = visible.Get<engine::ui::RectTransform>())
        draggableObjectOrigPos = rect->AnchoredPosition();
    restSibling = visible.SiblingIndex();
    restWorldPosition = visible.Position();
    restWorldScale = visible.LossyScale();
    lifted = true;
    draggable->Register();
    Expand(liftedScale, expandSeconds);
}

void CharacterCardSelectableDraggable::Expand(float scalePct, float duration)
{
    // The drag layer may be scaled otherwise than the card, so the size is reckoned in the world.
    const engine::Node& visible = Visible();
    const glm::vec3 handle = draggable ? draggable->Node().LossyScale() : Node().LossyScale();
    glm::vec3 parent{1};
    if (const engine::Node* holder = visible.Parent())
        parent = holder->LossyScale();
    Expand(scalePct * handle / glm::max(parent, glm::vec3(1e-6f)), duration);
}

void CharacterCardSelectableDraggable::Expand(glm::vec3 scale, float duration)
{
    expandCoroutine.Stop();
    if (duration <= 0) {
        Visible().SetLocalScale(scale);
        return;
    }
    expandCoroutine.Restart(this, ScaleTo(scale, duration));
}

engine::Routine CharacterCardSelectableDraggable::ScaleTo(glm::vec3 scale, float duration)
{
    for (float t = 0; t < duration; t += engine::Time().DeltaTime()) {
        engine::Node& visible = Visible();
        visible.SetLocalScale(Lerp(visible.LocalScale(), scale, t / duration));
        co_await engine::NextFrame{};
    }
    Visible().SetLocalScale(scale);
}

void CharacterCardSelectableDraggable::OnPointerClick(engine::ui::PointerEventData&)
{
    if (!draggable || Dragging())
        return;
    // A release after the lift time is no tap.
    if (engine::Time().Time() < holdStartTime + holdSeconds) {
        holdRoutine.Stop();
        CardClicked();
    }
}

void CharacterCardSelectableDraggable::DragEnd(engine::Ref<DraggableDropContainer> target)
{
    dragEndCoroutine.Stop();
    engine::Node& visible = Visible();
    // A card that moves as a whole goes back into its grid, whose layout places it at once.
    if (target || &visible == &Node() || !Node().ActiveInHierarchy()) {
        ResetDrag();
        return;
    }
    dragEndCoroutine.Restart(this, ReturnGlide());
}

engine::Routine CharacterCardSelectableDraggable::ReturnGlide()
{
    engine::Node& visible = Visible();
    // It flies back above the screen, so a scroll view's mask does not hide it on the way.
    DraggableObjectManager::Instance().AddToDraggableCanvas(visible);
    const glm::vec3 layer = visible.Parent() ? visible.Parent()->LossyScale() : glm::vec3(1);
    Expand(restWorldScale / glm::max(layer, glm::vec3(1e-6f)), expandSeconds);
    // Each frame covers a growing share of what is left, so the glide slows as it lands.
    for (float t = 0; t < returnSeconds; t += engine::Time().DeltaTime()) {
        engine::Node& moving = Visible();
        moving.SetPosition(Lerp(moving.Position(), restWorldPosition, t / returnSeconds));
        co_await engine::NextFrame{};
    }
    ResetDrag();
}

void CharacterCardSelectableDraggable::ResetDrag()
{
    if (!lifted || Node().Destroying())
        return;
    lifted = false;
    engine::Node& visible = Visible();
    if (&visible != &Node() && visible.Parent() != &Node())
        visible.SetParent(&Node(), true);
    visible.SetSiblingIndex(restSibling);
    if (auto* rect = visible.Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(draggableObjectOrigPos);
    dragEndCoroutine.Stop();
    expandCoroutine.Stop();
    visible.SetLocalScale(expandOriginalScale);
}

void CharacterCardSelectableDraggableParty::Start()
{
    CharacterCardSelectableDraggable::Start();
    if (dropContainer)
        dropContainer->onDraggableObjectDrop.Add(this, &CharacterCardSelectableDraggableParty::OnDrop);
    // The card's own drop area must not catch the card's own drop.
    draggable->onCurrentStatusChanged.Add(
        this, [self = engine::Ref<CharacterCardSelectableDraggableParty>(this)](DraggableObject::Status status) {
            if (self && self->dropContainer)
                self->dropContainer->SetEnabled(status != DraggableObject::Status::Dragging);
        });
}

void CharacterCardSelectableDraggableParty::OnDrop(DraggableObject& dropped)
{
    auto* card = dropped.Node().Get<CharacterCardSelectableDraggable>();
    if (!card || !loadoutDisplay || card == this)
        return;
    auto hero = card->SaveableCharacter();
    if (!hero)
        return;
    if (auto* inParty = loadoutDisplay->FindInParty(hero->instanceID))
        loadoutDisplay->CardSwapped(*inParty, *this, true);
    else
        loadoutDisplay->CardSwapped(*card, *this, false);
}

void CharacterCardSelectableDraggableParty::OnPointerClick(engine::ui::PointerEventData&)
{
    if (draggable && !Dragging())
        CardClicked();
}

void CharacterCardSelectableDraggableParty::DragEnd(engine::Ref<DraggableDropContainer> target)
{
    // A party card is back in its slot at once, wherever it was let go.
    ResetDrag();
    if (target || !loadoutDisplay)
        return;
    // Dropped on nothing: taken out of the party where the display allows it; never the leader
    // or the last hero.
    if (loadoutDisplay->loadedParty().HeroCount() <= 1)
        ShowNotice("Unable to remove. You must have at least 1 Angel in the team");
    else if (cardIndex == 0)
        ShowNotice("At least 1 Angel has to be the leader!");
    else
        loadoutDisplay->RemoveCard(cardIndex);
}

void CharacterCardSelectableDraggableCodex::Initialize(std::shared_ptr<SaveableInstancedData> record, int index,
                                                       float cardScale, TapHandler onClicked, Status status)
{
    // A pooled codex card serves one page at a time: its tap goes to the page that shows it now.
    this->onClicked.clear();
    CharacterCardSelectableDraggable::Initialize(std::move(record), index, cardScale, std::move(onClicked));
    const bool locked = status == Status::locked;
    for (const auto& image : grayscaleImages)
        if (image)
            image->SetEffectAmount(locked ? 1.0f : 0.0f);
    // The selected overlay serves as the locked cover.
    if (selectedOverlay)
        selectedOverlay->SetActive(locked);
    if (newlyUnlockedIcon)
        newlyUnlockedIcon->SetActive(status == Status::newlyUnlocked);
}
