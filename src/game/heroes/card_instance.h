#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

#include "game/heroes/card_info_prefab.h"
class SaveableInstancedData;
class SaveableCharacterData;
class SaveableEquipableData;
class SaveableCurrencyData;
class CharacterObject;
class EquipableObject;
class CurrencyObject;

/// A card that shows one record of the player's collection through its face and reports taps to
/// its owner with its index in the owner's list. The card never owns the record.
class CardInstance : public engine::Component {
public:
    using TapHandler = std::function<void(int)>;

    /// Raised after every tap on any card; the tutorials wait on it.
    inline static engine::Static<engine::Event<>> OnAnyCardInstanceTapped;

    /// The face; set by the layout. Its local scale is the card's scale.
    engine::Ref<::CardInfoPrefab> cardInfoPrefab;
    int cardIndex = 0;

    const std::shared_ptr<SaveableInstancedData>& SaveableData() const { return saveableData; }
    void SetSaveableData(std::shared_ptr<SaveableInstancedData> value) { saveableData = std::move(value); }
    ::CardInfoPrefab* CardInfoPrefab() const { return cardInfoPrefab.Get(); }

    /// Shows `record` at `index` with the face scaled to `cardScale` and activates the card.
    /// A given handler is added to those there are, never replacing them: refreshes pass none.
    virtual void Initialize(std::shared_ptr<SaveableInstancedData> record, int index, float cardScale,
                            TapHandler onClicked);
    /// Initialize with the current index and scale.
    virtual void UpdateInfo(std::shared_ptr<SaveableInstancedData> record, TapHandler onClicked);
    /// Calls the tap handlers with cardIndex in the order they were added, then the class-wide event.
    virtual void CardClicked();
    int HandlerCount() const { return static_cast<int>(onClicked.size()); }

protected:
    /// The x scale of the face, 1 without a face.
    float CurrentScale() const;
    std::vector<TapHandler> onClicked;

private:
    std::shared_ptr<SaveableInstancedData> saveableData;
};

/// A hero card. It refuses records that are not heroes.
class CharacterCardInstance : public CardInstance {
public:
    void UpdateInfo(std::shared_ptr<SaveableInstancedData> record, TapHandler onClicked) override;
    void UpdateInfo(std::shared_ptr<SaveableCharacterData> record, int index, TapHandler onClicked);
    std::shared_ptr<SaveableCharacterData> SaveableCharacter() const;
    const ::CharacterObject* CharacterObject() const;
};

/// A gear card with an equipped marker that follows the record while the card lives.
class EquipableCardInstance : public CardInstance {
public:
    engine::Ref<engine::Node> equippedContainer;

    void Initialize(std::shared_ptr<SaveableInstancedData> record, int index, float cardScale,
                    TapHandler onClicked) override;
    void UpdateInfo(std::shared_ptr<SaveableInstancedData> record, TapHandler onClicked) override;
    virtual void UpdateInfo(std::shared_ptr<SaveableEquipableData> record, int index, TapHandler onClicked);
    /// Shows the marker exactly when the card has a record worn by a hero.
    void SetEquiped();
    std::shared_ptr<SaveableEquipableData> SaveableEquipable() const;
    const ::EquipableObject* EquipableObject() const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<SaveableInstancedData> listened;
};

/// A gear card whose taps toggle a selected marker.
class EquipableCardInstance_Selectable : public EquipableCardInstance {
public:
    engine::Ref<engine::Node> selectedContainer;
    bool isSelected = false;
    std::function<void(EquipableCardInstance_Selectable&, bool)> onSelected;

    /// Replaces the tap handlers by the toggle and shows `record`.
    void UpdateInfo(std::shared_ptr<SaveableInstancedData> record,
                    std::function<void(EquipableCardInstance_Selectable&, bool)> selected);
    using EquipableCardInstance::UpdateInfo;
    void Select(bool value);
};

/// A material or currency card.
class CurrencyCardInstance : public CardInstance {
public:
    void UpdateInfo(std::shared_ptr<SaveableInstancedData> record, TapHandler onClicked) override;
    std::shared_ptr<SaveableCurrencyData> SaveableCurrency() const;
    const ::CurrencyObject* CurrencyObject() const;
};

/// A support ally's hero card with its owner's name and a selected marker.
class CharacterCardSupport : public CharacterCardInstance {
public:
    engine::Ref<engine::ui::Text> _playerDisplayName;
    engine::Ref<engine::Node> _selectedOverlay;
    std::function<void()> onSupportCardClicked;

    void SetPlayerOwner(const std::string& playerOwnerName);
    /// Stores the support action followed by selecting the card; the ally lists select cards
    /// themselves, so nothing here runs it.
    void SetupOnClick(std::function<void()> onClickAction);
    void ToggleSelected(bool value);
    void ToggleSelected_True() { ToggleSelected(true); }
    bool isSelected() const { return _isSelected; }

private:
    bool _isSelected = false;
};

/// A card answers taps through a button on its node, added when the template has none.
void TapToClick(CardInstance& card);
