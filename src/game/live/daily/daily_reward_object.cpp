/*
 * Builds the calendar panels and fills their day cells. The manager's InitValues replaces the old
 * cells with one per day entry and hands each its record, status and index; the cell picks picture
 * and texts by the record's kind and keeps the record, which OnClicked reads later. The sample
 * path takes random definitions instead, wraps them in dummy records and goes through the same
 * cell InitValues, but fills cells that already exist.
 */
#include "game/live/daily/daily_reward_object.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"

#include <fmt/format.h>

namespace {

std::optional<engine::render::Sprite> Sprite(const engine::assets::PictureKey& key)
{
    // An empty key means no picture. Callers pass the empty optional on, or leave the image as it
    // is.
    if (key.key.empty())
        return std::nullopt;
    return engine::render::Textures::Sprite(key.key);
}

void SetText(const engine::Ref<engine::ui::Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

} // namespace

void DailyRewardObject::Awake()
{
    if (button)
        button->onClick.Add(this, &DailyRewardObject::OnClicked);
}

void DailyRewardObject::InitValues(std::shared_ptr<SaveableInstancedData> saveableData, Status status, int dayIndex)
{
    record = std::move(saveableData);
    // Record and definition may both be null. The three branches below are then skipped, while the
    // day label, the markers and the activation still apply.
    const auto* definition = record ? record->RPGObjectData() : nullptr;
    std::optional<engine::render::Sprite> picture;
    // The kind of record decides the texts: a hero takes name and portrait from its character's
    // display stats, gear and currency from the definition. A record of another kind leaves name,
    // label and image untouched.
    if (auto* hero = dynamic_cast<SaveableCharacterData*>(record.get()); hero && definition) {
        const auto* character = hero->CharacterObject();
        picture = Sprite(character->character.displayStats.portraitSprite);
        SetText(displayName, character->character.displayStats.displayName);
        SetText(displayLabel, "Lv" + hero->DisplayLevel());
    } else if (auto* gear = dynamic_cast<SaveableEquipableData*>(record.get()); gear && definition) {
        picture = Sprite(definition->displaySprite());
        SetText(displayName, definition->displayName());
        // The number shows only below the cap for the gear's tier and awakening: with a cap of 40,
        // level 39 reads "39" and level 40 reads "Lv Max".
        SetText(displayLabel, gear->GetLevel() < gear->MaxLevelByTierAwaken() ? fmt::format("{}", gear->GetLevel())
                                                                              : std::string("Lv Max"));
    } else if (auto* currency = dynamic_cast<SaveableCurrencyData*>(record.get()); currency && definition) {
        picture = Sprite(definition->displaySprite());
        SetText(displayName, definition->displayName());
        SetText(displayLabel, "x" + NumberFormatter::ToRPGNumber(currency->currentValue, 0));
    }
    if (displayImage && picture)
        displayImage->SetSprite(*picture);
    // Indexes start at 0 and labels at 1, so index 6 reads "Day 7".
    SetText(dayLabel, fmt::format("Day {}", dayIndex + 1));
    UpdateStatus(status);
    Node().SetActive(true);
}

void DailyRewardObject::UpdateStatus(Status status)
{
    // Available shows neither marker, Current shows both, Claimed only the claimed one. Both nodes
    // are set on each call, so a cell can move between any two states without a reset.
    currentStatus = status;
    if (currentObject)
        currentObject->SetActive(status == Status::Current);
    if (claimedObject)
        claimedObject->SetActive(status == Status::Current || status == Status::Claimed);
}

void DailyRewardObject::OnClicked()
{
    const auto* definition = record ? record->RPGObjectData() : nullptr;
    if (definition == nullptr)
        return;
    // Heroes come first because their box shows the biography rather than the description text.
    if (auto* hero = dynamic_cast<const CharacterObject*>(definition)) {
        MessageBoxPopup::CreateOk(definition->displayName(), hero->character.displayStats.biography, "Ok")
            .AddIcon(Sprite(hero->character.displayStats.portraitSprite), "", false)
            .Show();
    } else if (RPGObjectDataExtension::IsEquipable(definition)) {
        MessageBoxPopup::CreateOk(definition->displayName(), definition->descriptionText(), "Ok")
            .AddIcon(Sprite(definition->displaySprite()), "", false)
            .Show();
    } else if (auto* currency = dynamic_cast<SaveableCurrencyData*>(record.get())) {
        MessageBoxPopup::CreateOk(definition->displayName(), definition->descriptionText(), "Ok")
            .AddIcon(Sprite(definition->displaySprite()), engine::Format("{0:N0}", currency->currentValue), false)
            .Show();
    }
}

void DailyRewardObject::InitRandomItem(Status status, int day)
{
    const auto* definition = MasterIDManager::GetRandomObject();
    // Returning before InitValues keeps the cell's earlier record, texts and markers whole.
    if (definition == nullptr)
        return;
    if (RPGObjectDataExtension::IsCharacter(definition))
        InitValues(SaveableCharacterData::CreateDummy(definition->MasterId()), status, day);
    else if (RPGObjectDataExtension::IsEquipable(definition))
        InitValues(SaveableEquipableData::NewEquipable(definition->MasterId(), 0, "dummy"), status, day);
    else if (RPGObjectDataExtension::IsCurrency(definition))
        InitValues(SaveableCurrencyData::CreateDummy(definition->MasterId()), status, day);
}

void DailyRewardManager::InitValues(const std::optional<std::vector<DailyRewardData>>& days)
{
    // The cells' nodes must be destroyed before the list is cleared, as the list is what leads to
    // them. Without this a second fill would add its days beside the old ones.
    for (auto& cell : dailyRewardObjects)
        if (cell)
            cell->Node().Destroy();
    dailyRewardObjects.clear();
    // A track whose event is over (no list) and a list without entries look the same to the
    // player: the empty note is on and there are no cells. The tab labels then keep their last
    // text.
    const bool empty = !days || days->empty();
    if (emptyReward)
        emptyReward->SetActive(empty);
    if (empty)
        return;
    for (auto& label : tabLabels)
        if (label)
            label->SetText(fmt::format("{} day rewards", days->size()));
    for (const auto& day : *days) {
        auto& node = engine::World::Current().Instantiate(dailyRewardObjectPref, dailyRewardObjectParent.Get());
        auto* cell = node.Get<DailyRewardObject>();
        if (cell == nullptr)
            continue;
        // The index comes from the entry, not from the loop position, since days without items are
        // left out of the list.
        cell->InitValues(day.saveableData, day.status, day.dayIndex);
        dailyRewardObjects.emplace_back(cell);
    }
}

void DailyRewardManager::InitRandomValues(int currentDay)
{
    // Only cells already in the list are filled; none are made. currentDay counts from 0: with 2,
    // cells 0 and 1 are Claimed, cell 2 is Current and the rest Available.
    for (std::size_t i = 0; i < dailyRewardObjects.size(); ++i)
        if (auto& cell = dailyRewardObjects[i]) {
            const int day = static_cast<int>(i);
            cell->InitRandomItem(day < currentDay    ? DailyRewardStatus::Claimed
                                 : day == currentDay ? DailyRewardStatus::Current
                                                     : DailyRewardStatus::Available,
                                 day);
        }
}
