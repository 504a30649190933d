/*
 * Drives the gear viewer scene together with its enhance and limit-break panels. LoadEquipables
 * puts the list and callbacks in static fields before the scene loads, and the viewer that wakes
 * there reads them, shows the current item and reloads its texts when the view changes. Button
 * presses open a panel or a sale, and a panel gets a callback that tells the viewer it has closed.
 * Sales and limit breaks go to the backend first, and the local records change only in the success
 * callback. Those callbacks hold weak references, since the screen may be gone by the time the
 * answer arrives.
 */
#include "game/heroes/viewer/equipable_viewer.h"

#include "engine/flow/machine.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/inventory_keys.h"
#include "game/backend/upgrade_utilities.h"
#include "game/battle/skill_object.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/info_ui_body.h"
#include "game/heroes/viewer/card_viewer_camera.h"
#include "game/heroes/viewer/item_sale.h"
#include "game/heroes/viewer/power_up_successful.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <fmt/format.h>

namespace {

// The rarity as the plain number that the limit-break requirement lookup takes. A definition
// without rarity data counts as 0.
int Rarity(const EquipableObject& definition)
{
    const auto* rarity = definition.CardRarityData();
    return rarity ? static_cast<int>(rarity->rarity) : 0;
}

/// "RRGGBBAA" for a rich-text colour tag.
std::string RgbaHex(const engine::Color& color)
{
    // Clamping first keeps each channel at two hex digits, so the tag is always eight digits long.
    // Rounding to nearest turns 0.5 into 127.5 and then 128, so (1, 0.5, 0, 1) gives FF8000FF.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// Decides every weapon or accessory choice made here. Whatever is not weapon data is treated as an
// accessory.
bool IsWeapon(const SaveableEquipableData& gear)
{
    return SaveableEquipableDataExtention::IsTypeOf<SaveableWeaponData>(&gear);
}

} // namespace

// The viewer.

void CardModelViewer_Equipable::LoadEquipables(const std::vector<std::shared_ptr<SaveableEquipableData>>& equipables,
                                               int selected, std::string title, std::function<void()> onLoadComplete,
                                               std::function<void()> onUnload)
{
    // Counts the unusable entries in front of the selected one, so the index can be shifted by as
    // many. With selected 3 and entries 0 and 2 unusable, dropped is 2 and the index becomes 1,
    // where the same item now sits. If the selected entry itself is unusable, the index falls on
    // the next entry kept.
    std::vector<std::shared_ptr<SaveableEquipableData>> kept;
    int dropped = 0;
    for (std::size_t i = 0; i < equipables.size(); ++i) {
        if (equipables[i] && equipables[i]->EquipableObject() != nullptr)
            kept.push_back(equipables[i]);
        else if (static_cast<int>(i) < selected)
            ++dropped;
    }
    // Returning before the statics are written leaves the earlier list, title and callback as they
    // were.
    if (kept.empty())
        return;
    *saveableEquipables = std::move(kept);
    *selectedIndex = selected - dropped;
    *partyName = std::move(title);
    *onUnloadComplete = std::move(onUnload);
    // Handed over before the load begins, so that the transition started below already has it.
    if (onLoadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), std::move(onLoadComplete));
    SceneTransition::LoadScene(sceneName, false, ProgressType::None, engine::LoadMode::Additive, 0.2f);
}

// Publishes the instance for the panels and takes the back key. The handler is registered under
// this object, which is the key OnDestroy uses to remove it, and its weak reference makes a late
// press harmless to a destroyed viewer.
void CardModelViewer_Equipable::Awake()
{
    *Instance = this;
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<CardModelViewer_Equipable>(this)] {
        if (self)
            self->BackButtonEvent();
    });
    if (partyNameLabel)
        partyNameLabel->SetText(*partyName);
}

void CardModelViewer_Equipable::OnDestroy()
{
    // The listener outlives the scene, so the entry has to go before the base class tears the
    // viewer down.
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    CardModelViewer::OnDestroy();
}

int CardModelViewer_Equipable::Count() const
{
    return static_cast<int>(saveableEquipables->size());
}

// Wraps the index, so stepping past either end of the list arrives at the other end. The empty
// list is answered first because there is no range to wrap into.
std::shared_ptr<SaveableInstancedData> CardModelViewer_Equipable::RecordAt(int index) const
{
    return Count() == 0 ? nullptr : (*saveableEquipables)[static_cast<std::size_t>(Wrap(index, Count()))];
}

// Unlike RecordAt this uses currentCardIndex without wrapping, so the index must already lie
// inside the list. An empty list gives null, which callers have to check.
std::shared_ptr<SaveableEquipableData> CardModelViewer_Equipable::CurrentViewedEquipable() const
{
    return Count() == 0 ? nullptr : (*saveableEquipables)[static_cast<std::size_t>(currentCardIndex)];
}

// Refreshes the texts and buttons that depend on the item in view. Everything is read from the
// live record, so calling it again after a change brings the screen up to date.
void CardModelViewer_Equipable::ShowCurrent()
{
    auto gear = CurrentViewedEquipable();
    if (!gear)
        return;
    const bool weapon = IsWeapon(*gear);
    if (mainTitleLabel)
        mainTitleLabel->SetText(weapon ? "Weapon Profile" : "Accessory Profile");
    if (powerUpTitleLabel)
        powerUpTitleLabel->SetText(weapon ? "Enhance Weapon" : "Enhance Accessory");
    // Only the first sell entry is shown, and the confirmation in SellCurrentCard quotes the same
    // one.
    const auto sell = gear->GetSellData();
    if (!sell.empty()) {
        if (sellLabel)
            sellLabel->SetText(fmt::format("Sell {}", NumberFormatter::ToRPGNumber(sell.front().value, 0)));
        const auto* currency = sell.front().currencyObject.Get();
        if (sellIcon && currency && !currency->displayIcon.key.empty())
            sellIcon->SetSprite(engine::render::Textures::Sprite(currency->displayIcon.key));
    }
    // The two limits are separate: an item at its level cap cannot be enhanced but may still be
    // limit-broken, until its awaken count reaches MaxAwaken.
    if (powerUpButton)
        powerUpButton->SetInteractable(!gear->IsMaxLevel());
    if (awakenButton)
        awakenButton->SetInteractable(gear->awaken < SaveableEquipableData::MaxAwaken);
    if (equipableCardInformation)
        equipableCardInformation->InitValues(gear);
}

void CardModelViewer_EquipableInformation::InitValues(std::shared_ptr<SaveableEquipableData> data)
{
    // Everything below reads the definition, so a null record or one without a definition leaves
    // the panel untouched.
    const auto* definition = data ? data->EquipableObject() : nullptr;
    if (!definition)
        return;
    CardModelViewer_Information::InitValues(data);
    const auto& gear = *data;
    if (equipableName)
        equipableName->SetText(definition->displayName());
    // The colour travels inside the text as a rich-text tag, so the label's own colour setting
    // does not need to change with the rarity.
    if (equipableRarity)
        if (const auto* rarity = definition->CardRarityData())
            equipableRarity->SetText(fmt::format("<color=#{}>{}</color>", RgbaHex(rarity->color.ToColor()),
                                                 boost::describe::enum_to_string(rarity->rarity, "")));
    // At the level cap the word replaces the number.
    if (equipableLevel)
        equipableLevel->SetText(gear.IsMaxLevel() ? "Max" : std::to_string(gear.GetLevel()));
    if (attackValue)
        attackValue->SetText(NumberFormatter::ToRPGNumber(gear.GetAttackLeveledValue(), 0));
    if (hpValue)
        hpValue->SetText(NumberFormatter::ToRPGNumber(gear.GetHpLeveledValue(), 0));
    if (equipableDescription)
        equipableDescription->SetText(definition->descriptionText());
    const auto* origin = definition->equipable.displayStats.origin.Get();
    if (originLabel)
        originLabel->SetText(origin ? origin->originName : "");
    // The icon's node is switched off when there is no picture to show, as otherwise the sprite of
    // the item viewed before would stay on screen.
    if (originIcon) {
        const bool pictured = origin && !origin->originIcon.key.empty();
        if (pictured)
            originIcon->SetSprite(engine::render::Textures::Sprite(origin->originIcon.key));
        originIcon->Node().SetActive(pictured);
    }
    const auto* skill = definition->equipable.skills.GetPassiveSkill(gear.GetLevel());
    if (passiveSkillDescription)
        passiveSkillDescription->SetText(skill ? skill->passiveSkillData.desription : "");
    if (passiveSkill) {
        if (skill)
            passiveSkill->InitValues(skill->passiveSkillData.displayIcon, "Equipable Skill",
                                     skill->passiveSkillData.debugName, skill->passiveSkillData.desription, 0);
        else
            passiveSkill->Node().SetActive(false);
    }
}

// Exactly one of the two pages is shown. The button names the page a press would lead to, so it
// reads "Origin" while the stats are up.
void CardModelViewer_EquipableInformation::SetStatsOriginCliked(bool isStats)
{
    if (statsScrollRect)
        statsScrollRect->SetActive(isStats);
    if (originScrollRect)
        originScrollRect->SetActive(!isStats);
    if (statsOrginButtonLabel)
        statsOrginButtonLabel->SetText(isStats ? "Origin" : "Stats");
}

void CardModelViewer_EquipableInformation::OnStatsOriginToggle()
{
    // The visible page is the only state kept: the toggle asks the stats page whether it is active
    // and requests the opposite. Without a stats page it always asks for the origin page.
    SetStatsOriginCliked(statsScrollRect && !statsScrollRect->ActiveSelf());
}

void CardModelViewer_Equipable::ShowInformation(bool shown)
{
    if (equipableCardInformation)
        equipableCardInformation->Show(shown);
    for (auto& object : actionObjects)
        if (object)
            object->SetActive(shown);
}

// Routes the viewer's buttons. Presses are dropped while canFocus is false or no item is in view,
// so the branches below can rely on a non-null record.
void CardModelViewer_Equipable::OnViewerButton(const std::string& buttonName)
{
    if (!canFocus)
        return;
    auto gear = CurrentViewedEquipable();
    if (!gear)
        return;
    // Given to the panels as their way back. The weak reference matters because a panel may keep
    // it for longer than the viewer lives.
    auto back = [self = engine::Ref<CardModelViewer_Equipable>(this)] {
        if (self)
            self->OnPopupShow(false);
    };
    if (buttonName == "PowerUpButton") {
        // The panel is looked up before OnPopupShow, so a missing panel cannot leave the viewer in
        // its popup state with nothing on screen to end it.
        if (auto panel = *CardModelViewer_EquipablePowerUp::Instance) {
            OnPopupShow(true);
            if (cameraTransition)
                cameraTransition->PlayTransitionTo({0, -0.31f, 0}, 0.2f);
            panel->Show(gear, back);
        }
    } else if (buttonName == "AwakenButton") {
        if (auto panel = *CardModelViewer_EquipableAwaken::Instance) {
            OnPopupShow(true);
            panel->Show(gear, back);
        }
    } else if (buttonName == "SellButton" && CanSellCard()) {
        // Reached only after CanSellCard has passed. When the item is worn, that check shows its
        // own notice and nothing more happens here.
        SellCurrentCard();
    }
}

// More than a query: refusing a worn item also opens the notice naming its wearer. With no item in
// view it returns false silently.
bool CardModelViewer_Equipable::CanSellCard()
{
    auto gear = CurrentViewedEquipable();
    if (!gear)
        return false;
    if (auto wearer = gear->EquippedToCharacterData()) {
        const auto* hero = wearer->RPGObjectData();
        MessageBoxPopup::CreateOk("Notice",
                                  fmt::format("This is equipped to {}. Unable to sell.",
                                              hero ? hero->displayName() : std::string("an Angel")),
                                  "Ok")
            .Show();
        return false;
    }
    return true;
}

// Needs an item in view, as the record is used without a null check. OnViewerButton guarantees
// that by testing the record and calling CanSellCard first.
void CardModelViewer_Equipable::SellCurrentCard()
{
    auto gear = CurrentViewedEquipable();
    const auto sell = gear->GetSellData();
    const auto* currency = sell.empty() ? nullptr : sell.front().currencyObject.Get();
    const auto* definition = gear->EquipableObject();
    auto& box = MessageBoxPopup::CreateYesNo(
        "Notice",
        fmt::format("Are you sure you want to sell {} for {} {}", definition ? definition->displayName() : "",
                    sell.empty() ? 0 : sell.front().value, currency ? currency->displayName() : ""),
        "Yes", "Cancel");
    if (definition && !definition->displaySprite().key.empty())
        box.AddIcon(engine::render::Textures::Sprite(definition->displaySprite().key), "", true);
    // The record is captured with the question, so a yes sells the item that was named even if the
    // view has moved on since.
    box.AddCallbacks({},
                     [self = engine::Ref<CardModelViewer_Equipable>(this), gear](MessageBoxPopup::ButtonType answer) {
                         if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                             self->Sell(gear);
                     },
                     {})
        .Show();
}

void CardModelViewer_Equipable::Sell(std::shared_ptr<SaveableEquipableData> item)
{
    // The local inventory changes only inside this callback, once the backend has accepted the
    // sale. The captured record keeps the item alive until then.
    SellItemOnBackend(item->instanceID, [self = engine::Ref<CardModelViewer_Equipable>(this), item] {
        // The wearer is looked up again here because the item may have been equipped while the
        // request was running. It is taken off before it is scrapped, so no character goes on
        // wearing gear that has left the inventory.
        if (auto wearer = item->EquippedToCharacterData()) {
            // The slot is found by comparing records: if the item is not the wearer's weapon, it
            // is taken to be the accessory.
            if (wearer->EquipedWeaponSaveableData() == item)
                wearer->EquipWeapon(std::string_view());
            else
                wearer->EquipAccessory(std::string_view());
            wearer->SetDirty();
        }
        // Done before the viewer check, since the sale holds whether or not the screen is still
        // open.
        RPGGameData::Instance().AccountData().inventorySaveData.ScrapSaveableEquipable(item);
        if (!self)
            return;
        // The viewer's list is separate from the inventory and needs its own removal. It comes
        // before the refresh, which would otherwise still count and show the sold item.
        std::erase(*saveableEquipables, item);
        self->RefreshAllCards();
    });
}

// The unload callback has to be assigned before UnloadScene starts the transition. It is copied
// rather than moved, so the static keeps its value.
void CardModelViewer_Equipable::BackButtonEvent()
{
    if (*onUnloadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), *onUnloadComplete);
    SceneTransition::UnloadScene(sceneName, false, ProgressType::None, 0.2f);
}

// Enhance.

void CardModelViewer_EquipablePowerUp::Show(std::shared_ptr<SaveableEquipableData> gear, std::function<void()> onBack)
{
    if (!gear)
        return;
    // The panel gets a second record for its preview, so trying out chips does not touch the owned
    // item. The awaken count is set by hand as it helps decide the level cap.
    auto copy = SaveableEquipableData::NewEquipable(*gear);
    copy->awaken = gear->awaken;
    const auto& hub = RPGGameData::Instance();
    const auto* manager =
        IsWeapon(*gear) ? hub.weaponPowerUpRequirementManager : hub.accessoryPowerUpRequirementManager;
    // These point into the manager's own list instead of copying it, so the list must stay in
    // place for as long as the panel uses them. Without a manager the panel opens with no chip
    // kinds.
    std::vector<const RequirementPowerUpData*> kinds;
    if (manager)
        for (const auto& kind : manager->consumablePowerUpDataList)
            kinds.push_back(&kind);
    Open(gear, copy, kinds, std::move(onBack));
    if (itemName)
        if (const auto* definition = gear->EquipableObject())
            itemName->SetText(definition->displayName());
}

std::shared_ptr<SaveableEquipableData> CardModelViewer_EquipablePowerUp::SelectedEquipable() const
{
    return Selected();
}

// The experience at the highest level the item's tier and awaken count allow. A limit break
// therefore raises this bound, and with nothing selected it is 0.
int CardModelViewer_EquipablePowerUp::CurrentMaxXp() const
{
    const auto gear = SelectedEquipable();
    return gear ? gear->PeekXP(gear->MaxLevelByTierAwaken()) : 0;
}

// A cost of zero or less, as when nothing has been chosen yet, leaves the price out of the
// caption.
std::string CardModelViewer_EquipablePowerUp::CostCaption(int cost) const
{
    return cost > 0 ? "ENHANCE " + NumberFormatter::ToRPGNumber(cost, 0) : "ENHANCE";
}

std::string CardModelViewer_EquipablePowerUp::WaitText() const
{
    const auto gear = SelectedEquipable();
    return fmt::format("Enhancing {}.", gear && IsWeapon(*gear) ? "weapon" : "accessories");
}

// The shortage prompt belongs to the viewer, which is told to point at the material tab. If no
// viewer is open, nothing is shown.
void CardModelViewer_EquipablePowerUp::CurrencyShort(const std::string& currencyName, int missing)
{
    if (auto viewer = *CardModelViewer_Equipable::Instance)
        viewer->RequirementFailed(currencyName, missing, true, ShopTab::Material, ShopSection::Default);
}

// Leaves from the inside out: first this panel, then the gear viewer, then the character viewer if
// one is open.
void CardModelViewer_EquipablePowerUp::GoToShop()
{
    AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
    if (auto viewer = *CardModelViewer_Equipable::Instance)
        viewer->BackButtonEvent();
    // The instance is tested when the callback runs, not when it is assigned, so a character
    // viewer closed in the meantime is not unloaded twice.
    SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), [] {
        if (*CardModelViewer_Character::Instance)
            SceneTransition::UnloadScene(CardModelViewer_Character::sceneName, false, ProgressType::None, 0.2f);
    });
    // The tab and section are stored before the broadcast, so that whatever answers it finds them
    // already set.
    auto& hub = RPGGameData::Instance();
    hub.shopTabToFocus = ShopTab::Material;
    hub.shopSectionToFocus = ShopSection::EnhancementKit;
    engine::flow::Broadcast("OnShopBtn");
}

// A snapshot for the before-and-after display. It must be taken before the live record gains
// experience, or both sides would show the new values.
std::shared_ptr<SaveableInstancedData> CardModelViewer_EquipablePowerUp::BeforeCopy() const
{
    const auto gear = SelectedEquipable();
    if (!gear)
        return nullptr;
    auto copy = SaveableEquipableData::NewEquipable(*gear);
    copy->awaken = gear->awaken;
    return copy;
}

// Limit break.

void CardModelViewer_EquipableAwaken::Start()
{
    if (awakenIcon && Ruridozo() && !Ruridozo()->displayIcon.key.empty())
        awakenIcon->SetSprite(engine::render::Textures::Sprite(Ruridozo()->displayIcon.key));
    // Show may run before Start, since the instance is already published in Awake. Hiding only
    // when nothing is selected keeps a panel opened that early on screen.
    if (!selectedEquipable)
        Hide();
}

void CardModelViewer_EquipableAwaken::OnButtonClick(const std::string& buttonName, const std::string&)
{
    // Hide clears the selected record, so this also drops presses that reach a closed panel.
    if (!selectedEquipable)
        return;
    if (buttonName == "AwakenButton")
        AwakenButtonClikced();
    else if (buttonName == "BackButton")
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
}

void CardModelViewer_EquipableAwaken::Show(std::shared_ptr<SaveableEquipableData> gear, std::function<void()> onBack)
{
    if (!gear)
        return;
    AppEventListener::Instance().AddPopupBackButtonEvent(this,
                                                         [self = engine::Ref<CardModelViewer_EquipableAwaken>(this)] {
                                                             if (self)
                                                                 self->BackButtonEvent();
                                                         });
    // The selected record and the preview are set first because the helpers called below read them
    // instead of taking arguments. From here on gear has been moved from and must not be used.
    selectedEquipable = std::move(gear);
    onBackClicked = std::move(onBack);
    preview = SaveableEquipableData::NewEquipable(*selectedEquipable);
    // The after card shows one limit break more than the item has: a gear at 2 is previewed at 3.
    // Only the preview record is changed.
    preview->awaken = selectedEquipable->awaken + 1;
    if (beforeCard)
        beforeCard->Initialize(selectedEquipable, 0, 1, {});
    if (afterCard)
        afterCard->Initialize(preview, 0, 1, {});
    const bool weapon = IsWeapon(*selectedEquipable);
    // InitValues has to come before UpdateSubtitle: it empties the marks left from the previous
    // item, so the count starts at 0.
    ShowSkill();
    InitValues();
    UpdateSubtitle();
    if (equipableParentTitle)
        equipableParentTitle->SetText(weapon ? "Weapons" : "Accessories");
    if (equipableName)
        if (const auto* definition = selectedEquipable->EquipableObject())
            equipableName->SetText(definition->displayName());
    if (awakenGoldRequiredLabel)
        awakenGoldRequiredLabel->SetText(engine::Format("{0:N0}", Cost()));
    if (container)
        container->SetActive(true);
}

void CardModelViewer_EquipableAwaken::ShowSkill()
{
    if (!leaderSkill)
        return;
    const auto* definition = selectedEquipable->EquipableObject();
    const auto* skill =
        definition ? definition->equipable.skills.GetPassiveSkill(selectedEquipable->awaken + 1) : nullptr;
    if (!skill) {
        leaderSkill->Node().SetActive(false);
        return;
    }
    const auto& data = skill->passiveSkillData;
    leaderSkill->InitValues(data.displayIcon, "Equipable Skill", data.debugName, data.desription, 0);
}

// The other owned items of the gear's master id, whatever their tier. The item being limit-broken is
// never offered as its own copy, and while the limit break takes no copy there is nothing to mark.
void CardModelViewer_EquipableAwaken::InitValues()
{
    // The cards of the previous item are destroyed before the lists are cleared, since these
    // references are the only hold the panel has on them.
    for (auto& card : loadedEquipableCards)
        if (card)
            card->Node().Destroy();
    loadedEquipableCards.clear();
    selectedEquipableCards.clear();
    if (!equipableCardsParent || equipableCardPref.empty())
        return;
    // A requirement of zero hides the whole area and skips building cards.
    const bool copiesNeeded = RequirementItemValue() > 0;
    equipableCardsParent->SetActive(copiesNeeded);
    if (!copiesNeeded)
        return;
    engine::Ref<CardModelViewer_EquipableAwaken> self(this);
    for (const auto& gear : RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables.ownedEquipables) {
        // The item is excluded by pointer and by instance id as well, so a second record
        // describing the same item is not offered either.
        if (!gear || gear == selectedEquipable || gear->instanceID == selectedEquipable->instanceID ||
            gear->masterID != selectedEquipable->masterID)
            continue;
        engine::Node& node = engine::World::Current().Instantiate(equipableCardPref, equipableCardsParent.Get());
        node.SetName(fmt::format("CopyCard{}", loadedEquipableCards.size() + 1));
        auto* card = node.Get<EquipableCardInstance_Selectable>();
        if (!card)
            continue;
        // Each card reports its own marking here. The old entry is erased before a new one is
        // added, so a card reported as marked twice still counts once, and unmarking is just the
        // erase.
        card->UpdateInfo(gear, [self](EquipableCardInstance_Selectable& marked, bool selected) {
            if (!self)
                return;
            auto& list = self->selectedEquipableCards;
            std::erase_if(list, [&marked](const auto& ref) { return ref.Get() == &marked; });
            if (selected)
                list.emplace_back(&marked);
            self->UpdateSubtitle();
        });
        TapToClick(*card);
        loadedEquipableCards.emplace_back(card);
    }
}

// Looks up the copies asked for by rarity and current awaken count. A missing record, definition,
// requirement or entry gives 0, which InitValues and UpdateSubtitle both read as no copies needed.
int CardModelViewer_EquipableAwaken::RequirementItemValue() const
{
    const auto* definition = selectedEquipable ? selectedEquipable->EquipableObject() : nullptr;
    const auto requirement = definition ? definition->AwakenRequirement() : nullptr;
    const auto* entry = requirement ? requirement->GetRequirementAtIndex(0, Rarity(*definition)) : nullptr;
    return entry ? entry->GetValueRequiredByTier(selectedEquipable->awaken) : 0;
}

void CardModelViewer_EquipableAwaken::UpdateSubtitle()
{
    if (!equipableParentSubtitle || !selectedEquipable)
        return;
    const char* kind = IsWeapon(*selectedEquipable) ? "weapon" : "accessory";
    const int required = RequirementItemValue();
    if (required <= 0) {
        equipableParentSubtitle->SetText(fmt::format("No other {} is used: only Rerozode.", kind));
        return;
    }
    equipableParentSubtitle->SetText(
        fmt::format("Select {} to use: {}/{}", kind, selectedEquipableCards.size(), required));
}

// The price is looked up for the awaken count being reached, not the current one: a gear at 1 pays
// the price of 2. Its result changes as soon as the record's count does.
int CardModelViewer_EquipableAwaken::Cost() const
{
    const auto* definition = selectedEquipable ? selectedEquipable->EquipableObject() : nullptr;
    return definition ? definition->AwakenGoldRequirement(selectedEquipable->awaken + 1) : 0;
}

// A missing currency counts as owning none, though a cost of 0 still passes. On a shortage it also
// opens the shop prompt with the missing amount: a cost of 100 with 60 owned reports 40.
bool CardModelViewer_EquipableAwaken::CanUpgrade()
{
    const auto* currency = Ruridozo();
    const int owned = currency ? OwnedAmount(currency->MasterId()) : 0;
    if (owned >= Cost())
        return true;
    if (auto viewer = *CardModelViewer_Equipable::Instance)
        viewer->RequirementFailed(currency ? currency->displayName() : "Rerozode", Cost() - owned, true,
                                  ShopTab::Currency, ShopSection::Rerozode);
    return false;
}

void CardModelViewer_EquipableAwaken::AwakenButtonClikced()
{
    if (!CanUpgrade())
        return;
    auto& loading = MessageBoxPopup::CreateLoading("Notice", "Processing Limit Break.");
    loading.Show();
    auto box = engine::Ref<MessageBoxPopup>(&loading);
    // Shared by both ways to fail, an unreadable answer and a backend error. Neither path changes
    // the record or the currency.
    auto fail = [box](const std::string& message) {
        if (box)
            box->Hide();
        MessageBoxPopup::CreateOk("Error", message, "Ok").Show();
    };
    // The record and its price are fixed before the request. Calling Cost in the callback would
    // depend on whatever the panel has selected by then.
    auto gear = selectedEquipable;
    const int cost = Cost();
    Feature::AwakenUtility::AwakenUtility::Awaken(
        gear->instanceID, {},
        [self = engine::Ref<CardModelViewer_EquipableAwaken>(this), box, gear, cost,
         fail](const Feature::AwakenUtility::Models::Result::Awaken& result) {
            // Parsed before anything is changed, so an answer that is not a number stops here with
            // the local data intact.
            const auto awaken = ParseCount(result.AwakenKey);
            if (!awaken) {
                fail("The server's answer could not be read.");
                return;
            }
            if (box)
                box->Hide();
            // Taken before the count is overwritten below, as the success popup compares it with
            // the new state.
            auto before = SaveableEquipableData::NewEquipable(*gear);
            before->awaken = gear->awaken;
            // The backend takes only Rerozode for gear: no copy leaves the inventory here.
            if (const auto* currency = Ruridozo())
                RPGGameData::Instance().AccountData().ConsumeResource(currency->MasterId(), cost, false);
            // The server's count is taken over instead of adding one locally, and is held between
            // 0 and MaxAwaken.
            gear->awaken = std::clamp(*awaken, 0, SaveableEquipableData::MaxAwaken);
            RPGGameData::Instance().Save();
            OnEquipableAwaken->Raise(gear);
            gear->SetDirty();
            // The record, currency and save are settled by now. What follows is display only, and
            // is skipped if the panel has closed or moved on to another item.
            if (!self || self->selectedEquipable != gear)
                return;
            // The panel's back handler is withdrawn because the success popup takes over. It
            // receives onBackClicked, so the way back to the viewer runs from there and is not
            // called here.
            AppEventListener::Instance().RemovePopupBackButtonEvent(self.Get());
            if (auto popup = *CardModelViewer_PowerUpSuccessful_Equipable::Instance)
                popup->Show(before, self->preview, CardModelViewer_PowerUpSuccessful::PlayType::Awaken,
                            self->onBackClicked);
            if (auto viewer = *CardModelViewer_Equipable::Instance)
                viewer->RefreshAllCards();
            // Comes last because it clears the selection, which the panel still needs up to this
            // point.
            self->Hide();
        },
        [fail](const backend::BackendError& error) { fail(error.message); });
}

void CardModelViewer_EquipableAwaken::BackButtonEvent()
{
    // Works on a copy of the callback, so the function being run stays alive even if it replaces
    // onBackClicked. The viewer is told first, then the panel closes.
    if (auto back = onBackClicked)
        back();
    Hide();
}

void CardModelViewer_EquipableAwaken::Hide()
{
    // Clearing the record is what marks the panel as closed: button presses are ignored, and a
    // pending limit-break answer no longer touches the display.
    selectedEquipable.reset();
    if (container)
        container->SetActive(false);
}
