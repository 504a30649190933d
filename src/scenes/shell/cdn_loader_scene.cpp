/*
 * Builds the download screen: title, status text, progress bar, download button, a random tip and
 * two account link buttons. The builder starts no download itself; it creates the controls first
 * and then hands them to the loader component, which works them and knows the name of the scene
 * that follows. The prologue handler and a settings popup on a higher canvas complete the scene.
 */
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/assets/json.h"
#include "engine/math/random.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/ui/screen_buttons.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/party_object.h"
#include "game/shell/account_link_button.h"
#include "game/shell/cdn_loader.h"
#include "game/tutorials/sequences/prologue_handler.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/settings_scenes.h"
#include "scenes/shell/shell_scenes.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::Account::AccountLinkButtonFacebook;
using Brelvik::Tavorin::Account::AccountLinkButtonGooglePlay;
using engine::Node;

// Each failure ends in an empty string: an unreadable file, broken JSON, or a missing, wrongly
// typed or empty "Tips" list. The error text is dropped, so a missing tip never stops the screen
// from being built; the tip panel then has its heading alone.
std::string RandomTip()
{
    std::string error;
    auto text = engine::assets::ReadContentText("shell/tips.json", error);
    if (!text)
        return {};
    auto parsed = engine::json::Parse(*text);
    // The pointer leads into `parsed`, which therefore has to stay alive until the chosen text has
    // been copied out.
    const auto* tips = parsed ? engine::json::Find(parsed.result, "Tips") : nullptr;
    if (!tips || !tips->is_array() || tips->get_array().empty())
        return {};
    const auto& list = tips->get_array();
    // The result is used as an index without a check, so the upper bound must be exclusive: five
    // tips give 0 to 4. The test for an empty list above keeps the range from being empty.
    auto index = engine::Rng().Range(0, static_cast<int>(list.size()));
    // An entry that is not a string becomes an empty tip.
    return engine::json::GetString(&list[static_cast<std::size_t>(index)]).value_or("");
}

/// One link button: its label, the first-link badge and a spinner.
template <class LinkButton>
LinkButton& LinkButtonControl(Node& row, std::string name, std::string network, Node& popupTarget)
{
    // The button starts with the same text as `unlinkedText`, so the label reads correctly before
    // the link component has done anything.
    auto& button = kit::Button(row, name, "Link " + network, "cdn-link", kit::ButtonStyle::Secondary, {440, 120});
    auto& link = button.Node().Add<LinkButton>();
    link.button = &button;
    link.buttonText = button.Node().Find("Label")->Get<ui::Text>();
    link.unlinkedText = "Link " + network;
    link.linkedText = network + " linked";
    link.popupTarget = &popupTarget;

    Node& badge = button.Node().AddChild("RewardBadge");
    // Anchored and pivoted at the top right corner: the badge stands 20 above the button's upper
    // edge and 10 in from its right edge.
    ui::RectOf(badge).Place({1, 1}, {120, 52}, {-10, 20}, {1, 1});
    auto& back = badge.Add<ui::Image>();
    back.SetColor(theme::well);
    back.SetRaycastTarget(false);
    auto& gem = kit::Icon(badge, "Gem", "gem", 40);
    ui::RectOf(gem.Node()).Place({0, 0.5f}, {40, 40}, {8, 0}, {0, 0.5f});
    gem.SetRaycastTarget(false);
    // The same amount as `firstLinkGems` in the account scenes. That constant is private to its
    // own source file, so the two have to be changed together by hand.
    auto& plus = kit::Label(badge, "Amount", "+50", kit::TextStyle::Small);
    plus.SetColor(theme::highlight);
    // The gem ends at 8 + 40 = 48, so the text starts at 50.
    ui::RectOf(plus.Node()).Stretch(50, 0, 6, 0);
    link.rewardIcon = &badge;

    Node& spinner = button.Node().AddChild("Loading");
    ui::RectOf(spinner).Place({1, 0.5f}, {64, 64}, {-40, 0});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 64);
    wheel.SetRaycastTarget(false);
    auto& indicator = spinner.Add<Brelvik::LoadingIndicator>();
    indicator.target = &wheel.Node();
    indicator.speed = 6;
    // Stays hidden until a link is under way; the component holds the indicator for that.
    spinner.SetActive(false);
    link.loadingIndicator = &indicator;
    return link;
}

/// A player who has played on another device links the identity here and is offered to load that game; a new
/// player keeps the new account safe with the same tap.
void LinkButtons(Node& canvas)
{
    auto& caption =
        kit::Label(canvas, "LinkCaption", "Played before? Link your account to load it here.", kit::TextStyle::Small);
    caption.SetColor(theme::textMuted);
    ui::RectOf(caption.Node()).Place({0.5f, 0.5f}, {900, 60}, {0, -370});
    Node& row = kit::Row(canvas, "LinkButtons", theme::space::normal);
    // Two buttons of 440 fill 880 of the 920, which leaves 40 for the gap between them.
    ui::RectOf(row).Place({0.5f, 0.5f}, {920, 130}, {0, -480});
    LinkButtonControl<AccountLinkButtonFacebook>(row, "LinkSocialButton", "Social", canvas);
    auto& games = LinkButtonControl<AccountLinkButtonGooglePlay>(row, "LinkGamesButton", "Games", canvas);
    // The games service is Android's: an iPhone offers only the social network.
    auto& platforms = row.Add<Brelvik::Tavorin::PlatformObjectHandler>();
    // False is the state given to the nodes listed for iOS, so the games button is switched off
    // there. It is still built on each platform, and its link component exists everywhere.
    platforms.enable = false;
    platforms.iosTargets = {&games.Node()};
}

// The loader component is added after the controls because its fields point at them. Positions are
// fixed offsets, not a layout, so moving one block can make it run into the next.
void BuildCdnLoader(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "CDNLoader", 10);
    kit::Backdrop(canvas, "art/shell/loading");
    auto& name = kit::Label(canvas, "GameTitle", "TAVORIN", kit::TextStyle::Title);
    name.SetFontSize(100);
    name.SetColor(theme::highlight);
    name.SetOutline(theme::outline, 4);
    ui::RectOf(name.Node()).Place({0.5f, 1}, {860, 140}, {0, -160});
    auto& header = kit::Label(canvas, "Header", "Game Data", kit::TextStyle::Header);
    header.SetOutline(theme::outline, 3);
    ui::RectOf(header.Node()).Place({0.5f, 1}, {860, 80}, {0, -310});

    Node& crate = canvas.AddChild("DownloadArt");
    ui::RectOf(crate).Place({0.5f, 1}, {300, 300}, {0, -420});
    auto& art = crate.Add<ui::Image>();
    art.SetSprite(engine::render::Textures::Sprite("art/shell/download_crate"));
    art.SetRaycastTarget(false);

    Node& well = kit::Panel(canvas, "StatusPanel", {900, 300}, kit::PanelStyle::Well);
    // Measured from the screen's centre, this panel runs from 265 down to -35, the bar from -61 to
    // -109, the download button from -180 to -330, and the link caption starts at -340.
    ui::RectOf(well).Place({0.5f, 0.5f}, {900, 300}, {0, 115});
    auto& status = kit::Label(well, "DownloadResourcesText", "", kit::TextStyle::Body);
    status.SetWrap(true);
    ui::RectOf(status.Node()).Stretch(30, 20, 30, 20);

    Node& bar = kit::ProgressBar(canvas, "DownloadProgress", 1, theme::gold, {820, 48});
    ui::RectOf(bar).Place({0.5f, 0.5f}, {820, 48}, {0, -85});
    auto& slider = bar.Add<ui::Slider>();
    // The slider serves as a display; a player must not be able to drag the download's progress.
    slider.SetInteractable(false);
    // The slider drives the bar's own "Fill" node, so the bar has to be built by the kit with a
    // child of that name.
    slider.SetFillRect(&ui::RectOf(*bar.Find("Fill")));
    auto& percent = kit::Label(bar, "DownloadProgressText", "0%", kit::TextStyle::Small);
    percent.SetOutline(theme::outline, 3);
    // Hangs below the bar: 56 high and lowered by 64, its top lies 8 under the bar's lower edge.
    ui::RectOf(percent.Node()).Place({0.5f, 0}, {300, 56}, {0, -64}, {0.5f, 0});

    auto& button = kit::PrimaryButton(canvas, "DownloadButton", "Click To Download", "cdn", {620, 150});
    ui::RectOf(button.Node()).Place({0.5f, 0.5f}, {620, 150}, {0, -255});
    auto& pulse = button.Node().Add<engine::anim::Animator>();
    pulse.SetController(engine::anim::Controller::Standard("Pulse"));

    Node& tips = kit::Panel(canvas, "Tips", {900, 240}, kit::PanelStyle::Panel);
    ui::RectOf(tips).Place({0.5f, 0}, {900, 240}, {0, 120}, {0.5f, 0});
    auto& tipHeader = kit::Label(tips, "TipHeader", "TIP", kit::TextStyle::Small);
    tipHeader.SetColor(theme::highlight);
    ui::RectOf(tipHeader.Node()).Place({0.5f, 1}, {820, 50}, {0, -20}, {0.5f, 1});
    auto& tip = kit::Label(tips, "TipText", RandomTip(), kit::TextStyle::Body);
    tip.SetWrap(true);
    // The heading takes the top 70 units (20 + 50), so the tip's text starts at 72.
    ui::RectOf(tip.Node()).Stretch(40, 20, 40, 72);

    // Receives the whole tip panel but not the tip's text, which is chosen once, when the scene is
    // built.
    auto& loader = canvas.Add<CDN::CDNLoader>();
    loader.m_NextScene = "MainMenu";
    loader.m_DownloadResourcesText = &status;
    loader.m_DownloadProgressText = &percent;
    loader.m_DownloadProgressSlider = &slider;
    loader.m_DownloadButton = &button;
    loader.m_DownloadButtonText = button.Node().Find("Label")->Get<ui::Text>();
    loader.m_DownloadButtonAnimator = &pulse;
    loader.m_TipsObj = &tips;
    canvas.Add<CDN::CDNNetworkVerify>();
    // The click reaches the loader through this component, which is why no handler is added to the
    // button here.
    button.Node().Add<CDN::CDNDownloadButton>()._assignedLoader = &loader;

    LinkButtons(canvas);

    // A new player's prologue takes over from the download; it must exist before the download ends.
    auto& prologue = scene.AddRoot("PrologueHandler").Add<KTR::Sequencing::PrologueHandler>();
    // Looked up while the scene is being built, so the game definitions have to be loaded before
    // this scene is.
    prologue.party = GameDefinitions::Set().Find<PartyObject>("Party_Prologue_Heroes");

    // The player may wait here a while: sound, music, language and the support pages are at hand.
    BuildSettingsPopup(kit::ScreenCanvas(scene, "LoaderSettingsCanvas", 30), canvas);
}

} // namespace

// The start-up scene loads this one by the same name, so a rename has to be made in both places.
void RegisterCdnLoaderScene()
{
    engine::RegisterScene("CDNLoader", BuildCdnLoader);
}

} // namespace scenes
