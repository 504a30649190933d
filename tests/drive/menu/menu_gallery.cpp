/*
 * Shows the currency header, side menu and navigation bar around eight stacked panels, one per
 * section, without loading the real menu. Clicks reach MenuGalleryScreen as a button name and an
 * event id; the id decides between a side action and a section change. A section change goes
 * through the shared RPGGameData state, which the panels and the bar then follow. The scene
 * builder fills the screen's references and creates the bar, so both must be done before the
 * screen's Start runs.
 */
#include "drive/menu/menu_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/currency_display_group.h"
#include "game/core/ui/navigation_menu.h"
#include "game/core/ui/sidebar_menu.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/menu/menu_templates.h"

#include <array>
#include <string_view>

namespace drive {
namespace {

using engine::Node;
namespace ui = engine::ui;

// Ties a button name to the state it selects and the heading of its panel. The name is compared
// exactly with the one in the click, so a name missing from the table selects nothing.
struct Section {
    std::string_view button;
    NavigationMenuState state;
    const char* title;
};
constexpr std::array<Section, 8> sections{{{"PlayButton", NavigationMenuState::LevelSelect, "World map"},
                                           {"BaseButton", NavigationMenuState::Base, "Base"},
                                           {"CardsButton", NavigationMenuState::Deck, "Cards and parties"},
                                           {"ShopButton", NavigationMenuState::Shop, "Shop"},
                                           {"AllianceButton", NavigationMenuState::Arena, "Alliance and arena"},
                                           {"LobbyButton", NavigationMenuState::Lobby, "Lobby"},
                                           {"BattleButton", NavigationMenuState::Battle, "Battle"},
                                           {"EventsButton", NavigationMenuState::Events, "Events"}}};

/// Stands in the menu's place: hears the bar by name, sets the hub's state, lets the bar follow
/// and shows the section's panel.
class MenuGalleryScreen : public UIListenerHandler {
public:
    // Parallel to the table above: panels[i] belongs to sections[i], and both loops rely on that.
    std::array<engine::Ref<engine::Node>, sections.size()> panels;
    engine::Ref<ui::Text> status;

    void Select(NavigationMenuState state)
    {
        // Stored before the bar is updated, because UpdateNavigationButtons takes no argument and
        // has to find the new state elsewhere.
        RPGGameData::Instance().navigationMenuState = state;
        // The states in the table all differ, so at most one panel is left active. With a state
        // outside the table every panel is hidden.
        for (std::size_t i = 0; i < sections.size(); ++i)
            panels[i]->SetActive(sections[i].state == state);
        NavigationMenu::Instance()->UpdateNavigationButtons();
    }

protected:
    // Opens on the section the hub already holds, so a choice made earlier in the same process
    // carries over.
    void Start() override { Select(RPGGameData::Instance().navigationMenuState); }

    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override
    {
        // Checked before the names, so a side button could share a name with a section without
        // switching panels.
        if (eventID == scenes::sidebarEvents) {
            OnSide(buttonName);
            return;
        }
        for (const Section& s : sections)
            if (s.button == buttonName)
                Select(s.state);
    }

private:
    void OnSide(const std::string& buttonName)
    {
        if (buttonName == "SettingsButton") {
            auto& hub = RPGGameData::Instance();
            // The flag is flipped before the menu is told to toggle, and the status text below
            // reads the new value.
            hub.USE_COLORED_UI = !hub.USE_COLORED_UI;
            SidebarMenu::Instance()->ToggleUISet();
            status->SetText(hub.USE_COLORED_UI ? "Coloured side menu" : "Monochrome side menu");
        } else if (buttonName == "InboxButton") {
            // A stack the account did not hold before: the header joins it on refresh.
            auto& materials = RPGGameData::Instance().AccountData().inventorySaveData.ownedMaterials;
            // The gallery itself gives no Gems, so on an account without them the first press adds
            // a stack and later presses adjust that same stack.
            if (auto gems = materials.GetSaveableCurrency("Gems"))
                gems->AdjustCurrentVal(1250);
            else
                materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Gems", 1250, ""));
            CurrencyDisplayGroup::Instance()->UpdateCurrencyDisplays();
            status->SetText("Mail: 1,250 gems");
        } else {
            status->SetText(buttonName);
        }
    }
};

// The template must already be registered under this name, since the lookup result is dereferenced
// at once. The new node carries the template's name.
void Build(Node& parent, const char* templateName)
{
    Node& node = parent.AddChild(templateName);
    (*engine::FindTemplate(templateName))(node);
}

void BuildMenuGallery(engine::Scene& scene)
{
    auto& hub = RPGGameData::Instance();
    hub.maxEnergyLimit = 120;
    auto& materials = hub.AccountData().inventorySaveData.ownedMaterials;
    // Energy stands for both currencies, so building the scene again keeps the amounts the account
    // has by then.
    if (!materials.GetSaveableCurrency("Energy")) {
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Energy", 35, ""));
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Rerozode", 48210, ""));
    }

    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    auto& screen = canvas.Add<MenuGalleryScreen>();
    // Both ids are needed: clicks on the bar choose sections, while those with the sidebar id lead
    // to OnSide.
    screen.listenEventIDList = {std::string(scenes::navigationEvents), std::string(scenes::sidebarEvents)};

    Node& body = canvas.AddChild("Sections");
    ui::RectOf(body).Stretch(40, 290, 220, 180);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        Node& panel = kit::Panel(body, std::string(sections[i].title), {780, 900});
        // Every panel is stretched over the same body, so they lie on top of one another until
        // Select leaves one active.
        ui::RectOf(panel).Stretch(0, 0, 0, 0);
        auto& title = kit::Label(panel, "Title", sections[i].title, kit::TextStyle::Header);
        ui::RectOf(title.Node()).Place({0.5f, 1}, {700, 100}, {0, -40}, {0.5f, 1});
        screen.panels[i] = &panel;
    }
    auto& status = kit::Label(canvas, "Status", "", kit::TextStyle::Small);
    ui::RectOf(status.Node()).Place({0.5f, 0}, {900, 60}, {0, 215}, {0.5f, 0});
    screen.status = &status;

    Build(canvas, scenes::currencyHeaderTemplate);
    Build(canvas, scenes::sidebarMenuTemplate);
    Build(canvas, scenes::navigationMenuTemplate);
}

} // namespace

void RegisterMenuGallery()
{
    // Registers the three templates before the scene that looks them up can be built.
    scenes::RegisterMenuTemplates();
    engine::RegisterScene("MenuGallery", BuildMenuGallery);
}

namespace {
const GalleryRegistration menuGallery(RegisterMenuGallery);
} // namespace

} // namespace drive
