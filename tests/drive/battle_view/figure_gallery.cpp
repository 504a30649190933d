/*
 * Builds a test scene in which heroes and enemies stand on battle stages and play their clips in a
 * cycle. The builder sorts the units by id prefix, makes sure that its four stages exist, then
 * lays out a block for each group: a label and up to two rows. Stage returns the ground height at
 * which Row places the figures. From there each ClipCycle runs by itself on its figure's completed
 * event, and the first figure of a group writes the clip's name on the label.
 */
#include "drive/battle_view/figure_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/animation/figure.h"
#include "engine/assets/definition_loader.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/units/character_instance_renderer.h"
#include "game/data/definitions/battle_environment_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "scenes/kit/kit.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace drive {

namespace {

// In world units: the view is 16 high, and at 0.5625 (9:16, upright) it is 9 wide. The whole
// layout below is worked out from these two.
constexpr float viewHalfHeight = 8;
constexpr float viewWidth = viewHalfHeight * 2 * 0.5625f;
// The order of the cycle. The names are passed to the figure as they stand, and PassesOf and Play
// single out Idle and Move by the same spelling.
constexpr std::array clips{"Idle", "Move", "Attack", "Hurt", "Skill", "Death"};

/// Plays a figure's clips one after the other: looping ones for a few passes, the rest once, and
/// starts again after the death clip. Names the clip on its label when it has one.
class ClipCycle : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;

private:
    void Start() override
    {
        // Without a figure on the node the component does nothing. The handler is attached before
        // the first clip starts, so its first completion counts.
        if (auto* figure = Node().Get<engine::anim::Figure>()) {
            figure->completed.Add(this, &ClipCycle::Completed);
            Play(*figure);
        }
    }
    void Completed(int track, const std::string& /*name*/)
    {
        auto* figure = Node().Get<engine::anim::Figure>();
        // Play uses track 0 alone, so completions of other tracks must not move the cycle on.
        if (track != 0 || !figure)
            return;
        // Idle needs 2 passes: the first completion raises the count to 1 and the loop runs on,
        // the second raises it to 2 and the next clip starts. Clips that play once need 1, so
        // their first completion moves on.
        if (++passes < PassesOf(clips[index]))
            return;
        // After Death, at index 5, (5 + 1) % 6 gives 0 and the cycle is back at Idle.
        index = (index + 1) % clips.size();
        Play(*figure);
    }
    void Play(engine::anim::Figure& figure)
    {
        // Each clip counts from 0; otherwise the passes of Idle would be counted towards Move.
        passes = 0;
        const std::string_view clip = clips[index];
        // The looping clips must be the ones for which PassesOf asks more than one pass. A clip
        // that plays once would complete once, never reach a higher count, and the cycle would
        // stop there.
        figure.SetAnimation(0, clip, clip == "Idle" || clip == "Move");
        if (auto* text = label.Get())
            text->SetText(std::string(clip));
    }
    static int PassesOf(std::string_view clip) { return clip == "Idle" ? 2 : clip == "Move" ? 3 : 1; }

    std::size_t index = 0;
    int passes = 0;
};

engine::Node& Layer(engine::Node& parent, std::string name, const engine::assets::PictureKey& art, glm::vec3 at,
                    glm::vec2 size, int order)
{
    engine::Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(at);
    auto& sprite = node.Add<engine::render::SpriteRenderer>();
    sprite.sprite = engine::render::Textures::Sprite(art.key);
    sprite.size = size;
    sprite.orderInLayer = order;
    return node;
}

/// A stage's three layers, `width` wide, centred at `centre`; returns the height its figures stand at.
float Stage(engine::Node& parent, const BattleEnvironmentData& stage, glm::vec3 centre, float width)
{
    // The stage pictures are shown at 3:2, so a width of 4.5 gives a height of 3.
    const glm::vec2 size{width, width / 1.5f};
    engine::Node& root = parent.AddChild(stage.MasterId());
    root.SetLocalPosition(centre);
    // The camera looks from z -10, so a larger z lies further back; the drawing orders -30, -20
    // and -10 follow the same sequence.
    Layer(root, "Far", stage.farLayer, {0, 0, 3}, size, -30);
    Layer(root, "Middle", stage.middleLayer, {0, 0, 2}, size, -20);
    Layer(root, "Near", stage.nearLayer, {0, 0, 1}, size, -10);
    // groundHeight is a fraction of the picture's height, counted from its bottom edge. With a
    // centre at y 2, a height of 3 and a fraction of 0.2, the ground is at 2 - 1.5 + 0.6 = 1.1.
    return centre.y - size.y * 0.5f + size.y * stage.groundHeight;
}

engine::ui::Text& RowLabel(engine::Node& canvas, std::string name, std::string text, float fromTop)
{
    auto& label = kit::Label(canvas, std::move(name), std::move(text), kit::TextStyle::Body);
    auto& rect = engine::ui::RectOf(label.Node());
    // Anchored to both ends of the top edge, so the width follows the canvas and a size delta of 0
    // keeps it full. Offsets point up, hence the minus for a distance from the top.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetSizeDelta({0, 60});
    rect.SetAnchoredPosition({0, -fromTop});
    return label;
}

/// One row of figures, spread across the view and standing at `ground`; the first names its clip
/// on `label` when there is one.
void Row(engine::Node& parent, std::span<const CharacterObject* const> units, float ground, float scale,
         engine::ui::Text* label)
{
    // Each unit gets an equal share of the width and stands in its middle: three units have a step
    // of 3 and stand at -3, 0 and 3.
    const float step = viewWidth / static_cast<float>(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A unit whose figure does not load is left out, but its place stays empty, since
        // positions go by the index. If that is the first unit, the label gets no clip name.
        auto definition = CharacterInstanceRenderer::LoadFigure(units[i]->character.displayStats.worldAsset);
        if (!definition)
            continue;
        engine::Node& node = parent.AddChild("Figure_" + units[i]->MasterId());
        node.SetLocalPosition({-viewWidth * 0.5f + step * (static_cast<float>(i) + 0.5f), ground, 0});
        node.SetLocalScale({scale, scale, 1});
        node.Add<engine::anim::Figure>().SetDefinition(std::move(definition));
        auto& cycle = node.Add<ClipCycle>();
        if (i == 0 && label)
            cycle.label = label;
    }
}

void BuildFigureGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    const auto& set = GameDefinitions::Set();

    engine::Node& view = scene.AddRoot("FigureView");
    auto& camera = view.AddChild("Camera").Add<engine::render::Camera>();
    camera.Node().SetLocalPosition({0, 0, -10});
    camera.Node().AddTag(engine::render::Camera::mainTag);
    camera.orthographicSize = viewHalfHeight;
    camera.clearFlags = engine::render::ClearFlags::SolidColor;
    camera.backgroundColor = engine::Color{0.06f, 0.08f, 0.16f, 1};

    std::vector<const CharacterObject*> heroes;
    std::vector<const CharacterObject*> enemies;
    // Whatever does not carry the enemy prefix counts as a hero.
    for (const auto* unit : set.All<CharacterObject>())
        (unit->MasterId().starts_with("Enemy_") ? enemies : heroes).push_back(unit);

    const std::array<const char*, 4> stages{
        "EnvironmentPrefab_7060_Preset01", "EnvironmentPrefab_Region_Greenvale_Preset01",
        "EnvironmentPrefab_Region_Greenvale_Preset02", "EnvironmentPrefab_Region_Greenvale_Preset03"};
    std::array<const BattleEnvironmentData*, 4> found{};
    // Goes through all four before giving up, so one run reports each missing stage.
    for (std::size_t i = 0; i < stages.size(); ++i) {
        found[i] = set.Find<BattleEnvironmentData>(stages[i]);
        if (!found[i])
            engine::ReportFault("figures", std::string("no stage ") + stages[i]);
    }
    // The rows below dereference these entries, so a single missing stage leaves the scene with
    // its camera only.
    if (std::ranges::find(found, nullptr) != found.end())
        return;

    // Two rows of heroes under their label, two of enemies under theirs; each row stands on two
    // stages side by side, half a view wide, so the whole cast fits on one screen.
    constexpr float unitsToCanvas = 1920 / (viewHalfHeight * 2);
    // Half the view, 4.5, at 3:2 gives 3. Four rows and two label gaps then take 12 + 1.8 = 13.8
    // of the 16 units, which leaves 2.2 to split, so the first block starts at 8 - 1.1 = 6.9.
    constexpr float stageHeight = viewWidth / 2 / 1.5f;
    constexpr float labelGap = 0.9f;
    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    // Centred in the view, with the spare height split above and below.
    float top = viewHalfHeight - (viewHalfHeight * 2 - 2 * labelGap - 4 * stageHeight) / 2;
    // Counts on across both groups, so the rows take the stages in turn, two each; the third row
    // begins again with the first stage.
    std::size_t stageIndex = 0;
    const auto rows = [&](const std::vector<const CharacterObject*>& units, std::string name) {
        // Turns the distance from the view's top into canvas units, 120 to one world unit: the
        // first label lies at 1.1 * 120 + 50 = 182.
        auto& label = RowLabel(canvas, std::move(name), "", (viewHalfHeight - top) * unitsToCanvas + 50);
        top -= labelGap;
        // Rounded up, so 7 units stand as 4 and 3. The loop's second condition skips an empty row:
        // one unit fills a single row, and an empty group has none.
        const std::size_t perRow = (units.size() + 1) / 2;
        for (std::size_t row = 0; row < 2 && row * perRow < units.size(); ++row) {
            const glm::vec3 centre{0, top - stageHeight * 0.5f, 0};
            float ground = 0;
            // The two stages are centred at -2.25 and 2.25. The row then stands at the ground of
            // the right-hand one, the last to be assigned.
            for (const float side : {-0.25f, 0.25f})
                ground = Stage(view, *found[stageIndex++ % found.size()], centre + glm::vec3{viewWidth * side, 0, 0},
                               viewWidth / 2);
            const std::size_t count = std::min(perRow, units.size() - row * perRow);
            Row(view, std::span(units).subspan(row * perRow, count), ground, 0.7f, row == 0 ? &label : nullptr);
            top -= stageHeight;
        }
    };
    // The order sets the layout: each call lowers top and moves the stage index on, so the enemies
    // continue where the heroes ended.
    rows(heroes, "HeroClip");
    rows(enemies, "EnemyClip");
}

} // namespace

void RegisterFigureGallery()
{
    engine::RegisterScene("FigureGallery", BuildFigureGallery);
}

namespace {
const GalleryRegistration figureGallery(RegisterFigureGallery);
} // namespace

} // namespace drive
