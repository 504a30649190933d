/*
 * Builds the console's panel from DebugConsole's option objects: a heading for each run of one
 * category and a row for each option, made from the template of its kind. A row keeps its own copy
 * of the option and reads the value through its getter after every edit, so it shows what was
 * really stored. Added or removed objects rebuild the whole list, while a changed property only
 * refreshes the values of the rows present. The panel lives in a scene of its own, which Open
 * loads and Close unloads.
 */
#include "game/devtools/debug_options_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/devtools/debug_panel_options.h"
#include "game/shell/app_event_listener.h"

#include <string>
#include <vector>

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added. Until it has a case, such a kind gets the button template.
const char* TemplateOf(DebugOption::Kind kind)
{
    switch (kind) {
    case DebugOption::Kind::Integer:
        return DebugOptionsPanel::INTEGER_TEMPLATE;
    case DebugOption::Kind::Boolean:
        return DebugOptionsPanel::BOOLEAN_TEMPLATE;
    case DebugOption::Kind::Choice:
        return DebugOptionsPanel::CHOICE_TEMPLATE;
    case DebugOption::Kind::Button:
        break;
    }
    return DebugOptionsPanel::BUTTON_TEMPLATE;
}

} // namespace

// --- a row ---

void DebugOptionRow::Bind(DebugOption bound)
{
    // Meant for a fresh row: each call adds the handlers again, so binding twice could make one
    // press act twice. Controls that a template lacks are skipped, which lets one row class serve
    // all kinds.
    option = std::move(bound);
    // The node carries the raw name, while the caption shows it split into words.
    Node().SetName(option.name);
    if (auto* text = caption.Get())
        text->SetText(DebugConsole::Caption(option.name));
    if (auto* button = press.Get())
        button->onClick.Add(this, &DebugOptionRow::Press);
    if (auto* button = less.Get())
        button->onClick.Add(this, [self = engine::Ref<DebugOptionRow>(this)] {
            if (self)
                self->Move(-1);
        });
    if (auto* button = more.Get())
        button->onClick.Add(this, [self = engine::Ref<DebugOptionRow>(this)] {
            if (self)
                self->Move(1);
        });
    if (auto* switched = toggle.Get())
        switched->onValueChanged.Add(this, &DebugOptionRow::Switch);
    Refresh();
}

void DebugOptionRow::Refresh()
{
    if (!option.get)
        return;
    const int current = option.get();
    if (auto* text = value.Get()) {
        // An index outside the choices is shown as its number: with three choices, 1 shows the
        // second one's text and 5 shows "5".
        if (option.kind == DebugOption::Kind::Choice && current >= 0 &&
            current < static_cast<int>(option.choices.size()))
            text->SetText(option.choices[static_cast<std::size_t>(current)]);
        else
            text->SetText(std::to_string(current));
    }
    // Switch ends in Refresh, so a change announced from here would lead back into Switch; the
    // false asks for a silent one.
    if (auto* switched = toggle.Get())
        switched->SetIsOn(current != 0, false);
}

void DebugOptionRow::Press()
{
    if (option.run)
        option.run();
}

void DebugOptionRow::Move(int steps)
{
    if (!option.get || !option.set)
        return;
    const int current = option.get();
    if (option.kind == DebugOption::Kind::Choice) {
        const int count = static_cast<int>(option.choices.size());
        // The second addition brings a negative remainder back into range. With 3 choices, one
        // step back from 0 gives (-1 + 3) % 3 = 2, and one step on from 2 gives 0. The test for an
        // empty list avoids a division by zero.
        if (count > 0)
            option.set(((current + steps) % count + count) % count);
    } else {
        // No limits are applied here; with a step of 10, one press down from 50 asks for 40. If
        // the setter adjusts the number, the Refresh below shows the adjusted one.
        option.set(current + steps * option.step);
    }
    Refresh();
}

void DebugOptionRow::Switch(bool on)
{
    if (option.set)
        option.set(on ? 1 : 0);
    // Reads the value back, so if the setter didn't take the change, the toggle returns to the
    // stored state.
    Refresh();
}

// --- the panel ---

void DebugOptionsPanel::Open()
{
    auto& world = engine::World::Current();
    // Opening twice must not stack a second panel, so the scene is loaded only if it isn't found.
    if (world.FindScene(SCENE_NAME) == nullptr)
        world.LoadScene(SCENE_NAME, engine::LoadMode::Additive);
}

void DebugOptionsPanel::Close()
{
    engine::World::Current().UnloadScene(SCENE_NAME);
}

void DebugOptionsPanel::OnEnable()
{
    DebugConsole::OnObjectsChanged().Add(this, &DebugOptionsPanel::Rebuild);
    DebugConsole::OnReport().Add(this, &DebugOptionsPanel::ShowReport);
    DebugPanelOptions::Current().PropertyChanged.Add(this, &DebugOptionsPanel::OnOptionChanged);
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<DebugOptionsPanel>(this)] {
        if (self)
            self->Close();
    });
    // The events tell only of later changes, so the panel catches up here on the last report and
    // on the objects added before it was enabled.
    ShowReport(DebugConsole::LastReport());
    Rebuild();
}

void DebugOptionsPanel::OnDisable()
{
    DebugConsole::OnObjectsChanged().Remove(this, &DebugOptionsPanel::Rebuild);
    DebugConsole::OnReport().Remove(this, &DebugOptionsPanel::ShowReport);
    DebugPanelOptions::Current().PropertyChanged.Remove(this, &DebugOptionsPanel::OnOptionChanged);
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
}

void DebugOptionsPanel::Rebuild()
{
    engine::Node* rows = list.Get();
    if (rows == nullptr)
        return;
    // The children are collected first because deactivating and destroying them while walking the
    // node's own list could change that list under the loop.
    std::vector<engine::Node*> old;
    for (const auto& child : rows->Children())
        old.push_back(child.get());
    for (engine::Node* child : old) {
        child->SetActive(false);
        child->Destroy();
    }
    auto& world = engine::World::Current();
    for (const auto& object : DebugConsole::Objects()) {
        std::string category;
        for (const auto& option : object.options) {
            // Headings follow the order of the options without sorting: categories A, A, B, A give
            // three headings. The address test gives an object's first option a heading even if
            // its category is empty and so equals the initial string.
            if (option.category != category || &option == &object.options.front()) {
                category = option.category;
                engine::Node& heading = world.Instantiate(CATEGORY_TEMPLATE, rows);
                heading.SetName("Category: " + category);
                if (auto* text = heading.GetInChildren<engine::ui::Text>())
                    text->SetText(category);
            }
            engine::Node& row = world.Instantiate(TemplateOf(option.kind), rows);
            if (auto* bound = row.Get<DebugOptionRow>())
                bound->Bind(option);
        }
    }
}

void DebugOptionsPanel::RefreshValues()
{
    engine::Node* rows = list.Get();
    if (rows == nullptr)
        return;
    // Headings have no DebugOptionRow and are passed over.
    for (const auto& child : rows->Children())
        if (auto* row = child->Get<DebugOptionRow>())
            row->Refresh();
}

void DebugOptionsPanel::ShowReport(const std::string& line)
{
    // Until something is reported the line keeps the hint it was built with.
    if (line.empty())
        return;
    if (auto* text = report.Get())
        text->SetText(line);
}

// Which property changed doesn't matter: options aren't mapped to properties, and one setter may
// affect several rows, so all are read again.
void DebugOptionsPanel::OnOptionChanged(const DebugPanelOptions&, std::string_view)
{
    RefreshValues();
}
