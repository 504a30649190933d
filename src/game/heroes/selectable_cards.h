#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "engine/ui/pointer_event.h"
#include "game/core/animation/generic_animation.h"
#include "game/heroes/card_instance.h"

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class CompositeMaterialData;
class DeckBuilderLayout;
class CardInfoPrefab_Character_Mini;
class CardInfoPrefab_Equipable;
class CardInfoPrefab_Currency;

/// A hero card that tells a tap from a half-second hold: the tap reaches the tap handlers, the
/// hold the owner's hold handlers. A press that moves is no hold. Tutorials may veto presses.
class CharacterCardSelectable : public CharacterCardInstance,
                                public engine::ui::PointerDownHandler,
                                public engine::ui::PointerClickHandler {
public:
    enum class Status { None = 0, Selected = 1, Swapped = 2 };
    static constexpr float holdSeconds = 0.5f;
    /// Movement between two frames that cancels a hold.
    static constexpr float holdSlopPixels = 10;

    engine::Ref<engine::Node> swapOverlay;
    engine::Ref<engine::Node> selectedOverlay;
    /// Played when the card is refused or swapped.
    engine::Ref<UIAnimation> shakeAnim;
    engine::Event<int> onHoldClick;
    /// The tutorials' press filter, asked with the card's identifier; a press passes when no hook is
    /// installed or any returns true.
    inline static engine::Static<engine::Predicate<const std::string&>> OnAnyPicked;

    Status CurrentStatus() const { return status; }
    /// Stores the status and follows it with IsSelected, leaving the overlays as they are.
    void SetCurrentStatus(Status value);
    bool IsSelected() const { return selected; }
    void SetIsSelected(bool value) { selected = value; }
    /// Sets the status with its overlays; nothing when it is the current one.
    virtual void CardSelected(Status value);
    void ShakeAnimate();

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;

protected:
    void Update() override;

private:
    engine::Routine Hold();
    std::string Identifier() const;

    engine::RoutineSlot holdCoroutine;
    double holdStartTime = -1;
    bool cancelHold = false;
    glm::vec2 lastTouchPos{0};
    bool passesInvokeList = true;
    Status status = Status::None;
    bool selected = false;
};

/// A hero card of a tap-to-swap party row, with a remove button.
class CharacterCardSelectableParty : public CharacterCardSelectable {
public:
    engine::Ref<engine::Node> removeButton;
    /// The layout that empties the card's slot; without one, the open deck builder's hero page.
    engine::Ref<DeckBuilderLayout> removeTarget;
    void ShowRemoveButton(bool show);
    void OnRemoveClick();
};

/// A gear card that tells a tap from a hold; any movement of the pointer cancels the hold.
class EquipableCardSelectable : public EquipableCardInstance,
                                public engine::ui::PointerDownHandler,
                                public engine::ui::PointerClickHandler {
public:
    enum class Status { None = 0, Equipped = 1 };
    static constexpr float holdSeconds = 0.5f;

    /// Played when the card is refused or swapped.
    engine::Ref<UIAnimation> shakeAnim;
    engine::Event<int> onHoldClick;
    /// The frame shown while the card is picked for a swap; no status of its own.
    engine::Ref<engine::Node> swapOverlay;

    /// Equipped while the record is worn by a hero.
    Status CurrentStatus() const;
    void ShakeAnimate();
    void ShowPicked(bool picked);

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;

protected:
    void Update() override;

private:
    engine::Routine Hold();

    engine::RoutineSlot holdCoroutine;
    double holdStartTime = -1;
    bool cancelHold = false;
    glm::vec2 lastMousePos{0};
};

/// A gear card that also shows the item's levelled attack and hp.
class EquipableCardSelectable_CombatInfo : public EquipableCardSelectable {
public:
    engine::Ref<engine::ui::Text> attackLabel;
    engine::Ref<engine::ui::Text> hpLabel;

    using EquipableCardSelectable::UpdateInfo;
    void UpdateInfo(std::shared_ptr<SaveableEquipableData> record, int index, TapHandler onClicked) override;
    void Initialize(std::shared_ptr<SaveableInstancedData> record, int index, float cardScale,
                    TapHandler onClicked) override;

private:
    void ShowStats();
};

/// A gear card of the deck builder's gear row, with a remove button.
class GadgetCardSelectableParty : public EquipableCardSelectable {
public:
    engine::Ref<engine::Node> removeButton;
    /// The layout that empties the card's slot; without one, the open deck builder's gear page.
    engine::Ref<DeckBuilderLayout> removeTarget;
    void ShowRemoveButton(bool show);
    void OnRemoveClick();
};

/// A hero that can be made from fragments: the count owned against the count needed, a ready or
/// not-ready marker, and grey pictures.
class CharacterCardSelectableFragments : public CharacterCardInstance, public engine::ui::PointerClickHandler {
public:
    engine::Ref<engine::ui::Text> fragmentCount;
    engine::Ref<engine::Node> readyContainer;
    engine::Ref<engine::Node> notReadyContainer;
    std::vector<engine::Ref<engine::ui::Image>> grayscaleImages;

    bool CanCreate() const { return canCreate; }
    int totalOwned() const { return owned; }
    int totalRequired() const { return required; }
    const ::CompositeMaterialData* CompositeMaterialData() const { return recipe; }

    /// Shows the recipe's hero as a preview record; `onClicked` becomes the card's only handler.
    /// A recipe whose result is no hero changes nothing.
    void Initialize(const ::CompositeMaterialData& recipe, int index, float cardScale, TapHandler onClicked);
    using CharacterCardInstance::Initialize;
    void RefreshInfo();
    void OnPointerClick(engine::ui::PointerEventData&) override { CardClicked(); }

private:
    const ::CompositeMaterialData* recipe = nullptr;
    bool canCreate = false;
    int owned = 0;
    int required = 0;
};

/// The material card of the older upgrade panels: it shows a hero, gear or currency face and
/// reports a tap.
class PowerUpCardSelectable : public engine::Component {
public:
    enum class Status { None = 0, Selected = 1 };

    engine::Ref<CardInfoPrefab_Character_Mini> cardInfoPrefab_Character_Mini;
    engine::Ref<CardInfoPrefab_Equipable> cardInfoPrefab_Gadget;
    engine::Ref<CardInfoPrefab_Currency> cardInfoPrefab_Currency;
    engine::Ref<engine::Node> selectedOverlay;
    /// Played when the card is refused.
    engine::Ref<UIAnimation> shakeAnim;
    std::function<void()> onClicked;

    Status CurrentStatus() const { return status; }
    const std::shared_ptr<SaveableInstancedData>& SaveableData() const { return saveableData; }
    virtual void Initialize(std::shared_ptr<SaveableInstancedData> record, std::function<void()> clicked);
    virtual void CardSelected(Status value);
    void OnCardClicked();
    void ShakeAnimate();

private:
    std::shared_ptr<SaveableInstancedData> saveableData;
    Status status = Status::None;
};
