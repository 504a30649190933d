/*
 * Builds the training centre's window: a column with one entry per training option, and three
 * prompts that lie over it. BuildTrainingCenterWindow makes the entries first, because WirePrompts
 * then hooks a tap handler onto each one. A tap leads by the entry's state to the confirm prompt,
 * the cancel prompt or straight to a claim. The prompts answer with a slot definition, which the
 * window turns back into its entry before it starts or cancels the training. A claimed hero comes
 * back through the window's onHeroClaimed and is shown in the claim prompt.
 */
#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/base/building_canvas.h"
#include "game/base/training_center_menu_item.h"
#include "game/base/training_center_prompts.h"
#include "game/base/training_center_window.h"
#include "game/base/training_slot_object.h"
#include "game/battle_view/droppable_item.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/heroes/selectable_cards.h"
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

// As wide as the frame's content area: 1080 less 40 on either side.
constexpr glm::vec2 entrySize{1000, 330};

/// The training options, cheapest first: the order in which a growing centre opens them.
std::vector<const TrainingSlotObject*> SlotDefinitions()
{
    std::vector<const TrainingSlotObject*> slots;
    for (const auto* slot : GameDefinitions::Set().All<TrainingSlotObject>())
        slots.push_back(slot);
    // The key is the level requirement. Stable, so options with equal requirements keep the order
    // of the definitions: levels 5, 1, 5 become 1, 5, 5 with the two fives not swapped.
    std::ranges::stable_sort(slots, {}, [](const TrainingSlotObject* slot) { return slot->data().levelRequirement(); });
    return slots;
}

// `y` is the offset from the middle of the entry's right edge. At 65 and -65 two buttons of height
// 110 stand 20 apart, while one at 0 overlaps both, so Start and Claim can't be shown beside Rush
// and Cancel or each other.
ui::Button& EntryButton(Node& parent, std::string name, std::string text, kit::ButtonStyle style, float y)
{
    auto& button = kit::Button(parent, std::move(name), std::move(text), style, {250, 110});
    ui::RectOf(button.Node()).Place({1, 0.5f}, {250, 110}, {-30, y}, {1, 0.5f});
    return button;
}

// Makes one option's row and hands its labels and button nodes to the menu item, which works on
// them from then on. The index only names the node; the option itself is tied in by pointer.
TrainingCenterMenuItem& BuildEntry(Node& list, const TrainingSlotObject& slot, int index)
{
    Node& entry = kit::Panel(list, fmt::format("Slot{}", index), entrySize);
    kit::PreferSize(entry, entrySize);
    auto& item = entry.Add<TrainingCenterMenuItem>();
    // Kept as a pointer, so the definition has to outlive the entry.
    item._trainingSlotObject = &slot;

    Node& frame = kit::Panel(entry, "IconFrame", {230, 230}, kit::PanelStyle::Well);
    ui::RectOf(frame).Place({0, 0.5f}, {230, 230}, {30, 0}, {0, 0.5f});
    // A tap on the picture asks about the option in the window's own prompts.
    frame.Add<ui::Button>().onClick.Add(&item, &TrainingCenterMenuItem::OnClicked);
    Node& icon = frame.AddChild("Icon");
    ui::RectOf(icon).Stretch(14, 14, 14, 14);
    item._trainingSlotIcon = &kit::Picture(icon, "");

    Node& text = entry.AddChild("Text");
    // Clears the picture frame, which ends at 260, and the buttons, which start 280 from the
    // right; 1000 - 290 - 300 leaves the 410 that the labels below are wide.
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
    // Raised by 70, the height of the error line beneath it, so a cost and an error can be read
    // together.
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

// BuildInfoRowOn has just added the component, so the result of Get can be dereferenced without a
// test.
BuildingInfoResource& PromptRow(Node& parent, std::string name)
{
    Node& node = parent.AddChild(std::move(name));
    BuildInfoRowOn(node);
    return *node.Get<BuildingInfoResource>();
}

// The outer node carries the preferred size for the dialog's layout and the label sits inside it;
// long texts shrink, down to theme::size::least, to stay in that box.
ui::Text& PromptText(Node& content, std::string name, glm::vec2 size, kit::TextStyle style = kit::TextStyle::Body)
{
    Node& node = content.AddChild(name);
    kit::PreferSize(node, size);
    auto& text = kit::Label(node, "Text", "", style);
    text.SetShrinkToFit(true, theme::size::least);
    return text;
}

/// The prompt's two answers under its content: `confirm` and "Back".
template <typename Prompt>
void PromptButtons(Node& content, Prompt& prompt, std::string confirm, kit::ButtonStyle style)
{
    Node& row = kit::Row(content, "Answers", 30);
    // The two answers and their gap take 340 + 30 + 340 = 710 of the 760.
    kit::PreferSize(row, {760, 130});
    auto& yes = kit::Button(row, "ConfirmButton", std::move(confirm), style, {340, 120});
    // Bound through the concrete prompt type, so Prompt must offer both OnConfirm and OnCancel.
    yes.onClick.Add(&prompt, &Prompt::OnConfirm);
    auto& no = kit::Button(row, "BackButton", "Back", kit::ButtonStyle::Secondary, {340, 120});
    no.onClick.Add(&prompt, &Prompt::OnCancel);
}

TrainingCenterConfirmPopup& BuildConfirmPopup(Node& root)
{
    Node& content = kit::Dialog(root, "TrainingConfirmPopup", "", {900, 1010});
    // The dialog returns its content node; the parent is the panel and the grandparent the popup's
    // outer node. The component belongs on the outer one, since that is the node switched off and
    // on to hide or show the whole popup.
    auto& prompt = content.Parent()->Parent()->Add<TrainingCenterConfirmPopup>();
    // Relies on the kit's dialog having a "Header/Title" text under its panel; the result is used
    // untested, so a renamed node would break the window's construction here.
    prompt._headerText = content.Parent()->Find("Header/Title")->Get<ui::Text>();
    prompt._promptText = &PromptText(content, "Prompt", {780, 150});
    prompt._goldDisplay = &PromptRow(content, "Gold");
    prompt._rerozodeDisplay = &PromptRow(content, "Rerozode");
    prompt._timeDisplay = &PromptRow(content, "Time");
    // A duration names no picture of its own.
    if (prompt._timeDisplay->_resourceSprite)
        prompt._timeDisplay->_resourceSprite->SetSprite(engine::render::Textures::Sprite("art/icons/time"));
    auto& rushCaption = PromptText(content, "RushCaption", {780, 60}, kit::TextStyle::Small);
    rushCaption.SetText("Rush later for");
    rushCaption.SetColor(theme::textMuted);
    prompt._rushCostDisplay = &PromptRow(content, "Rush");
    PromptButtons(content, prompt, "Train", kit::ButtonStyle::Primary);
    return prompt;
}

// Unlike the confirm prompt it has a fixed title and shows the option's name in the content
// instead.
TrainingCenterCancelPopup& BuildCancelPopup(Node& root)
{
    Node& content = kit::Dialog(root, "TrainingCancelPopup", "Cancel Training", {900, 720});
    auto& prompt = content.Parent()->Parent()->Add<TrainingCenterCancelPopup>();
    prompt._trainingSlotName = &PromptText(content, "Name", {780, 90}, kit::TextStyle::Header);
    prompt._trainingSlotName->SetColor(theme::highlight);
    prompt._cancelPropmtLabel = &PromptText(content, "Prompt", {780, 200});
    prompt._timeRemainingLabel = &PromptText(content, "TimeLeft", {780, 70});
    PromptButtons(content, prompt, "Give Up", kit::ButtonStyle::Danger);
    return prompt;
}

TrainingCenterClaimPopup& BuildClaimPopup(Node& root)
{
    Node& content = kit::Dialog(root, "TrainingClaimPopup", "Training Complete", {900, 920});
    auto& prompt = content.Parent()->Parent()->Add<TrainingCenterClaimPopup>();
    // Not stored in the prompt: WirePrompts finds it later by the path
    // "Panel/Content/Caption/Text", so its name and place must stay in step with that.
    PromptText(content, "Caption", {780, 90});
    Node& holder = content.AddChild("Card");
    kit::PreferSize(holder, {780, 500});
    // Needs the "HeroGridCard" template to be registered by the time this window is instantiated.
    Node& card = engine::World::Current().Instantiate("HeroGridCard", &holder);
    // Passing the card's own size back centres it in the holder without resizing it.
    ui::RectOf(card).Place({0.5f, 0.5f}, ui::RectOf(card).SizeDelta());
    prompt._claimableCharacter = card.Get<CharacterCardSelectable>();
    prompt._cardScale = 1.4f;
    auto& ok = kit::PrimaryButton(content, "ClaimOkButton", "Ok", {400, 120});
    kit::PreferSize(ok.Node(), {400, 120});
    ok.onClick.Add(&prompt, &TrainingCenterClaimPopup::OnConfirm);
    return prompt;
}

/// The window's prompts: a tap on an option's picture asks to start it, to give it up or claims it,
/// and a claimed hero is shown on its card.
void WirePrompts(Node& root, TrainingCenterWindow& window)
{
    auto& confirm = BuildConfirmPopup(root);
    auto& cancel = BuildCancelPopup(root);
    auto& claim = BuildClaimPopup(root);
    const engine::Ref<TrainingCenterWindow> owner(&window);
    // Covers only the entries present now; one added to _menuItems later would get no tap handler.
    for (const auto& entry : window._menuItems) {
        TrainingCenterMenuItem* item = entry.Get();
        item->onClicked = [owner, live = engine::Ref<TrainingCenterMenuItem>(item),
                           confirmPrompt = engine::Ref<TrainingCenterConfirmPopup>(&confirm),
                           cancelPrompt = engine::Ref<TrainingCenterCancelPopup>(&cancel)] {
            // The entry and window are held through Ref and tested at each tap, as is the
            // definition, which is dereferenced below.
            if (!owner || !live || !live->trainingSlotObject())
                return;
            using State = TrainingCenterMenuItemState;
            // The state is read at the time of the tap, so the same picture starts, cancels or
            // claims as the training moves on.
            switch (live->state()) {
            case State::Ready:
                // The prompt gets its option before it opens, so it doesn't appear with the one
                // from an earlier tap.
                confirmPrompt->Initialize(*live->trainingSlotObject());
                confirmPrompt->OpenPopup();
                break;
            case State::InUse:
                cancelPrompt->Initialize(*live->trainingSlotObject());
                cancelPrompt->OpenPopup();
                break;
            case State::Completed:
                // Claiming asks nothing first; the claim prompt only follows once the window
                // reports the hero.
                live->Try_Claim_Droppables();
                break;
            // Nothing can be started, cancelled or claimed in these states, so the tap is ignored.
            case State::NeedsUpgrade:
            case State::NeedsMoreSlots:
                break;
            }
        };
    }
    // The prompt knows only the definition; ItemOf finds the matching entry, and if there is none
    // the answer is dropped. Both handlers are registered with the window as their owner, which is
    // also what they capture.
    confirm.onConfirm.Add(&window, [&window](const TrainingSlotObject& slot) {
        if (TrainingCenterMenuItem* item = window.ItemOf(slot))
            window.StartTraining(*item);
    });
    cancel.onConfirm.Add(&window, [&window](const TrainingSlotObject& slot) {
        if (TrainingCenterMenuItem* item = window.ItemOf(slot))
            window.CancelTraining(*item);
    });
    // Registered with the prompt as owner, because the handler reaches into the prompt and not
    // into the window.
    window.onHeroClaimed.Add(&claim, [&claim](const TrainingSlotObject& slot, const Droppable_Character& hero) {
        // Shown first: the card fills its face once it is awake.
        claim.OpenPopup();
        claim.Initialize(slot, hero);
        // With no master data there is no name to show, and the caption keeps whatever text it
        // had.
        if (auto* caption = claim.Node().Find("Panel/Content/Caption/Text"); caption && hero._characterMasterData())
            caption->Get<ui::Text>()->SetText(
                fmt::format("{} finished training and joins your heroes.", hero._characterMasterData()->displayName()));
    });
    // Switched off only after the wiring is done; each prompt stays hidden until its OpenPopup is
    // called.
    for (UniqueBuildingPrompt* prompt : std::initializer_list<UniqueBuildingPrompt*>{&confirm, &cancel, &claim})
        prompt->Node().SetActive(false);
}

// The component is added before the entries so that they can be collected in its _menuItems, in
// the same order as they stand in the column.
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
    // Must follow the loop above, since it goes through the collected entries.
    WirePrompts(root, window);
    // The base opens it: filled first, then shown.
    root.SetActive(false);
}

} // namespace

void RegisterTrainingWindow()
{
    // Only the builder is stored here. The slot definitions are read when the window is
    // instantiated, so they have to be loaded by then, not at registration.
    engine::RegisterTemplate(TrainingCenterWindow::templateName, BuildTrainingCenterWindow);
}

} // namespace scenes
