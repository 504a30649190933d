#include "game/heroes/character_filter.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/save/saveable_character_data.h"

#include <algorithm>

using SortType = SortOptionData::SortType;

// Rows.

SortType SortOptionItem::SortType() const
{
    return sortOptionData ? sortOptionData->sortType : SortType::None;
}

void SortOptionItem::SetSortType(SortOptionData::SortType value)
{
    if (!sortOptionData || value == sortOptionData->sortType)
        return;
    sortOptionData->sortType = value;
    UpdateUI();
    if (value != SortType::None && onSelected)
        onSelected(*this);
}

void SortOptionItem::InitValues(int index, SortOptionData* option, std::function<void(SortOptionItem&)> selected)
{
    sortOptionData = option;
    onSelected = std::move(selected);
    if (option) {
        option->sortIndex = index;
        if (sortLabel)
            sortLabel->SetText(option->sortText);
    }
    UpdateUI();
}

void SortOptionItem::OnClicked()
{
    SetSortType(SortType() == SortType::Descending ? SortType::Ascending : SortType::Descending);
}

void SortOptionItem::UpdateUI()
{
    if (sortBg)
        sortBg->SetAlpha(SortType() != SortType::None ? 1.0f : 0.0f);
    if (sortIcon) {
        sortIcon->SetActive(SortType() != SortType::None);
        // The arrow points down for descending and turns over for ascending.
        sortIcon->SetLocalEulerAngles({0, 0, SortType() == SortType::Ascending ? 180.0f : 0.0f});
    }
}

// The embedded sort panel.

SortWindow_Character* SortWindow_Character::Init(std::vector<SortOptionData>* options,
                                                 std::function<void(const SortOptionData*)> closed)
{
    if (!options)
        return nullptr;
    selectedSortOption = nullptr;
    onClose = std::move(closed);
    const engine::Ref<SortWindow_Character> self(this);
    for (std::size_t i = 0; i < sortOptionItems.size() && i < options->size(); ++i)
        if (const auto& row = sortOptionItems[i])
            row->InitValues(static_cast<int>(i), &(*options)[i], [self](SortOptionItem& chosen) {
                if (self)
                    self->OnSelected(&chosen);
            });
    for (auto& option : *options)
        if (option.sortType != SortType::None)
            selectedSortOption = &option;
    return this;
}

void SortWindow_Character::OnSelected(SortOptionItem* row)
{
    if (!row && !sortOptionItems.empty())
        row = sortOptionItems.front().Get();
    selectedSortOption = row ? row->sortOptionData : nullptr;
    for (const auto& other : sortOptionItems)
        if (other && other.Get() != row)
            other->SetSortType(SortType::None);
    if (row && row->SortType() == SortType::None)
        row->SetSortType(SortType::Descending);
}

void SortWindow_Character::OnClose()
{
    if (onClose)
        onClose(selectedSortOption);
}

// The pop-up.

MessageCharacterFilter& MessageCharacterFilter::NewInstance()
{
    return TakeInstance<MessageCharacterFilter>(templateName);
}

void MessageCharacterFilter::Awake()
{
    PopupBox::Awake();
    for (std::size_t i = 0; i < filterToggles.size(); ++i)
        if (const auto& toggle = filterToggles[i])
            toggle->onValueChanged.Add(this, [self = engine::Ref<MessageCharacterFilter>(this), i](bool isOn) {
                if (self)
                    self->OnToggle(static_cast<int>(i), isOn);
            });
}

MessageCharacterFilter& MessageCharacterFilter::CreateAndShow(HeroFilterList* filters,
                                                              std::function<void(const HeroFilterList&)> confirm,
                                                              std::vector<SortOptionData>* options,
                                                              std::function<void(const SortOptionData*)> closed)
{
    MessageCharacterFilter& box = NewInstance();
    box.onConfirm = std::move(confirm);
    box.own.assign(filterCount, HeroFilter{});
    box.filters = filters ? filters : &box.own;
    if (box.filters->size() < filterCount)
        box.filters->resize(filterCount);
    if (box.sortWindow_Character)
        box.sortWindow_Character->Init(options, std::move(closed));
    box.initialising = true;
    for (std::size_t i = 0; i < box.filterToggles.size(); ++i)
        if (const auto& toggle = box.filterToggles[i])
            toggle->SetIsOn(!(*box.filters)[i], false);
    box.initialising = false;
    box.Show();
    return box;
}

HeroFilterList MessageCharacterFilter::WithFilters() const
{
    HeroFilterList list;
    for (int tier = 1; tier <= 6; ++tier)
        list.emplace_back([tier](const SaveableCharacterData& hero) { return hero.tier() != tier; });
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string origin = i < originList.size() ? originList[i] : std::string{};
        list.emplace_back([origin](const SaveableCharacterData& hero) {
            const auto* definition = hero.CharacterObject();
            const auto* data = definition ? definition->character.displayStats.origin.Get() : nullptr;
            return !data || data->originName != origin;
        });
    }
    return list;
}

void MessageCharacterFilter::OnToggle(int index, bool isOn)
{
    if (!initialising)
        ToggleFilterChangeValue(index, isOn);
}

void MessageCharacterFilter::ToggleFilterChangeValue(int filterIndex, bool isOn)
{
    if (filterIndex < 0 || filterIndex >= filterCount)
        return;
    (*filters)[static_cast<std::size_t>(filterIndex)] =
        isOn ? HeroFilter{} : WithFilters()[static_cast<std::size_t>(filterIndex)];
}

void MessageCharacterFilter::ConfirmClicked()
{
    if (onConfirm) {
        auto& list = *filters;
        // Unticking every tier, or every origin, would hide everything: it means no filter there.
        const auto clearIfAll = [&](std::size_t from, std::size_t to) {
            if (std::all_of(list.begin() + static_cast<std::ptrdiff_t>(from),
                            list.begin() + static_cast<std::ptrdiff_t>(to),
                            [](const HeroFilter& f) { return bool(f); }))
                std::fill(list.begin() + static_cast<std::ptrdiff_t>(from),
                          list.begin() + static_cast<std::ptrdiff_t>(to), HeroFilter{});
        };
        clearIfAll(0, 6);
        clearIfAll(6, 11);
        onConfirm(list);
    }
    Hide();
}

void MessageCharacterFilter::Hide()
{
    if (!IsShown())
        return;
    if (sortWindow_Character)
        sortWindow_Character->OnClose();
    PopupBox::Hide();
}

void MessageCharacterFilter::Reset()
{
    for (std::size_t i = 0; i < filterToggles.size(); ++i) {
        if (const auto& toggle = filterToggles[i])
            toggle->SetIsOn(true, false);
        ToggleFilterChangeValue(static_cast<int>(i), true);
    }
    if (sortWindow_Character)
        sortWindow_Character->OnClear();
}
