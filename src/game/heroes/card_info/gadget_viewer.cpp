/*
 * Shows gear in a carousel and drives its two panels. Each time the viewer draws the details of a
 * gear item, it also passes that item to the power-up panel, so the panel follows the carousel;
 * the upgrade panel opens only on its button. A confirmed power-up spends the chosen gear, raises
 * the item's experience, saves, and then has the viewer redraw. The upgrade panel checks its
 * requirements but ends in a message, leaving the item as it was. Viewer and panels find each
 * other through static Instance references, tested before use.
 */
#include "game/heroes/card_info/gadget_viewer.h"

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/inventory_keys.h"
#include "game/battle/skill_object.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/info_ui_body.h"
#include "game/heroes/upgrade_success_panel.h"
#include "game/heroes/viewer/material_picker.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

// Three handlers below answer to this one name, and the receiver decides the meaning: the viewer
// opens the upgrade panel, the power-up panel starts a power-up, and the upgrade panel tries the
// upgrade.
constexpr const char* upgradeButton = "UpgradeButton";

// The result shares ownership with the record and is null when the record is null or not gear.
std::shared_ptr<SaveableEquipableData> AsGadget(const std::shared_ptr<SaveableInstancedData>& record)
{
    return std::dynamic_pointer_cast<SaveableEquipableData>(record);
}

} // namespace

// The carousel.

void CardInfoViewer_Gadget::LoadGadgets(const std::vector<std::shared_ptr<SaveableEquipableData>>& gadgets,
                                        int selected, std::string title, std::function<void()> onLoadComplete,
                                        std::function<void()> onUnload)
{
    // The predicate accepts gear only when its definition can be found.
    Request(sceneName, gadgets, selected, std::move(title), std::move(onLoadComplete), std::move(onUnload),
            [](const SaveableEquipableData& gadget) { return gadget.EquipableObject() != nullptr; });
}

void CardInfoViewer_Gadget::BuildList()
{
    if (!*hasList) {
        // Opened on its own: sample gear with random experience.
        saveableRecords->clear();
        for (const auto* definition : sampleGadget)
            if (definition)
                saveableRecords->push_back(
                    SaveableEquipableData::NewEquipable(definition->MasterId(), engine::Rng().Range(0, 1000), ""));
        *selectedIndex = 0;
    }
    // Runs for passed-in lists as well as samples. Entries are used without a null test, so the
    // list must hold no null gear.
    for (const auto& gadget : *saveableRecords)
        if (const auto* definition = gadget->EquipableObject())
            spdlog::info("{}", definition->displayName());
}

void CardInfoViewer_Gadget::Start()
{
    // BuildList is called on both paths, since it also logs the names of a list passed in; this
    // flag then picks between starting now and waiting for definitions.
    const bool samples = !*hasList;
    BuildList();
    if (!samples) {
        StartCarousel(*selectedIndex);
        return;
    }
    // Sample gear shows once its definitions are loaded.
    std::vector<std::string> ids;
    for (const auto& gadget : *saveableRecords)
        ids.push_back(gadget->masterID);
    StartWhenLoaded(std::move(ids), *selectedIndex);
}

std::shared_ptr<SaveableEquipableData> CardInfoViewer_Gadget::CurrentViewedGadget() const
{
    return CurrentRecord();
}

void CardInfoViewer_Gadget::ShowDetails()
{
    const auto gadget = CurrentViewedGadget();
    if (!gadget)
        return;
    ShowSellPrice(*gadget);
    // The party name label carries the gear's own name here. Gear without a definition leaves the
    // previous text in place.
    if (partyNameLabel)
        if (const auto* definition = gadget->EquipableObject())
            partyNameLabel->SetText(definition->displayName());
    CreateSkillInfo(*gadget);
    // The comparison is strict, so gear exactly at the cap for its tier and awakening cannot be
    // powered up.
    if (powerUpButton)
        powerUpButton->SetInteractable(gadget->GetLevel() < gadget->MaxLevelByTierAwaken());
    // Handing over the gear here rebuilds the panel's material list and preview copy, which would
    // otherwise still belong to the item shown before.
    if (auto panel = *CardInfoViewer_GadgetPowerUp::Instance)
        panel->InitValues(gadget);
}

void CardInfoViewer_Gadget::CreateSkillInfo(const SaveableEquipableData& gadget)
{
    if (!skillPool)
        return;
    // Only children with an InfoUIBody are removed, so anything else placed in the pool stays.
    // Hiding each line first takes it out of view whenever the destroy takes effect.
    for (const auto& line : skillPool->Children())
        if (line->Get<InfoUIBody>()) {
            line->SetActive(false);
            line->Destroy();
        }
    const auto* definition = gadget.EquipableObject();
    // The skill is looked up by the gear's current level, so it can change after a power-up. No
    // definition and no passive skill both end as null.
    const auto* skill = definition ? definition->equipable.skills.GetPassiveSkill(gadget.GetLevel()) : nullptr;
    // Gear without a passive skill shows no empty band for one.
    skillPool->SetActive(skill != nullptr);
    if (!skill)
        return;
    // The new line becomes a child of the pool, and its InfoUIBody is what lets the next call find
    // and remove it.
    auto& line = engine::World::Current().Instantiate(infoUIBodyPref, skillPool.Get());
    if (auto* body = line.Get<InfoUIBody>()) {
        const auto& data = skill->passiveSkillData;
        body->InitValues(data.displayIcon, "Passive Skill", data.debugName, data.desription, 0);
    }
}

void CardInfoViewer_Gadget::SellCurrentCard()
{
    // Gear is spent by instance ID through SpendGear, the same route ScrapCard takes for power-up
    // materials.
    SellOnBackend([](const std::shared_ptr<SaveableInstancedData>& record) {
        if (auto gear = std::dynamic_pointer_cast<SaveableEquipableData>(record))
            SpendGear(gear->instanceID);
    });
}

void CardInfoViewer_Gadget::BackButtonEvent()
{
    UnloadCardInfoScene(sceneName, *onUnloadComplete);
}

void CardInfoViewer_Gadget::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "SellButton")
        SellCurrentCard();
    else if (buttonName == upgradeButton) {
        // The viewed gear may be null; Show then returns without opening the panel.
        if (auto panel = *CardInfoViewer_GadgetUpgrade::Instance)
            panel->Show(CurrentViewedGadget());
    } else if (buttonName == "BackButton")
        Close();
}

// The power-up panel.

void CardInfoViewer_GadgetPowerUp::InitValues(std::shared_ptr<SaveableEquipableData> gadget)
{
    std::vector<std::shared_ptr<SaveableInstancedData>> materials;
    auto& account = RPGGameData::Instance().AccountData();
    // With no gear on show the materials stay empty and the copy below is null, so the base panel
    // receives nothing left over from an earlier item.
    if (gadget)
        for (const auto& gear : account.inventorySaveData.ownedEquipables.ownedEquipables)
            // Gear in a party or on a hero is never fed to another.
            if (gear && gear->instanceID != gadget->instanceID &&
                !account.partySaveData.IsGadgetInstanceInParty(gear->instanceID) && !gear->EquippedToCharacterData())
                materials.push_back(gear);
    // The preview is a separate record, so trying out materials does not alter the real gear. Its
    // awakening level is set by hand because the level cap depends on it.
    auto copy = gadget ? SaveableEquipableData::NewEquipable(*gadget) : nullptr;
    if (copy)
        copy->awaken = gadget->awaken;
    // The class name is needed: this one-argument InitValues hides the base overload, so a plain
    // call with three arguments would not compile.
    CardInfoPowerUpPanel::InitValues(gadget, copy, materials);
}

std::shared_ptr<SaveableEquipableData> CardInfoViewer_GadgetPowerUp::SelectedGadget() const
{
    // The base panel keeps its selection as a general record, so it is cast back here. The methods
    // below handle the null this gives when nothing is selected.
    return AsGadget(selected);
}

void CardInfoViewer_GadgetPowerUp::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == upgradeButton)
        PowerUpButtonClikced();
}

int CardInfoViewer_GadgetPowerUp::CurrentMaxXp() const
{
    const auto gadget = SelectedGadget();
    // The ceiling is the experience for the highest level that tier and awakening allow, or 0 with
    // no gear selected.
    return gadget ? gadget->PeekXP(gadget->MaxLevelByTierAwaken()) : 0;
}

int CardInfoViewer_GadgetPowerUp::CostPerCard() const
{
    const auto gadget = SelectedGadget();
    const auto* definition = gadget ? gadget->EquipableObject() : nullptr;
    // The price follows the tier of the gear being raised, not that of the materials.
    return definition ? definition->PowerUpGoldRequirement(gadget->tier()) : 0;
}

std::string CardInfoViewer_GadgetPowerUp::CostCaption(int cost) const
{
    return "UPGRADE " + NumberFormatter::ToRPGNumber(cost, 0);
}

std::string CardInfoViewer_GadgetPowerUp::BarText(int, int, float fraction) const
{
    // The fraction is rounded to a whole percent: 0.456 becomes 45.6 and shows as "46%".
    return fmt::format("{:.0f}%", fraction * 100);
}

void CardInfoViewer_GadgetPowerUp::RequirementFailed(const std::string& name, int missing)
{
    // The panel has no message of its own for this; the viewer reports what is missing, and
    // without a viewer nothing is shown.
    if (auto viewer = *CardInfoViewer_Gadget::Instance)
        viewer->RequirementFailed(name, missing);
}

void CardInfoViewer_GadgetPowerUp::ScrapCard(const std::shared_ptr<SaveableInstancedData>& record)
{
    auto gear = std::dynamic_pointer_cast<SaveableEquipableData>(record);
    if (!gear)
        return;
    // Spending the gear does not edit the carousel's list here, so the entry is erased separately
    // to keep spent gear from being browsed. The local pointer keeps the record alive while the
    // predicate reads its ID.
    SpendGear(gear->instanceID);
    if (*CardInfoViewer_Gadget::Instance)
        std::erase_if(*CardInfoViewer_Gadget::saveableRecords,
                      [&gear](const auto& listed) { return listed && listed->instanceID == gear->instanceID; });
}

void CardInfoViewer_GadgetPowerUp::Confirmed()
{
    auto gadget = SelectedGadget();
    if (!gadget)
        return;
    // The overlay is opened before the experience changes, so its "before" side is a copy of the
    // gear with the old total.
    if (auto overlay = *CardInfoViewer_PowerUpSuccessful::Instance)
        overlay->Show(SaveableEquipableData::NewEquipable(*gadget), preview,
                      CardInfoViewer_PowerUpSuccessful::PlayType::PowerUp);
    const int before = gadget->xpTotal;
    // The new total is settled before the materials are scrapped, so it cannot depend on what
    // scrapping does to the selection.
    const int after = NewXp();
    ScrapPowerUpRequirements();
    gadget->xpTotal = after;
    // Only a rise is written: 400 to 650 saves 650, while 400 to 400 sends nothing.
    if (after > before)
        SaveXp(gadget->instanceID, after);
    gadget->SetDirty();
    SaveGameData();
    if (auto viewer = *CardInfoViewer_Gadget::Instance) {
        // ScrapCard may have shortened the list, so the index is set again, to its own value,
        // before the cards are redrawn.
        viewer->SetCurrentCardIndexRaw(viewer->currentCardIndexRaw());
        viewer->RefreshAllCards();
    }
}

// The upgrade panel.

void CardInfoViewer_GadgetUpgrade::Show(std::shared_ptr<SaveableEquipableData> gadget)
{
    // Stored first because GoldRequirement, used for the label below, and RequirementLevel both
    // read it. A null item is stored too, but the panel is not opened.
    selectedGadget = std::move(gadget);
    if (!selectedGadget)
        return;
    const auto* definition = selectedGadget->EquipableObject();
    const auto* rarity = definition ? definition->CardRarityData() : nullptr;
    // Missing definitions give a null requirement, and a missing rarity counts as 0.
    InitValues(definition ? definition->RankUpRequirement() : nullptr, rarity ? static_cast<int>(rarity->rarity) : 0);
    if (upgradeLabel)
        upgradeLabel->SetText(fmt::format("UPGRADE {}G", GoldRequirement()));
    if (container)
        container->SetActive(true);
}

void CardInfoViewer_GadgetUpgrade::Hide()
{
    // Once the item is dropped, the gold requirement reads 0 and the requirement level 1 until the
    // next Show.
    selectedGadget.reset();
    CardInfoRequirementPanel::Hide();
}

int CardInfoViewer_GadgetUpgrade::GoldRequirement() const
{
    const auto* definition = selectedGadget ? selectedGadget->EquipableObject() : nullptr;
    return definition ? definition->RankUpGoldRequirement(selectedGadget->tier()) : 0;
}

int CardInfoViewer_GadgetUpgrade::RequirementLevel() const
{
    return selectedGadget ? selectedGadget->tier() : 1;
}

std::string CardInfoViewer_GadgetUpgrade::ShownInstanceId() const
{
    return selectedGadget ? selectedGadget->instanceID : std::string();
}

void CardInfoViewer_GadgetUpgrade::RequirementFailed(const std::string& name, int missing)
{
    if (auto viewer = *CardInfoViewer_Gadget::Instance)
        viewer->RequirementFailed(name, missing);
}

void CardInfoViewer_GadgetUpgrade::UpgradeButtonClicked()
{
    // Tested left to right, so the requirements are judged only with an item selected and their
    // data loaded.
    if (!selectedGadget || !Loaded() || !CanUpgrade())
        return;
    // A gear item's rank is its definition's: an upgrade would change nothing, so it costs nothing.
    MessageBoxPopup::CreateOk(
        "NOTHING TO GAIN",
        "This gear's rank comes from its kind, so an upgrade would not change it. Nothing was spent.", "Ok")
        .Show();
}

void CardInfoViewer_GadgetUpgrade::OnButtonClick(const std::string& buttonName, const std::string&)
{
    // Back closes just this panel and lets go of its item; the viewer's own back button is the one
    // that leaves the scene.
    if (buttonName == upgradeButton)
        UpgradeButtonClicked();
    else if (buttonName == "BackButton")
        Hide();
}
