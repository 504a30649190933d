/*
 * Binds saved records to card faces and passes taps to whoever set the card up. Initialize stores
 * the record, index and handler, then redraws; the UpdateInfo overloads check the record's kind
 * where they need one and come back to Initialize with the current scale. Gear cards also
 * subscribe to their record, so the equipped marker follows changes between redraws. A tap goes
 * from the button through CardClicked to the stored handlers, then to the class-wide event.
 */
#include "game/heroes/card_instance.h"

#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_info_prefab.h"

#include <stdexcept>

namespace {

/// The record as a T; none stays none, another kind is the caller's mistake.
template <class T> std::shared_ptr<T> Typed(const std::shared_ptr<SaveableInstancedData>& record, const char* card)
{
    // Tested before the cast, because a failed cast also gives null: no record is allowed, a wrong
    // kind throws.
    if (!record)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(record);
    if (!typed)
        throw std::invalid_argument(std::string(card) + " was handed a record of another kind: " + record->masterID);
    return typed;
}

} // namespace

void CardInstance::Initialize(std::shared_ptr<SaveableInstancedData> record, int index, float cardScale,
                              TapHandler handler)
{
    saveableData = std::move(record);
    cardIndex = index;
    // Calling an empty std::function throws, so only a callable handler is stored for CardClicked.
    if (handler)
        onClicked.push_back(std::move(handler));
    if (cardInfoPrefab) {
        cardInfoPrefab->InitValues(saveableData);
        cardInfoPrefab->Node().SetLocalScale({cardScale, cardScale, cardScale});
    }
    Node().SetActive(true);
}

void CardInstance::UpdateInfo(std::shared_ptr<SaveableInstancedData> record, TapHandler handler)
{
    // The scale is read back from the face: a card set up at 0.8 has 0.8 on all three axes, so x
    // alone restores it.
    Initialize(std::move(record), cardIndex, CurrentScale(), std::move(handler));
}

void CardInstance::CardClicked()
{
    // A copy: a handler may initialise the card again.
    const auto handlers = onClicked;
    // cardIndex is read anew for each handler, so after one re-initialises the card at another
    // index the later ones get the new index. Handlers added meanwhile first run on the next tap.
    for (const auto& handler : handlers)
        handler(cardIndex);
    OnAnyCardInstanceTapped->Raise();
}

float CardInstance::CurrentScale() const
{
    return cardInfoPrefab ? cardInfoPrefab->Node().LocalScale().x : 1.0f;
}

void CharacterCardInstance::UpdateInfo(std::shared_ptr<SaveableInstancedData> record, TapHandler handler)
{
    // A record of another kind throws here, before the card's record or face is touched.
    UpdateInfo(Typed<SaveableCharacterData>(record, "A hero card"), cardIndex, std::move(handler));
}

void CharacterCardInstance::UpdateInfo(std::shared_ptr<SaveableCharacterData> record, int index, TapHandler handler)
{
    Initialize(std::move(record), index, CurrentScale(), std::move(handler));
}

std::shared_ptr<SaveableCharacterData> CharacterCardInstance::SaveableCharacter() const
{
    return Typed<SaveableCharacterData>(SaveableData(), "A hero card");
}

const CharacterObject* CharacterCardInstance::CharacterObject() const
{
    auto record = SaveableCharacter();
    return record ? record->CharacterObject() : nullptr;
}

void EquipableCardInstance::Initialize(std::shared_ptr<SaveableInstancedData> record, int index, float cardScale,
                                       TapHandler handler)
{
    // A refresh with the same record keeps its one subscription. For another record the old one is
    // unsubscribed first; listened remembers which record holds the callback.
    if (record != listened) {
        if (listened)
            listened->onDataChange.Remove(this, &EquipableCardInstance::SetEquiped);
        listened = record;
        if (listened)
            listened->onDataChange.Add(this, &EquipableCardInstance::SetEquiped);
    }
    CardInstance::Initialize(std::move(record), index, cardScale, std::move(handler));
    // Must follow the base call, which sets the SaveableData() read here; the subscription reports
    // later changes, not the first state.
    SetEquiped();
}

void EquipableCardInstance::UpdateInfo(std::shared_ptr<SaveableInstancedData> record, TapHandler handler)
{
    UpdateInfo(Typed<SaveableEquipableData>(record, "A gear card"), cardIndex, std::move(handler));
}

void EquipableCardInstance::UpdateInfo(std::shared_ptr<SaveableEquipableData> record, int index, TapHandler handler)
{
    Initialize(std::move(record), index, CurrentScale(), std::move(handler));
}

void EquipableCardInstance::SetEquiped()
{
    if (!equippedContainer)
        return;
    // With a plain cast, a record of another kind just hides the marker, where Typed would throw.
    auto record = std::dynamic_pointer_cast<SaveableEquipableData>(SaveableData());
    equippedContainer->SetActive(record && record->EquippedToCharacterData() != nullptr);
}

std::shared_ptr<SaveableEquipableData> EquipableCardInstance::SaveableEquipable() const
{
    return Typed<SaveableEquipableData>(SaveableData(), "A gear card");
}

const EquipableObject* EquipableCardInstance::EquipableObject() const
{
    auto record = SaveableEquipable();
    return record ? record->EquipableObject() : nullptr;
}

void EquipableCardInstance::OnDestroy()
{
    // The record outlives the card: it belongs to the inventory.
    if (listened)
        listened->onDataChange.Remove(this, &EquipableCardInstance::SetEquiped);
    listened.reset();
}

void EquipableCardInstance_Selectable::UpdateInfo(std::shared_ptr<SaveableInstancedData> record,
                                                  std::function<void(EquipableCardInstance_Selectable&, bool)> selected)
{
    onSelected = std::move(selected);
    // Initialize only appends, so the old toggle has to go first: two toggles in one tap would
    // turn false to true and back to false.
    onClicked.clear();
    Initialize(std::move(record), cardIndex, CurrentScale(),
               [self = engine::Ref<EquipableCardInstance_Selectable>(this)](int) {
                   if (self)
                       self->Select(!self->isSelected);
               });
}

void EquipableCardInstance_Selectable::Select(bool value)
{
    isSelected = value;
    if (selectedContainer)
        selectedContainer->SetActive(value);
    // Told last, so the owner finds isSelected and the marker already updated; it is told even
    // when the value is unchanged.
    if (onSelected)
        onSelected(*this, value);
}

void CurrencyCardInstance::UpdateInfo(std::shared_ptr<SaveableInstancedData> record, TapHandler handler)
{
    Initialize(Typed<SaveableCurrencyData>(record, "A currency card"), cardIndex, CurrentScale(), std::move(handler));
}

std::shared_ptr<SaveableCurrencyData> CurrencyCardInstance::SaveableCurrency() const
{
    return Typed<SaveableCurrencyData>(SaveableData(), "A currency card");
}

const CurrencyObject* CurrencyCardInstance::CurrencyObject() const
{
    auto record = SaveableCurrency();
    return record ? record->CurrencyObject() : nullptr;
}

void CharacterCardSupport::SetPlayerOwner(const std::string& playerOwnerName)
{
    if (_playerDisplayName)
        _playerDisplayName->SetText(playerOwnerName);
}

void CharacterCardSupport::SetupOnClick(std::function<void()> onClickAction)
{
    // The action runs first and may destroy the card, so the card is reached through a Ref tested
    // afterwards. Another call replaces the stored pair.
    onSupportCardClicked = [action = std::move(onClickAction), self = engine::Ref<CharacterCardSupport>(this)] {
        if (action)
            action();
        if (self)
            self->ToggleSelected_True();
    };
}

void CharacterCardSupport::ToggleSelected(bool value)
{
    _isSelected = value;
    if (_selectedOverlay)
        _selectedOverlay->SetActive(value);
}

void TapToClick(CardInstance& card)
{
    auto* button = card.Node().Get<engine::ui::Button>();
    if (!button)
        button = &card.Node().Add<engine::ui::Button>();
    // CardClicked is virtual, so a derived card's override runs through this base pointer.
    button->onClick.Add(&card, &CardInstance::CardClicked);
}
