/*
 * Fills the training centre's popups from a slot's definition and reports the player's answers
 * through events. Initialize has to come before a confirmation, because OnConfirm raises nothing
 * without a remembered slot. Opening registers the back key after the base popup has opened, and
 * closing unregisters it before the base popup closes. The claim popup stands apart: it raises no
 * events, and it holds the shown hero's definition until it is destroyed.
 */
#include "game/base/training_center_prompts.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/base/building_canvas.h"
#include "game/base/saveable_training_slot.h"
#include "game/base/training_slot_object.h"
#include "game/base/training_slot_save_data.h"
#include "game/battle_view/droppable_item.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/selectable_cards.h"

#include <spdlog/spdlog.h>

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// A row that is not wired up is skipped. A cost of zero hides its row, so a popup used again does
// not keep showing the previous slot's price.
void ShowCost(const engine::Ref<BuildingInfoResource>& row, const BuildingUpgradeRequirement_Currency& cost)
{
    if (!row)
        return;
    // A cost of nothing needs no row.
    row->ToggleActive(cost.value() > 0);
    if (cost.value() > 0)
        row->Initialize_AsCurrency(cost);
}

} // namespace

// --- TrainingCenterPrompt ---

void TrainingCenterPrompt::Initialize(const TrainingSlotObject& slot)
{
    // Keeps the address, not a copy, so the definition has to stay loaded for as long as the
    // prompt may be confirmed.
    _trainingSlotObject = &slot;
}

void TrainingCenterPrompt::OpenPopup()
{
    UniqueBuildingPrompt::OpenPopup();
    // The back key takes the same path as the cancel button, so listeners of onCancel hear of it
    // too. The reference is tested because the key may be pressed when the prompt is gone.
    ListenForBackKey(*this, [self = engine::Ref<TrainingCenterPrompt>(this)] {
        if (self)
            self->OnCancel();
    });
}

void TrainingCenterPrompt::ClosePopup()
{
    StopListeningForBackKey(*this);
    UniqueBuildingPrompt::ClosePopup();
}

void TrainingCenterPrompt::OnConfirm()
{
    // Raises the event without closing; the derived popups close themselves after this call.
    if (_trainingSlotObject != nullptr)
        onConfirm.Raise(*_trainingSlotObject);
}

void TrainingCenterPrompt::OnCancel()
{
    // Listeners run while the prompt is still open, and the closing follows.
    onCancel.Raise();
    ClosePopup();
}

// --- TrainingCenterCancelPopup ---

void TrainingCenterCancelPopup::Initialize(const TrainingSlotObject& slot)
{
    TrainingCenterPrompt::Initialize(slot);
    SetText(_cancelPropmtLabel, BASE_CANCEL_PROMPT);
    SetText(_trainingSlotName, slot.data().descriptionString());
    const auto record =
        TrainingSlotSaveData::Of(RPGGameData::Instance().AccountData()).GetSlotWithMasterID(slot.MasterId());
    // The time is written once, when the popup is filled, and is left empty when the slot has no
    // record.
    SetText(_timeRemainingLabel, record ? record->timeUntilFinished().ToString() : std::string());
}

void TrainingCenterCancelPopup::OnConfirm()
{
    TrainingCenterPrompt::OnConfirm();
    spdlog::info("[Confirm] CancelPopup");
    ClosePopup();
}

// --- TrainingCenterConfirmPopup ---

void TrainingCenterConfirmPopup::Initialize(const TrainingSlotObject& slot)
{
    // The base call stores the slot that OnConfirm later hands to its listeners.
    TrainingCenterPrompt::Initialize(slot);
    const TrainingSlotData& data = slot.data();
    SetText(_promptText, PROMPT_BASE_STRING + data.descriptionString());
    SetText(_headerText, data.descriptionString());
    ShowCost(_rerozodeDisplay, data.rerozodeCost());
    ShowCost(_goldDisplay, data.goldCost());
    ShowCost(_rushCostDisplay, data.rushCost());
    if (_timeDisplay)
        _timeDisplay->Initialize_AsTime(data.trainingDuration());
}

void TrainingCenterConfirmPopup::OnConfirm()
{
    TrainingCenterPrompt::OnConfirm();
    ClosePopup();
}

// --- TrainingCenterClaimPopup ---

void TrainingCenterClaimPopup::Initialize(const TrainingSlotObject& slot, const Droppable_Character& dropped)
{
    _activeTrainingSlotObject = &slot;
    // A copy of its own, since the caller's drop may be a local variable that ends with the call,
    // as in the window's claim answer.
    _toClaim = std::make_shared<Droppable_Character>(dropped);
    const CharacterObject* hero = dropped._characterMasterData();
    // The slot and the drop are already remembered at this point; just the card stays unfilled.
    if (!_claimableCharacter || hero == nullptr)
        return;
    // The card shows the hero as it joined; the record is the card's alone. Its definition is held
    // while the popup shows it.
    auto shown = std::make_shared<SaveableCharacterData>(hero->MasterId(), dropped.currentXP, dropped.tierLevel,
                                                         dropped.awakenlevel, "DummyInstance");
    // The callback shares ownership of the record and tests the popup and the card again, so it
    // does not depend on this call still running.
    MasterIDManager::ReplaceHeldReferences(
        _heldDefinitions, {hero->MasterId()}, this, [self = engine::Ref<TrainingCenterClaimPopup>(this), shown] {
            if (self && self->_claimableCharacter)
                self->_claimableCharacter->Initialize(shown, 0, self->_cardScale, nullptr);
        });
}

void TrainingCenterClaimPopup::OnDestroy()
{
    // Closing the popup does not release the definitions; its destruction does. The list is
    // emptied so that it names nothing already handed back.
    MasterIDManager::UnloadAddressableReferences(_heldDefinitions);
    _heldDefinitions.clear();
}

void TrainingCenterClaimPopup::OpenPopup()
{
    UniqueBuildingPrompt::OpenPopup();
    // There is nothing to cancel here, as the hero has already joined: the back key simply closes
    // the popup.
    ListenForBackKey(*this, [self = engine::Ref<TrainingCenterClaimPopup>(this)] {
        if (self)
            self->ClosePopup();
    });
}

void TrainingCenterClaimPopup::ClosePopup()
{
    StopListeningForBackKey(*this);
    UniqueBuildingPrompt::ClosePopup();
}
