#pragma once

#include "engine/animation/tween.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/heroes/sort_option_data.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Graphic;
class Image;
class Text;
} // namespace engine::ui

/// One row of a sort window: the option's label, a highlight while chosen and an arrow for the
/// direction. A tap flips a chosen row and chooses an unchosen one, descending.
class SortOptionItem : public engine::Component {
public:
    static constexpr float fadeSeconds = 0.15f;

    engine::Ref<engine::Node> sortIcon;
    engine::Ref<engine::ui::Image> sortBg;
    engine::Ref<engine::ui::Text> sortLabel;
    SortOptionData* sortOptionData = nullptr;
    std::function<void(SortOptionItem&)> onSelected;

    const SortOptionData* data() const { return Option(); }
    /// The option shown; none once the component that holds it (when one was given) is gone.
    SortOptionData* Option() const { return ownerGiven && !optionOwner ? nullptr : sortOptionData; }
    SortOptionData::SortType SortType() const;
    /// Stores a new direction; choosing one (not None) tells the window.
    void SetSortType(SortOptionData::SortType value);
    /// Shows `option`, held by `owner` when given: the row lets go of it once the owner is gone.
    void InitValues(int index, SortOptionData* option, std::function<void(SortOptionItem&)> selected,
                    engine::Ref<engine::Component> owner = {});
    void OnClicked();
    /// Fades the highlight in or out over `duration` and turns the arrow over for ascending.
    virtual void UpdateUI(float duration);

protected:
    /// Fades `graphic` to `alpha`, replacing the row's earlier fade of it.
    void FadeTo(engine::ui::Graphic* graphic, float alpha, float duration);

private:
    struct Fade {
        engine::ui::Graphic* graphic = nullptr;
        engine::anim::Tween tween;
    };
    std::vector<Fade> fades;
    engine::Ref<engine::Component> optionOwner;
    bool ownerGiven = false;
};

/// A row that also swaps two graphics while chosen: `onGraphics` shows, `offGraphics` hides.
class SortOptionItem_Toggled : public SortOptionItem {
public:
    engine::Ref<engine::ui::Graphic> onGraphics;
    engine::Ref<engine::ui::Graphic> offGraphics;

    void UpdateUI(float duration) override;
};

/// The shared sort pop-up: a row per option offered by a list's sort button. At most one row is
/// chosen; closing reports the choice (none stands for the list's own order).
class SortWindow : public engine::Component {
public:
    static constexpr const char* templateName = "SortWindow";

    engine::Ref<engine::Node> sortOptionParent;
    /// The registered template each row is made from.
    std::string sortOptionItemPref = "SortOptionRow";
    std::vector<engine::Ref<SortOptionItem>> sortOptionItems;
    SortOptionData* selectedSortOption = nullptr;
    std::function<void(const SortOptionData*)> onClose;

    /// The one window of the running game: found among the loaded scenes, else made from its
    /// template and kept across scene changes.
    static SortWindow& Instance();
    /// Opens the window on `options`; none does nothing. The window outlives scenes: given the component
    /// that holds `options`, it lets go of them and hides once that component is gone.
    static SortWindow* Show(std::vector<SortOptionData>* options, std::function<void(const SortOptionData*)> closed,
                            engine::Ref<engine::Component> owner = {});

    /// Chooses `row` (none chooses nothing) and clears the others.
    virtual void OnSelected(SortOptionItem* row);
    /// Back to the list's own order, then closes.
    virtual void OnClear();
    /// Hides the window and reports the choice.
    virtual void OnClose();

protected:
    void Update() override;
    void ShowRows(std::vector<SortOptionData>& options, std::function<void(const SortOptionData*)> closed);
    std::function<void(SortOptionItem&)> Selector();
    void ChooseLastSorted(std::vector<SortOptionData>& options);
    /// Whether the options shown belonged to a component that is gone.
    bool OptionsGone() const { return ownerGiven && !optionsOwner; }
    /// Forgets the options of a gone owner and hides, reporting nothing.
    void LetGo();
    /// Holds on to the component that holds the options shown; none when they outlive the window.
    void Own(engine::Ref<engine::Component> owner);
    const engine::Ref<engine::Component>& Owner() const { return optionsOwner; }

private:
    engine::Ref<engine::Component> optionsOwner;
    bool ownerGiven = false;
};

/// The sort panel inside the hero filter pop-up; its rows are laid out with it.
class SortWindow_Character : public SortWindow {
public:
    /// Shows `options` in the rows; none does nothing. The last chosen option stays chosen. Given the
    /// component that holds `options`, the rows let go of them once it is gone.
    SortWindow_Character* Init(std::vector<SortOptionData>* options, std::function<void(const SortOptionData*)> closed,
                               engine::Ref<engine::Component> owner = {});
    /// Chooses `row`; none chooses the first row, so the panel always has a choice.
    void OnSelected(SortOptionItem* row) override;
    /// Chooses the first row; the panel stays open.
    void OnClear() override { OnSelected(nullptr); }
    /// Reports the choice; the pop-up hides the panel.
    void OnClose() override;
};

/// A list's sort button: opens the shared sort window on its options and raises `OnSort` with
/// the choice when it closes.
class SortField : public engine::Component {
public:
    std::vector<SortOptionData> sortOptionDataList;
    engine::Event<const SortOptionData*> OnSort;

    virtual void OnClick();

protected:
    void Awake() override;
};

/// The hero list's sort button: hands its options to the list, which opens the filter pop-up.
class SortField_Character : public SortField {
public:
    engine::Event<std::vector<SortOptionData>*> onClick;

    void OnClick() override;
};
