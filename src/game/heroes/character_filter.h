#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/core/popups/popup_box.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/sort_option_data.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
class Toggle;
} // namespace engine::ui

/// One row of a sort window: the option's label, a highlight while chosen and an arrow for the
/// direction. A tap flips a chosen row and chooses an unchosen one, descending.
class SortOptionItem : public engine::Component {
public:
    engine::Ref<engine::Node> sortIcon;
    engine::Ref<engine::ui::Image> sortBg;
    engine::Ref<engine::ui::Text> sortLabel;
    SortOptionData* sortOptionData = nullptr;
    std::function<void(SortOptionItem&)> onSelected;

    SortOptionData::SortType SortType() const;
    /// Stores a new direction; choosing one (not None) tells the window.
    void SetSortType(SortOptionData::SortType value);
    void InitValues(int index, SortOptionData* option, std::function<void(SortOptionItem&)> selected);
    void OnClicked();
    void UpdateUI();
};

/// The sort panel inside the hero filter pop-up; its rows are laid out with it.
class SortWindow_Character : public engine::Component {
public:
    std::vector<engine::Ref<SortOptionItem>> sortOptionItems;
    SortOptionData* selectedSortOption = nullptr;
    std::function<void(const SortOptionData*)> onClose;

    /// Shows `options` in the rows; none does nothing. The last chosen option stays chosen.
    SortWindow_Character* Init(std::vector<SortOptionData>* options, std::function<void(const SortOptionData*)> closed);
    /// Chooses `row`; none chooses the first row, so the panel always has a choice.
    void OnSelected(SortOptionItem* row);
    void OnClear() { OnSelected(nullptr); }
    /// Reports the choice; the pop-up hides the panel.
    void OnClose();
};

/// The hero filter pop-up: six tier and five origin toggles over the sort panel. A ticked toggle
/// shows its heroes. Confirming hands the filter list over; every closing reports the sort.
class MessageCharacterFilter : public PopupBox {
public:
    static constexpr int filterCount = 11;
    static constexpr const char* templateName = "MessageCharacterFilter";

    /// Origin names offered by toggles 6 to 10.
    std::vector<std::string> originList;
    std::vector<engine::Ref<engine::ui::Toggle>> filterToggles;
    engine::Ref<SortWindow_Character> sortWindow_Character;
    std::function<void(const HeroFilterList&)> onConfirm;

    static MessageCharacterFilter& NewInstance();
    /// Opens the pop-up over `filters` (edited in place when given), the sort `options` and their
    /// close callback.
    static MessageCharacterFilter& CreateAndShow(HeroFilterList* filters,
                                                 std::function<void(const HeroFilterList&)> confirm,
                                                 std::vector<SortOptionData>* options,
                                                 std::function<void(const SortOptionData*)> closed);
    /// The filter of each index: tiers 1 to 6, then the five origins.
    HeroFilterList WithFilters() const;
    void ToggleFilterChangeValue(int filterIndex, bool isOn);
    void ConfirmClicked();
    void Hide() override;
    void Reset();
    const HeroFilterList& Filters() const { return *filters; }

protected:
    void Awake() override;

private:
    void OnToggle(int index, bool isOn);

    HeroFilterList own;
    HeroFilterList* filters = &own;
    bool initialising = false;
};
