/*
 * Builds the settings popup, the gear button that opens it and the support page by assembling
 * nodes in code. The builders make widgets through the kit, then hand pointers to them to
 * behaviour components, which work with them from then on. RegisterSettingsTemplates has to run
 * before BuildSettingsPopup, since the latter instantiates the popup by name and then fetches the
 * SettingsCanvas that BuildPopup put on the root. The sound and language part takes its page and
 * event name from the caller, and the popup uses it for its general tab.
 */
#include "scenes/shell/settings_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/core/audio/audio_preferences_handler.h"
#include "game/core/ui/tab_group.h"
#include "game/shell/settings_canvas.h"
#include "game/shell/settings_localization_toggle.h"
#include "game/shell/support_pages.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <array>
#include <cctype>

namespace scenes {
namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::AudioPreferencesHandler;
using Brelvik::Tavorin::Settings::SettingsLocalizationToggle;
using Brelvik::Tavorin::Settings::SupportPages;
using Brelvik::Tavorin::Settings::SupportPageSectionView;
using Brelvik::Tavorin::Settings::SupportPageView;
using engine::Node;

// Registration and Instantiate both use this constant, so the two cannot drift apart.
constexpr const char* popupTemplate = "SettingsPopup";
constexpr float pageTextWidth = 740;

// Holds no copies: the pointers and the view refer to constants that live as long as the program,
// so a lambda may keep `page` by value.
struct SupportLink {
    const char* button;
    const char* caption;
    std::string_view page;
};
constexpr std::array<SupportLink, 3> supportLinks{{{"HelpButton", "Help and contact", SupportPages::HELP},
                                                   {"TermsButton", "Terms of service", SupportPages::TERMS},
                                                   {"PrivacyButton", "Privacy policy", SupportPages::PRIVACY}}};

ui::Text& SizedLabel(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, size);
    kit::PreferSize(label.Node(), size);
    return label;
}

// The title and the list start empty and are handed to SupportPageView, together with the width
// its text has to fit.
void BuildSupportPage(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "SupportPageDialog", "", {920, 1500});
    auto& view = root.Add<SupportPageView>();
    // Dialog returns its content node, while the header is a sibling of that node, so the lookup
    // starts one level up.
    view.title = &content.Parent()->Find("Header/Title")->Require<ui::Text>();
    view.textWidth = pageTextWidth;
    Node& list = kit::ScrollList(content, "SupportPageText", {800, 1180}, theme::space::normal);
    // ScrollList returns the innermost node, whose parent is the viewport. The outer node above
    // that is what the dialog arranges, so the preferred size has to go there and not on the
    // scrolled content.
    kit::PreferSize(*list.Parent()->Parent(), {800, 1180});
    view.sections = &list;
    auto& close = kit::PrimaryButton(content, "SupportPageCloseButton", "Close", "support-page", {420, 124});
    close.onClick.Add(&view, &SupportPageView::Close);
}

// Heading and text are empty at first. Both wrap at the page width and align to the top left, so
// longer text grows downwards from a common edge.
void BuildSupportPageSection(Node& root)
{
    ui::RectOf(root).Place({0.5f, 1}, {pageTextWidth, 200});
    kit::PreferSize(root, {pageTextWidth, 200});
    auto& column = kit::Column(root, "Lines", 8, 0);
    auto& view = root.Add<SupportPageSectionView>();
    auto& heading = kit::Label(column, "Heading", "", kit::TextStyle::Header);
    heading.SetColor(theme::highlight);
    heading.SetWrap(true);
    heading.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Top);
    kit::PreferSize(heading.Node(), {pageTextWidth, 60});
    view.heading = &heading;
    auto& text = kit::Label(column, "Text", "", kit::TextStyle::Body);
    text.SetWrap(true);
    text.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Top);
    kit::PreferSize(text.Node(), {pageTextWidth, 100});
    view.text = &text;
}

/// A tab of the popup: its button, the sprite that marks it chosen and the bar under it.
HalvernCore::UI::TabButton& PopupTab(Node& bar, std::string name, std::string caption, Node*& indicator)
{
    auto& button = kit::Button(bar, std::move(name), std::move(caption), SettingsCanvas::events,
                               kit::ButtonStyle::Plain, {360, 110});
    auto& tab = button.Node().Add<HalvernCore::UI::TabButton>();
    tab.button = &button;
    tab.image = button.Node().Get<ui::Image>();
    tab.unselectedSprite = engine::render::Textures::Sprite("art/ui/tab_off");
    tab.selectedSprite = engine::render::Textures::Sprite("art/ui/tab_on");
    Node& mark = button.Node().AddChild("ActiveIndicator");
    // Anchor and pivot are both the bottom centre, so the bar covers the band from 6 to 16 above
    // the tab's lower edge.
    ui::RectOf(mark).Place({0.5f, 0}, {220, 10}, {0, 6}, {0.5f, 0});
    auto& markImage = mark.Add<ui::Image>();
    markImage.SetColor(theme::highlight);
    markImage.SetRaycastTarget(false);
    indicator = &mark;
    return tab;
}

// SettingsCanvas sits on the root and everything drawn hangs under one container child. Switching
// the container off therefore hides the popup while the component stays active.
void BuildPopup(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& canvas = root.Add<SettingsCanvas>();
    Node& container = root.AddChild("SettingsPopupContainer");
    ui::RectOf(container).Stretch();
    canvas.container = &container;
    Node& content = kit::Dialog(container, "SettingsPopupDialog", "Settings", {880, 900});
    canvas.popup = content.Parent();
    auto& close = kit::IconButton(*content.Parent(), "CloseButton", "close", SettingsCanvas::events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});

    Node& bar = kit::Row(content, "Tabs", theme::space::tight);
    // Two tabs of 360 use 720 of this width, which leaves 20 for the gap.
    kit::PreferSize(bar, {740, 110});
    auto& tabs = bar.Add<HalvernCore::UI::TabGroup>();
    Node* generalMark = nullptr;
    Node* supportMark = nullptr;
    auto& general = PopupTab(bar, "GeneralButton", "General", generalMark);
    auto& support = PopupTab(bar, "SupportButton", "Support", supportMark);
    tabs.tabButtons = {&general, &support};
    tabs.initTab = &general;
    canvas.generalTabActiveIndicator = generalMark;
    canvas.supportTabActiveIndicator = supportMark;

    Node& generalPanel = kit::Column(content, "GeneralPanel", theme::space::normal, 0);
    // Both panels are 560 high in a dialog of 900, so there is room for one at a time; the canvas
    // gets both nodes to switch between them.
    kit::PreferSize(generalPanel, {740, 560});
    auto& audio = BuildSoundAndLanguage(generalPanel, SettingsCanvas::events);
    // BuildSoundAndLanguage only stores the toggles in the handler; their changes take effect
    // through the listeners connected here.
    audio.soundsToggle->onValueChanged.Add(&audio, &AudioPreferencesHandler::SetSoundsEnabled);
    audio.musicToggle->onValueChanged.Add(&audio, &AudioPreferencesHandler::SetMusicEnabled);
    canvas.generalPanel = &generalPanel;

    Node& supportPanel = kit::Column(content, "SupportPanel", theme::space::normal, 0);
    kit::PreferSize(supportPanel, {740, 560});
    auto& intro = SizedLabel(supportPanel, "SupportIntro", "Read how to play, or the terms you agreed to.",
                             kit::TextStyle::Small, {740, 90});
    intro.SetColor(theme::textMuted);
    // The lambdas outlive this function, so they hold a Ref and test it instead of using the local
    // `canvas`.
    engine::Ref<SettingsCanvas> popup(&canvas);
    for (const SupportLink& link : supportLinks) {
        auto& button = kit::Button(supportPanel, link.button, link.caption, SettingsCanvas::events,
                                   kit::ButtonStyle::Secondary, {640, 132});
        button.onClick.Add(&canvas, [popup, page = link.page] {
            if (popup)
                popup->OpenSupportPage(page);
        });
    }
    canvas.supportPanel = &supportPanel;
}

} // namespace

AudioPreferencesHandler& BuildSoundAndLanguage(Node& page, std::string_view events)
{
    auto& audio = page.Add<AudioPreferencesHandler>();
    audio.soundsToggle = &kit::Toggle(page, "SFXToggle", "Sound", events, true);
    audio.musicToggle = &kit::Toggle(page, "BGMToggle", "Music", events, true);

    SizedLabel(page, "LanguageCaption", "Language", kit::TextStyle::Small, {760, 60});
    const auto languages = Brelvik::Tavorin::Settings::OfferedLanguages();
    // The list must hold at least one language, since front() below needs an element.
    if (languages.size() < 2) {
        // Nothing to choose: the game's one language is named, not offered as a switch.
        auto& name = SizedLabel(page, "LanguageName", languages.front().name, kit::TextStyle::Body, {760, 80});
        name.SetColor(theme::textMuted);
        return audio;
    }
    auto& group = page.Add<ui::ToggleGroup>();
    for (const auto& language : languages) {
        // Only the node name is capitalised: code "en" gives "LanguageEn", while languageCode
        // keeps "en". toupper is undefined for negative values, hence the cast to unsigned char,
        // and an empty code has no first letter to change.
        std::string code = language.code;
        if (!code.empty())
            code[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
        auto& toggle = kit::Toggle(page, "Language" + code, language.name, events);
        toggle.SetGroup(&group);
        auto& choice = toggle.Node().Add<SettingsLocalizationToggle>();
        choice.toggle = &toggle;
        choice.languageCode = language.code;
    }
    return audio;
}

// The popup's root must carry a SettingsCanvas, as the result is dereferenced on return. The gear
// only keeps a Ref, so a click after the popup is gone does nothing.
SettingsCanvas& BuildSettingsPopup(Node& popupParent, Node& gearParent)
{
    Node& popup = engine::World::Current().Instantiate(popupTemplate, &popupParent);
    auto& gear = kit::IconButton(gearParent, "SettingsPopupButton", "gear", SettingsCanvas::events, 120);
    ui::RectOf(gear.Node()).Place({1, 1}, {120, 120}, {-90, -90});
    engine::Ref<SettingsCanvas> canvas = popup.Get<SettingsCanvas>();
    gear.onClick.Add(&gear, [canvas] {
        if (canvas)
            canvas->Show();
    });
    return *canvas;
}

void RegisterSettingsTemplates()
{
    engine::RegisterTemplate(SupportPageView::TEMPLATE, BuildSupportPage);
    engine::RegisterTemplate(SupportPageView::SECTION_TEMPLATE, BuildSupportPageSection);
    engine::RegisterTemplate(popupTemplate, BuildPopup);
}

} // namespace scenes
