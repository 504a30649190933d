/*
 * Lets the player pick one sort key and its direction, in a shared pop-up window or an embedded
 * panel. A sort button hands over its list of options and a callback; the window binds one row to
 * each option, and a tap on a row writes the direction straight into the caller's list and clears
 * the other rows. Closing passes the chosen option, or null, to the callback. Rows and window hold
 * plain pointers into that list, so the list must not move or grow meanwhile; when its owner goes,
 * LetGo unbinds everything before closing.
 */
#include "game/heroes/sort_window.h"

#include "engine/animation/ui_tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/app_event_listener.h"

using SortType = SortOptionData::SortType;

namespace {

engine::Static<engine::Ref<SortWindow>> sharedWindow;

void SetAlpha(engine::ui::Graphic& graphic, float alpha)
{
    auto color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

} // namespace

// Rows.

SortType SortOptionItem::SortType() const
{
    const SortOptionData* option = Option();
    return option ? option->sortType : SortType::None;
}

void SortOptionItem::SetSortType(SortOptionData::SortType value)
{
    SortOptionData* option = Option();
    // An unchanged direction stops here, with no fade and no report.
    if (!option || value == option->sortType)
        return;
    option->sortType = value;
    UpdateUI(fadeSeconds);
    // Clearing a row is not reported. The window clears the other rows from inside this callback,
    // and a report for each would make it select the row being cleared.
    if (value != SortType::None && onSelected)
        onSelected(*this);
}

void SortOptionItem::InitValues(int index, SortOptionData* option, std::function<void(SortOptionItem&)> selected,
                                engine::Ref<engine::Component> owner)
{
    sortOptionData = option;
    // Taken before the move below empties `owner`.
    ownerGiven = option && owner;
    optionOwner = std::move(owner);
    onSelected = std::move(selected);
    if (option) {
        // SortOptionData::SortList finds the key to sort by from this index, so row order must
        // match the order of the keys.
        option->sortIndex = index;
        if (sortLabel)
            sortLabel->SetText(option->sortText);
    }
    UpdateUI(0);
}

void SortOptionItem::OnClicked()
{
    // The first tap gives Descending, the next Ascending, then Descending again; tapping a row
    // never returns it to None.
    SetSortType(SortType() == SortType::Descending ? SortType::Ascending : SortType::Descending);
}

void SortOptionItem::FadeTo(engine::ui::Graphic* graphic, float alpha, float duration)
{
    if (!graphic)
        return;
    // Stops a running fade of the same graphic, so that two never pull at one alpha or undo an
    // instant change, and drops finished fades of the others.
    std::erase_if(fades, [graphic](Fade& fade) {
        if (fade.graphic != graphic)
            return !fade.tween.IsActive();
        fade.tween.Kill();
        return true;
    });
    if (duration <= 0) {
        SetAlpha(*graphic, alpha);
        return;
    }
    fades.push_back({graphic, engine::anim::Fade(*graphic, alpha, duration)});
}

void SortOptionItem::UpdateUI(float duration)
{
    const bool chosen = SortType() != SortType::None;
    FadeTo(sortBg.Get(), chosen ? 1.0f : 0.0f, duration);
    if (sortIcon) {
        sortIcon->SetActive(chosen);
        // The arrow points down for descending and turns over for ascending.
        sortIcon->SetLocalEulerAngles({0, 0, SortType() == SortType::Ascending ? 180.0f : 0.0f});
    }
}

void SortOptionItem_Toggled::UpdateUI(float duration)
{
    const bool chosen = SortType() != SortType::None;
    FadeTo(onGraphics.Get(), chosen ? 1.0f : 0.0f, duration);
    FadeTo(offGraphics.Get(), chosen ? 0.0f : 1.0f, duration);
    SortOptionItem::UpdateUI(duration);
}

// The shared window.

SortWindow& SortWindow::Instance()
{
    // The reference empties when the window is destroyed, so a window lost with its scene is
    // looked for or made again.
    if (SortWindow* kept = sharedWindow->Get())
        return *kept;
    engine::World& world = engine::World::Current();
    // The embedded panel derives from SortWindow and turns up in this search too, but it must not
    // become the shared window.
    for (SortWindow* found : world.FindObjectsOfType<SortWindow>())
        if (!dynamic_cast<SortWindow_Character*>(found)) {
            *sharedWindow = engine::Ref<SortWindow>(found);
            return *found;
        }
    engine::Node& node = world.Instantiate(templateName);
    world.DontDestroyOnLoad(node);
    auto* made = node.GetInChildren<SortWindow>(true);
    if (!made)
        made = &node.Add<SortWindow>();
    *sharedWindow = engine::Ref<SortWindow>(made);
    return *made;
}

SortWindow* SortWindow::Show(std::vector<SortOptionData>* options, std::function<void(const SortOptionData*)> closed,
                             engine::Ref<engine::Component> owner)
{
    if (!options)
        return nullptr;
    SortWindow& window = Instance();
    // The owner is set before ShowRows, which passes it on to each row.
    window.Own(std::move(owner));
    window.Node().SetActive(true);
    window.ShowRows(*options, std::move(closed));
    // The back key closes the window as its close button does.
    AppEventListener::Instance().AddPopupBackButtonEvent(&window, [self = engine::Ref<SortWindow>(&window)] {
        if (self)
            self->OnClose();
    });
    return &window;
}

std::function<void(SortOptionItem&)> SortWindow::Selector()
{
    return [self = engine::Ref<SortWindow>(this)](SortOptionItem& chosen) {
        if (self)
            self->OnSelected(&chosen);
    };
}

void SortWindow::ChooseLastSorted(std::vector<SortOptionData>& options)
{
    // If several options carry a direction, the last one wins; if none does, the null set by the
    // caller stays.
    for (auto& option : options)
        if (option.sortType != SortType::None)
            selectedSortOption = &option;
}

void SortWindow::ShowRows(std::vector<SortOptionData>& options, std::function<void(const SortOptionData*)> closed)
{
    selectedSortOption = nullptr;
    // Showing a new list while the window is open replaces the earlier callback without calling
    // it.
    onClose = std::move(closed);
    // Rows are made only when the list is longer than any before and are then reused, so each
    // button gets its handler once.
    while (sortOptionItems.size() < options.size() && sortOptionParent) {
        engine::Node& node = engine::World::Current().Instantiate(sortOptionItemPref, sortOptionParent.Get());
        auto* row = node.Get<SortOptionItem>();
        if (!row) {
            // Without a row component the count would never grow, so the loop has to end here.
            node.Destroy();
            break;
        }
        node.SetName("SortOption" + std::to_string(sortOptionItems.size() + 1));
        if (auto* button = node.GetInChildren<engine::ui::Button>())
            button->onClick.Add(row, [this, row] {
                // Checked on the tap itself, since the owner may have gone after the last Update.
                if (OptionsGone())
                    LetGo();
                else
                    row->OnClicked();
            });
        sortOptionItems.emplace_back(row);
    }
    for (std::size_t i = 0; i < sortOptionItems.size(); ++i) {
        const auto& row = sortOptionItems[i];
        if (!row)
            continue;
        // After a list of 5, a list of 3 hides rows 4 and 5.
        const bool shown = i < options.size();
        row->Node().SetActive(shown);
        if (shown)
            row->InitValues(static_cast<int>(i), &options[i], Selector(), optionsOwner);
    }
    ChooseLastSorted(options);
}

void SortWindow::Update()
{
    if (OptionsGone())
        LetGo();
}

void SortWindow::Own(engine::Ref<engine::Component> owner)
{
    // Kept apart from the reference, because an empty reference alone cannot tell an owner that
    // has gone from one never given.
    ownerGiven = static_cast<bool>(owner);
    optionsOwner = std::move(owner);
}

void SortWindow::LetGo()
{
    // Rows, selection and callback are dropped before OnClose, so closing neither calls back nor
    // hands out a pointer into a list that is gone.
    for (std::size_t i = 0; i < sortOptionItems.size(); ++i)
        if (const auto& row = sortOptionItems[i])
            row->InitValues(static_cast<int>(i), nullptr, {});
    selectedSortOption = nullptr;
    onClose = {};
    ownerGiven = false;
    OnClose();
}

void SortWindow::OnSelected(SortOptionItem* row)
{
    if (OptionsGone()) {
        LetGo();
        return;
    }
    selectedSortOption = row ? row->Option() : nullptr;
    // Hidden rows are passed over: ShowRows leaves them bound to an earlier list, and clearing
    // them would write into it.
    for (const auto& other : sortOptionItems)
        if (other && other.Get() != row && other->Node().ActiveSelf())
            other->SetSortType(SortType::None);
    // A tapped row already has a direction; this serves a row chosen by code. SetSortType reports
    // back into this method once more, which then finds Descending and stops.
    if (row && row->SortType() == SortType::None)
        row->SetSortType(SortType::Descending);
}

void SortWindow::OnClear()
{
    // In the shared window this leaves no selection, so the callback gets null; the embedded panel
    // falls back to its first row.
    OnSelected(nullptr);
    OnClose();
}

void SortWindow::OnClose()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    Node().SetActive(false);
    // The callback may open the window again for another list.
    auto closed = std::move(onClose);
    onClose = {};
    if (closed)
        closed(selectedSortOption);
}

// The embedded panel.

SortWindow_Character* SortWindow_Character::Init(std::vector<SortOptionData>* options,
                                                 std::function<void(const SortOptionData*)> closed,
                                                 engine::Ref<engine::Component> owner)
{
    if (!options)
        return nullptr;
    Own(std::move(owner));
    selectedSortOption = nullptr;
    onClose = std::move(closed);
    // The panel makes no rows of its own: with 4 rows and 6 options, the last 2 options cannot be
    // tapped.
    for (std::size_t i = 0; i < sortOptionItems.size() && i < options->size(); ++i)
        if (const auto& row = sortOptionItems[i])
            row->InitValues(static_cast<int>(i), &(*options)[i], Selector(), Owner());
    ChooseLastSorted(*options);
    return this;
}

void SortWindow_Character::OnSelected(SortOptionItem* row)
{
    // Clearing selects the first row instead; it becomes Descending if it had no direction and
    // otherwise keeps its own.
    if (!row && !sortOptionItems.empty())
        row = sortOptionItems.front().Get();
    SortWindow::OnSelected(row);
}

void SortWindow_Character::OnClose()
{
    // The panel stays visible and keeps its callback, so each close reports the current choice
    // again.
    if (onClose)
        onClose(selectedSortOption);
}

// Sort buttons.

void SortField::Awake()
{
    // The lambda calls the virtual OnClick, so SortField_Character needs no wiring of its own.
    if (auto* button = Node().Get<engine::ui::Button>())
        button->onClick.Add(this, [this] { OnClick(); });
}

void SortField::OnClick()
{
    // The button names itself as owner because the option list is its member and goes with it.
    SortWindow::Show(
        &sortOptionDataList,
        [self = engine::Ref<SortField>(this)](const SortOptionData* option) {
            if (self)
                self->OnSort.Raise(option);
        },
        engine::Ref<engine::Component>(this));
}

void SortField_Character::OnClick()
{
    // Opens no window; listeners receive the list and decide where to show it.
    onClick.Raise(&sortOptionDataList);
}
