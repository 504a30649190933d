#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/base/training_center_menu_item.h"
#include "game/base/training_center_window.h"
#include "game/base/training_slot_object.h"
#include "game/data/definitions/game_definitions.h"
#include "scenes/base/feature_window_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace scenes {

namespace ui = engine::ui;
using engine::Node;

namespace {

constexpr glm::vec2 entrySize{1000, 330};

/// The training options, cheapest first: the order in which a growing centre opens them.
std::vector<const TrainingSlotObject*> SlotDefinitions()
{
    std::vector<const TrainingSlotObject*> slots;
    for (const auto* slot : GameDefinitions::Set().All<TrainingSlotObject>())
        slots.push_back(slot);
    std::ranges::stable_sort(slots, {}, [](const TrainingSlotObject* slot) { return slot->data().levelRequirement(); });
    return slots;
}

ui::Button& EntryButton(Node& parent, std::string name, std::string text, kit::ButtonStyle style, float y)
{
    auto& button = kit::Button(parent, std::move(name), std::move(text), style, {250, 110});
    ui::RectOf(button.Node()).Place({1, 0.5f}, {250, 110}, {-30, y}, {1, 0.5f});
    return button;
}

TrainingCenterMenuItem& BuildEntry(Node& list, const TrainingSlotObject& slot, int index)
{
    Node& entry = kit::Panel(list, fmt::format("Slot{}", index), entrySize);
    kit::PreferSize(entry, entrySize);
    auto& item = entry.Add<TrainingCenterMenuItem>();
    item._trainingSlotObject = &slot;

    Node& frame = kit::Panel(entry, "IconFrame", {230, 230}, kit::PanelStyle::Well);
    ui::RectOf(frame).Place({0, 0.5f}, {230, 230}, {30, 0}, {0, 0.5f});
    Node& icon = frame.AddChild("Icon");
    ui::RectOf(icon).Stretch(14, 14, 14, 14);
    item._trainingSlotIcon = &kit::Picture(icon, "");

    Node& text = entry.AddChild("Text");
    ui::RectOf(text).Stretch(290, 24, 300, 24);
    Node& caption = text.AddChild("Caption");
    ui::RectOf(caption).Place({0, 1}, {410, 120}, {0, 0}, {0, 1});
    item._displayLabel = &kit::Label(caption, "Text", "", kit::TextStyle::Header);
    item._displayLabel->SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    Node& time = text.AddChild("TimeLeft");
    ui::RectOf(time).Place({0, 1}, {410, 150}, {0, 0}, {0, 1});
    item._timeRemainingLabel = &kit::Label(time, "Text", "", kit::TextStyle::Body);
    item._timeRemainingLabel->SetRichText(true);
    item._timeRemainingLabel->SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    Node& cost = text.AddChild("Cost");
    ui::RectOf(cost).Place({0, 0}, {410, 80}, {0, 70}, {0, 0});
    item._costLabel = &kit::Label(cost, "Text", "", kit::TextStyle::Small);
    item._costLabel->SetColor(theme::textMuted);
    item._costLabel->SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    Node& error = text.AddChild("Error");
    ui::RectOf(error).Place({0, 0}, {410, 70}, {0, 0}, {0, 0});
    item._errorLabel = &kit::Label(error, "Text", "", kit::TextStyle::Small);
    item._errorLabel->SetColor(theme::danger);
    item._errorLabel->SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);

    auto& start = EntryButton(entry, "StartButton", "Train", kit::ButtonStyle::Primary, 0);
    start.onClick.Add(&item, &TrainingCenterMenuItem::Try_Start_Training);
    item._startButton = &start.Node();
    auto& rush = EntryButton(entry, "RushButton", "Rush", kit::ButtonStyle::Primary, 65);
    rush.onClick.Add(&item, &TrainingCenterMenuItem::Try_Rush_Training);
    item._rushButton = &rush.Node();
    auto& cancel = EntryButton(entry, "CancelButton", "Cancel", kit::ButtonStyle::Danger, -65);
    cancel.onClick.Add(&item, &TrainingCenterMenuItem::Try_Cancel_Training);
    item._cancelButton = &cancel.Node();
    auto& claim =
        EntryButton(entry, "ClaimButton", TrainingCenterMenuItem::MESSAGE_CLAIMABLE, kit::ButtonStyle::Primary, 0);
    claim.onClick.Add(&item, &TrainingCenterMenuItem::Try_Claim_Droppables);
    item._claimButton = &claim.Node();
    return item;
}

void BuildTrainingCenterWindow(Node& root)
{
    Node& list =
        FeatureWindowFrame(root, "Training Center", "art/base/training_center_stage3", TrainingCenterWindow::events);
    Node& column = kit::Column(list, "Slots", theme::space::normal);
    ui::RectOf(column).Stretch();
    auto& window = root.Add<TrainingCenterWindow>();
    int index = 0;
    for (const auto* slot : SlotDefinitions())
        window._menuItems.push_back(&BuildEntry(column, *slot, index++));
    // The base opens it: filled first, then shown.
    root.SetActive(false);
}

} // namespace

void RegisterTrainingWindow()
{
    engine::RegisterTemplate(TrainingCenterWindow::templateName, BuildTrainingCenterWindow);
}

} // namespace scenes
