/*
 * Runs the cards a player taps, holds or removes. On hero and gear cards a press notes the time
 * and pointer position and may start Hold, Update cancels the hold when the pointer moves, and a
 * click within holdSeconds stops it and reports a tap; a hold that lasts raises onHoldClick with
 * the card's index. These steps share the hold start time and cancelHold, so a click relies on the
 * press before it. The fragment and material cards take only taps and choose what to show from the
 * recipe or record they are given.
 */
#include "game/heroes/selectable_cards.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/deck_builder_gadget.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/deck_managers.h"
#include "game/tutorials/extension_methods.h"
#include "game/tutorials/identifier.h"

#include <glm/geometric.hpp>

namespace {

void Shake(const engine::Ref<UIAnimation>& shakeAnim)
{
    if (shakeAnim)
        shakeAnim->PlayAnim(0);
}

/// The first touch, or the mouse without touches.
glm::vec2 PointerPosition()
{
    const auto& input = engine::Input();
    return input.TouchCount() > 0 ? input.Touches().front().position : input.MousePosition();
}

// True while less than `seconds` have passed since `start`; at exactly `start + seconds` it is
// already false.
bool Now(double start, float seconds)
{
    return engine::Time().Time() < start + seconds;
}

} // namespace

// Hero cards.

void CharacterCardSelectable::SetCurrentStatus(Status value)
{
    // Selected, or moving between two marked states (a party hero picked for a swap), stays selected.
    selected = value == Status::Selected || (status != Status::None && value != Status::None);
    // Stored last, because the test above needs the old status: None to Swapped leaves `selected`
    // false, Selected to Swapped keeps it true.
    status = value;
}

void CharacterCardSelectable::CardSelected(Status value)
{
    // SetCurrentStatus changes the status without the overlays, so a call here with that same
    // status returns before it touches them.
    if (value == status)
        return;
    // Each overlay belongs to one status: None hides both, and going from Selected to Swapped
    // trades one for the other.
    if (swapOverlay)
        swapOverlay->SetActive(value == Status::Swapped);
    if (selectedOverlay)
        selectedOverlay->SetActive(value == Status::Selected);
    SetCurrentStatus(value);
}

void CharacterCardSelectable::ShakeAnimate()
{
    Shake(shakeAnim);
}

std::string CharacterCardSelectable::Identifier() const
{
    // A card without an identifier component is still put to the press filter, under an empty id.
    const auto* id = Node().Get<IIdentifier>();
    return id ? id->Id() : std::string{};
}

void CharacterCardSelectable::OnPointerDown(engine::ui::PointerEventData&)
{
    // The answer is kept for OnPointerClick, so a vetoed press starts no hold and its click is
    // dropped too.
    passesInvokeList = ExtensionMethods::PassesInvocationList<const std::string&>(*OnAnyPicked, Identifier());
    if (!passesInvokeList)
        return;
    // Set for marked cards as well: they start no hold, but their click is still measured against
    // this time.
    holdStartTime = engine::Time().Time();
    lastTouchPos = PointerPosition();
    // A marked card (in the party, or picked) watches no hold.
    if (status != Status::None)
        return;
    holdCoroutine.Restart(this, Hold());
}

engine::Routine CharacterCardSelectable::Hold()
{
    // Clears what an earlier press left behind; while the flag is set, Update returns at once and
    // would watch nothing.
    cancelHold = false;
    // Moving does not cut the wait short. The flag is read only after the half second, and a click
    // in time stops the routine before it gets there.
    co_await engine::Seconds{holdSeconds};
    if (!cancelHold && onHoldClick.HasListeners())
        onHoldClick.Raise(cardIndex);
}

void CharacterCardSelectable::Update()
{
    if (cancelHold || !holdCoroutine.Running())
        return;
    // Measures the step since the last frame, not the distance from the press: 8 pixels a frame
    // keeps the hold alive however far it goes, 11 in one frame cancels it.
    const glm::vec2 now = PointerPosition();
    if (glm::length(now - lastTouchPos) > holdSlopPixels)
        cancelHold = true;
    lastTouchPos = now;
}

void CharacterCardSelectable::OnPointerClick(engine::ui::PointerEventData&)
{
    // A click 0.3 seconds after the press is a tap, one after 0.6 is not, so a press never counts
    // as both hold and tap. cancelHold is not asked here: movement ends the hold, not the tap.
    if (!passesInvokeList || !Now(holdStartTime, holdSeconds))
        return;
    holdCoroutine.Stop();
    CardClicked();
}

void CharacterCardSelectableParty::ShowRemoveButton(bool show)
{
    if (removeButton)
        removeButton->SetActive(show);
}

void CharacterCardSelectableParty::OnRemoveClick()
{
    // An assigned layout wins; otherwise the open deck builder's hero page is asked, and without a
    // builder or page the click does nothing.
    if (removeTarget)
        removeTarget->RemoveCard(cardIndex);
    else if (auto* builder = DeckBuilderManager::Instance())
        if (auto* heroes = builder->DeckBuilder_Character())
            heroes->RemoveCard(cardIndex);
}

// Gear cards.

EquipableCardSelectable::Status EquipableCardSelectable::CurrentStatus() const
{
    // Worked out from the record on each call, so it follows equipping and unequipping without
    // being told; a card without a record reports None.
    const auto gear = SaveableEquipable();
    return gear && gear->EquippedToCharacterData() ? Status::Equipped : Status::None;
}

void EquipableCardSelectable::ShakeAnimate()
{
    Shake(shakeAnim);
}

void EquipableCardSelectable::ShowPicked(bool picked)
{
    if (swapOverlay)
        swapOverlay->SetActive(picked);
}

void EquipableCardSelectable::OnPointerDown(engine::ui::PointerEventData&)
{
    // Gear presses ask no tutorial filter and look at no status, so each one starts a hold.
    holdStartTime = engine::Time().Time();
    lastMousePos = PointerPosition();
    holdCoroutine.Restart(this, Hold());
}

engine::Routine EquipableCardSelectable::Hold()
{
    cancelHold = false;
    co_await engine::Seconds{holdSeconds};
    if (!cancelHold && onHoldClick.HasListeners())
        onHoldClick.Raise(cardIndex);
}

void EquipableCardSelectable::Update()
{
    if (cancelHold || !holdCoroutine.Running())
        return;
    // The flag is assigned afresh each frame, yet a cancel sticks, because the check above returns
    // once it is true.
    const auto& input = engine::Input();
    // Any movement at all cancels a gear hold.
    if (input.TouchCount() > 0)
        cancelHold = input.Touches().front().phase == engine::TouchPhase::Moved;
    else
        cancelHold = input.MousePosition() != lastMousePos;
    lastMousePos = PointerPosition();
}

void EquipableCardSelectable::OnPointerClick(engine::ui::PointerEventData&)
{
    // Before the first press the start time is -1, so the window ends at -0.5 and a click at any
    // later time is ignored.
    if (!Now(holdStartTime, holdSeconds))
        return;
    holdCoroutine.Stop();
    CardClicked();
}

void EquipableCardSelectable_CombatInfo::Initialize(std::shared_ptr<SaveableInstancedData> record, int index,
                                                    float cardScale, TapHandler onClicked)
{
    // The base call comes first because ShowStats reads the gear back through SaveableEquipable.
    EquipableCardSelectable::Initialize(std::move(record), index, cardScale, std::move(onClicked));
    ShowStats();
}

void EquipableCardSelectable_CombatInfo::UpdateInfo(std::shared_ptr<SaveableEquipableData> record, int index,
                                                    TapHandler onClicked)
{
    EquipableCardSelectable::UpdateInfo(std::move(record), index, std::move(onClicked));
    ShowStats();
}

void EquipableCardSelectable_CombatInfo::ShowStats()
{
    // Without gear both labels read "0", so a reused card does not keep the numbers of the item
    // before.
    const auto gear = SaveableEquipable();
    if (attackLabel)
        attackLabel->SetText(gear ? NumberFormatter::ToRPGNumber(gear->GetAttackLeveledValue(), 0) : "0");
    if (hpLabel)
        hpLabel->SetText(gear ? NumberFormatter::ToRPGNumber(gear->GetHpLeveledValue(), 0) : "0");
}

void GadgetCardSelectableParty::ShowRemoveButton(bool show)
{
    if (removeButton)
        removeButton->SetActive(show);
}

void GadgetCardSelectableParty::OnRemoveClick()
{
    if (removeTarget)
        removeTarget->RemoveCard(cardIndex);
    else if (auto* builder = DeckBuilderManager::Instance())
        if (auto* gear = builder->DeckBuilder_Gadget())
            gear->RemoveCard(cardIndex);
}

// Fragment cards.

void CharacterCardSelectableFragments::Initialize(const ::CompositeMaterialData& composite, int index, float cardScale,
                                                  TapHandler clicked)
{
    // The face runs its enable step again.
    if (cardInfoPrefab) {
        cardInfoPrefab->Node().SetActive(false);
        cardInfoPrefab->Node().SetActive(true);
    }
    const auto* result = composite.compositeObject();
    if (!RPGObjectDataExtension::IsCharacter(result))
        return;
    // Only the address is kept, and RefreshInfo reads through it later, so the recipe must outlive
    // the card or its next Initialize.
    recipe = &composite;
    // Drops the handlers of an earlier Initialize, so that one tap on a reused card does not reach
    // them as well.
    onClicked.clear();
    auto preview = std::make_shared<SaveableCharacterData>(result->MasterId(), 0, 0, 0, "");
    CardInstance::Initialize(preview, index, cardScale, std::move(clicked));
    RefreshInfo();
}

// Counts the fragments anew on each call: 3 owned of 10 shows "3/10" and the not-ready marker, 10
// of 10 turns the card ready. Before a recipe is set it does nothing.
void CharacterCardSelectableFragments::RefreshInfo()
{
    if (!recipe)
        return;
    owned = recipe->FragmentTotalOwned();
    required = recipe->FragmentTotalRequired();
    if (fragmentCount)
        fragmentCount->SetText(engine::Format("{0}/{1}", owned, required));
    canCreate = owned >= required;
    if (readyContainer)
        readyContainer->SetActive(canCreate);
    if (notReadyContainer)
        notReadyContainer->SetActive(!canCreate);
    // Grey whether or not the hero can be made: the list shows what is not yet owned.
    for (const auto& image : grayscaleImages)
        if (image)
            image->SetEffectAmount(1);
}

// Material cards of the older upgrade panels.

void PowerUpCardSelectable::Initialize(std::shared_ptr<SaveableInstancedData> record, std::function<void()> clicked)
{
    saveableData = std::move(record);
    const RPGObjectData* definition = saveableData ? saveableData->RPGObjectData() : nullptr;
    const bool hero = RPGObjectDataExtension::IsCharacter(definition);
    const bool gear = RPGObjectDataExtension::IsEquipable(definition);
    const bool currency = RPGObjectDataExtension::IsCurrency(definition);
    // All three faces are switched before one is filled, so a card reused for another kind of
    // record hides its former face. The selection mark is left alone; only CardSelected changes
    // it.
    if (cardInfoPrefab_Character_Mini)
        cardInfoPrefab_Character_Mini->Node().SetActive(hero);
    if (cardInfoPrefab_Gadget)
        cardInfoPrefab_Gadget->Node().SetActive(gear);
    if (cardInfoPrefab_Currency)
        cardInfoPrefab_Currency->Node().SetActive(currency);
    if (hero && cardInfoPrefab_Character_Mini)
        cardInfoPrefab_Character_Mini->InitValues(saveableData);
    else if (gear && cardInfoPrefab_Gadget)
        cardInfoPrefab_Gadget->InitValues(saveableData);
    else if (currency && cardInfoPrefab_Currency)
        // A material shows its own face, so the card is never blank.
        cardInfoPrefab_Currency->InitValues(saveableData);
    onClicked = std::move(clicked);
}

void PowerUpCardSelectable::CardSelected(Status value)
{
    // Unlike the hero card, this sets the overlay even when the status is unchanged.
    if (selectedOverlay)
        selectedOverlay->SetActive(value == Status::Selected);
    status = value;
}

void PowerUpCardSelectable::OnCardClicked()
{
    if (onClicked)
        onClicked();
}

void PowerUpCardSelectable::ShakeAnimate()
{
    Shake(shakeAnim);
}
