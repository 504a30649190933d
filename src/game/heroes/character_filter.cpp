/*
 * Runs a filter pop-up in which each toggle edits one entry of a filter list. An empty entry
 * filters nothing; a set one returns false for the tier or origin it excludes, so an unticked
 * toggle means a set entry. CreateAndShow picks the list and wires the toggles; a change then
 * passes from OnValueChanged through onClick to ToggleFilterChangeValue. Confirming tidies the
 * list and hands it over before Hide closes the sort panel.
 */
#include "game/heroes/character_filter.h"

#include "engine/animation/ui_tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "game/data/definitions/currency_object.h"

#include <algorithm>

// Toggles.

engine::ui::Toggle* MessageCharacterFilter_Toggle::Toggle()
{
    // Looked up on first use, so InitValues and Awake may run in either order.
    if (!_toggle)
        _toggle = engine::Ref<engine::ui::Toggle>(Node().Get<engine::ui::Toggle>());
    return _toggle.Get();
}

void MessageCharacterFilter_Toggle::Awake()
{
    if (auto* toggle = Toggle())
        toggle->onValueChanged.Add(this, &MessageCharacterFilter_Toggle::OnValueChanged);
}

void MessageCharacterFilter_Toggle::InitValues(int index, bool isOn, std::function<void(int, bool)> clicked)
{
    filterIndex = index;
    if (auto* toggle = Toggle())
        toggle->SetIsOn(isOn, false);
    onClick = std::move(clicked);
    UpdateGraphics(isOn);
}

void MessageCharacterFilter_Toggle::OnValueChanged(bool isOn)
{
    auto* toggle = Toggle();
    // Reset calls this directly, so the value is written to the toggle here, then read back so
    // that callback and graphics follow the state it holds.
    if (toggle)
        toggle->SetIsOn(isOn, false);
    const bool on = toggle ? toggle->IsOn() : isOn;
    if (onClick)
        onClick(filterIndex, on);
    UpdateGraphics(on);
}

void MessageCharacterFilter_Toggle::UpdateGraphics(bool isOn)
{
    const auto fade = [this](engine::ui::Graphic* graphic, float alpha) {
        if (graphic)
            engine::anim::Fade(*graphic, alpha, fadeSpeed).SetUpdate(true);
    };
    fade(onGraphics.Get(), isOn ? 1.0f : 0.0f);
    fade(offGraphics.Get(), isOn ? 0.0f : 1.0f);
}

// The pop-up.

MessageCharacterFilter& MessageCharacterFilter::NewInstance()
{
    return TakeInstance<MessageCharacterFilter>(templateName);
}

MessageCharacterFilter& MessageCharacterFilter::CreateAndShow(CardFilterList* filters,
                                                              std::function<void(const CardFilterList&)> confirm,
                                                              std::vector<SortOptionData>* options,
                                                              std::function<void(const SortOptionData*)> closed,
                                                              engine::Ref<engine::Component> optionsOwner)
{
    MessageCharacterFilter& box = NewInstance();
    box.onConfirm = std::move(confirm);
    box.own = NoFilters();
    // A caller's list takes each toggle change at once, before any confirmation, and must stay
    // alive while the box uses it.
    box.filters = filters ? filters : &box.own;
    if (box.filters->size() < filterCount)
        box.filters->resize(filterCount);
    if (box.sortWindow_Character)
        box.sortWindow_Character->Init(options, std::move(closed), std::move(optionsOwner));
    const engine::Ref<MessageCharacterFilter> self(&box);
    // Toggle i edits entry i, and starts unticked where that entry is already set.
    for (std::size_t i = 0; i < box.filterToggles.size(); ++i)
        if (const auto& toggle = box.filterToggles[i])
            toggle->InitValues(static_cast<int>(i), !(*box.filters)[i], [self](int index, bool isOn) {
                if (self)
                    self->ToggleFilterChangeValue(index, isOn);
            });
    box.Show();
    return box;
}

CardFilterList MessageCharacterFilter::WithFilters() const
{
    // Position carries the meaning: tier 3 sits at index 2, the first origin at index 6. Values
    // are captured by copy, so a filter outlives the pop-up.
    CardFilterList list;
    for (int tier = 1; tier <= 6; ++tier)
        list.emplace_back([tier](const FilterSubject& card) { return card.tier != tier; });
    for (std::size_t i = 0; i < 5; ++i) {
        // A missing origin still gets an entry, keeping the list at 6 + 5 = 11 so that each index
        // below filterCount is valid.
        const std::string origin = i < originList.size() && originList[i] ? originList[i]->originName : std::string{};
        list.emplace_back(
            [origin](const FilterSubject& card) { return !card.origin || card.origin->originName != origin; });
    }
    return list;
}

void MessageCharacterFilter::ToggleFilterChangeValue(int filterIndex, bool isOn)
{
    if (filterIndex < 0 || filterIndex >= filterCount)
        return;
    (*filters)[static_cast<std::size_t>(filterIndex)] =
        isOn ? CardFilter{} : WithFilters()[static_cast<std::size_t>(filterIndex)];
}

void MessageCharacterFilter::ConfirmClicked()
{
    if (onConfirm) {
        auto& list = *filters;
        // Unticking every tier, or every origin, would hide everything: it means no filter there.
        const auto clearIfAll = [&](std::size_t from, std::size_t to) {
            if (std::all_of(list.begin() + static_cast<std::ptrdiff_t>(from),
                            list.begin() + static_cast<std::ptrdiff_t>(to),
                            [](const CardFilter& f) { return bool(f); }))
                std::fill(list.begin() + static_cast<std::ptrdiff_t>(from),
                          list.begin() + static_cast<std::ptrdiff_t>(to), CardFilter{});
        };
        // The groups are tested apart: with all six tiers unticked, entries 0 to 5 are cleared
        // while a filter at 7 stays. Five unticked tiers clear nothing.
        clearIfAll(0, 6);
        clearIfAll(6, 11);
        onConfirm(list);
    }
    Hide();
}

void MessageCharacterFilter::Hide()
{
    // Keeps a Hide on a box that is not shown from reaching OnClose.
    if (!IsShown())
        return;
    if (sortWindow_Character)
        sortWindow_Character->OnClose();
    PopupBox::Hide();
}

void MessageCharacterFilter::Reset()
{
    for (std::size_t i = 0; i < filterToggles.size(); ++i) {
        // OnValueChanged(true) brings toggle, entry and graphics into line together; where the
        // toggle is absent, only the entry is cleared.
        if (const auto& toggle = filterToggles[i])
            toggle->OnValueChanged(true);
        else
            ToggleFilterChangeValue(static_cast<int>(i), true);
    }
    if (sortWindow_Character)
        sortWindow_Character->OnClear();
}
