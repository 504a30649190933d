#include "scenes/results/result_templates.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/battle_view/results/mission_result_canvas_manager.h"
#include "game/battle_view/results/revive_button.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/competitive/blitz_raid/blitz_raid_menu.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/play_on_enable.h"
#include "game/core/animation/ui_animation_fades.h"
#include "game/core/animation/ui_animation_sprite_sheet.h"
#include "game/core/ui/scroll_auto_rect.h"
#include "scenes/competitive/blitz_raid_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr const char* lootRowTemplate = "LootItemRow";
constexpr glm::vec2 lootCardSize{190, 316};
/// The card's picture takes the top of a loot row; the name stands under it on up to three lines.
constexpr float lootArtHeight = 196;
constexpr float lootSpacing = 12;
constexpr std::string_view events = RPGMissionResultCanvasManager::events;

ui::Image& Picture(Node& parent, std::string name, std::string_view art, glm::vec2 size, glm::vec2 position)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size, position);
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(std::string(art)));
    image.SetRaycastTarget(false);
    return image;
}

ui::Text& Placed(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size,
                 glm::vec2 position)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, size, position);
    return label;
}

/// The ribbon with the canvas's title across the top of its panel.
void Banner(Node& panel, std::string title, engine::Color color)
{
    Node& ribbon = panel.AddChild("Banner");
    ui::RectOf(ribbon).Place({0.5f, 1}, {900, 180}, {0, 40});
    auto& art = ribbon.Add<ui::Image>();
    art.SetSprite(engine::render::Textures::Sprite("art/results/ribbon"));
    art.SetColor(color);
    art.SetRaycastTarget(false);
    auto& label = kit::Label(ribbon, "Title", std::move(title), kit::TextStyle::Title);
    label.SetColor(theme::text);
    label.SetOutline(theme::outline, 4);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, {700, 110}, {0, 0});
}

/// A row that lists loot cards, with a caption for an empty list. Five cards fit; more scroll
/// sideways, and the list follows each card as it is revealed.
Node& LootList(Node& parent, std::string name, glm::vec2 position, MissionResultLoot& loot)
{
    Node& area = parent.AddChild(std::move(name));
    ui::RectOf(area).Place({0.5f, 0.5f}, {920, lootCardSize.y}, position);
    area.Add<ui::RectMask>();
    area.Add<ui::Image>().SetColor(engine::Color::Clear());
    Node& row = area.AddChild("LootsContent");
    auto& rect = ui::RectOf(row);
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    auto& layout = row.Add<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(lootSpacing);
    layout.SetChildAlignment(ui::Alignment::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& scroll = area.Add<ui::ScrollRect>();
    scroll.vertical = false;
    scroll.movementType = ui::ScrollRect::Movement::Clamped;
    scroll.SetViewport(&ui::RectOf(area));
    scroll.SetContent(&rect);
    auto& follow = area.Add<AutoScrollRect>();
    follow._scrollDirection = AutoScrollDirection::Horizontal;
    follow._scrollRect = &scroll;
    follow._content = &rect;
    follow._spacing = {lootSpacing, 0};
    loot._autoScrollRect = &follow;
    loot.lootItemSize = lootCardSize;
    loot.lootsContent = &row;
    loot.lootItemPrefab = lootRowTemplate;
    auto& empty = kit::Label(area, "EmptyLoot", "No loot this time", kit::TextStyle::Body);
    empty.SetColor(theme::textMuted);
    ui::RectOf(empty.Node()).Stretch();
    loot.emptyLabel = &empty.Node();
    empty.Node().SetActive(false);
    return area;
}

void BuildLootRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, lootCardSize);
    kit::PreferSize(root, lootCardSize);
    Node& card = root.AddChild("Card");
    ui::RectOf(card).Place({0.5f, 1}, {lootCardSize.x, lootArtHeight}, {0, 0}, {0.5f, 1});
    auto& back = card.Add<ui::Image>();
    back.SetSprite(engine::render::Textures::Sprite("art/results/loot_card"));
    back.SetRaycastTarget(false);
    auto& row = root.Add<LootItem>();
    // The icon and its count in the card's window, the name under the card: nothing is drawn over the
    // icon or across the card's frame.
    const float top = lootCardSize.y / 2;
    row.lootSprite = &Picture(root, "Icon", "art/icons/chip", {96, 96}, {0, top - 72});
    auto& amount = Placed(root, "Amount", "", kit::TextStyle::Body, {170, 42}, {0, top - 150});
    amount.SetColor(theme::highlight);
    amount.SetOutline(theme::outline, 3);
    row.lootAmount = &amount;
    // Item names such as "Yellow Rank-Up Chip" take three lines at the least readable size.
    auto& name = Placed(root, "Name", "", kit::TextStyle::Caption, {186, 114}, {0, top - lootArtHeight - 60});
    name.SetWrap(true);
    name.SetShrinkToFit(true, theme::size::least);
    row.lootLabel = &name;
}

/// The borrowed ally between the loot and the footer: hero, lender and the thank or befriend
/// action. Hidden while the battle had no ally.
MissionResultSupport& SupportRow(Node& panel, glm::vec2 position)
{
    // The step lives on its own object, which the canvas hides in a blitz raid.
    Node& holder = panel.AddChild("Support");
    ui::RectOf(holder).Stretch();
    auto& support = holder.Add<MissionResultSupport>();
    Node& row = kit::Panel(holder, "SupportPanel", {920, 160}, kit::PanelStyle::Well);
    ui::RectOf(row).Place({0.5f, 0.5f}, {920, 160}, position);
    support._supportCharacterObjects.emplace_back(&row);
    auto& portrait = Picture(row, "SupportHero", "art/icons/chip", {140, 140}, {-370, 0});
    support._supportCharacter_DisplaySprite = &portrait;
    auto& hero = Placed(row, "SupportHeroName", "", kit::TextStyle::Body, {380, 50}, {-90, 46});
    hero.SetColor(theme::highlight);
    support._supportCharacter_NameLabel = &hero;
    support._supportAccountNameLabel =
        &Placed(row, "SupportAccountName", "", kit::TextStyle::Small, {380, 44}, {-90, 0});
    support._supportCharacter_SkillNameLabel =
        &Placed(row, "SupportSkillName", "", kit::TextStyle::Caption, {380, 40}, {-90, -44});
    auto& action = kit::Button(row, "SupportActionButton", "Add Friend", kit::ButtonStyle::Secondary, {270, 110});
    ui::RectOf(action.Node()).Place({0.5f, 0.5f}, {270, 110}, {300, 0});
    action.onClick.Add(&support, &MissionResultSupport::UI_SupportActionButton);
    support._supportActionButton = &action.Node();
    support._supportActionButtonLabel = action.Node().GetInChildren<ui::Text>();
    row.SetActive(false);
    return support;
}

/// A burst of light round a star as it lands: the frames of a sheet of four columns and two rows, shown once
/// each time the star shows it; the sheet's first cell is empty, so the burst rests unseen.
Node& StarBurst(Node& panel, std::string name, glm::vec2 size, glm::vec2 position)
{
    Node& node = panel.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size, position);
    auto& sheet = node.Add<ui::RawImage>();
    sheet.SetTexture(engine::render::Textures::Load("art/results/star_burst"));
    sheet.SetUvRect({0, 0, 0.25f, 0.5f});
    sheet.SetRaycastTarget(false);
    auto& frames = node.Add<UIAnimation_Material>();
    frames._rawIMG = &sheet;
    frames._xCount = 4;
    frames._yCount = 2;
    frames._animUpdateDelay = 0.05f;
    frames.animMode = MaterialAnimMode::Once;
    auto& animator = node.Add<UIAnimator>();
    animator._animations.emplace_back(&frames);
    node.Add<PlayOnEnable>().animator = &animator;
    node.SetActive(false);
    return node;
}

/// The complete canvas, or the blitz raid's: stars, experience, loot and the way on.
MissionResultCanvasManager& BuildCompleteCanvas(Node& canvas, bool blitz)
{
    Node& panel = kit::Panel(canvas, "CompletePanel", {980, 1480});
    ui::RectOf(panel).Place({0.5f, 0.5f}, {980, 1480}, {0, -20});
    Banner(panel, blitz ? "RAID CLEAR" : "VICTORY",
           blitz ? engine::Color::Hex(0xC9A2FF) : engine::Color::Hex(0xFFFFFF));
    auto& manager = canvas.Add<MissionResultCanvasManager>();

    auto& stars = panel.Add<MissionResultStars>();
    manager._missionResultStars = &stars;
    const glm::vec2 starPositions[] = {{-250, 470}, {0, 510}, {250, 470}};
    const float starSizes[] = {200, 240, 200};
    for (int i = 0; i < 3; ++i) {
        glm::vec2 size{starSizes[i], starSizes[i]};
        Picture(panel, "StarSocket" + std::to_string(i), "art/results/star_socket", size, starPositions[i]);
        Node& star =
            Picture(panel, "Star" + std::to_string(i), "art/results/star_badge", size, starPositions[i]).Node();
        auto& filled = star.Add<MissionResultStar>();
        filled._displaySpriteFull = &star;
        filled._fX = &StarBurst(panel, "StarBurst" + std::to_string(i), size * 1.7f, starPositions[i]);
        stars._stars.emplace_back(&filled);
    }
    auto& description = Placed(panel, "ResultDescription", "", kit::TextStyle::Body, {880, 60}, {0, 306});
    stars.resultDescription = &description;

    // The raid's attempt scores sit between the loot and the buttons, so its experience and loot stand higher.
    const float lift = blitz ? 32 : 0;
    Node& xpWell = kit::Panel(panel, "ExperiencePanel", {880, 220}, kit::PanelStyle::Well);
    ui::RectOf(xpWell).Place({0.5f, 0.5f}, {880, 220}, {0, 150 + lift / 3});
    auto& xp = panel.Add<MissionResultXP>();
    manager._missionResultXP = &xp;
    auto& level = Placed(xpWell, "CurrentLevel", "Lv 1", kit::TextStyle::Header, {220, 70}, {-310, 50});
    level.SetColor(theme::highlight);
    xp._currentLevelLabel = &level;
    xp._xpGainedLabel = &Placed(xpWell, "XPGained", "", kit::TextStyle::Header, {400, 70}, {200, 50});
    // Made full, so its fill is active; the slider sets the fill from then on.
    Node& bar = kit::ProgressBar(xpWell, "XPBar", 1, theme::highlight, {800, 44});
    ui::RectOf(bar).Place({0.5f, 0.5f}, {800, 44}, {0, -20});
    auto& slider = bar.Add<ui::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&ui::RectOf(*bar.Find("Fill")));
    xp._xpSlider = &slider;
    // The flash rests clear over the bar and blazes up to fade again at each level reached.
    auto& flash = Picture(xpWell, "LevelUpFX", "art/results/xp_flash", {860, 110}, {0, -20});
    flash.SetColor(engine::Color::Clear());
    auto& flare = flash.Node().Add<UIAnimation_Color>();
    flare._targetImage = &flash;
    flare._startColor = engine::Color::White();
    flare._endColor = engine::Color::Clear();
    flare._animDuration = 0.45f;
    xp._xpSlider_LevelUpFX = &flare;
    xp._xpToNextLevel = &Placed(xpWell, "XPToNextLevel", "", kit::TextStyle::Small, {800, 50}, {0, -76});

    Placed(panel, "LootHeader", "Rewards", kit::TextStyle::Header, {880, 70}, {0, -20 + lift});
    if (!blitz) {
        // The whole loot on a screen of its own, beside the header.
        auto& all = kit::Button(panel, "GetLootsButton", "All", events, kit::ButtonStyle::Plain, {150, 76});
        ui::RectOf(all.Node()).Place({0.5f, 0.5f}, {150, 76}, {360, -20});
    }
    auto& loot = panel.Add<MissionResultLoot>();
    manager._missionResultLoot = &loot;
    LootList(panel, "LootArea", {0, -213 + lift}, loot);

    if (!blitz)
        manager._missionResultSupport = &SupportRow(panel, {0, -463});

    // The buttons stand low enough to leave a gap under the ally's row.
    Node& buttons = kit::Row(panel, blitz ? "BlitzRaidPanel" : "Footer", 20);
    ui::RectOf(buttons).Place({0.5f, 0}, {920, 140}, {0, 40}, {0.5f, 0});
    if (blitz) {
        // The raid's own way on, shown from the start; its attempts and replay wait for the raid.
        manager._blitzRaidPanel = &BuildBlitzRaidResultStep(panel, buttons, -422);
        BlitzRaidPanel& step = *static_cast<BlitzRaidPanel*>(manager._blitzRaidPanel.Get());
        step.m_NextButton = &kit::PrimaryButton(buttons, "BlitzRaid_NextButton", "Continue", events, {420, 132});
    } else {
        auto& footer = buttons.Add<MissionResultFooter>();
        manager._missionResultFooter = &footer;
        // Retry and Home alike, the way on a little wider; without a next level the row centres
        // the other two.
        const glm::vec2 size{270, 132};
        footer.restartButton =
            &kit::Button(buttons, "RestartButton", "Retry", events, kit::ButtonStyle::Secondary, size).Node();
        footer.homeButton =
            &kit::Button(buttons, "HomeButton", "Home", events, kit::ButtonStyle::Secondary, size).Node();
        footer.nextLevelButton =
            &kit::PrimaryButton(buttons, "NextLevelButton", "Next Level", events, {340, 132}).Node();
    }

    // The level-up popup lies over the panel and keeps its own loot list.
    auto& levelUp = panel.Add<MissionResultLevelUp>();
    manager._missionResultLevelUp = &levelUp;
    Node& popup = kit::Dialog(canvas, "LevelUpPopup", "LEVEL UP!", {940, 900});
    // The dialog's content lies inside its dimmed root; the step shows and hides the whole.
    Node* popupRoot = &popup;
    while (popupRoot->Parent() && popupRoot->Parent() != &canvas)
        popupRoot = popupRoot->Parent();
    levelUp.levelUpPopupGO = popupRoot;
    // The old level, the arrow and the new level side by side; the arrow and the new level slide
    // in within slots of their own, resting at the slot's middle.
    Node& levels = popup.AddChild("Levels");
    ui::RectOf(levels).Place({0.5f, 0.5f}, {820, 140});
    kit::PreferSize(levels, {820, 140});
    levelUp.fromLevelText = &Placed(levels, "FromLevel", "", kit::TextStyle::Title, {300, 110}, {-260, 0});
    Node& arrowSlot = levels.AddChild("LevelToArrowSlot");
    ui::RectOf(arrowSlot).Place({0.5f, 0.5f}, {110, 110}, {0, 0});
    auto& arrow = Picture(arrowSlot, "LevelToArrow", "art/icons/back", {110, 110}, {0, 0});
    arrow.Node().SetLocalScale({-1, 1, 1});
    levelUp.levelToArrow = &arrow.Node();
    Node& toSlot = levels.AddChild("ToLevelSlot");
    ui::RectOf(toSlot).Place({0.5f, 0.5f}, {300, 110}, {260, 0});
    auto& glow = Picture(toSlot, "ToLevelGlow", "art/ui/glow", {340, 200}, {0, 0});
    glow.SetColor(engine::Color::Hex(0xFFD06A, 0.55f));
    glow.Node().SetActive(false);
    levelUp.toLevelFX = &glow.Node();
    auto& to = Placed(toSlot, "ToLevel", "", kit::TextStyle::Title, {300, 110}, {0, 0});
    to.SetColor(theme::highlight);
    levelUp.toLevelText = &to;
    Placed(popup, "LevelUpRewardsHeader", "Level rewards", kit::TextStyle::Header, {800, 70}, {0, 80});
    auto& levelLoot = popup.Add<MissionResultLoot>();
    levelUp.missionResultLoot = &levelLoot;
    LootList(popup, "LevelUpLoot", {0, -90}, levelLoot);
    auto& confirm = kit::PrimaryButton(popup, "LevelUpConfirmButton", "OK", events, {360, 132});
    ui::RectOf(confirm.Node()).Place({0.5f, 0}, {360, 132}, {0, 60}, {0.5f, 0});
    levelUp.levelUpPopupGO->SetActive(false);
    return manager;
}

/// A revive choice: an icon and the label its component fills (the price, or whether the advert is left).
ReviveButton& ReviveChoice(Node& row, std::string name, std::string_view icon, ReviveButton::ReviveButtonType type)
{
    auto& button = kit::PrimaryButton(row, std::move(name), "", {380, 140});
    Node& node = button.Node();
    Picture(node, "Icon", icon, {96, 96}, {-110, 0});
    auto& caption = kit::Label(node, "Caption", "Revive", kit::TextStyle::Small);
    caption.SetColor(theme::textDark);
    ui::RectOf(caption.Node()).Place({0.5f, 0.5f}, {220, 50}, {40, 28});
    auto& cost = kit::Label(node, "Cost", "", kit::TextStyle::Header);
    ui::RectOf(cost.Node()).Place({0.5f, 0.5f}, {220, 60}, {40, -22});
    auto& revive = node.Add<ReviveButton>();
    revive._button = &button;
    revive._reviveCostLabel = &cost;
    revive._reviveButtonType = type;
    return revive;
}

void BuildFailedCanvas(Node& canvas, RPGMissionResultCanvasManager& screen)
{
    Node& panel = kit::Panel(canvas, "FailedPanel", {940, 1120});
    ui::RectOf(panel).Place({0.5f, 0.5f}, {940, 1120}, {0, 0});
    Banner(panel, "DEFEAT", engine::Color::Hex(0x8A8FB8));
    auto& manager = canvas.Add<MissionResultCanvasManager>();
    screen.failedCanvas = &manager;
    Picture(panel, "DefeatEmblem", "art/results/defeat_emblem", {280, 280}, {0, 300});
    auto& text = Placed(panel, "FailedText", "Your party has fallen.", kit::TextStyle::Header, {820, 80}, {0, 110});
    text.SetColor(theme::textMuted);
    auto& revives = canvas.Add<ReviveHandlerUI>();
    Node& row = kit::Row(panel, "ReviveButtons", 40);
    ui::RectOf(row).Place({0.5f, 0.5f}, {820, 140}, {0, -100});
    auto& ads = ReviveChoice(row, "ReviveWatchAdButton", "art/icons/play_ad", ReviveButton::ReviveButtonType::Ads);
    auto& gems = ReviveChoice(row, "ReviveBuyGemsButton", "art/icons/gem", ReviveButton::ReviveButtonType::Gems);
    revives._reviveButtons = {&ads, &gems};
    manager._reviveWithAdsButton = ads._button;
    screen.reviveAdsButton = &ads.Node();
    screen.reviveGemsButton = &gems.Node();
    screen.reviveGemsButton->SetActive(false);
    screen.reviveAdsButton->SetActive(false);
    auto& tip = Placed(panel, "DefeatTip", "Power up your Angels or change your party, then try again.",
                       kit::TextStyle::Body, {760, 160}, {0, -100});
    tip.SetColor(theme::textMuted);
    tip.SetWrap(true);
    screen.defeatTip = &tip.Node();

    Node& buttons = kit::Row(panel, "Footer", 28);
    ui::RectOf(buttons).Place({0.5f, 0}, {880, 140}, {0, 90}, {0.5f, 0});
    kit::Button(buttons, "RestartButton", "Retry", events, kit::ButtonStyle::Secondary, {380, 132});
    manager.quitButton =
        &kit::Button(buttons, "QuitBattleButton", "Return to Menu", events, kit::ButtonStyle::Plain, {420, 132});
}

void BuildResultScreen(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& screen = root.Add<RPGMissionResultCanvasManager>();
    Node& content = root.AddChild("Content");
    ui::RectOf(content).Stretch();
    auto& dim = content.Add<ui::Image>();
    dim.SetColor(theme::dim);
    screen.content = &content;
    const std::pair<const char*, bool> completes[] = {{"CompleteCanvas", false}, {"CompleteCanvasBlitz", true}};
    for (const auto& [name, blitz] : completes) {
        Node& complete = content.AddChild(name);
        ui::RectOf(complete).Stretch();
        auto& manager = BuildCompleteCanvas(complete, blitz);
        (blitz ? screen.completeCanvasBlitz : screen.completeCanvas) = &manager;
        complete.SetActive(false);
    }
    Node& failed = content.AddChild("FailedCanvas");
    ui::RectOf(failed).Stretch();
    BuildFailedCanvas(failed, screen);
    failed.SetActive(false);
    // Closed until the battle ends.
    content.SetActive(false);
}

} // namespace

void RegisterResultTemplates()
{
    engine::RegisterTemplate(lootRowTemplate, BuildLootRow);
    engine::RegisterTemplate(RPGMissionResultCanvasManager::templateName, BuildResultScreen);
}

} // namespace scenes
