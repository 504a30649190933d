#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/heroes/skill_ui_info.h"
#include "game/heroes/viewer/card_model_viewer_information.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EquipableCardInstance;
class SaveableCharacterData;
class SaveableEquipableData;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

using EquipableChanged = std::function<void(const std::shared_ptr<SaveableEquipableData>&)>;

/// Lists the player's weapons that fit the hero, or the accessories of its element, to pick the one to
/// equip. Items worn by any hero are listed with their mark and cannot be picked.
class CardModelViewer_CharacterEquipableChangeWindow : public UIListenerHandler {
public:
    static constexpr const char* events = "equipchange";

    engine::Ref<engine::ui::Text> mainTitleLabel;
    engine::Ref<engine::ui::Text> cardsTitleLabel;
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> currentNull;
    engine::Ref<engine::Node> newNull;
    engine::Ref<EquipableCardInstance> currentEquipable;
    engine::Ref<EquipableCardInstance> newEquipable;
    /// The list card template and the grid the cards go under.
    std::string selecteableCardPref;
    engine::Ref<engine::Node> cardParent;
    std::vector<engine::Ref<EquipableCardInstance>> loadedCards;
    std::shared_ptr<SaveableCharacterData> selectedCharData;
    std::shared_ptr<SaveableEquipableData> currentEquipableData;
    std::shared_ptr<SaveableEquipableData> newEquipableData;
    EquipableChanged onEquipableChanged;
    std::vector<std::string> equipableMasterIDs;

    /// Loads the definitions of the owned items of the slot's kind, then lists those that fit. A pick
    /// left from an earlier showing is dropped.
    void Show(std::shared_ptr<SaveableCharacterData> hero, std::shared_ptr<SaveableEquipableData> current,
              bool isWeapon, EquipableChanged onChanged);
    void Hide();
    void BackButtonEvent() { Hide(); }
    /// None clears the pick; a worn item is ignored.
    void CardClicked(const std::shared_ptr<SaveableEquipableData>& item);

protected:
    void OnDisable() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void Fill(bool isWeapon);
    void ClearCards();
    void Release();
};

/// The equipped item's card and description, with Change, Enhance (weapons only) and Unequip.
class CardModelViewer_CharacterEquipableInformation : public UIListenerHandler {
public:
    static constexpr const char* events = "equipinfo";

    engine::Ref<engine::Node> container;
    engine::Ref<EquipableCardInstance> equipableInfo;
    engine::Ref<engine::ui::Text> equipableName;
    engine::Ref<engine::ui::Text> equipableDescription;
    engine::Ref<CardModelViewer_CharacterEquipableChangeWindow> equipableChangeWindow;
    engine::Ref<engine::Node> enhanceButton;
    std::shared_ptr<SaveableCharacterData> selectedCharacterData;
    std::shared_ptr<SaveableEquipableData> saveableEquipableData;
    EquipableChanged onEquipableChanged;
    bool isWeapon = true;

    /// An empty slot goes straight to the change window.
    void Show(std::shared_ptr<SaveableCharacterData> hero, std::shared_ptr<SaveableEquipableData> item, bool weapon,
              EquipableChanged onChanged);
    void Hide();
    /// Applies the shown item (none after Unequip), then hides.
    void BackButtonEvent();
    void RefreshInfo();
    /// Shows the hero's item in the slot again, or closes when the slot is empty.
    void OnCharacterUpdate();

protected:
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void OpenGearViewer();
};

/// The hero viewer's information panel: name, element, origin, level, attack and health, biography,
/// rank stars, awaken marks and the two gear slots.
class CardModelViewer_CharacterInformation : public CardModelViewer_Information<SaveableCharacterData>,
                                             public ICardViewer {
public:
    std::vector<engine::Ref<engine::Node>> rankStars;
    engine::Ref<engine::ui::Text> heroName;
    engine::Ref<engine::ui::Image> displayElement;
    engine::Ref<engine::ui::Text> displayElementLabel;
    engine::Ref<engine::ui::Image> originIcon;
    engine::Ref<engine::ui::Text> originLabel;
    engine::Ref<engine::ui::Text> heroLevel;
    engine::Ref<engine::ui::Text> attackValue;
    engine::Ref<engine::ui::Text> hpValue;
    std::vector<engine::Ref<engine::ui::Image>> awakenImages;
    /// [0] still open, [1] earned, [2] the fifth awakening.
    std::array<std::string, 3> awakenSprites;
    engine::Ref<engine::ui::Text> heroBio;
    engine::Ref<engine::Node> statsScrollRect;
    engine::Ref<engine::Node> originScrollRect;
    engine::Ref<engine::ui::Text> statsOrginButtonLabel;
    engine::Ref<EquipableCardInstance> weaponCard;
    engine::Ref<EquipableCardInstance> accessoryCard;
    engine::Ref<CardModelViewer_CharacterEquipableInformation> equipableInformation;

    engine::Event<const std::shared_ptr<SaveableCharacterData>&>& EventSaveableCharacterDataAssigned() override
    {
        return assigned;
    }
    const std::shared_ptr<SaveableCharacterData>& Hero() const { return saveableData; }

    void InitValues(std::shared_ptr<SaveableCharacterData> data) override;
    void SetAwaken(int awaken);
    void SetStatsOriginCliked(bool isStats);
    void OnStatsOriginToggle();
    void EquipableSelected(bool isWeapon);

protected:
    void Start() override;

private:
    void ShowSlot(const engine::Ref<EquipableCardInstance>& card, const std::shared_ptr<SaveableEquipableData>& item,
                  bool isWeapon);
    void Change(bool isWeapon, const std::shared_ptr<SaveableEquipableData>& item);

    engine::Event<const std::shared_ptr<SaveableCharacterData>&> assigned;
    /// The instance id the backend holds for each slot: [0] weapon, [1] accessory.
    std::array<std::string, 2> written;
};

/// The recruitment viewer's panel: name, element, attack, health and the active skill of the hero shown.
class CardModelViewer_CharacterGacha : public engine::Component, public ICardViewer {
public:
    std::vector<engine::Ref<engine::Node>> rankStars;
    engine::Ref<engine::ui::Text> angelName;
    engine::Ref<engine::ui::Text> elementDisplay;
    engine::Ref<engine::ui::Text> attckValue;
    engine::Ref<engine::ui::Text> healthValue;
    engine::Ref<engine::ui::Text> skill;
    engine::Ref<engine::ui::Text> skillDesc;
    std::shared_ptr<SaveableCharacterData> saveableCharacterData;

    engine::Event<const std::shared_ptr<SaveableCharacterData>&>& EventSaveableCharacterDataAssigned() override
    {
        return assigned;
    }
    void Show(bool isShow);
    /// Nothing for a hero whose definition is not loaded.
    void InitValues(std::shared_ptr<SaveableCharacterData> hero);
    void SetTier(int rank);

private:
    engine::Event<const std::shared_ptr<SaveableCharacterData>&> assigned;
};
