/*
 * Builds the chapter select screen: a perspective camera facing a chapter map in the world, and
 * over it a canvas with a header and the chapter card. The camera's ChapterSelectCamera is made
 * first, since BuildChapterWorld gives it the node its flight starts from. ChapterSelectMain on
 * the canvas then receives both the card's view and that camera component, which joins the two
 * halves.
 */
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/world_map/chapter_select.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/older_map_scenes.h"

namespace scenes {

namespace ui = engine::ui;
using engine::Node;

namespace {

constexpr const char* events = ChapterSelectMain::events;
// The camera flies from here to the origin, towards the chapter's map.
constexpr glm::vec3 cameraStart{0, 0, -40};

// The label hangs from the card's top edge by its own, so y is negative downwards: the title at
// -40 is 100 high and ends at -140, just above the description at -160.
ui::Text& CardText(Node& parent, std::string name, glm::vec2 size, float y, kit::TextStyle style)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 1}, size, {0, y}, {0.5f, 1});
    auto& label = kit::Label(node, "Text", "", style);
    label.SetWrap(true);
    // A long text wraps first and then shrinks, down to the theme's least size, to stay in its
    // box.
    label.SetShrinkToFit(true, theme::size::least);
    return label;
}

void BuildChapterWorld(engine::Scene& scene, ChapterSelectCamera& zoom)
{
    // An empty node that only marks a place. The camera is put at the same position, so the flight
    // begins without a jump.
    Node& start = scene.AddRoot("ChapterCameraStart");
    start.SetPosition(cameraStart);
    zoom.startTransform = &start;

    Node& map = scene.AddRoot("ChapterMap");
    map.SetPosition({0, 0, 10});
    auto& picture = map.Add<engine::render::QuadRenderer>();
    picture.sprite = engine::render::Textures::Sprite("art/world_map/greenvale");
    picture.size = {34, 60};
}

ChapterSelectUI& BuildChapterCard(Node& canvas)
{
    Node& card = kit::Panel(canvas, "ChapterCard", {960, 640});
    ui::RectOf(card).Place({0.5f, 0}, {960, 640}, {0, 80}, {0.5f, 0});
    auto& view = card.Add<ChapterSelectUI>();
    view._chapterTitleLabel = &CardText(card, "Title", {580, 100}, -40, kit::TextStyle::Title);
    view._chapterTitleLabel->SetColor(theme::gold);
    view._chapterDescLabel = &CardText(card, "Description", {780, 200}, -160, kit::TextStyle::Body);

    auto& previous = kit::IconButton(card, "PreviousChapterButton", "back", events, 120);
    ui::RectOf(previous.Node()).Place({0, 1}, {120, 120}, {100, -100}, {0.5f, 0.5f});
    auto& next = kit::IconButton(card, "NextChapterButton", "back", events, 120);
    // Both arrows have their pivot in the centre, so the half turn below leaves this one in place;
    // around a corner it would swing out of its spot.
    ui::RectOf(next.Node()).Place({1, 1}, {120, 120}, {-100, -100}, {0.5f, 0.5f});
    // The same arrow, turned to point forward.
    next.Node().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));

    auto& startButton = kit::PrimaryButton(card, "StartChapterButton", "Start", events, {520, 140});
    ui::RectOf(startButton.Node()).Place({0.5f, 0}, {520, 140}, {0, 50}, {0.5f, 0});
    view._startChapterButton = &startButton;
    // The view gets the button's label only if a child of that name is found, so its pointer can
    // stay unset.
    if (Node* label = startButton.Node().Find("Label"))
        view._chapterStartButtonLabel = label->Get<ui::Text>();
    return view;
}

void BuildChapterSelectScreen(engine::Scene& scene)
{
    Node& cameraNode = scene.AddRoot("ChapterCamera");
    cameraNode.SetPosition(cameraStart);
    auto& lens = cameraNode.Add<engine::render::Camera>();
    lens.projection = engine::render::Projection::Perspective;
    // The map is 50 units from the start and 10 from the origin. At 60 degrees that shows about 2
    // * 50 * tan(30) = 57.7 units at first and 11.5 at the end, along the axis the angle is
    // measured on.
    lens.fieldOfView = 60;
    lens.clearFlags = engine::render::ClearFlags::SolidColor;
    lens.backgroundColor = theme::background;
    auto& zoom = cameraNode.Add<ChapterSelectCamera>();
    zoom.lerpDuration = 1;
    BuildChapterWorld(scene, zoom);

    Node& canvas = kit::ScreenCanvas(scene, "ChapterSelectCanvas");
    Node& header = kit::Panel(canvas, "Header", {1080, 180}, kit::PanelStyle::Header);
    ui::RectOf(header).Place({0.5f, 1}, {1080, 180}, {0, 0}, {0.5f, 1});
    kit::Label(header, "Title", "Chapters", kit::TextStyle::Title);

    auto& main = canvas.Add<ChapterSelectMain>();
    main._chapterSelectUI = &BuildChapterCard(canvas);
    main._chapterSelectCamera = &zoom;
    main.nextScene = "MainMenu";
}

} // namespace

void RegisterChapterSelectScene()
{
    engine::RegisterScene(chapterSelectScreenName, BuildChapterSelectScreen);
}

} // namespace scenes
