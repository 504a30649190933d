/*
 * Shows a hero's details and lets the player change the gear in its weapon and accessory slots. A
 * tap on a slot in the information panel opens the equipment popup, or the change window directly
 * when the slot is empty. Both report the chosen item through an EquipableChanged callback that
 * ends in CardModelViewer_CharacterInformation::Change, which equips it, redraws the panel and
 * saves the id if it differs from the last one written. Definitions must be loaded before items
 * can be matched to a hero, so the change window fills its list in a load callback. The
 * recruitment panel stands apart and only displays a hero.
 */
#include "game/heroes/hero_equipment_panels.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/inventory_keys.h"
#include "game/battle/skill_object.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/equipable_viewer.h"
#include "game/shell/app_event_listener.h"

#include <algorithm>

namespace {

// Looked up on each call, so nothing here holds on to a reference to the account between calls.
AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

// Sort key for the change window. An item without a definition or without rarity data counts as 0
// instead of failing.
int RarityOf(const SaveableEquipableData& item)
{
    const auto* definition = item.EquipableObject();
    const auto* rarity = definition ? definition->CardRarityData() : nullptr;
    return rarity ? static_cast<int>(rarity->rarity) : 0;
}

/// Whether the item goes in the slot of that kind on this hero: a weapon of the hero's kind, an
/// accessory of its element.
bool Fits(const SaveableEquipableData& item, const CharacterObject& hero, bool isWeapon)
{
    // Both the saved record and its definition must be of the weapon type. A definition that is
    // not loaded comes back as null, the cast of null stays null, and the item does not fit.
    if (isWeapon) {
        const auto* weapon = dynamic_cast<const WeaponObject*>(item.EquipableObject());
        return dynamic_cast<const SaveableWeaponData*>(&item) && weapon &&
               weapon->characterTag == hero.character.characterTag;
    }
    const auto* accessory = item.EquipableObject();
    return dynamic_cast<const SaveableAccessoryData*>(&item) && accessory && accessory->Element() == hero.Element();
}

// Looks at the type of the saved record alone, so it works before any definition is loaded. Show
// relies on this to choose what to load, whereas Fits needs the definition.
bool OfKind(const SaveableEquipableData& item, bool isWeapon)
{
    return isWeapon ? dynamic_cast<const SaveableWeaponData*>(&item) != nullptr
                    : dynamic_cast<const SaveableAccessoryData*>(&item) != nullptr;
}

// Scene references are optional here: a panel laid out without one of the nodes skips it.
void SetActive(const engine::Ref<engine::Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

// No item gives an empty id, which is how an empty slot is compared and saved in Change.
std::string IdOf(const std::shared_ptr<SaveableEquipableData>& item)
{
    return item ? item->instanceID : std::string{};
}

} // namespace

// --- change window ---

void CardModelViewer_CharacterEquipableChangeWindow::Show(std::shared_ptr<SaveableCharacterData> hero,
                                                          std::shared_ptr<SaveableEquipableData> current, bool isWeapon,
                                                          EquipableChanged onChanged)
{
    // The pick belongs to one showing: equipping must never apply an earlier hero's or slot's.
    newEquipableData = nullptr;
    // Gives back the definitions of the previous showing before new ids are gathered, so
    // equipableMasterIDs describes one showing and each id is unloaded once for its load.
    Release();
    // Gathers every owned item of the kind, not just the fitting ones: whether an item fits can be
    // told only from the definition this load brings in.
    for (const auto& item : Account().inventorySaveData.ownedEquipables.ownedEquipables)
        if (item && OfKind(*item, isWeapon))
            equipableMasterIDs.push_back(item->masterID);
    // The window may be gone by the time the load finishes, so the callback holds a Ref and tests
    // it before touching any member.
    engine::Ref<CardModelViewer_CharacterEquipableChangeWindow> self(this);
    MasterIDManager::LoadAddressableReferences(equipableMasterIDs, this, [self, hero, current, isWeapon, onChanged] {
        if (!self)
            return;
        // The showing's data is stored only once the definitions are there, right before Fill
        // reads it.
        self->selectedCharData = hero;
        self->currentEquipableData = current;
        self->onEquipableChanged = onChanged;
        self->Fill(isWeapon);
    });
}

// Draws the window from the members set in Show's callback: titles, the current item, an empty
// pick, then one card per fitting item.
void CardModelViewer_CharacterEquipableChangeWindow::Fill(bool isWeapon)
{
    SetActive(container, true);
    // Pairs with the removal in Hide.
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [this] { BackButtonEvent(); });
    if (mainTitleLabel)
        mainTitleLabel->SetText(isWeapon ? "Equip Weapon" : "Equip Accessory");
    if (cardsTitleLabel)
        cardsTitleLabel->SetText(isWeapon ? "Weapons" : "Accessories");
    if (currentEquipable) {
        if (currentEquipableData)
            currentEquipable->UpdateInfo(currentEquipableData, 0, {});
        // The card and its placeholder are opposites: with an item in the slot the card shows and
        // currentNull is hidden, with an empty slot the reverse.
        currentEquipable->Node().SetActive(currentEquipableData != nullptr);
    }
    if (newEquipable) {
        engine::Ref<CardModelViewer_CharacterEquipableChangeWindow> self(this);
        newEquipable->Node().SetActive(false);
    }
    SetActive(currentNull, !currentEquipableData);
    // Nothing is picked yet, so the placeholder of the new item shows until CardClicked replaces
    // it.
    SetActive(newNull, true);
    // The loop below only appends, so without this the cards of the last showing would stay beside
    // the new ones.
    ClearCards();

    // Without a hero or its definition nothing can be matched and the list stays empty.
    const CharacterObject* heroDefinition = selectedCharData ? selectedCharData->CharacterObject() : nullptr;
    std::vector<std::shared_ptr<SaveableEquipableData>> fitting;
    for (const auto& item : Account().inventorySaveData.ownedEquipables.ownedEquipables)
        if (item && heroDefinition && Fits(*item, *heroDefinition, isWeapon))
            fitting.push_back(item);
    // Highest rarity first. The sort is stable, so items of equal rarity keep their inventory
    // order: rarities 1, 3, 2, 3 become 3, 3, 2, 1 with the first 3 still ahead of the second.
    std::ranges::stable_sort(fitting, [](const auto& a, const auto& b) { return RarityOf(*a) > RarityOf(*b); });
    if (!cardParent)
        return;
    for (std::size_t i = 0; i < fitting.size(); ++i) {
        engine::Node& node = engine::World::Current().Instantiate(selecteableCardPref, cardParent.Get());
        node.SetName("EquipableCard" + std::to_string(i + 1));
        auto* card = node.Get<EquipableCardInstance>();
        if (!card) {
            // The template carries no equipment card, so the copy just made is removed instead of
            // being left in the grid.
            node.Destroy();
            continue;
        }
        engine::Ref<CardModelViewer_CharacterEquipableChangeWindow> self(this);
        // A copy of the shared pointer, because the click callback outlives the local list.
        const auto item = fitting[i];
        card->Initialize(item, static_cast<int>(i), 1.0f, [self, item](int) {
            if (self)
                self->CardClicked(item);
        });
        // Worn items stay in the list; CardClicked is what refuses them.
        card->SetEquiped();
        // A card that tells a tap from a hold takes its taps itself.
        if (dynamic_cast<engine::ui::PointerClickHandler*>(card) == nullptr)
            TapToClick(*card);
        loadedCards.emplace_back(card);
    }
}

// Sets the pick and its preview without equipping anything; that waits for the Equip button.
// Clicking a worn item returns early, so an earlier pick is kept.
void CardModelViewer_CharacterEquipableChangeWindow::CardClicked(const std::shared_ptr<SaveableEquipableData>& item)
{
    if (item && item->EquippedToCharacterData())
        return;
    newEquipableData = item;
    if (newEquipable) {
        if (item)
            newEquipable->UpdateInfo(item, 0, {});
        newEquipable->Node().SetActive(item != nullptr);
    }
    SetActive(newNull, item == nullptr);
}

void CardModelViewer_CharacterEquipableChangeWindow::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "EquipButton") {
        // Without a pick the current item is reported again, which leaves the slot as it was; for
        // an empty slot that is null. The callback runs before the window closes.
        if (onEquipableChanged)
            onEquipableChanged(newEquipableData ? newEquipableData : currentEquipableData);
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
    } else if (buttonName == "BackButton") {
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
    }
}

// Only takes the window off the screen. Cards stay until the next Fill, and definitions until the
// next Show or OnDisable.
void CardModelViewer_CharacterEquipableChangeWindow::Hide()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    SetActive(container, false);
}

// A card may already have been destroyed with its parent, hence the test on each reference.
void CardModelViewer_CharacterEquipableChangeWindow::ClearCards()
{
    for (const auto& card : loadedCards)
        if (card)
            card->Node().Destroy();
    loadedCards.clear();
}

// Clearing the list after the unload keeps the same ids from being unloaded twice when OnDisable
// follows Show's own call, or the other way round.
void CardModelViewer_CharacterEquipableChangeWindow::Release()
{
    MasterIDManager::UnloadAddressableReferences(equipableMasterIDs);
    equipableMasterIDs.clear();
}

void CardModelViewer_CharacterEquipableChangeWindow::OnDisable()
{
    UIListenerHandler::OnDisable();
    Release();
}

// --- equipment popup ---

void CardModelViewer_CharacterEquipableInformation::Show(std::shared_ptr<SaveableCharacterData> hero,
                                                         std::shared_ptr<SaveableEquipableData> item, bool weapon,
                                                         EquipableChanged onChanged)
{
    // Without a hero there is no slot to describe, so an open popup is closed.
    if (!hero) {
        Hide();
        return;
    }
    selectedCharacterData = std::move(hero);
    saveableEquipableData = std::move(item);
    isWeapon = weapon;
    onEquipableChanged = std::move(onChanged);
    // Enhancing exists for weapons only; OnButtonClick checks the same condition again.
    SetActive(enhanceButton, isWeapon);
    // The popup itself stays unopened for an empty slot. The change window gets the panel's
    // callback directly, so a pick there goes straight to the hero without passing through this
    // popup.
    if (!saveableEquipableData) {
        if (equipableChangeWindow)
            equipableChangeWindow->Show(selectedCharacterData, nullptr, isWeapon, onEquipableChanged);
        return;
    }
    RefreshInfo();
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [this] { BackButtonEvent(); });
    SetActive(container, true);
}

// Called on opening and after a change. The card depends on the item, the texts on its definition:
// an item whose definition is missing still shows its card, but with the fallback texts.
void CardModelViewer_CharacterEquipableInformation::RefreshInfo()
{
    const auto* definition = saveableEquipableData ? saveableEquipableData->EquipableObject() : nullptr;
    if (equipableInfo) {
        if (saveableEquipableData)
            equipableInfo->UpdateInfo(saveableEquipableData, 0, {});
        equipableInfo->Node().SetActive(saveableEquipableData != nullptr);
    }
    if (equipableName)
        equipableName->SetText(definition ? definition->displayName() : "???");
    if (equipableDescription)
        equipableDescription->SetText(definition ? definition->descriptionText() : "Can't find object");
}

// The gear viewer stands in for the hero viewer while it is open; on return the slot is read again.
void CardModelViewer_CharacterEquipableInformation::OpenGearViewer()
{
    auto showHeroViewer = [](bool shown) {
        if (auto viewer = *CardModelViewer_Character::Instance)
            viewer->Node().SetActive(shown);
    };
    engine::Ref<CardModelViewer_CharacterEquipableInformation> self(this);
    CardModelViewer_Equipable::LoadEquipables(
        {saveableEquipableData}, 0, "WEAPON INFORMATION", [showHeroViewer] { showHeroViewer(false); },
        [self, showHeroViewer] {
            // Done before the test on self: the hero viewer has to come back even if this popup
            // was destroyed while the gear viewer was open.
            showHeroViewer(true);
            if (self)
                self->OnCharacterUpdate();
        });
}

// Change keeps the popup open and redraws it, Enhance hands over to the gear viewer, and Unequip
// and the back buttons close it through BackButtonEvent.
void CardModelViewer_CharacterEquipableInformation::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "ChangeButton" && equipableChangeWindow) {
        engine::Ref<CardModelViewer_CharacterEquipableInformation> self(this);
        // Wraps the panel's callback: the choice is first passed on to the hero, then shown here.
        equipableChangeWindow->Show(selectedCharacterData, saveableEquipableData, isWeapon,
                                    [self](const std::shared_ptr<SaveableEquipableData>& chosen) {
                                        if (!self)
                                            return;
                                        if (self->onEquipableChanged)
                                            self->onEquipableChanged(chosen);
                                        // Closing the popup reports this member, so it must follow
                                        // the choice; otherwise the close would put the old item
                                        // back on the hero.
                                        self->saveableEquipableData = chosen;
                                        self->RefreshInfo();
                                    });
    } else if (buttonName == "EnhanceButton" && isWeapon && saveableEquipableData) {
        OpenGearViewer();
    } else if (buttonName == "UnequipButton") {
        // Cleared before closing, because BackButtonEvent reports whatever is held here, and null
        // is what empties the slot.
        saveableEquipableData = nullptr;
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
    } else if (buttonName == "Bg" || buttonName == "BackButton") {
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
    }
}

// Reports the item even when nothing changed. Change then equips the same item again and redraws,
// but its id comparison stops a second save.
void CardModelViewer_CharacterEquipableInformation::BackButtonEvent()
{
    if (onEquipableChanged)
        onEquipableChanged(saveableEquipableData);
    Hide();
}

void CardModelViewer_CharacterEquipableInformation::Hide()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    SetActive(container, false);
}

// Reads the slot from the hero instead of trusting the item held here, since the gear viewer may
// have changed it. The two getters are converted to the base pointer so that one variable can take
// either.
void CardModelViewer_CharacterEquipableInformation::OnCharacterUpdate()
{
    std::shared_ptr<SaveableEquipableData> item;
    if (selectedCharacterData)
        item = isWeapon ? std::shared_ptr<SaveableEquipableData>(selectedCharacterData->EquipedWeaponSaveableData())
                        : std::shared_ptr<SaveableEquipableData>(selectedCharacterData->EquipedAccessorySaveableData());
    // Show takes its arguments by value, so passing this popup's own members copies them before
    // they are assigned again.
    if (item)
        Show(selectedCharacterData, item, isWeapon, onEquipableChanged);
    else
        BackButtonEvent();
}

// --- information panel ---

void CardModelViewer_CharacterInformation::Start()
{
    // The panel opens on the stats page.
    SetStatsOriginCliked(true);
    for (const bool isWeapon : {true, false}) {
        const auto& card = isWeapon ? weaponCard : accessoryCard;
        if (!card)
            continue;
        engine::Ref<CardModelViewer_CharacterInformation> self(this);
        // The gear cards start without an item; InitValues gives them one through ShowSlot. The
        // callback carries only the slot kind, so a tap acts on whichever hero is shown at that
        // moment.
        card->Initialize(nullptr, 0, 1.0f, [self, isWeapon](int) {
            if (self)
                self->EquipableSelected(isWeapon);
        });
        TapToClick(*card);
    }
}

// Exactly one page is visible. The button names the page it leads to, not the one on screen, hence
// \"Origin\" while the stats show.
void CardModelViewer_CharacterInformation::SetStatsOriginCliked(bool isStats)
{
    SetActive(statsScrollRect, isStats);
    SetActive(originScrollRect, !isStats);
    if (statsOrginButtonLabel)
        statsOrginButtonLabel->SetText(isStats ? "Origin" : "Stats");
}

// The visible page is the state; no separate flag is kept. Without a stats node the result is true
// on each press.
void CardModelViewer_CharacterInformation::OnStatsOriginToggle()
{
    SetStatsOriginCliked(!(statsScrollRect && statsScrollRect->ActiveSelf()));
}

// Redraws the whole panel for a hero; Change calls it again after each swap. A hero without a
// loaded definition is refused before anything is touched, so the previous hero stays on screen.
void CardModelViewer_CharacterInformation::InitValues(std::shared_ptr<SaveableCharacterData> data)
{
    const CharacterObject* definition = data ? data->CharacterObject() : nullptr;
    if (!definition)
        return;
    // The argument is moved from here on, so everything below reads saveableData. The definition
    // was fetched beforehand for the same reason.
    CardModelViewer_Information::InitValues(std::move(data));
    const auto& display = definition->character.displayStats;
    if (heroName)
        heroName->SetText(display.displayName);
    if (const CharacterElement* element = definition->Element()) {
        if (displayElement && !element->affinityIcon.Empty())
            displayElement->SetSprite(engine::render::Textures::Sprite(element->affinityIcon.key));
        if (displayElementLabel)
            displayElementLabel->SetText("Affinity\n" + element->displayName);
    }
    const OriginData* origin = display.origin.Get();
    // A hero without an origin gets an empty label, so the text of the last hero does not remain.
    if (originLabel)
        originLabel->SetText(origin ? origin->originName : "");
    if (originIcon && origin && !origin->originIcon.Empty())
        originIcon->SetSprite(engine::render::Textures::Sprite(origin->originIcon.key));
    if (heroLevel)
        heroLevel->SetText("Level " + saveableData->DisplayLevel());
    if (attackValue)
        attackValue->SetText(NumberFormatter::ToRPGNumber(saveableData->GetAttackLeveledValue(true, 1), 0));
    if (hpValue)
        hpValue->SetText(NumberFormatter::ToRPGNumber(saveableData->GetHpLeveledValue(true, 1), 0));
    if (heroBio)
        heroBio->SetText(display.biography);
    ShowSlot(weaponCard, saveableData->EquipedWeaponSaveableData(), true);
    ShowSlot(accessoryCard, saveableData->EquipedAccessorySaveableData(), false);
    // Rank 3 lights the stars at index 0, 1 and 2 and switches the rest off.
    for (std::size_t i = 0; i < rankStars.size(); ++i)
        SetActive(rankStars[i], static_cast<int>(i) < saveableData->tier());
    SetAwaken(saveableData->awaken);
    // Raised last, so listeners find the panel already showing the new hero.
    assigned.Raise(saveableData);
}

void CardModelViewer_CharacterInformation::ShowSlot(const engine::Ref<EquipableCardInstance>& card,
                                                    const std::shared_ptr<SaveableEquipableData>& item, bool)
{
    if (!card)
        return;
    // Called for null as well, so the card learns that its slot is now empty.
    card->SetSaveableData(item);
    if (item)
        card->UpdateInfo(item, 0, {});
    // An empty slot shows the card's back only: its pictures and texts stand under "Content". Its glow and
    // frame go back to the plain white of a slot that never held gear, not the colours of the piece taken off.
    if (auto* content = card->Node().Find("Content"))
        content->SetActive(item != nullptr);
    if (const ::CardInfoPrefab* face = card->CardInfoPrefab(); face && !item) {
        for (const auto& glow : face->cardAffinityGraphicList)
            if (glow)
                glow->SetColor(engine::Color(1, 1, 1, 0.55f));
        for (const auto& border : face->cardRarityBorderList)
            if (border)
                border->SetColor(engine::Color::White());
    }
}

// Clamped to 0 to 5. With 3, the images at index 0 to 2 take the earned picture and the others the
// open one. With 5, index 0 to 4 are earned and a sixth image, if there is one, takes the third
// picture.
void CardModelViewer_CharacterInformation::SetAwaken(int awaken)
{
    const int a = std::clamp(awaken, 0, 5);
    for (std::size_t i = 0; i < awakenImages.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& picture =
            index < a ? awakenSprites[1] : (a == 5 && index == 5 ? awakenSprites[2] : awakenSprites[0]);
        // An empty picture key leaves the image as it is.
        if (awakenImages[i] && !picture.empty())
            awakenImages[i]->SetSprite(engine::render::Textures::Sprite(picture));
    }
}

void CardModelViewer_CharacterInformation::EquipableSelected(bool isWeapon)
{
    if (!saveableData || !equipableInformation)
        return;
    const std::shared_ptr<SaveableEquipableData> current =
        isWeapon ? std::shared_ptr<SaveableEquipableData>(saveableData->EquipedWeaponSaveableData())
                 : std::shared_ptr<SaveableEquipableData>(saveableData->EquipedAccessorySaveableData());
    // Sets the starting point for Change's comparison each time a slot is opened, because the
    // panel may have moved to another hero since the last write.
    written[isWeapon ? 0 : 1] = IdOf(current);
    engine::Ref<CardModelViewer_CharacterInformation> self(this);
    equipableInformation->Show(saveableData, current, isWeapon,
                               [self, isWeapon](const std::shared_ptr<SaveableEquipableData>& item) {
                                   if (self)
                                       self->Change(isWeapon, item);
                               });
}

// End point of both windows' callbacks. It can run several times for one visit, so the display is
// refreshed each time while the save depends on the id.
void CardModelViewer_CharacterInformation::Change(bool isWeapon, const std::shared_ptr<SaveableEquipableData>& item)
{
    if (!saveableData)
        return;
    // The cast passes null through, so taking an item off uses the same path as putting one on.
    if (isWeapon)
        saveableData->EquipWeapon(std::dynamic_pointer_cast<SaveableWeaponData>(item));
    else
        saveableData->EquipAccessory(std::dynamic_pointer_cast<SaveableAccessoryData>(item));
    InitValues(saveableData);
    // The backend keeps one id per slot; the last one written is what it holds, so an A-B-A change
    // writes A again.
    std::string& held = written[isWeapon ? 0 : 1];
    const std::string id = IdOf(item);
    // With A held, choosing B saves B; closing the popup then reports B again and stops here.
    // Choosing A afterwards differs from B and is saved.
    if (id == held)
        return;
    CloudInventoryController::SaveItemData(
        saveableData->instanceID, isWeapon ? ItemCustomDataKeys::weaponId : ItemCustomDataKeys::accessoryId, id);
    // Updated as soon as the save is requested, so a repeated report right after it is not sent
    // again.
    held = id;
    saveableData->SetDirty();
}

// --- recruitment panel ---

void CardModelViewer_CharacterGacha::InitValues(std::shared_ptr<SaveableCharacterData> hero)
{
    // The definition is fetched before the hero is moved into the member. On failure the panel
    // keeps the hero it had.
    const CharacterObject* definition = hero ? hero->CharacterObject() : nullptr;
    if (!definition)
        return;
    saveableCharacterData = std::move(hero);
    if (angelName)
        angelName->SetText(definition->character.displayStats.displayName);
    if (elementDisplay && definition->Element())
        elementDisplay->SetText("Affinity\n" + definition->Element()->displayName);
    if (attckValue)
        attckValue->SetText(NumberFormatter::ToRPGNumber(saveableCharacterData->GetAttackLeveledValue(true, 1), 0));
    if (healthValue)
        healthValue->SetText(NumberFormatter::ToRPGNumber(saveableCharacterData->GetHpLeveledValue(true, 1), 0));
    // A hero without an active skill clears both texts, so those of the hero shown before do not
    // linger.
    const ActiveSkillObject* active = definition->character.skills.activeSkill.Get();
    if (skill)
        skill->SetText(active ? active->activeSkillData.debugName : "");
    if (skillDesc)
        skillDesc->SetText(active ? active->activeSkillData.desription : "");
    SetTier(saveableCharacterData->tier());
    assigned.Raise(saveableCharacterData);
}

void CardModelViewer_CharacterGacha::Show(bool isShow)
{
    Node().SetActive(isShow);
}

// Rank 2 lights the first two stars. A rank of 0 lights none, and one above the number of stars
// lights them all.
void CardModelViewer_CharacterGacha::SetTier(int rank)
{
    for (std::size_t i = 0; i < rankStars.size(); ++i)
        SetActive(rankStars[i], static_cast<int>(i) < rank);
}
