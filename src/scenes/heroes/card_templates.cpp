#include "scenes/heroes/card_templates.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/play_on_enable.h"
#include "game/core/animation/ui_animation_fades.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/core/input/draggable_object.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/character_fragments.h"
#include "game/heroes/info_ui_body.h"
#include "game/heroes/loadout_display.h"
#include "game/heroes/loadout_display_swappable.h"
#include "game/heroes/selectable_cards.h"
#include "game/tutorials/rect_fetcher_register.h"
#include "scenes/heroes/card_fx.h"
#include "scenes/heroes/skill_row.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::Ref;

constexpr glm::vec2 heroCardSize{240, 336};
constexpr glm::vec2 partyCardSize{156, 250};
constexpr glm::vec2 gearCardSize{200, 200};
/// The two lines of a small card's name under it, a little below its frame so that the letters do
/// not touch the frame's edge; the lists leave room for both under each row.
constexpr float smallCardNameHeight = 76;
constexpr float smallCardNameGap = 10;

Node& Place(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0})
{
    Node& node = parent.AddChild(std::move(name));
    // Positions are of the centre, from the anchor.
    ui::RectOf(node).Place(anchor, size, position, {0.5f, 0.5f});
    return node;
}

Node& Fill(Node& parent, std::string name, float inset = 0)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Stretch(inset, inset, inset, inset);
    return node;
}

ui::Image& Picture(Node& node, std::string_view art, bool sliced = false)
{
    auto& image = node.Add<ui::Image>();
    if (!art.empty())
        image.SetSprite(engine::render::Textures::Sprite(art));
    if (sliced)
        image.SetType(ui::ImageType::Sliced);
    else
        image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

ui::Text& Text(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               kit::TextStyle style = kit::TextStyle::Small)
{
    Node& node = Place(parent, std::move(name), anchor, size, position);
    auto& label = kit::Label(node, "Text", "", style);
    return label;
}

/// The card's body: a dark back that takes taps, the element-tinted band and the rarity frame.
/// Returns the content area.
Node& CardBody(Node& root, CardInfoPrefab& face, glm::vec2 size, std::string_view frame)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& back = Picture(root, "art/cards/card_back", true);
    back.SetRaycastTarget(true);
    Node& band = Place(root, "ElementBand", {0.5f, 1}, {size.x - 24, size.y * 0.55f}, {0, -12 - size.y * 0.275f});
    auto& bandImage = Picture(band, "art/ui/glow");
    bandImage.SetPreserveAspect(false);
    bandImage.SetColor(engine::Color(1, 1, 1, 0.55f));
    face.cardAffinityGraphicList.emplace_back(&bandImage);
    Node& content = Fill(root, "Content");
    Node& border = Fill(root, "Border");
    face.cardRarityBorderList.emplace_back(&Picture(border, frame, true));
    return content;
}

void Stars(Node& parent, CardInfoPrefab& face, glm::vec2 position, float size = 30, int count = 6)
{
    Node& row = Place(parent, "Stars", {0.5f, 0}, {size * count, size}, position);
    for (int i = 0; i < count; ++i) {
        Node& star = Place(row, "Star" + std::to_string(i + 1), {0, 0.5f}, {size, size}, {size * (i + 0.5f), 0});
        Picture(star, "art/icons/star").SetColor(theme::highlight);
        face.rankStars.emplace_back(&star);
    }
}

void AwakenMarks(Node& parent, std::vector<Ref<ui::Image>>& images, std::vector<engine::assets::PictureKey>& sprites,
                 glm::vec2 anchor, glm::vec2 position, float size = 26)
{
    Node& row = Place(parent, "AwakenMarks", anchor, {size * 6, size}, position);
    for (int i = 0; i < 6; ++i) {
        Node& mark = Place(row, "Mark" + std::to_string(i + 1), {0, 0.5f}, {size, size}, {size * (i + 0.5f), 0});
        images.emplace_back(&Picture(mark, "art/cards/awaken_empty"));
    }
    sprites = {{"art/cards/awaken_empty"}, {"art/cards/awaken_filled"}, {"art/cards/awaken_final"}};
}

/// An icon and a figure in a strip `size` wide and high; the figure shrinks until it fits, but never
/// below the least size a player can read.
ui::Text& StatLine(Node& parent, std::string name, std::string_view icon, glm::vec2 anchor, glm::vec2 size,
                   glm::vec2 position, kit::TextStyle style = kit::TextStyle::Small)
{
    Node& line = Place(parent, std::move(name), anchor, size, position);
    const float iconSize = std::min(size.y - 4, 30.0f);
    Node& iconNode = Place(line, "Icon", {0, 0.5f}, {iconSize, iconSize}, {iconSize / 2, 0});
    Picture(iconNode, "art/icons/" + std::string(icon));
    const float labelWidth = size.x - iconSize - 4;
    auto& label = Text(line, "Value", {1, 0.5f}, {labelWidth, size.y}, {-labelWidth / 2, 0}, style);
    label.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    label.SetShrinkToFit(true, theme::size::least);
    label.SetColor(theme::text);
    label.SetOutline(theme::outline, 2);
    return label;
}

/// From this width a face has room for two figures side by side.
constexpr float sideBySideWidth = 280;

/// Where a hero face's rows sit above its bottom edge (centres), on every card narrower than the
/// wide faces: the stars, then life and attack, then the name, and the portrait above all of them.
/// One layout for every list, so a card of each size reads the same.
namespace stacked {
// A line of the least size in the text font, with its leading.
constexpr float line = theme::size::least * 1.2f + 4;
constexpr float life = 54;
constexpr float attack = life + line;
constexpr float name = attack + line + 2;
constexpr float top = name + line / 2 + 4;
} // namespace stacked

/// The height of the wide faces' figures above the bottom: over the two-line power label where there is one.
float WideStatsY(glm::vec2 size, bool power)
{
    return power ? 116.0f : size.y * 0.2f - 6;
}

/// The attack and life figures: side by side on the wide faces, one over the other on the others.
/// Returns the height above the card's bottom where the name goes.
float HeroStats(Node& content, CardInfoPrefab_CharacterBase& face, glm::vec2 size, bool power)
{
    if (size.x >= sideBySideWidth) {
        const glm::vec2 line{size.x / 2 - 16, stacked::line};
        const float y = WideStatsY(size, power);
        const float x = 12 + line.x / 2;
        face.attackValue = Ref<ui::Text>(&StatLine(content, "Attack", "sword", {0, 0}, line, {x, y}));
        face.hpValue = Ref<ui::Text>(&StatLine(content, "Life", "heart", {1, 0}, line, {-x, y}));
        return y + stacked::line + 4;
    }
    const glm::vec2 line{size.x - 20, stacked::line};
    face.hpValue = Ref<ui::Text>(&StatLine(content, "Life", "heart", {0.5f, 0}, line, {0, stacked::life}));
    face.attackValue = Ref<ui::Text>(&StatLine(content, "Attack", "sword", {0.5f, 0}, line, {0, stacked::attack}));
    return stacked::name;
}

/// Fields the hero faces share, laid out on a portrait card. The portrait ends above the name (and, on
/// the wide faces, above the stars over it), so no text is drawn over a face. Returns the height above the
/// bottom where a wide face's stars go.
float HeroFields(Node& content, CardInfoPrefab_CharacterBase& face, glm::vec2 size, bool level, bool power,
                 bool marks = false)
{
    const bool wide = size.x >= sideBySideWidth;
    const float wideStars = WideStatsY(size, power) + 2 * stacked::line + 6;
    const float portraitBottom = wide ? wideStars + 22 : stacked::top;
    // The portrait starts below the level and mana corners, and below the awaken marks where a face has them.
    const float portraitTop = marks ? 60.0f : (level && !wide ? 46.0f : 16.0f);
    const float portraitHeight = std::max(size.y - portraitTop - portraitBottom, 40.0f);
    Node& portrait =
        Place(content, "Portrait", {0.5f, 1}, {size.x - 40, portraitHeight}, {0, -portraitTop - portraitHeight / 2});
    face.displayImage = Ref<ui::Image>(&Picture(portrait, ""));
    const float nameY = HeroStats(content, face, size, power);
    // The name keeps inside the frame's border, on one line (a second would run into the stats under it): a
    // long one shrinks, to the least size at most; the cards that show long names are made wide enough.
    auto& name = Text(content, "Name", {0.5f, 0}, {size.x - 22, stacked::line + 4}, {0, nameY}, kit::TextStyle::Body);
    name.SetWrap(false);
    name.SetShrinkToFit(true, theme::size::least);
    name.SetOutline(theme::outline, 3);
    face.heroName = Ref<ui::Text>(&name);
    if (level) {
        auto& lv = Text(content, "Level", {0, 1}, {90, stacked::line}, {56, -30}, kit::TextStyle::Small);
        lv.SetColor(theme::highlight);
        lv.SetOutline(theme::outline, 2);
        face.heroLevel = Ref<ui::Text>(&lv);
    }
    auto& mana = Text(content, "Mana", {1, 1}, {60, stacked::line}, {-38, -30}, kit::TextStyle::Small);
    mana.SetColor(theme::water);
    mana.SetOutline(theme::outline, 2);
    face.manaValue = Ref<ui::Text>(&mana);
    if (power) {
        // "POWER" over the figure: two lines.
        auto& label =
            Text(content, "Power", {0.5f, 0}, {size.x - 30, 2 * stacked::line}, {0, 50}, kit::TextStyle::Caption);
        label.SetRichText(true);
        label.SetColor(theme::text);
        face.powerValue = Ref<ui::Text>(&label);
    }
    return wideStars;
}

template <class Face> Face& FaceOn(Node& root)
{
    return root.Add<Face>();
}

// Hero cards.

void BuildHeroPartyCard(Node& root)
{
    // What is drawn sits under "Body", the part a drag lifts; the slot keeps the card's place.
    ui::RectOf(root).Place({0.5f, 0.5f}, partyCardSize);
    kit::PreferSize(root, partyCardSize);
    Node& body = root.AddChild("Body");
    auto& face = FaceOn<CardInfoPrefab_Character_Party>(root);
    Node& content = CardBody(body, face, partyCardSize, "art/cards/frame_common");
    HeroFields(content, face, partyCardSize, false, false);
    Stars(content, face, {0, 18}, 26);
    auto& card = root.Add<CharacterCardSelectableDraggableParty>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.draggable = Ref<DraggableObject>(&root.Add<DraggableObject>());
    card.draggable->targetObject = Ref<Node>(&body);
    card.dropContainer = Ref<DraggableDropContainer>(&root.Add<DraggableDropContainer>());
}

struct HeroBody {
    Node& body;
    Node& content;
};

/// A draggable hero card's root and its "Body", the part a drag lifts and a long list hides while the
/// card is scrolled away.
HeroBody DraggableHeroBody(Node& root, CardInfoPrefab_Character_Mini& face, bool level)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, heroCardSize);
    kit::PreferSize(root, heroCardSize);
    Node& body = Fill(root, "Body");
    Node& content = CardBody(body, face, heroCardSize, "art/cards/frame_common");
    HeroFields(content, face, heroCardSize, level, false, level);
    Stars(content, face, {0, 22});
    return {body, content};
}

template <class Card> Card& DraggableHeroCard(Node& root, CardInfoPrefab& face, Node& body)
{
    auto& card = root.Add<Card>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.draggable = Ref<DraggableObject>(&root.Add<DraggableObject>());
    card.draggable->targetObject = Ref<Node>(&body);
    return card;
}

void BuildHeroListCard(Node& root)
{
    auto& face = FaceOn<CardInfoPrefab_Character_Mini>(root);
    const HeroBody parts = DraggableHeroBody(root, face, true);
    Node& body = parts.body;
    AwakenMarks(parts.content, face.awakenImages, face.awakenSprites, {0.5f, 1}, {0, -64});
    // Heroes of the shown party: a check in the corner.
    Node& selected = Place(body, "SelectedOverlay", {1, 1}, {64, 64}, {-30, -30});
    Picture(selected, "art/icons/check");
    selected.SetActive(false);
    auto& card = DraggableHeroCard<CharacterCardSelectableDraggable>(root, face, body);
    card.selectedOverlay = Ref<Node>(&selected);
}

/// The frame over a card picked for a swap; its edge swells into a gold glow each time it shows.
Node& SwapFrame(Node& parent, std::string_view frame)
{
    Node& swap = Fill(parent, "SwapOverlay", -6);
    auto& picture = Picture(swap, frame, true);
    picture.SetColor(theme::highlight);
    auto& edge = picture.Node().Add<ui::Outline>();
    auto& glow = swap.Add<UIAnimation_Outline>();
    glow._targetOutline = &edge;
    glow._widthAnimData = {{0.3f}, glm::vec2{0}, glm::vec2{7, -7}};
    glow._colorAnimData = {{0.45f}, theme::gold.WithAlpha(0), theme::gold.WithAlpha(0.85f)};
    auto& animator = swap.Add<UIAnimator>();
    animator._animations.emplace_back(&glow);
    swap.Add<PlayOnEnable>().animator = &animator;
    swap.SetActive(false);
    return swap;
}

/// The shake of a refused or swapped card: the whole card jolts about its place and settles.
Ref<UIAnimation> RefusalShake(Node& root, ui::Graphic& card)
{
    auto& shake = root.Add<UIAnimation_Shake>();
    shake._targetImage = &card;
    shake._animDuration = 0.3f;
    shake._startingShakeIntensity = 14;
    return Ref<UIAnimation>(&shake);
}

Ref<UIAnimation> RefusalShake(Node& root)
{
    return RefusalShake(root, *root.Get<ui::Image>());
}

/// A small round remove button in the card's top left corner, clear of the mana; the tap-to-swap rows show it on every
/// card, also on those made after the party was last shown.
Node& RemoveButton(Node& root, std::function<void()> onRemove)
{
    auto& button = kit::IconButton(root, "RemoveButton", "close", 64);
    ui::RectOf(button.Node()).Place({0, 1}, {64, 64}, {16, -16});
    button.onClick.Add(&button, std::move(onRemove));
    return button.Node();
}

/// Registers the card as a tutorial target under the id its list gives it.
void TutorialTarget(Node& root)
{
    auto& target = root.Add<RectFetcherRegister>();
    target.registerOnEnable = false;
    target.overrideId = true;
}

// A hero of the older grid: a tap picks or opens, a hold opens the deck builder.
void BuildHeroGridCard(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, heroCardSize);
    kit::PreferSize(root, heroCardSize);
    auto& face = FaceOn<CardInfoPrefab_Character_Mini>(root);
    Node& content = CardBody(root, face, heroCardSize, "art/cards/frame_common");
    HeroFields(content, face, heroCardSize, true, false);
    Stars(content, face, {0, 22});
    Node& selected = Place(root, "SelectedOverlay", {1, 1}, {64, 64}, {-30, -30});
    Picture(selected, "art/icons/check");
    selected.SetActive(false);
    auto& card = root.Add<CharacterCardSelectable>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.selectedOverlay = Ref<Node>(&selected);
    card.shakeAnim = RefusalShake(root);
    card.swapOverlay = Ref<Node>(&SwapFrame(root, "art/cards/frame_legendary"));
    TutorialTarget(root);
}

// A party hero of a display that only shows the party: a tap opens the viewer, a hold the deck builder.
void BuildHeroPartyCardPlain(Node& root)
{
    auto& face = FaceOn<CardInfoPrefab_Character_Party>(root);
    Node& content = CardBody(root, face, partyCardSize, "art/cards/frame_common");
    HeroFields(content, face, partyCardSize, false, false);
    Stars(content, face, {0, 18}, 26);
    auto& card = root.Add<CharacterCardSelectable>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.shakeAnim = RefusalShake(root);
}

// A party hero of a tap-to-swap row, with its remove button.
void BuildHeroPartyCardSwappable(Node& root)
{
    auto& face = FaceOn<CardInfoPrefab_Character_Party>(root);
    Node& content = CardBody(root, face, partyCardSize, "art/cards/frame_common");
    HeroFields(content, face, partyCardSize, false, false);
    Stars(content, face, {0, 18}, 26);
    auto& card = root.Add<CharacterCardSelectableParty>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.shakeAnim = RefusalShake(root);
    card.swapOverlay = Ref<Node>(&SwapFrame(root, "art/cards/frame_legendary"));
    card.removeButton = Ref<Node>(&RemoveButton(root, [&card] { card.OnRemoveClick(); }));
}

// A hero codex entry: locked, the portrait is grey under a cover with a lock; newly unlocked, a
// star shines in the corner.
void BuildHeroCodexCard(Node& root)
{
    auto& face = FaceOn<CardInfoPrefab_Character_Mini>(root);
    Node& body = DraggableHeroBody(root, face, false).body;
    Node& cover = Fill(body, "LockedCover", 10);
    Picture(cover, "art/cards/card_back", true).SetColor(engine::Color(0.2f, 0.2f, 0.28f, 0.7f));
    Node& lock = Place(cover, "Lock", {0.5f, 0.5f}, {90, 90}, {0, 20});
    Picture(lock, "art/icons/lock").SetColor(theme::textMuted);
    cover.SetActive(false);
    Node& fresh = Place(body, "NewlyUnlocked", {1, 1}, {64, 64}, {-30, -30});
    Picture(fresh, "art/icons/star").SetColor(theme::highlight);
    fresh.SetActive(false);
    auto& card = DraggableHeroCard<CharacterCardSelectableDraggableCodex>(root, face, body);
    card.selectedOverlay = Ref<Node>(&cover);
    card.newlyUnlockedIcon = Ref<Node>(&fresh);
    card.grayscaleImages.push_back(face.displayImage);
}

// A hero to make from fragments: the portrait in grey, the fragments owned over required, and a
// marker that tells whether the hero can be made.
void BuildHeroFragmentCard(Node& root)
{
    auto& face = FaceOn<CardInfoPrefab_Character_Mini>(root);
    Node& content = CardBody(root, face, heroCardSize, "art/cards/frame_common");
    HeroFields(content, face, heroCardSize, false, false);
    // A hero not made yet has no stats to show; its fragment count takes their place.
    for (const auto& stat : {face.attackValue, face.hpValue})
        stat->Node().Parent()->Parent()->SetActive(false);
    auto& card = root.Add<CharacterCardSelectableFragments>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.grayscaleImages.push_back(face.displayImage);
    // The count sits over the stats, which a hero not made yet does not have.
    Node& band = Place(content, "FragmentBand", {0.5f, 0}, {heroCardSize.x - 24, 56}, {0, 50});
    Picture(band, "art/ui/panel_well", true);
    auto& count = Text(band, "FragmentCount", {0.5f, 0.5f}, {150, 44}, {18, 0}, kit::TextStyle::Body);
    count.SetOutline(theme::outline, 2);
    card.fragmentCount = Ref<ui::Text>(&count);
    Node& ready = Place(band, "Ready", {0, 0.5f}, {40, 40}, {30, 0});
    Picture(ready, "art/icons/check").SetColor(theme::success);
    card.readyContainer = Ref<Node>(&ready);
    Node& notReady = Place(band, "NotReady", {0, 0.5f}, {40, 40}, {30, 0});
    Picture(notReady, "art/icons/lock").SetColor(theme::textMuted);
    card.notReadyContainer = Ref<Node>(&notReady);
}

void BuildHeroCombatStatsCard(Node& root)
{
    const glm::vec2 size{300, 420};
    auto& face = FaceOn<CardInfoPrefab_Character_CombatStats>(root);
    Node& content = CardBody(root, face, size, "art/cards/frame_common");
    const float stars = HeroFields(content, face, size, true, true, true);
    Stars(content, face, {0, stars}, 32);
    AwakenMarks(content, face.awakenImages, face.awakenSprites, {0.5f, 1}, {0, -70}, 30);
    root.Add<CharacterCardInstance>().cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    AddCardViewerFX(root);
}

void BuildHeroSupportCard(Node& root)
{
    const glm::vec2 size{300, 420};
    auto& face = FaceOn<CardInfoPrefab_Character_Support>(root);
    Node& content = CardBody(root, face, size, "art/cards/frame_common");
    Node& upper = Place(content, "Upper", {0.5f, 1}, {size.x, 330}, {0, -165});
    const float stars = HeroFields(upper, face, {size.x, 330}, false, false);
    Stars(upper, face, {0, stars}, 30);
    auto& leader = Text(content, "LeaderSkill", {0.5f, 0}, {size.x - 30, 80}, {0, 50}, kit::TextStyle::Caption);
    leader.SetRichText(true);
    leader.SetWrap(true);
    face.leaderSkillName = Ref<ui::Text>(&leader);
    auto& card = root.Add<CharacterCardSupport>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    Node& owner = Place(root, "Owner", {0.5f, 1}, {size.x, 40}, {0, 26});
    card._playerDisplayName = Ref<ui::Text>(&kit::Label(owner, "Text", "", kit::TextStyle::Small));
    Node& selected = Fill(root, "Selected", -8);
    Picture(selected, "art/cards/frame_legendary", true).SetColor(theme::success);
    selected.SetActive(false);
    card._selectedOverlay = Ref<Node>(&selected);
}

/// A smaller support card for the loadout's ally lists: the hero over its lender's name.
void BuildHeroSupportCardCompact(Node& root)
{
    const glm::vec2 size{180, 290};
    auto& face = FaceOn<CardInfoPrefab_Character_Support>(root);
    Node& content = CardBody(root, face, size, "art/cards/frame_common");
    const glm::vec2 upperSize{size.x, 244};
    Node& upper = Place(content, "Upper", {0.5f, 1}, upperSize, {0, -upperSize.y / 2});
    HeroFields(upper, face, upperSize, true, false);
    Stars(upper, face, {0, 16}, 22);
    // The loadout's fixed allies name their cards for tutorials.
    TutorialTarget(root);
    auto& card = root.Add<CharacterCardSupport>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    auto& owner = Text(content, "Owner", {0.5f, 0}, {size.x - 16, 36}, {0, 26}, kit::TextStyle::Caption);
    owner.SetColor(theme::highlight);
    // A lender's name may be long: its first line stays on the card, over nothing but the card's foot.
    owner.SetOverflow(engine::text::Overflow::Truncate);
    owner.SetAlignment(engine::text::HorizontalAlign::Center, engine::text::VerticalAlign::Top);
    card._playerDisplayName = Ref<ui::Text>(&owner);
    Node& selected = Fill(root, "Selected", -4);
    Picture(selected, "art/cards/frame_legendary", true).SetColor(theme::success);
    selected.SetActive(false);
    card._selectedOverlay = Ref<Node>(&selected);
    root.Add<ui::Button>().onClick.Add(&card, &CharacterCardSupport::CardClicked);
}

/// An enemy of a level: a hero card that fits the loadout's enemy band, wide enough for names such as
/// "Goblin Warlord" at the least text size.
void BuildHeroEnemyCard(Node& root)
{
    const glm::vec2 size{244, 228};
    auto& face = FaceOn<CardInfoPrefab_Character_Party>(root);
    Node& content = CardBody(root, face, size, "art/cards/frame_common");
    HeroFields(content, face, size, false, false);
    Stars(content, face, {0, 18}, 22);
    root.Add<CharacterCardInstance>().cardInfoPrefab = Ref<CardInfoPrefab>(&face);
}

/// A skill row `height` tall: its kind and name on top, the description in the rest.
void SkillRow(Node& parent, std::string name, Ref<InfoUIBody>& field, glm::vec2 position, float width,
              float height = 120)
{
    Node& row = Place(parent, std::move(name), {0.5f, 1}, {width, height}, position);
    SkillRowLayout layout;
    layout.size = {width, height};
    const float top = height / 2;
    layout.icon = {{52, 52}, {30 - width / 2, top - 30}};
    layout.type.slot = {{width - 70, 28}, {30, top - 16}};
    layout.type.style = kit::TextStyle::Caption;
    layout.title = {{{width - 70, 34}, {30, top - 46}}, kit::TextStyle::Small, 0, theme::highlight};
    // The card is shown enlarged wherever it is read, so a long description may shrink to keep
    // within its row rather than climb over the skill's name.
    const float description = height - 63;
    layout.description = {
        {{width - 10, description}, {0, -top + description / 2}}, kit::TextStyle::Caption, 0, theme::text, false, 20};
    field = Ref<InfoUIBody>(&BuildSkillRow(row, layout, "art/icons/shield"));
}

/// The card turns about its upright axis; at the half turn, edge-on, one side gives way to the other.
std::shared_ptr<const engine::anim::Clip> Flip(std::string name, bool toBack)
{
    constexpr float seconds = 0.3f;
    constexpr float half = seconds / 2;
    auto clip = std::make_shared<engine::anim::Clip>();
    clip->name = std::move(name);
    clip->length = seconds;
    engine::anim::Track turn;
    turn.property = engine::anim::TrackProperty::LocalRotation;
    engine::anim::Curve yaw = engine::anim::Curve::Linear(0, 0, half, 90);
    yaw.AddKey(half + 0.001f, 270);
    yaw.AddKey(seconds, 360);
    turn.curves = {engine::anim::Curve::Constant(0, seconds, 0), yaw, engine::anim::Curve::Constant(0, seconds, 0)};
    clip->tracks.push_back(std::move(turn));
    for (const auto& [side, shownAfter] : {std::pair{"Content/Front", !toBack}, std::pair{"Content/Back", toBack}}) {
        engine::anim::Track shown;
        shown.path = side;
        shown.property = engine::anim::TrackProperty::Active;
        shown.activeSteps = {{0, !shownAfter}, {half, shownAfter}};
        clip->tracks.push_back(std::move(shown));
    }
    return clip;
}

std::shared_ptr<const engine::anim::Controller> CardFlip()
{
    auto controller = std::make_shared<engine::anim::Controller>();
    controller->name = "CardFlip";
    controller->AddState({"Front", nullptr, 1, false});
    controller->AddState({"FlipBack", Flip("FlipBack", true), 1, false});
    controller->AddState({"FlipFront", Flip("FlipFront", false), 1, false});
    controller->AddParameter("FlipBack", engine::anim::ParameterType::Trigger);
    controller->AddParameter("FlipFront", engine::anim::ParameterType::Trigger);
    controller->OnTrigger("FlipBack", "FlipBack");
    controller->OnTrigger("FlipFront", "FlipFront");
    controller->defaultState = "Front";
    return controller;
}

void BuildHeroFullCard(Node& root)
{
    const glm::vec2 size{420, 600};
    auto& face = FaceOn<CardInfoPrefab_Character>(root);
    Node& content = CardBody(root, face, size, "art/cards/frame_common");
    Node& front = Fill(content, "Front");
    Node& upper = Place(front, "Upper", {0.5f, 1}, {size.x, 470}, {0, -235});
    const float stars = HeroFields(upper, face, {size.x, 470}, true, false);
    face.heroNames.push_back(face.heroName);
    face.displayImages.push_back(face.displayImage);
    face.heroName = {};
    face.displayImage = {};
    Stars(upper, face, {0, stars}, 34);
    Node& element = Place(front, "Element", {0, 1}, {64, 64}, {50, -80});
    face.displayElement = Ref<ui::Image>(&Picture(element, ""));
    Node& badge = Place(front, "Awaken", {1, 1}, {64, 64}, {-48, -80});
    face.awakenImage = Ref<ui::Image>(&Picture(badge, "art/cards/awaken_empty"));
    face.awakenValue = Ref<ui::Text>(&Text(badge, "Numeral", {0.5f, 0.5f}, {64, 40}, {0, 0}, kit::TextStyle::Small));
    face.awakenBadgeSprites = {{"art/cards/awaken_empty"},  {"art/cards/awaken_filled"}, {"art/cards/awaken_filled"},
                               {"art/cards/awaken_filled"}, {"art/cards/awaken_filled"}, {"art/cards/awaken_final"}};
    SkillRow(front, "LeaderFront", face.leaderSkillFront, {0, -530}, size.x - 40);
    Node& back = Fill(content, "Back");
    // The back's rows take the height down to the bio, room for three lines of description each.
    SkillRow(back, "Leader", face.leaderSkill, {0, -100}, size.x - 40, 140);
    SkillRow(back, "Active", face.activeSkill, {0, -240}, size.x - 40, 140);
    SkillRow(back, "Passive", face.passiveSkill, {0, -380}, size.x - 40, 140);
    auto& bio = Text(back, "Bio", {0.5f, 0}, {size.x - 40, 110}, {0, 70}, kit::TextStyle::Caption);
    bio.SetWrap(true);
    face.heroBio = Ref<ui::Text>(&bio);
    back.SetActive(false);
    face.frontSide = Ref<Node>(&front);
    face.backSide = Ref<Node>(&back);
    auto& flip = root.Add<engine::anim::Animator>();
    flip.SetController(CardFlip());
    face.cardFlipAnimator = &flip;
    // The flip listens to a button on the card's own object.
    root.Add<ui::Button>();
    root.Add<CharacterCardInstance>().cardInfoPrefab = Ref<CardInfoPrefab>(&face);
}

// Gear and item cards.

/// The name under a small card: as wide as the card, so a card at a list's edge is not cut by the list, and
/// on two lines where it is long ("Power-Up Chip S"). The lists leave room for it under each row.
ui::Text& NameBand(Node& content, glm::vec2 size)
{
    Node& caption = Place(content, "NameBand", {0.5f, 0}, {size.x, smallCardNameHeight},
                          {0, -smallCardNameGap - smallCardNameHeight / 2});
    auto& label = kit::Label(caption, "Text", "", kit::TextStyle::Small);
    label.SetWrap(true);
    label.SetAlignment(engine::text::HorizontalAlign::Center, engine::text::VerticalAlign::Top);
    return label;
}

/// A count over a small card's picture, on a dark pill so that it reads over any art.
ui::Text& CountBadge(Node& content, glm::vec2 size)
{
    Node& pill = Place(content, "AmountPill", {0.5f, 0}, {std::min(size.x - 40, 130.0f), 40}, {0, 28});
    Picture(pill, "art/ui/panel_well", true).SetColor(engine::Color(1, 1, 1, 0.85f));
    auto& value = kit::Label(pill, "Amount", "", kit::TextStyle::Small);
    value.SetColor(theme::text);
    return value;
}

void GearFields(Node& content, CardInfoPrefab_EquipableBase& face, glm::vec2 size, bool name, bool rarity)
{
    Node& picture = Place(content, "Picture", {0.5f, 0.5f}, {size.x * 0.6f, size.y * 0.6f}, {0, 8});
    face.displayImage = Ref<ui::Image>(&Picture(picture, ""));
    auto& level = Text(content, "Level", {0.5f, 0}, {size.x - 20, stacked::line}, {0, 30}, kit::TextStyle::Small);
    level.SetColor(theme::highlight);
    level.SetOutline(theme::outline, 2);
    face.level = Ref<ui::Text>(&level);
    if (name)
        face.gadgetName = Ref<ui::Text>(&NameBand(content, size));
    if (rarity) {
        auto& letter = Text(content, "Rarity", {0, 1}, {40, 40}, {34, -34}, kit::TextStyle::Body);
        letter.SetOutline(theme::outline, 3);
        face.rarity = Ref<ui::Text>(&letter);
    }
}

template <class Face> Face& GearCard(Node& root, bool name, bool rarity, glm::vec2 size = gearCardSize)
{
    auto& face = FaceOn<Face>(root);
    Node& content = CardBody(root, face, size, "art/cards/gadget_frame_common");
    GearFields(content, face, size, name, rarity);
    return face;
}

void BuildGearCard(Node& root)
{
    auto& face = GearCard<CardInfoPrefab_Equipable>(root, true, true);
    auto& card = root.Add<EquipableCardInstance>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    // A plain card's tap comes from a control on it.
    root.Add<ui::Button>().onClick.Add(&card, [&card] { card.CardClicked(); });
    Node& equipped = Place(root, "Equipped", {1, 1}, {48, 48}, {-26, -26});
    Picture(equipped, "art/icons/check").SetColor(theme::success);
    equipped.SetActive(false);
    card.equippedContainer = Ref<Node>(&equipped);
}

// A weapon or accessory offered to a hero: its levelled attack and life under its name, so that the
// offers compare at a glance; a tap picks it.
void BuildGearCardCombatInfo(Node& root)
{
    auto& face = GearCard<CardInfoPrefab_Equipable>(root, true, true);
    auto& card = root.Add<EquipableCardSelectable_CombatInfo>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    Node& equipped = Place(root, "Equipped", {1, 1}, {48, 48}, {-26, -26});
    Picture(equipped, "art/icons/check").SetColor(theme::success);
    equipped.SetActive(false);
    card.equippedContainer = Ref<Node>(&equipped);
    // Side by side under the name, which hangs below the card.
    const glm::vec2 line{gearCardSize.x / 2, stacked::line};
    const float y = -smallCardNameGap - smallCardNameHeight - line.y / 2 - 4;
    card.attackLabel = Ref<ui::Text>(&StatLine(root, "Attack", "sword", {0.5f, 0}, line, {-line.x / 2, y}));
    card.hpLabel = Ref<ui::Text>(&StatLine(root, "Life", "heart", {0.5f, 0}, line, {line.x / 2, y}));
}

void BuildGearCardMini(Node& root)
{
    auto& face = GearCard<CardInfoPrefab_Equipable_Mini>(root, true, true);
    auto& card = root.Add<EquipableCardInstance_Selectable>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    Node& selected = Fill(root, "Selected", -6);
    Picture(selected, "art/cards/gadget_frame_legendary", true).SetColor(theme::success);
    selected.SetActive(false);
    card.selectedContainer = Ref<Node>(&selected);
}

void BuildGearCardCombatStats(Node& root)
{
    // Taller than the list cards: the two-line power label, the picture, the awakening marks and the two
    // figures each keep a band of their own.
    const glm::vec2 size{300, 360};
    auto& face = GearCard<CardInfoPrefab_Equipable_CombatStats>(root, true, false, size);
    Node& content = *root.FindDeep("Content");
    ui::RectOf(*content.Find("Picture")).Place({0.5f, 0}, {130, 130}, {0, 198}, {0.5f, 0.5f});
    const glm::vec2 line{size.x / 2 - 16, stacked::line};
    face.attackValue = Ref<ui::Text>(&StatLine(content, "Attack", "sword", {0, 0}, line, {12 + line.x / 2, 74}));
    face.hpValue = Ref<ui::Text>(&StatLine(content, "Life", "heart", {1, 0}, line, {-12 - line.x / 2, 74}));
    // "POWER" over the figure: two lines, clear of the frame's top.
    auto& power =
        Text(content, "Power", {0.5f, 1}, {size.x - 30, 2 * stacked::line}, {0, -56}, kit::TextStyle::Caption);
    power.SetRichText(true);
    power.SetColor(theme::text);
    face.powerValue = Ref<ui::Text>(&power);
    AwakenMarks(content, face.awakenImages, face.awakenSprites, {0.5f, 0}, {0, 110});
    root.Add<EquipableCardInstance>().cardInfoPrefab = Ref<CardInfoPrefab>(&face);
}

// A gadget in a party's gear row: a hold opens the deck builder on it.
void BuildGadgetPartyCard(Node& root)
{
    auto& face = GearCard<CardInfoPrefab_Gadget_Party>(root, false, false);
    auto& card = root.Add<EquipableCardSelectable>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.shakeAnim = RefusalShake(root);
}

// A gadget of the gear lists: a tap picks (or opens), a hold opens the deck builder.
void BuildGadgetListCard(Node& root)
{
    kit::PreferSize(root, gearCardSize);
    auto& face = GearCard<CardInfoPrefab_Equipable>(root, true, true);
    auto& card = root.Add<EquipableCardSelectable>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.shakeAnim = RefusalShake(root);
    card.swapOverlay = Ref<Node>(&SwapFrame(root, "art/cards/gadget_frame_legendary"));
    TutorialTarget(root);
}

// A gadget in a tap-to-swap party row, with its remove button.
void BuildGadgetPartyCardSwappable(Node& root)
{
    auto& face = GearCard<CardInfoPrefab_Gadget_Party>(root, false, false);
    auto& card = root.Add<GadgetCardSelectableParty>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    card.shakeAnim = RefusalShake(root);
    card.swapOverlay = Ref<Node>(&SwapFrame(root, "art/cards/gadget_frame_legendary"));
    card.removeButton = Ref<Node>(&RemoveButton(root, [&card] { card.OnRemoveClick(); }));
}

// A card the older power-up panels offer as material: a hero or gear face, whichever the record is, and a
// check while it is chosen.
void BuildPowerUpMaterialCard(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, heroCardSize);
    kit::PreferSize(root, heroCardSize);
    auto& card = root.Add<PowerUpCardSelectable>();
    // Whichever face shows, a refused card shakes whole: the shake moves this clear handle on the root.
    auto& handle = root.Add<ui::Image>();
    handle.SetColor(engine::Color::Clear());
    handle.SetRaycastTarget(false);
    card.shakeAnim = RefusalShake(root, handle);
    Node& heroNode = Fill(root, "HeroFace");
    auto& hero = FaceOn<CardInfoPrefab_Character_Mini>(heroNode);
    Node& heroContent = CardBody(heroNode, hero, heroCardSize, "art/cards/frame_common");
    HeroFields(heroContent, hero, heroCardSize, true, false);
    Stars(heroContent, hero, {0, 22});
    card.cardInfoPrefab_Character_Mini = Ref<CardInfoPrefab_Character_Mini>(&hero);
    Node& gearNode = Place(root, "GearFace", {0.5f, 0.5f}, gearCardSize);
    auto& gear = GearCard<CardInfoPrefab_Equipable>(gearNode, true, true);
    card.cardInfoPrefab_Gadget = Ref<CardInfoPrefab_Equipable>(&gear);
    Node& selected = Place(root, "SelectedOverlay", {1, 1}, {64, 64}, {-30, -30});
    Picture(selected, "art/icons/check").SetColor(theme::success);
    selected.SetActive(false);
    card.selectedOverlay = Ref<Node>(&selected);
    root.Add<ui::Button>().onClick.Add(&card, [&card] { card.OnCardClicked(); });
}

void BuildCurrencyCard(Node& root)
{
    auto& face = FaceOn<CardInfoPrefab_Currency>(root);
    Node& content = CardBody(root, face, gearCardSize, "art/cards/gadget_frame_common");
    // Group 0 holds the plain picture, group 2 the ticket's; group 1 is kept for bundles.
    for (int group = 0; group < 3; ++group) {
        Node& node = Fill(content, "ImageGroup" + std::to_string(group), group == 2 ? 40 : 30);
        face.imageGroups.emplace_back(&node);
        if (group == 1)
            continue;
        auto& image = Picture(node, "");
        if (group == 2)
            image.SetColor(theme::highlight);
        face.displayImages.emplace_back(&image);
    }
    face.valueLabel = Ref<ui::Text>(&CountBadge(content, gearCardSize));
    face.currencyName = Ref<ui::Text>(&NameBand(content, gearCardSize));
    auto& card = root.Add<CurrencyCardInstance>();
    card.cardInfoPrefab = Ref<CardInfoPrefab>(&face);
    root.Add<ui::Button>().onClick.Add(&card, [&card] { card.CardClicked(); });
}

// The party display.

NullCardButton& EmptySlot(Node& anchor, glm::vec2 size, bool lockable, std::string_view events)
{
    auto& button = kit::Button(anchor, "EmptySlot", "", events, kit::ButtonStyle::Plain, size);
    Node& node = button.Node();
    ui::RectOf(node).Stretch(0, 0, 0, 0);
    auto* image = node.Get<ui::Image>();
    image->SetSprite(engine::render::Textures::Sprite("art/cards/slot_empty"));
    auto& slot = node.Add<NullCardButton>();
    slot.button = Ref<ui::Button>(&button);
    Node& swap = Fill(node, "SwapOverlay", -6);
    Picture(swap, "art/cards/frame_common", true).SetColor(theme::highlight);
    swap.SetActive(false);
    slot.swapOverlay = Ref<Node>(&swap);
    if (lockable) {
        Node& locked = Fill(node, "LockedOverlay");
        auto& dim = Picture(locked, "art/cards/card_back", true);
        dim.SetColor(engine::Color(0.3f, 0.3f, 0.4f, 0.9f));
        Node& lockIcon = Place(locked, "Lock", {0.5f, 0.5f}, {64, 64});
        Picture(lockIcon, "art/icons/lock").SetColor(theme::textMuted);
        locked.SetActive(false);
        slot.lockedOverlay = Ref<Node>(&locked);
    }
    slot.dropContainer = Ref<DraggableDropContainer>(&node.Add<DraggableDropContainer>());
    return slot;
}

} // namespace

LoadoutDisplay& BuildLoadoutDisplay(Node& root, std::string_view events, bool editable, bool nameField)
{
    return BuildLoadoutDisplay(root, events, editable ? LoadoutKind::Draggable : LoadoutKind::Plain, nameField);
}

namespace {

LoadoutDisplay& AddDisplay(Node& panel, LoadoutKind kind)
{
    switch (kind) {
    case LoadoutKind::Plain:
        return panel.Add<LoadoutDisplay>();
    case LoadoutKind::TapSwap:
        return panel.Add<LoadoutDisplayEditable>();
    case LoadoutKind::Draggable:
    case LoadoutKind::DeckBuilder:
        break;
    }
    return panel.Add<LoadoutDisplayEditableDraggable>();
}

LoadoutDisplay_Party& AddHeroRow(Node& heroes, LoadoutKind kind, LoadoutDisplayEditableDraggable* draggableDisplay)
{
    if (kind == LoadoutKind::TapSwap) {
        auto& row = heroes.Add<LoadoutDisplay_PartySwappable>();
        row.cardTemplate = "HeroPartyCardSwappable";
        return row;
    }
    if (!draggableDisplay) {
        auto& row = heroes.Add<LoadoutDisplay_Party>();
        row.cardTemplate = "HeroPartyCardPlain";
        return row;
    }
    auto& row = heroes.Add<LoadoutDisplay_PartySwappableDraggable>();
    row.cardTemplate = "HeroPartyCard";
    row.loadoutDisplay = Ref<LoadoutDisplayEditableDraggable>(draggableDisplay);
    return row;
}

LoadoutDisplay_Gadget& AddGearRow(Node& gear, LoadoutKind kind)
{
    if (kind == LoadoutKind::DeckBuilder) {
        auto& row = gear.Add<LoadoutDisplay_GadgetSwappable>();
        row.cardTemplate = "GadgetPartyCardSwappable";
        return row;
    }
    auto& row = gear.Add<LoadoutDisplay_Gadget>();
    row.cardTemplate = "GadgetPartyCard";
    return row;
}

} // namespace

LoadoutDisplay& BuildLoadoutDisplay(Node& root, std::string_view events, LoadoutKind kind, bool nameField)
{
    // Fits the narrowest phones, whose canvas is about 860 units wide.
    const glm::vec2 size{860, 700};
    Node& panel = kit::Panel(root, "LoadoutPanel", size);
    LoadoutDisplay& display = AddDisplay(panel, kind);
    auto* editableDisplay = dynamic_cast<LoadoutDisplayEditableDraggable*>(&display);
    display.listenEventIDList = {std::string(events)};

    Node& header = Place(panel, "Header", {0.5f, 1}, {size.x - 60, 110}, {0, -70});
    auto& previous = kit::Button(header, "PreviousLoadoutButton", "<", events, kit::ButtonStyle::Secondary, {110, 100});
    ui::RectOf(previous.Node()).Place({0, 0.5f}, {110, 100});
    display.prevButton = Ref<Node>(&previous.Node());
    if (nameField) {
        auto& field = kit::TextField(header, "PartyNameInput", "Party name", {560, 100});
        ui::RectOf(field.Node()).Place({0.5f, 0.5f}, {560, 100});
        field.SetCharacterLimit(20);
        display._Loadout_PartyName_Input = Ref<ui::InputField>(&field);
    } else {
        display._Loadout_PartyName =
            Ref<ui::Text>(&Text(header, "PartyName", {0.5f, 0.5f}, {560, 80}, {0, 0}, kit::TextStyle::Header));
    }
    auto& next = kit::Button(header, "NextLoadoutButton", ">", events, kit::ButtonStyle::Secondary, {110, 100});
    ui::RectOf(next.Node()).Place({1, 0.5f}, {110, 100});
    display.nextButton = Ref<Node>(&next.Node());

    Node& totals = Place(panel, "Totals", {0.5f, 1}, {size.x - 60, 60}, {0, -160});
    Text(totals, "PowerCaption", {0, 0.5f}, {140, 50}, {70, 0}, kit::TextStyle::Small).SetText("POWER");
    display._Loadout_PowerLevel_Display =
        Ref<ui::Text>(&Text(totals, "Power", {0, 0.5f}, {220, 50}, {250, 0}, kit::TextStyle::Body));
    display._Loadout_PowerLevel_Display->SetColor(theme::highlight);
    Text(totals, "ManaCaption", {1, 0.5f}, {140, 50}, {-220, 0}, kit::TextStyle::Small).SetText("MANA");
    display._Loadout_PartyMana =
        Ref<ui::Text>(&Text(totals, "Mana", {1, 0.5f}, {120, 50}, {-100, 0}, kit::TextStyle::Body));
    display._Loadout_PartyMana->SetColor(theme::water);
    // The party's summary by element, the leader and its skill.
    // Tall enough for its caption inside the button's insets at the least size.
    constexpr glm::vec2 infoSize{200, 80};
    kit::Button(totals, "InfoButton", "Team", events, kit::ButtonStyle::Secondary, infoSize);
    ui::RectOf(totals.Child(totals.ChildCount() - 1)).Place({0.5f, 0.5f}, infoSize, {20, 0});

    const glm::vec2 heroSlot = partyCardSize;
    Node& heroes = Place(panel, "HeroSlots", {0.5f, 1}, {size.x - 40, heroSlot.y + 20}, {0, -210 - heroSlot.y / 2});
    LoadoutDisplay_Party& party = AddHeroRow(heroes, kind, editableDisplay);
    party.owner = Ref<LoadoutDisplay>(&display);
    const float step = (size.x - 40) / 5;
    for (int i = 0; i < 5; ++i) {
        Node& anchor = Place(heroes, "Slot" + std::to_string(i + 1), {0, 0.5f}, heroSlot, {step * (i + 0.5f), 0});
        auto& slot = EmptySlot(anchor, heroSlot, false, events);
        slot._index = i;
        if (editableDisplay)
            slot.loadoutDisplay = Ref<LoadoutDisplayEditableDraggable>(editableDisplay);
        party.nullCards.emplace_back(&slot);
        party._positionSlots.emplace_back(&anchor);
    }
    Node& leader = Place(heroes, "LeaderTag", {0, 0}, {step, 40}, {step / 2, -24});
    kit::Label(leader, "Text", "LEADER", kit::TextStyle::Small).SetColor(theme::highlight);
    if (editableDisplay) {
        // An empty slot of an editable party takes a dragged card; a tap on one lights the way to do it.
        const float width = size.x - 40 - step;
        Node& hintSpot = Place(heroes, "DragHint", {0, 0}, {width, 40}, {step + width / 2, -24});
        auto& hint = kit::Label(hintSpot, "Text", "Hold an Angel and drag it to a slot", kit::TextStyle::Small);
        hint.SetColor(theme::textMuted);
        for (const auto& slot : party.nullCards)
            slot->onClick.Add(&hint, [&hint](NullCardButton&) { hint.SetColor(theme::highlight); });
    }

    const glm::vec2 gearSlot{120, 120};
    Node& gear = Place(panel, "GearSlots", {0.5f, 0}, {size.x - 40, gearSlot.y + 20}, {0, 42 + gearSlot.y / 2});
    auto& gadgets = AddGearRow(gear, kind);
    for (int i = 0; i < 5; ++i) {
        Node& anchor = Place(gear, "Gear" + std::to_string(i + 1), {0, 0.5f}, gearSlot, {step * (i + 0.5f), 0});
        auto& slot = EmptySlot(anchor, gearSlot, true, events);
        slot._index = i;
        gadgets.nullCards.emplace_back(&slot);
        gadgets._positionSlots.emplace_back(&anchor);
    }
    display._partyDisplay = Ref<LoadoutDisplay_Party>(&party);
    display._gadgetDisplay = Ref<LoadoutDisplay_Gadget>(&gadgets);
    return display;
}

void RegisterCardTemplates()
{
    engine::RegisterTemplates({
        {"HeroPartyCard", BuildHeroPartyCard},
        {"HeroListCard", BuildHeroListCard},
        {"HeroCodexCard", BuildHeroCodexCard},
        {"HeroCombatStatsCard", BuildHeroCombatStatsCard},
        {"HeroSupportCard", BuildHeroSupportCard},
        {"HeroSupportCardCompact", BuildHeroSupportCardCompact},
        {"HeroEnemyCard", BuildHeroEnemyCard},
        {"HeroFullCard", BuildHeroFullCard},
        {"HeroFragmentCard", BuildHeroFragmentCard},
        {"GearCard", BuildGearCard},
        {"GearCardMini", BuildGearCardMini},
        {"GearCardCombatStats", BuildGearCardCombatStats},
        {"GadgetPartyCard", BuildGadgetPartyCard},
        {"GadgetListCard", BuildGadgetListCard},
        {"GearCardCombatInfo", BuildGearCardCombatInfo},
        {"GadgetPartyCardSwappable", BuildGadgetPartyCardSwappable},
        {"HeroGridCard", BuildHeroGridCard},
        {"HeroPartyCardSwappable", BuildHeroPartyCardSwappable},
        {"HeroPartyCardPlain", BuildHeroPartyCardPlain},
        {"CurrencyCard", BuildCurrencyCard},
        {"PowerUpCardSelectable", BuildPowerUpMaterialCard},
        {"LoadoutDisplay", [](Node& root) { BuildLoadoutDisplay(root, "loadout", true); }},
    });
}

} // namespace scenes
