#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/core/popups/popup_box.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/sort_option_data.h"
#include "game/heroes/sort_window.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Graphic;
class Toggle;
} // namespace engine::ui

class OriginData;

/// One filter toggle of the filter pop-up: ticked, its cards are shown. Its two graphics
/// cross-fade on the game's unscaled time.
class MessageCharacterFilter_Toggle : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> onGraphics;
    engine::Ref<engine::ui::Graphic> offGraphics;
    float fadeSpeed = 0.15f;
    int filterIndex = 0;
    std::function<void(int, bool)> onClick;

    engine::ui::Toggle* Toggle();
    void InitValues(int index, bool isOn, std::function<void(int, bool)> clicked);
    void UpdateGraphics(bool isOn);
    void OnValueChanged(bool isOn);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Toggle> _toggle;
};

/// The filter pop-up of the hero list and the gear page: six tier and five origin toggles over the
/// sort panel. A ticked toggle shows its cards. Confirming hands the filter list over; every closing
/// reports the sort.
class MessageCharacterFilter : public PopupBox {
public:
    static constexpr int filterCount = 11;
    static constexpr const char* templateName = "MessageCharacterFilter";

    /// The origins offered by toggles 6 to 10.
    std::vector<const OriginData*> originList;
    std::vector<engine::Ref<MessageCharacterFilter_Toggle>> filterToggles;
    engine::Ref<SortWindow_Character> sortWindow_Character;
    std::function<void(const CardFilterList&)> onConfirm;

    static MessageCharacterFilter& NewInstance();
    /// Opens the pop-up over `filters` (edited in place when given), the sort `options` and their
    /// close callback; the sort panel lets go of `options` once `optionsOwner` (when given) is gone.
    static MessageCharacterFilter& CreateAndShow(CardFilterList* filters,
                                                 std::function<void(const CardFilterList&)> confirm,
                                                 std::vector<SortOptionData>* options,
                                                 std::function<void(const SortOptionData*)> closed,
                                                 engine::Ref<engine::Component> optionsOwner = {});
    /// The filter of each index: tiers 1 to 6, then the five origins.
    CardFilterList WithFilters() const;
    /// As many entries as there are filters, all empty: nothing is filtered.
    static CardFilterList NoFilters() { return CardFilterList(filterCount); }
    void ToggleFilterChangeValue(int filterIndex, bool isOn);
    void ConfirmClicked();
    void Hide() override;
    void Reset();
    const CardFilterList& Filters() const { return *filters; }

private:
    CardFilterList own;
    CardFilterList* filters = &own;
};
