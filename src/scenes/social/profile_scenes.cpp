/*
 * Builds the profile screen, the player name forms, the list entries and the header's profile card
 * from kit widgets, and registers each under a name. A builder creates nodes, adds the game's
 * components to them and fills those components' pointers, so the wiring between widget and logic
 * lives here and the behaviour lives in the components. Rows and entries are templates that lists
 * refer to by name, so RegisterProfileScenes has to run before anything instantiates one.
 * Callbacks that reach a component or node hold an engine::Ref and test it, since a tap may come
 * after the target is gone.
 */
#include "scenes/social/profile_scenes.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/core/animation/ui_grayscaler.h"
#include "game/core/ui/additive_screen.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/social/player_name.h"
#include "game/social/profile_avatars.h"
#include "game/social/profile_main.h"
#include "game/social/profile_view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"

#include <array>

namespace scenes::social {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;
using namespace Brelvik::Tavorin::Profile;

namespace {

// Passed to the captioned and icon buttons of the dialogs; the plain buttons under the entries and
// the card are made without it.
constexpr const char* events = "profile";
// Used by both the building list and the statistics page, so a change to the row's layout shows in
// both.
constexpr const char* dataRowTemplate = "ProfileDataRow";
constexpr const char* picEntryTemplate = "ProfilePicEntry";
constexpr const char* titleEntryTemplate = "ProfileTitleEntry";
constexpr const char* avatarEntryTemplate = "ProfileAvatarEntry";
constexpr const char* registerFormTemplate = "PlayerNameRegisterForm";
constexpr const char* profileCardTemplate = "ProfileCard";
constexpr int profileOrder = 60;

ui::Text& SizedLabel(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size)
{
    // The size is set twice on purpose: on the rect for free placement, and as the preferred size
    // for labels that stand in a row or column. Raycasts are off so a label does not take a tap
    // meant for something beneath it.
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, size);
    kit::PreferSize(label.Node(), size);
    label.SetRaycastTarget(false);
    return label;
}

/// A bar that shows a share; it takes no drags.
ui::Slider& Bar(Node& parent, std::string name, glm::vec2 size)
{
    // The bar starts at a share of 0 and the slider added to the same node takes over its fill.
    // The child name "Fill" ties this to kit::ProgressBar: the result of Find is dereferenced at
    // once, so a rename there must be followed here.
    Node& bar = kit::ProgressBar(parent, std::move(name), 0, theme::success, size);
    auto& slider = bar.Add<ui::Slider>();
    slider.SetFillRect(&ui::RectOf(*bar.Find("Fill")));
    slider.SetInteractable(false);
    // An inactive fill would draw nothing however far the slider moved it, so it is switched on
    // whatever state a bar built at 0 leaves it in.
    bar.Find("Fill")->SetActive(true);
    return slider;
}

/// Lays its children out in rows of `columns`, each `cell` big; the avatar pool fills it from afar.
class CellGrid : public engine::Component {
public:
    // The distance from one child to the next, not a size given to the child. Avatar entries are
    // 170 wide, so the default of 180 leaves 10 between them.
    glm::vec2 cell{180, 180};
    // Must be at least 1, as the placement divides by it.
    int columns = 4;

protected:
    // Places the children anew each frame, so entries that are added, removed or switched off need
    // not notify the grid. Inactive children are skipped without using up a slot, which closes the
    // gaps left by switched off entries.
    void LateUpdate() override
    {
        int i = 0;
        // Centre of the first column, measured from the middle of the grid. Four columns of 180
        // give -270, so the centres fall at -270, -90, 90 and 270; three columns of 260 give -260,
        // 0 and 260.
        const float left = -cell.x * static_cast<float>(columns - 1) / 2;
        for (const auto& child : Node().Children()) {
            if (!child->ActiveSelf())
                continue;
            auto& rect = ui::RectOf(*child);
            // Anchor and pivot both sit at the top centre, so offsets count from the grid's top
            // edge and rows grow downwards with negative y. With the defaults, child 5 is column 1
            // of row 1 and lands at (-90, -180).
            rect.SetAnchors({0.5f, 1}, {0.5f, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetAnchoredPosition(
                {left + cell.x * static_cast<float>(i % columns), -cell.y * static_cast<float>(i / columns)});
            ++i;
        }
    }
};

ProfileAvatarView& AvatarView(Node& parent, std::string name, float size)
{
    // The background image sits on the node itself and the avatar on a child, so the avatar draws
    // over its background. The head is inset by 6 on three sides and flush with the fourth.
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, {size, size});
    kit::PreferSize(node, {size, size});
    auto& view = node.Add<ProfileAvatarView>();
    view.backgroundImage = &node.Add<ui::Image>();
    view.backgroundImage->SetRaycastTarget(false);
    Node& head = node.AddChild("Head");
    ui::RectOf(head).Stretch(6, 0, 6, 6);
    view.avatarImage = &kit::Picture(head, "");
    return view;
}

// --- rows and entries ---

void BuildDataRow(Node& root)
{
    // One line of name and value, filled in by whoever instantiates it. Raycasts are off on the
    // plate, as the row is for reading only.
    constexpr glm::vec2 size{800, 84};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& row = root.Add<ProfileDataEntry>();
    row._dataEntryBG = &root.Add<ui::Image>();
    row._dataEntryBG->SetRaycastTarget(false);
    row._dataNameLabel = &kit::Label(root, "Name", "", kit::TextStyle::Small);
    // A long name (a building the account lacks) may reach under the value's column, which holds short values.
    ui::RectOf(row._dataNameLabel->Node()).Stretch(24, 6, 180, 6);
    row._dataNameLabel->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    row._dataNameLabel->SetShrinkToFit(true, theme::size::least);
    row._dataValueLabel = &kit::Label(root, "Value", "0", kit::TextStyle::Body);
    // The value runs from 560 to 776 of the row's 800, while the name may run on to 620, so the
    // two boxes share 60 units. That works only while values are short and right aligned.
    ui::RectOf(row._dataValueLabel->Node()).Stretch(560, 6, 24, 6);
    row._dataValueLabel->SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    row._dataValueLabel->SetColor(theme::highlight);
}

template <class Instance> Instance& ElementEntry(Node& root, glm::vec2 size)
{
    // Common frame of the picture and title entries: a button filling the root, the equipped
    // highlight over it and the components wired up. Instance must offer _bg, _selectedHighlightl,
    // _grayer and OnSelected. Callers add their own content afterwards and switch off raycasts on
    // their labels, so that a tap still reaches the button.
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& button = kit::Button(root, "Select", "", kit::ButtonStyle::Plain, size);
    ui::RectOf(button.Node()).Stretch(0, 0, 0, 0);
    auto& entry = root.Add<Instance>();
    // The button's own image serves as the entry's plate, so no separate background is made.
    entry._bg = button.Node().Get<ui::Image>();
    Node& highlight = kit::Panel(root, "Equipped", size, kit::PanelStyle::Header);
    // Negative insets let the highlight stick out 6 units on each side: around a 250 by 300 entry
    // it measures 262 by 312. It is translucent, so the plate stays visible beneath it.
    ui::RectOf(highlight).Stretch(-6, -6, -6, -6);
    highlight.Get<ui::Image>()->SetColor(theme::highlight.WithAlpha(0.35f));
    highlight.Get<ui::Image>()->SetRaycastTarget(false);
    entry._selectedHighlightl = &highlight;
    // The grayscaler gets no images here; each caller lists the ones to darken once its own
    // content exists.
    entry._grayer = &root.Add<UIGrayscaler>();
    button.onClick.Add(&entry, [ref = engine::Ref<Instance>(&entry)] {
        if (ref)
            ref->OnSelected();
    });
    return entry;
}

void BuildPicEntry(Node& root)
{
    auto& entry = ElementEntry<ProfileDisplayPicInstance>(root, {250, 300});
    Node& picture = kit::Place(root, "Picture", {0.5f, 1}, {200, 200}, {0, -120});
    entry._displaySprite = &kit::Picture(picture, "art/icons/account");
    entry._displayLabel = &kit::Label(root, "Name", "", kit::TextStyle::Small);
    // Centred 40 above the bottom edge and 60 high, so the name covers the strip from 10 to 70
    // above the bottom.
    ui::RectOf(entry._displayLabel->Node()).Place({0.5f, 0}, {230, 60}, {0, 40}, {0.5f, 0.5f});
    entry._displayLabel->SetRaycastTarget(false);
    // A picture not owned darkens its plate and itself; its name stays as it is, as a name darkened with the
    // plate could not be read.
    entry._grayer->targetImages = {entry._bg, entry._displaySprite};
}

void BuildTitleEntry(Node& root)
{
    // The entry is 780 wide so that it fits the 820 wide title list, where titles stand one to a
    // line.
    auto& entry = ElementEntry<ProfileDisplayTitleInstance>(root, {780, 110});
    entry._displayLabel = &kit::Label(root, "Name", "", kit::TextStyle::Body);
    ui::RectOf(entry._displayLabel->Node()).Stretch(30, 8, 30, 8);
    entry._displayLabel->SetRaycastTarget(false);
    // A title not owned darkens its plate alone, for the same reason.
    entry._grayer->targetImages = {entry._bg};
}

void BuildAvatarEntry(Node& root)
{
    constexpr glm::vec2 size{170, 170};
    ui::RectOf(root).Place({0.5f, 1}, size);
    // Avatars use a toggle where pictures and titles use a button, because tapping one only marks
    // it; a separate confirm button saves the choice. The toggle joins no group here, as the group
    // belongs to the grid and is given to the picker.
    auto& entry = root.Add<ProfileAvatarPickableView>();
    auto& toggle = root.Add<ui::Toggle>();
    Node& frame = kit::Panel(root, "Frame", size, kit::PanelStyle::Well);
    ui::RectOf(frame).Stretch(0, 0, 0, 0);
    toggle.targetGraphic = frame.Get<ui::Image>();
    entry.profileAvatarView = &AvatarView(root, "Avatar", 140);
    Node& on = kit::Panel(root, "Chosen", size, kit::PanelStyle::Header);
    ui::RectOf(on).Stretch(-6, -6, -6, -6);
    on.Get<ui::Image>()->SetColor(theme::highlight.WithAlpha(0.45f));
    on.Get<ui::Image>()->SetRaycastTarget(false);
    // The toggle drives this graphic, so the translucent panel marks the avatar that is switched
    // on. It is built after the avatar and therefore tints it.
    toggle.graphic = on.Get<ui::Image>();
    entry.toggle = &toggle;
    // Built last so the shade and the lock cover the avatar. Neither takes raycasts, so a tap on a
    // locked avatar passes through to what lies below. Nothing here decides whether the lock
    // shows; the view is given the node for that.
    Node& lock = kit::Place(root, "Locked", {0.5f, 0.5f}, {170, 170});
    auto& shade = lock.Add<ui::Image>();
    shade.SetColor(theme::dim);
    shade.SetRaycastTarget(false);
    kit::Icon(lock, "Lock", "lock", 80).SetRaycastTarget(false);
    entry.locked = &lock;
}

// --- the name forms ---

/// The name form as a dialog of its own; `change` makes the priced change form, else the first choice.
template <class Form> Form& BuildNameForm(Node& root, bool closable)
{
    // Negative insets push each edge 2000 units past the parent, so the form's root reaches well
    // beyond a parent that is smaller than the screen.
    ui::RectOf(root).Stretch(-2000, -2000, -2000, -2000);
    Node& content = kit::Dialog(root, "NameFormDialog", "Player Name", {880, 660});
    // The first choice stands over the title screen: a little low, clear of the title's lines on tall screens.
    if (!closable)
        ui::RectOf(*content.Parent()).SetAnchoredPosition({0, -130});
    // The notice line comes and goes; the form stays centred in its panel either way.
    content.Require<ui::VerticalLayoutGroup>().SetChildAlignment(ui::Alignment::MiddleCenter);
    // The length limits are written out in the text, so a change to the name rules has to be
    // repeated here.
    auto& hint = SizedLabel(content, "NameFormHint", "3 to 25 letters or numbers, the name others will see.",
                            kit::TextStyle::Small, {760, 90});
    hint.SetColor(theme::textMuted);
    auto& input = kit::TextField(content, "NameFormField", "New name", {760, 120});
    auto& notice = SizedLabel(content, "NameFormNotice", "", kit::TextStyle::Small, {760, 80});
    // Hidden while empty, so the layout reserves no line for it until the form has something to
    // say.
    notice.Node().SetActive(false);
    Node& buttons = kit::Row(content, "NameFormButtons", theme::space::normal);
    kit::PreferSize(buttons, {760, 140});
    // The form sits on the template's root, so destroying its node takes the whole dialog with it.
    auto& form = root.Add<Form>();
    // Only the closable form gets a Cancel button and an action for the back key. The first choice
    // has neither, which leaves Save as its one button.
    if (closable) {
        auto& cancel =
            kit::Button(buttons, "NameFormCancelButton", "Cancel", events, kit::ButtonStyle::Secondary, {330, 124});
        // Cancel and the back key share this one action, so both close the form in the same way.
        // The Ref is tested because the form may already have been destroyed when the second of
        // them fires.
        auto closeForm = [ref = engine::Ref<Form>(&form)] {
            if (ref)
                ref->Node().Destroy();
        };
        cancel.onClick.Add(&form, closeForm);
        CloseOnBack(root, closeForm);
    }
    auto& submit = kit::PrimaryButton(buttons, "NameFormSubmitButton", "Save", events, {330, 124});
    // Hung on the dialog's panel rather than on its content, whose vertical layout would stack the
    // overlay as one more line. Its 880 by 660 matches the dialog, so it covers the fields and
    // buttons.
    Node& overlay = kit::Place(*content.Parent(), "NameFormLoading", {0.5f, 0.5f}, {880, 660});
    overlay.Add<ui::Image>().SetColor(theme::dim);
    kit::Icon(overlay, "Wheel", "gear", 110).SetRaycastTarget(false);
    // The length check is a component beside the form on the root, and both are given the same two
    // colours so that their messages look alike.
    auto& validation = root.Add<KTR::Names::PlayerNameLengthValidation>();
    validation.warningColor = theme::highlight;
    validation.errorColor = theme::danger;
    form.inputField = &input;
    form.notice = &notice;
    form.submitButton = &submit;
    form.loadingOverlay = &overlay;
    form.playerNameLengthValidation = &validation;
    form.warningColor = theme::highlight;
    form.errorColor = theme::danger;
    return form;
}

void BuildNameChangeForm(Node& root)
{
    BuildNameForm<KTR::Names::PlayerNameChange>(root, true);
}

void BuildNameRegisterForm(Node& root)
{
    BuildNameForm<KTR::Names::PlayerNameRegister>(root, false);
}

// --- the profile screen ---

ProfileSegmentBasic& BuildBasicSegment(Node& content)
{
    // The picture's 260 and the lines' 590 make 850 of the row's 880, which leaves 30 for the gap
    // between them.
    Node& segment = kit::Row(content, "BasicSegment", theme::space::normal);
    kit::PreferSize(segment, {880, 300});
    auto& basic = segment.Add<ProfileSegmentBasic>();

    Node& picture = segment.AddChild("DisplayPicture");
    kit::PreferSize(picture, {260, 260});
    basic._accountAvatarDisplayBG = &picture.Add<ui::Image>();
    basic._accountAvatarDisplayBG->SetColor(theme::well);
    Node& pictureArt = picture.AddChild("Art");
    // An inset of 10 on each side leaves 240 by 240 for the picture and shows the plate as a frame
    // around it.
    ui::RectOf(pictureArt).Stretch(10, 10, 10, 10);
    basic._accountAvatarDisplay = &kit::Picture(pictureArt, "art/icons/account");

    Node& lines = kit::Column(segment, "Lines", 6);
    kit::PreferSize(lines, {590, 300});
    basic._accountNameLabel = &SizedLabel(lines, "AccountName", "", kit::TextStyle::Header, {580, 70});
    basic._accountNameLabel->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    Node& titleNode = lines.AddChild("AccountTitle");
    kit::PreferSize(titleNode, {580, 50});
    // The same component as in the title list, but only its label is set here: there is no plate,
    // highlight, grayscaler or button. Changes to that class must allow for those pointers being
    // unset.
    auto& title = titleNode.Add<ProfileDisplayTitleInstance>();
    title._displayLabel = &kit::Label(titleNode, "Name", "", kit::TextStyle::Body);
    title._displayLabel->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    basic._accountTitleInstance = &title;
    basic._playerId = &SizedLabel(lines, "PlayerId", "", kit::TextStyle::Small, {580, 44});
    basic._playerId->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    basic._playerId->SetColor(theme::textMuted);
    Node& levelRow = kit::Row(lines, "LevelRow", theme::space::normal);
    kit::PreferSize(levelRow, {580, 56});
    basic._accountLevelLabel = &SizedLabel(levelRow, "Level", "", kit::TextStyle::Body, {180, 56});
    basic._accountLevelLabel->SetColor(theme::highlight);
    basic._accountXPPercent = &SizedLabel(levelRow, "Percent", "", kit::TextStyle::Small, {200, 56});
    // The share is shown twice, as text in the row above and as this bar; the component gets both
    // and has to keep them in step.
    basic._accountXPToNextSlider = &Bar(lines, "ExpBar", {580, 36});
    basic._accountXPToNextLabel = &SizedLabel(lines, "ToNext", "", kit::TextStyle::Small, {580, 44});
    basic._accountXPToNextLabel->SetColor(theme::textMuted);
    return basic;
}

/// The buildings the profile lists, as the base names its first instances: every building a base starts with,
/// so a friend's profile shows his whole base.
constexpr std::array<const char*, 13> profileBuildings{
    "commandCenter.0", "goldMine.0", "rerozodeExtractor.0", "goldVault.0",  "rerozodeSilo.0",
    "barracks.0",      "armory.0",   "trainingCenter.0",    "watchtower.0", "dungeonGate.0",
    "allianceHall.0",  "arena.0",    "rewardsHub.0"};

// Builds the scrolling list of wallet and buildings and returns the scroll view's outer node, so
// that switching the result off hides the whole list and not just its content. The area must
// already have its size, because the list copies it from the area's rect.
Node& BuildDataPanels(Node& area, ProfileMain& main)
{
    constexpr float rowHeight = 84;
    constexpr float gap = 4;
    Node& list = kit::ScrollList(area, "DataPanels", ui::RectOf(area).SizeDelta(), theme::space::tight);
    // ScrollList returns the content node that holds the rows; the outer node is two levels up.
    // The display component goes there, while the rows go into the content.
    Node& panels = *list.Parent()->Parent();
    auto& displays = panels.Add<ProfileDataDisplayMain>();
    main._dataDisplays = &displays;

    // The wallet is the player's own: another player's profile shows only his base.
    Node& wallet = kit::Column(list, "Wallet", theme::space::tight);
    // A caption of 80, three rows of 96 and the three gaps between those four children: 368 plus
    // the gaps. A fourth currency would need another 96 and another gap here.
    kit::PreferSize(wallet, {800, 80 + 3 * 96 + 3 * theme::space::tight});
    auto& caption = SizedLabel(wallet, "WalletCaption", "Wallet", kit::TextStyle::Header, {800, 80});
    caption.SetColor(theme::highlight);
    // The first string of each pair is used both to look up the currency's definition and as the
    // caption of the row; the second names the icon.
    constexpr std::array<std::pair<const char*, const char*>, 3> currencies{
        {{"Gems", "gem"}, {"Gold", "gold"}, {"Rerozode", "rerozode"}}};
    for (auto [currency, icon] : currencies) {
        Node& row = kit::Panel(wallet, std::string(currency) + "Row", {800, 96}, kit::PanelStyle::Well);
        kit::PreferSize(row, {800, 96});
        auto& display = row.Add<CurrencyDisplay_Profile>();
        display._currencyObjectBase = GameDefinitions::Set().Find<CurrencyObject>(currency);
        auto& image = kit::Icon(row, "Icon", icon, 76);
        ui::RectOf(image.Node()).Place({0, 0.5f}, {76, 76}, {60, 0}, {0.5f, 0.5f});
        display._icon = &image;
        auto& name = kit::Label(row, "Name", currency, kit::TextStyle::Body);
        ui::RectOf(name.Node()).Stretch(120, 8, 300, 8);
        name.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
        auto& amount = kit::Label(row, "Amount", "0", kit::TextStyle::Body);
        ui::RectOf(amount.Node()).Stretch(400, 8, 30, 8);
        amount.SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
        display._label = &amount;
        // The screen keeps the displays in the order of the table above, next to the panel that
        // holds them.
        main._currencyDisplays.emplace_back(&display);
    }
    // Listed as a panel of the player's own, which lets the screen treat the wallet apart from the
    // buildings below it.
    main._ownDataPanels.emplace_back(&wallet);

    auto& baseCaption = SizedLabel(list, "BaseCaption", "Base", kit::TextStyle::Header, {800, 80});
    baseCaption.SetColor(theme::highlight);
    Node& buildings = kit::Column(list, "Buildings", gap);
    // Room for each listed building: 13 rows of 84 with a gap of 4 come to 1144. The height
    // follows the array, so adding a building needs no change here.
    kit::PreferSize(buildings, {800, profileBuildings.size() * (rowHeight + gap)});
    // No building rows are made here. The component gets the template's name, the parent and the
    // ids, and the display above reaches it through its list of subcomponents.
    auto& base = list.Add<ProfileBuildingDisplay>();
    base._dataEntryTemplate = dataRowTemplate;
    base._parent = &buildings;
    base._buildingInstanceIDs.assign(profileBuildings.begin(), profileBuildings.end());
    displays._subcomponents.emplace_back(&base);
    return panels;
}

template <typename KindSelector>
ProfileDisplayElementSelector& Selector(Node& parent, std::string name, const char* entryTemplate, glm::vec2 size)
{
    // KindSelector must derive from ProfileDisplayElementSelector. The selector goes on the scroll
    // view's outer node and entries go into the inner list, so switching the selector's node off
    // hides the list together with its frame.
    Node& list = kit::ScrollList(parent, std::move(name), size, theme::space::tight);
    Node& well = *list.Parent()->Parent();
    auto& selector = well.Add<KindSelector>();
    selector._instanceTemplate = entryTemplate;
    selector._parentTransform = &list;
    return selector;
}

ProfileElementPicker& BuildElementPicker(Node& area, ProfileMain& main)
{
    Node& root = kit::Column(area, "ElementPicker", theme::space::normal);
    ui::RectOf(root).Stretch(0, 0, 0, 0);
    auto& picker = root.Add<ProfileElementPicker>();
    Node& bar = kit::Row(root, "PickerTabs", theme::space::normal);
    kit::PreferSize(bar, {800, 124});
    auto& pictures = kit::Button(bar, "PicturesTabButton", "Pictures", events, kit::ButtonStyle::Secondary, {380, 110});
    auto& titles = kit::Button(bar, "TitlesTabButton", "Titles", events, kit::ButtonStyle::Secondary, {380, 110});
    // The 160 taken off covers the 124 high tab bar and the spacing around it. An area of 1040
    // leaves 880 for a list; an area of 540 would leave 380 and gets the floor of 400 instead.
    const float height = std::max(ui::RectOf(area).SizeDelta().y - 160, 400.0f);
    auto& picSelector = Selector<ProfileDisplayPicSelector>(root, "PictureList", picEntryTemplate, {820, height});
    // Pictures stand three to a row.
    Node& picContent = *picSelector._parentTransform;
    // The list's vertical layout would fight the grid over the same positions, so it is switched
    // off before the grid takes over.
    picContent.Get<ui::VerticalLayoutGroup>()->SetEnabled(false);
    auto& grid = picContent.Add<CellGrid>();
    // Entries are 250 by 300, so this pitch leaves 10 between them, and three columns take 780 of
    // the list's 820.
    grid.cell = {260, 310};
    grid.columns = 3;
    auto& titleSelector = Selector<ProfileDisplayTitleSelector>(root, "TitleList", titleEntryTemplate, {820, height});
    picker._picSelector = &picSelector;
    picker._titleSelector = &titleSelector;
    // Equipping a picture or title changes what the top segment shows, so either selector has the
    // screen fill in all its segments again.
    auto redraw = [ref = engine::Ref<ProfileMain>(&main)] {
        if (ref)
            ref->InitAllSegments();
    };
    picSelector.onEquippedChanged = redraw;
    titleSelector.onEquippedChanged = redraw;
    pictures.onClick.Add(&picker, [ref = engine::Ref<ProfileElementPicker>(&picker)] {
        if (ref)
            ref->SetDisplayType_ProfilePic();
    });
    titles.onClick.Add(&picker, [ref = engine::Ref<ProfileElementPicker>(&picker)] {
        if (ref)
            ref->SetDisplayType_ProfileTitle();
    });
    return picker;
}

ProfileNameEditor& BuildNameEditor(Node& area)
{
    // The editor checks the text as it is typed, while a separate form component talks to the
    // server. Both share one input field, but each has its own line for messages: the error label
    // is the editor's, the notice is the form's.
    Node& root = kit::Column(area, "NameEditor", theme::space::normal);
    ui::RectOf(root).Stretch(0, 0, 0, 0);
    auto& editor = root.Add<ProfileNameEditor>();
    auto& hint =
        SizedLabel(root, "NameEditorHint", "A new name after your first costs gems.", kit::TextStyle::Small, {780, 80});
    hint.SetColor(theme::textMuted);
    auto& input = kit::TextField(root, "ProfileNameField", "New name", {780, 120});
    // The field takes its limit from the name rules' own constant, so it cannot drift from them.
    input.SetCharacterLimit(KTR::Names::Constants::MAX_CHAR_LIMIT);
    auto& error = SizedLabel(root, "NameEditorError", "", kit::TextStyle::Small, {780, 70});
    error.SetColor(theme::danger);
    auto& notice = SizedLabel(root, "NameEditorNotice", "", kit::TextStyle::Small, {780, 70});
    notice.Node().SetActive(false);
    auto& confirm = kit::PrimaryButton(root, "ProfileNameConfirmButton", "Save name", events, {400, 124});
    Node& overlay = kit::Place(root, "NameEditorLoading", {0.5f, 0.5f}, {120, 120});
    // The overlay's parent is a column, which would otherwise push the overlay in as one more
    // line. An element that is already on the node is reused, and one is added only if there is
    // none.
    auto* element = overlay.Get<ui::LayoutElement>();
    (element ? *element : overlay.Add<ui::LayoutElement>()).SetIgnoreLayout(true);
    kit::Icon(overlay, "Wheel", "gear", 110).SetRaycastTarget(false);

    // The editor's own form asks the server, charges the price and says why a name is refused; it stays with the
    // screen, as the screen's editor does.
    Node& formNode = root.AddChild("NameEditorForm");
    // Unlike in the dialog, the form gets no submit button and no length validation: the confirm
    // button goes through the editor, which holds the form and does its own checking.
    auto& form = formNode.Add<KTR::Names::PlayerNameChange>();
    form.inputField = &input;
    form.notice = &notice;
    form.loadingOverlay = &overlay;
    form.warningColor = theme::highlight;
    form.errorColor = theme::danger;
    form.destroyOnSuccess = false;
    editor._nameInputField = &input;
    editor._errorMessageLabel = &error;
    editor.nameForm = &form;
    // Runs on each change of the text. The new value is ignored because the editor has the field
    // itself.
    input.onValueChanged.Add(&editor, [ref = engine::Ref<ProfileNameEditor>(&editor)](const std::string&) {
        if (ref)
            ref->ValidateInputField();
    });
    confirm.onClick.Add(&editor, [ref = engine::Ref<ProfileNameEditor>(&editor)] {
        if (ref)
            ref->Try_SetNewName();
    });
    return editor;
}

ProfileAvatarPicker& BuildAvatarPicker(Node& canvas, Node& pools)
{
    Node& content = kit::Dialog(canvas, "AvatarPicker", "Avatar", {900, 900});
    Node& root = *content.Parent()->Parent();
    // The picker lives on a node of its own beside the dialog, so it stays active while the panel
    // is hidden and can still answer the Avatar button.
    Node& holder = canvas.AddChild("AvatarPickerController");
    auto& picker = holder.Add<ProfileAvatarPicker>();
    picker.pickerPanel = &root;
    picker.sortTags = {CharacterTags::CharacterTag::Set_Default, CharacterTags::CharacterTag::Set_SummerTime};
    auto& note = SizedLabel(content, "AvatarNote", "Locked avatars come with events and sets.", kit::TextStyle::Small,
                            {760, 60});
    note.SetColor(theme::textMuted);
    Node& grid = content.AddChild("AvatarGrid");
    kit::PreferSize(grid, {760, 380});
    // The default grid suits this box: four columns of 180 take 720 of the 760, and two rows take
    // 360 of the 380.
    grid.Add<CellGrid>();
    picker.avatarRoot = &grid;
    picker.toggleGroup = &grid.Add<ui::ToggleGroup>();
    // Tapping the chosen avatar again clears the choice, so the picker has to cope with a confirm
    // while nothing is chosen.
    picker.toggleGroup->SetAllowSwitchOff(true);
    // The pool is made under the picker's own constant, so the name it is created by and the name
    // the picker knows are the same. It has to exist before the first avatars are fetched.
    pools.Add<engine::Pool>(ProfileAvatarPicker::POOL_NAME);
    picker.avatarTemplate = avatarEntryTemplate;
    Node& buttons = kit::Row(content, "AvatarButtons", theme::space::normal);
    kit::PreferSize(buttons, {760, 140});
    auto& close = kit::Button(buttons, "AvatarCloseButton", "Close", events, kit::ButtonStyle::Secondary, {330, 124});
    auto& confirm = kit::PrimaryButton(buttons, "AvatarConfirmButton", "Use avatar", events, {330, 124});
    engine::Ref<ProfileAvatarPicker> ref(&picker);
    auto dismiss = [ref] {
        if (ref)
            ref->DismissAvatarPicker();
    };
    close.onClick.Add(&picker, dismiss);
    CloseOnBack(root, dismiss);
    confirm.onClick.Add(&picker, [ref] {
        if (ref)
            ref->ConfirmSavePickedAvatar();
    });
    // Hung on the canvas and built after the dialog, so it lies over the panel and is not affected
    // by switching the panel off.
    Node& overlay = kit::Place(canvas, "AvatarLoading", {0.5f, 0.5f}, {200, 200});
    kit::Icon(overlay, "Wheel", "gear", 110).SetRaycastTarget(false);
    picker.loadingOverlay = &overlay;
    // Starts hidden. The Avatar button does not show this node itself; it asks the picker to fetch
    // the avatars.
    root.SetActive(false);
    return picker;
}

/// The statistics page: name and level, experience, player id, avatar and one row per statistic.
void BuildStatisticsPage(Node& canvas, ui::Button& open)
{
    // At most 1700 high, and on shorter canvases 160 less than the canvas: a canvas of 1600 gives
    // a page of 1440.
    Node& content =
        kit::Dialog(canvas, "StatisticsPage", "Statistics", {940, std::min(kit::CanvasSize().y - 160, 1700.0f)});
    Node& root = *content.Parent()->Parent();
    Node& top = kit::Row(content, "StatisticsTop", theme::space::normal);
    kit::PreferSize(top, {820, 200});
    // The view sits inside the page, so it is inactive for as long as the page is hidden, unlike
    // the avatar picker's controller.
    Node& holder = content.AddChild("StatisticsView");
    auto& view = holder.Add<ProfileView>();
    view.profileAvatar = &AvatarView(top, "StatisticsAvatar", 180);
    Node& lines = kit::Column(top, "StatisticsLines", 4);
    kit::PreferSize(lines, {600, 200});
    view.nameAndLevelText = &SizedLabel(lines, "NameAndLevel", "", kit::TextStyle::Header, {600, 70});
    view.playerIdText = &SizedLabel(lines, "StatisticsPlayerId", "", kit::TextStyle::Small, {600, 44});
    view.playerIdText->SetColor(theme::textMuted);
    view.toNextLevelSlider = &Bar(lines, "StatisticsExpBar", {600, 32});
    view.toNextLevelText = &SizedLabel(lines, "StatisticsToNext", "", kit::TextStyle::Small, {600, 44});
    // The 560 taken off leaves room for the title, the top row, the Close button and the gaps. A
    // panel of 1700 gives a list of 1140; below 960 the floor of 400 applies.
    const float listHeight = ui::RectOf(*content.Parent()).SizeDelta().y - 560;
    Node& list = kit::ScrollList(content, "StatisticsList", {840, std::max(listHeight, 400.0f)}, 4);
    int index = 0;
    for (const char* statistic : ProfileView::statisticNames) {
        // Rows are instantiated while the scene is being built, so the row template must be
        // registered by then.
        Node& rowNode = engine::World::Current().Instantiate(dataRowTemplate, &list);
        auto& row = rowNode.Require<ProfileDataEntry>();
        // The caption is looked up under the prefix joined with the statistic's name, and the
        // value reads "0" until the view sets a real one.
        row.Initialize(engine::Localizer().Get(std::string(ProfileView::LOCALIZATION_PREFIX) + statistic), "0");
        // Rows alternate in colour: index 0 takes B, index 1 takes A, index 2 takes B again.
        if (index++ % 2 == 0)
            row.SetAsColor_B();
        else
            row.SetAsColor_A();
        // Keyed by the raw statistic name and not by the translated caption, so lookups do not
        // depend on the language.
        view.profileDataEntries[statistic] = &row;
    }
    auto& close = kit::PrimaryButton(content, "StatisticsCloseButton", "Close", events, {360, 124});
    // Closing only hides the page; its rows are kept and shown again at the next opening.
    auto hide = [ref = engine::Ref<Node>(&root)] {
        if (ref)
            ref->SetActive(false);
    };
    close.onClick.Add(&close, hide);
    CloseOnBack(root, hide);
    open.onClick.Add(&open, [ref = engine::Ref<Node>(&root)] {
        if (ref)
            ref->SetActive(true);
    });
    root.SetActive(false);
}

void BuildProfileScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "ProfileCanvas", profileOrder);
    // Screen, canvas group and unloader are chained by pointers: the unloader knows the screen,
    // and the screen knows the group. The unloader takes the scene's own name, so it refers to the
    // scene being built here.
    auto& group = canvas.Add<ui::CanvasGroup>();
    auto& fade = canvas.Add<Brelvik::Tavorin::AdditiveScreen>();
    fade.canvasGroup = &group;
    auto& unloader = canvas.Add<Brelvik::Tavorin::AdditiveScreenUnloader>();
    unloader.additiveScreen = &fade;
    unloader.sceneName = scene.Name();
    // Pools get a root of their own, apart from the canvas, so pooled nodes are not laid out or
    // drawn as part of the screen.
    Node& pools = scene.AddRoot("ProfilePools");

    // A canvas of 1920 is capped at 1700; one of 1600 gives 1400. The state area further down is
    // derived from this height.
    const float height = std::min(kit::CanvasSize().y - 200, 1700.0f);
    Node& content = kit::Dialog(canvas, "ProfileDialog", "Profile", {1000, height});
    Node& dialogPanel = *content.Parent();
    auto& main = canvas.Add<ProfileMain>();
    main.additiveScreen = &fade;
    auto& close = kit::IconButton(dialogPanel, "CloseButton", "close", events, 112);
    // The button's top right corner lies 16 units outside the panel's corner on both axes, so it
    // overlaps the edge.
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    // The button and the back key both go through the screen's CloseProfile, so the scene is not
    // torn down directly from here.
    auto closeProfile = [ref = engine::Ref<ProfileMain>(&main)] {
        if (ref)
            ref->CloseProfile();
    };
    close.onClick.Add(&main, closeProfile);
    CloseOnBack(*dialogPanel.Parent(), closeProfile);

    main._profileSegmentbasic = &BuildBasicSegment(content);

    Node& controls = kit::Row(content, "OwnControls", theme::space::tight);
    // The four buttons take 270, 200, 200 and 170, together 840 of 880, which leaves 40 for the
    // three gaps.
    kit::PreferSize(controls, {880, 124});
    auto& edit =
        kit::Button(controls, "EditProfileButton", "Edit Profile", events, kit::ButtonStyle::Primary, {270, 116});
    // The screen keeps this caption so that it can reword the button when the mode changes.
    main._modeChangeLabel = edit.Node().Find("Label")->Get<ui::Text>();
    auto& rename = kit::Button(controls, "ChangeNameButton", "Name", events, kit::ButtonStyle::Secondary, {200, 116});
    auto& avatar = kit::Button(controls, "AvatarButton", "Avatar", events, kit::ButtonStyle::Secondary, {200, 116});
    auto& statistics =
        kit::Button(controls, "StatisticsButton", "Stats", events, kit::ButtonStyle::Secondary, {170, 116});
    // Four buttons share the row: their captions are a size smaller than a button's own.
    for (auto* button : {&edit, &rename, &avatar, &statistics})
        if (Node* label = button->Node().Find("Label"))
            label->Require<ui::Text>().SetFontSize(theme::size::body);
    main._ownControls = &controls;

    Node& area = content.AddChild("StateArea");
    // The 660 covers the segment of 300, the controls of 124 and 236 for the title and gaps. A
    // dialog of 1700 leaves an area of 1040.
    const glm::vec2 areaSize{880, height - 660};
    // The area has to be sized before the three builders below run, as the data panels and the
    // element picker read its rect to size their lists.
    ui::RectOf(area).Place({0.5f, 0.5f}, areaSize);
    kit::PreferSize(area, areaSize);
    main._profileDataDisplayMain = &BuildDataPanels(area, main);
    main._profileElementPicker = &BuildElementPicker(area, main);
    main._profileNameEditor = &BuildNameEditor(area);
    // The three views fill the same area, so only one should show at a time. The screen starts
    // with the data panels, and the other two are hidden once they are built.
    main._profileElementPicker->Node().SetActive(false);
    main._profileNameEditor->Node().SetActive(false);

    engine::Ref<ProfileMain> ref(&main);
    edit.onClick.Add(&main, [ref] {
        if (ref)
            ref->ToggleEditing();
    });
    rename.onClick.Add(&main, [ref] {
        if (ref)
            ref->SetStateEditAccountName();
    });
    // The avatar picker and the statistics page go on the canvas after the main dialog, so they
    // open on top of it.
    auto& picker = BuildAvatarPicker(canvas, pools);
    avatar.onClick.Add(&picker, [picked = engine::Ref<ProfileAvatarPicker>(&picker)] {
        if (picked)
            picked->FetchAvatars();
    });
    BuildStatisticsPage(canvas, statistics);
}

// --- the header's card ---

void BuildProfileCardTemplate(Node& root)
{
    // The header's left corner, beside the currencies (which start at x 193.41 while it shows): the avatar in the
    // strip, the name, level and experience hanging below it.
    constexpr glm::vec2 size{176, 262};
    ui::RectOf(root).Place({0, 1}, size, {10, -6}, {0, 1});
    // The whole card takes the tap; what it shows lies over the button and lets taps through.
    auto& button = kit::Button(root, "ProfileCardButton", "", kit::ButtonStyle::Plain, size);
    ui::RectOf(button.Node()).Stretch(0, 0, 0, 0);
    // The plate covers the button, so its raycasts are off; otherwise it would swallow the tap
    // meant for the button.
    Node& back = kit::Panel(root, "CardBack", size, kit::PanelStyle::Well);
    ui::RectOf(back).Stretch(0, 0, 0, 0);
    back.Get<ui::Image>()->SetRaycastTarget(false);
    auto& card = root.Add<ProfileDisplaySimple>();
    auto& avatar = AvatarView(root, "CardAvatar", 88);
    ui::RectOf(avatar.Node()).Place({0.5f, 1}, {88, 88}, {0, -8}, {0.5f, 1});
    card.avatarView = &avatar;
    // A newly saved avatar shows on the card at once.
    root.Add<ProfileAvatarChangedListener>().avatarView = &avatar;
    card._accountNameLabel = &kit::Label(root, "CardName", "", kit::TextStyle::Small);
    // Two lines at most: a longer name shrinks instead of running over the level.
    ui::RectOf(card._accountNameLabel->Node()).Place({0.5f, 1}, {164, 88}, {0, -98}, {0.5f, 1});
    card._accountNameLabel->SetWrap(true);
    card._accountNameLabel->SetRaycastTarget(false);
    card._accounTLevelLabel = &kit::Label(root, "CardLevel", "", kit::TextStyle::Small);
    // The pieces are stacked from the card's top: the avatar from 8 to 96, the name from 98 to
    // 186, the level from 186 to 230. Changing one height means moving those below it.
    ui::RectOf(card._accounTLevelLabel->Node()).Place({0.5f, 1}, {164, 44}, {0, -186}, {0.5f, 1});
    card._accounTLevelLabel->SetColor(theme::highlight);
    card._accounTLevelLabel->SetRaycastTarget(false);
    Node& barHolder = kit::Place(root, "CardBarHolder", {0.5f, 0}, {148, 18}, {0, 22});
    card._accountXPSlider = &Bar(barHolder, "CardExpBar", {148, 18});
    // Opening the profile needs nothing from the card, so the callback captures nothing; the card
    // is passed as the listener's owner.
    button.onClick.Add(&card, [] { Brelvik::Tavorin::Profile::OpenProfile_Mine(); });
}

} // namespace

Node& BuildProfileCard(Node& header)
{
    // The new card becomes a child of the header, which holds it in the tree; the reference lasts
    // only as long as that node. The template must have been registered before this call.
    return engine::World::Current().Instantiate(profileCardTemplate, &header);
}

void RegisterProfileScenes()
{
    // Only the builder functions are handed over; nodes are made when a name is instantiated or
    // the scene is opened. The order within this list does not matter, as long as all of it runs
    // before the first use.
    engine::RegisterTemplate(dataRowTemplate, BuildDataRow);
    engine::RegisterTemplate(picEntryTemplate, BuildPicEntry);
    engine::RegisterTemplate(titleEntryTemplate, BuildTitleEntry);
    engine::RegisterTemplate(avatarEntryTemplate, BuildAvatarEntry);
    engine::RegisterTemplate(nameChangeFormTemplate, BuildNameChangeForm);
    engine::RegisterTemplate(registerFormTemplate, BuildNameRegisterForm);
    engine::RegisterTemplate(profileCardTemplate, BuildProfileCardTemplate);
    engine::RegisterScene(profileScene, BuildProfileScene);
}

} // namespace scenes::social
