/*
 * Builds a single-canvas scene that lays out the kit's widgets on four tabbed pages, with a dialog
 * beside them. BuildGallery creates the tabs, the pages and the dialog, stores references to them
 * in a GalleryController on the canvas, and calls Wire last, because Wire attaches handlers to
 * whatever tabs are in the list at that moment. From then on a tab that turns on shows the page
 * with the same index, so captions and pages have to be listed in the same order. A static
 * registration object at the end puts the scene on the driver's list during static initialisation.
 */
#include "drive/gallery.h"

#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <fmt/format.h>

namespace drive {
namespace {

namespace ui = engine::ui;
using engine::Node;

/// Switches the gallery's pages with its tabs and opens and closes its dialog.
class GalleryController : public engine::Component {
public:
    // Parallel to `pages`: entry i here shows entry i there.
    std::vector<engine::Ref<ui::Toggle>> tabs;
    std::vector<engine::Ref<engine::Node>> pages;
    engine::Ref<engine::Node> dialog;
    engine::Ref<ui::Text> status;

    // Needs the tabs, pages, dialog and status set beforehand. It ends by forcing the starting
    // state, first page shown and dialog hidden, so that state doesn't depend on a toggle sending
    // an event.
    void Wire(ui::Button& open, ui::Button& close, ui::Button& confirm)
    {
        open.onClick.Add(this, [this] { ShowDialog(true); });
        close.onClick.Add(this, [this] { ShowDialog(false); });
        confirm.onClick.Add(this, [this] {
            ShowDialog(false);
            status->SetText("Confirmed!");
        });
        // The index is captured by value, so each handler keeps its own; a reference to it would
        // dangle once the loop ends.
        for (std::size_t i = 0; i < tabs.size(); ++i)
            tabs[i]->onValueChanged.Add(this, [this, i](bool on) {
                // The event also reports a tab turning off. Reacting to that too would bring back
                // the page that is being left.
                if (on)
                    ShowPage(i);
            });
        ShowPage(0);
        ShowDialog(false);
    }

private:
    // Sets every page rather than just the old and the new one, so the result doesn't depend on
    // what was active before: index 2 of 4 turns 0, 1 and 3 off and 2 on.
    void ShowPage(std::size_t index)
    {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (engine::Node* p = pages[i].Get())
                p->SetActive(i == index);
    }
    void ShowDialog(bool on)
    {
        if (engine::Node* d = dialog.Get())
            d->SetActive(on);
    }
};

Node& Page(Node& parent, const char* name)
{
    Node& page = kit::Column(parent, name, theme::space::normal, 0);
    // The last inset clears the header. The tab bar hangs 260 below the top edge and is 120 high,
    // so it ends at 380, and 430 leaves a gap of 50.
    ui::RectOf(page).Stretch(60, 80, 60, 430);
    return page;
}

// Hands the dialog's opening button back through `open`, since Wire can connect it only after the
// dialog exists, and gives the controller the label that confirming writes to.
void ButtonsPage(Node& page, GalleryController& controller, ui::Button*& open)
{
    kit::PrimaryButton(page, "PrimaryButton", "Start Battle", {640, 140});
    kit::Button(page, "SecondaryButton", "Recruit", kit::ButtonStyle::Secondary, {640, 132});
    kit::Button(page, "DangerButton", "Give Up", kit::ButtonStyle::Danger, {640, 132});
    auto& disabled = kit::Button(page, "DisabledButton", "Locked", kit::ButtonStyle::Plain, {640, 132});
    disabled.SetInteractable(false);
    open = &kit::Button(page, "OpenDialogButton", "Open Dialog", kit::ButtonStyle::Plain, {640, 132});
    Node& icons = kit::Row(page, "Icons", theme::space::normal);
    kit::PreferSize(icons, {960, 120});
    for (const char* icon : {"back", "close", "gear", "plus", "check"})
        kit::IconButton(icons, fmt::format("{}Button", icon), icon, 112);
    auto& status = kit::Label(page, "Status", "Tap a button", kit::TextStyle::Small);
    kit::PreferSize(status.Node(), {900, 60});
    controller.status = &status;
}

void ControlsPage(Node& page)
{
    kit::Switch(page, "SFXToggle", "Sound", true);
    kit::Switch(page, "BGMToggle", "Music", false);
    kit::Slider(page, "VolumeSlider", "Volume", 0.7f);
    kit::TextField(page, "NameField", "Party name");
    Node& bars = kit::Column(page, "Bars", theme::space::tight);
    kit::PreferSize(bars, {700, 200});
    kit::ProgressBar(bars, "HealthBar", 0.8f, theme::success);
    kit::ProgressBar(bars, "ManaBar", 0.45f, theme::water);
    kit::ProgressBar(bars, "RageBar", 0.15f, theme::fire);
    auto& rich = kit::Label(page, "RichText",
                            "<b>Rich</b> text: <color=#FFD06A>gold</color>, <i>italic</i>, <size=150%>big</size> "
                            "and a long line that wraps onto the next one inside its box.");
    kit::PreferSize(rich.Node(), {900, 180});
}

void ListsPage(Node& page)
{
    // Thirty rows of 120 need at least 3600 units in a view 1100 high, so the list has to scroll.
    Node& list = kit::ScrollList(page, "HeroList", {900, 1100});
    for (int i = 1; i <= 30; ++i) {
        Node& row = kit::Panel(list, fmt::format("Row{}", i), {840, 120}, kit::PanelStyle::Panel);
        auto& label = kit::Label(row, "Label", fmt::format("Hero {:02}", i));
        label.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
        // The left inset keeps the text off the icon, which starts at 40 and is 80 wide: it ends
        // at 120, 20 short of the label.
        ui::RectOf(label.Node()).Stretch(140, 0, 40, 0);
        // Rows 1, 2 and 3 get the shield, the heart and the sword, and the cycle then repeats.
        Node& icon = kit::Icon(row, "Icon", i % 3 == 0 ? "sword" : (i % 3 == 1 ? "shield" : "heart"), 80).Node();
        ui::RectOf(icon).Place({0, 0.5f}, {80, 80}, {40, 0}, {0, 0.5f});
    }
}

void CardsPage(Node& page)
{
    Node& row = kit::Row(page, "Cards", theme::space::normal);
    kit::PreferSize(row, {960, 340});
    // Colours and names are paired by index, so both arrays need the same order and the length
    // that the loop below counts to.
    const engine::Color rarities[] = {theme::common, theme::rare, theme::epic, theme::legendary};
    const char* names[] = {"Common", "Rare", "Epic", "Legendary"};
    for (int i = 0; i < 4; ++i) {
        // Four cards of 210 take 840 of the row's 960, which leaves 120 for the three gaps.
        Node& card = kit::CardFrame(row, fmt::format("{}Card", names[i]), rarities[i], {210, 290});
        auto& label = kit::Label(card, "Label", names[i], kit::TextStyle::Small);
        // Insets of 10 and 220 leave a strip 60 high for the name on a card of 290.
        ui::RectOf(label.Node()).Stretch(10, 10, 10, 220);
    }
    Node& currencies = kit::Row(page, "Currencies", theme::space::wide);
    kit::PreferSize(currencies, {960, 120});
    for (const char* icon : {"gem", "gold", "energy", "star", "star_empty", "lock"})
        kit::Icon(currencies, icon, icon, 100);
    auto& title = kit::Label(page, "Headline", "Victory!", kit::TextStyle::Title);
    kit::PreferSize(title.Node(), {900, 120});
}

void BuildGallery(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    auto& controller = canvas.Add<GalleryController>();

    auto& title = kit::Label(canvas, "Title", "Tavorin Kit", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 1}, {900, 140}, {0, -90}, {0.5f, 1});

    Node& tabs = kit::TabBar(canvas, "Tabs", {"Buttons", "Controls", "Lists", "Cards"});
    ui::RectOf(tabs).Place({0.5f, 1}, {940, 120}, {0, -260}, {0.5f, 1});
    // Keeps the order of the bar's children and passes over those without a toggle, so tab indexes
    // count toggles alone.
    for (const auto& child : tabs.Children())
        if (auto* t = child->Get<ui::Toggle>())
            controller.tabs.emplace_back(t);

    // Stays null until ButtonsPage fills it in; Wire's argument dereferences it, so that page has
    // to be built first.
    ui::Button* open = nullptr;
    Node& buttons = Page(canvas, "ButtonsPage");
    ButtonsPage(buttons, controller, open);
    Node& controls = Page(canvas, "ControlsPage");
    ControlsPage(controls);
    Node& lists = Page(canvas, "ListsPage");
    ListsPage(lists);
    Node& cards = Page(canvas, "CardsPage");
    CardsPage(cards);
    // The order must follow the captions given to the tab bar, because the controller matches them
    // by index alone.
    controller.pages = {&buttons, &controls, &lists, &cards};

    Node& dialog = kit::Dialog(canvas, "Popup", "Paused", {860, 900});
    kit::Switch(dialog, "DialogSFXToggle", "Sound", true);
    kit::Switch(dialog, "DialogBGMToggle", "Music", true);
    auto& confirm = kit::PrimaryButton(dialog, "OkButton", "Resume", {560, 132});
    auto& close = kit::Button(dialog, "CancelButton", "Give up", kit::ButtonStyle::Danger, {560, 132});
    // kit::Dialog returns the node that takes the contents. The controller switches the node two
    // levels above it, so everything under that ancestor goes on and off together.
    controller.dialog = dialog.Parent()->Parent();
    controller.Wire(*open, close, confirm);
}

} // namespace

void RegisterGallery()
{
    engine::RegisterScene("KitGallery", BuildGallery);
}

namespace {
const GalleryRegistration gallery(RegisterGallery);
} // namespace

} // namespace drive
