/*
 * Builds the nodes for dialogues, tutorial pages and cut-scenes, and registers their builders
 * under names that the game code asks for. A builder only assembles nodes and wires components to
 * each other; the components do the work afterwards. In a dialogue scene a sequence source feeds a
 * loader, and dialogues appear on a host node, with portraits made from a template named here. An
 * animated cut-scene is split over two scenes: the player holds the black backdrop, subtitles and
 * skip button, while the story scene brings the picture and a timeline of cues. Registration must
 * come before anything is requested by name.
 */
#include "scenes/tutorials/sequence_scenes.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/state_machine.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"
#include "game/core/audio/sound_type.h"
#include "game/core/popups/button_mash_inhibitor.h"
#include "game/core/ui/scroll_snap.h"
#include "game/data/definitions/game_definitions.h"
#include "game/tutorials/dialogue/dialogue_portraits.h"
#include "game/tutorials/dialogue/dialogue_screen.h"
#include "game/tutorials/pages/page_manager.h"
#include "game/tutorials/sequences/animated_cutscene.h"
#include "game/tutorials/sequences/cutscene_manager.h"
#include "game/tutorials/sequences/scripted_sequence_data.h"
#include "game/tutorials/sequences/scripted_sequence_director.h"
#include "game/tutorials/sequences/timeline_video_player.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;
namespace dialogue = HalvernCore::Dialogue;
namespace seq = KTR::Sequencing;

// These names are used twice, once to register a builder and once in a component that asks for the
// template, so both uses must go through the same constant.
constexpr const char* portraitTemplate = "DialoguePortrait";
constexpr const char* nameRegistryTemplate = "PlayerNameRegistry";
constexpr const char* fadeInTemplate = "DialogueFadeIn";
// The two sources are looked up by these names in the game definitions: the first feeds the
// cut-scene scene, the second the battle.
constexpr const char* cutsceneSource = "Source_Cutscene";
constexpr const char* gameplaySource = "Source_Gameplay";
// The animated cut-scenes count up from this value: black backdrop at 20, story picture at 21,
// subtitles and skip button at 22. The three canvases come from two scenes, so only these numbers
// keep them in the right layers.
constexpr int cutsceneOrder = 10;
// Over the whole battle screen: a sequence holds the battle while it talks.
constexpr int battleDialogueOrder = 80;
constexpr const char* pageTemplate = "PagesPage";
constexpr const char* pageDotTemplate = "PagesDot";

// The machine and the director share one node, so the pointer between them lasts as long as both
// do. The machine is added first because the director needs its address.
void BuildDirector(Node& root)
{
    // Its machine's template must be in the library before the machine is built.
    seq::ScriptedSequenceUtility::LoadSequenceFlows();
    // The same constant names the flow given to the machine and the scene template registered for
    // this builder; renaming it means renaming the flow too.
    auto& machine = root.Add<engine::flow::StateMachine>(seq::Constants::DirectorTemplateName);
    root.Add<seq::ScriptedSequenceDirector>().flowdeckFsm = &machine;
}

// The figure hangs from a bottom-centre pivot, so a position given to the portrait is where its
// feet stand. The face is a child of the body and follows it when the body moves.
void BuildPortrait(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0}, {620, 930}, {0, 0}, {0.5f, 0});
    Node& figure = root.AddChild("Figure");
    ui::RectOf(figure).Stretch();
    Node& bodyNode = figure.AddChild("Body");
    ui::RectOf(bodyNode).Stretch();
    auto& body = bodyNode.Add<ui::Image>();
    body.SetPreserveAspect(true);
    body.SetRaycastTarget(false);
    Node& faceNode = bodyNode.AddChild("Face");
    ui::RectOf(faceNode).Place({0.5f, 0.5f}, {200, 200});
    auto& face = faceNode.Add<ui::Image>();
    face.SetRaycastTarget(false);
    // Invisible until a face is set; an image without a sprite would otherwise show as a plain
    // block.
    face.SetAlpha(0);

    auto& portrait = root.Add<dialogue::DialoguePortrait>();
    portrait.body = &body;
    portrait.bodyTransform = &ui::RectOf(bodyNode);
    portrait.faceImage = &face;
    portrait.faceTransform = &ui::RectOf(faceNode);
    portrait.animator = &root.Add<dialogue::PortraitAnimator>();
}

// Adds a layer that fills its parent and starts fully transparent, so it can exist before it has
// any art. It ignores taps, which leaves them to the screen's catcher underneath.
ui::Image& FullImage(Node& parent, std::string name)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Stretch();
    auto& image = node.Add<ui::Image>();
    image.SetRaycastTarget(false);
    image.SetAlpha(0);
    return image;
}

// Builds the text frame, the speaker plate and the tap hint, then hands the parts to the screen.
// The holder is 440 high and the frame 380, standing on its bottom edge; the 96 high plate hangs
// from the holder's top, so it spans 344 to 440 and overlaps the frame by 36.
void BuildDialogueBox(Node& root, dialogue::DialogueScreen& screen)
{
    Node& boxObject = root.AddChild("DialogueBoxObject");
    ui::RectOf(boxObject).Place({0.5f, 0}, {1000, 440}, {0, 84}, {0.5f, 0});
    Node& frame = kit::Panel(boxObject, "DialogueBox", {1000, 380}, kit::PanelStyle::Panel);
    ui::RectOf(frame).Place({0.5f, 0}, {1000, 380}, {0, 0}, {0.5f, 0});
    frame.Require<ui::Image>().SetRaycastTarget(false);

    auto& text = kit::Label(frame, "DialogueText", "", kit::TextStyle::Body);
    text.SetWrap(true);
    text.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Top);
    text.SetRaycastTarget(false);
    // The top inset of 64 keeps the first line of text clear of the 36 units that the speaker
    // plate covers.
    ui::RectOf(text.Node()).Stretch(56, 70, 56, 64);

    Node& indicator = frame.AddChild("NextIndicator");
    ui::RectOf(indicator).Place({1, 0}, {60, 60}, {-40, 30}, {1, 0});
    auto& mark = indicator.Add<ui::Image>();
    mark.SetSprite(engine::render::Textures::Sprite("art/ui/page_dot"));
    mark.SetColor(theme::highlight);
    mark.SetRaycastTarget(false);
    indicator.SetActive(false);

    Node& plate = kit::Panel(boxObject, "SpeakerPlate", {420, 96}, kit::PanelStyle::Header);
    ui::RectOf(plate).Place({0, 1}, {420, 96}, {40, 0}, {0, 1});
    plate.Require<ui::Image>().SetRaycastTarget(false);
    auto& name = kit::Label(plate, "SpeakerName", "", kit::TextStyle::Header);
    name.SetRaycastTarget(false);
    ui::RectOf(name.Node()).Stretch(20, 8, 20, 8);
    // Hidden at first, so a line without a speaker does not begin with an empty plate.
    plate.SetActive(false);

    auto& box = boxObject.Add<dialogue::DialogueBox>();
    box.indicator = &indicator;
    box.textContainerVexa = &text;
    box.speakerName = &name;
    box.canvas = &frame;
    // The frame and its holder are switched off separately, and both must be active before any
    // text shows. The box component sits on the holder and controls the frame through its canvas
    // pointer.
    frame.SetActive(false);
    screen.dialogueBox = &box;
    screen.dialogueBoxObject = &boxObject;
    boxObject.SetActive(false);

    auto& hint = kit::Label(root, "TapHint", "Tap to continue", kit::TextStyle::Small);
    hint.SetColor(theme::textMuted);
    hint.SetOutline(theme::outline, 3);
    hint.SetRaycastTarget(false);
    ui::RectOf(hint.Node()).Place({0.5f, 0}, {600, 50}, {0, 12}, {0.5f, 0});
}

void BuildDialogueScreen(Node& root)
{
    ui::RectOf(root).Stretch();
    // The whole screen takes the taps that advance the dialogue.
    auto& catcher = root.Add<ui::Image>();
    catcher.SetColor(engine::Color::Hex(0x000000, 0.01f));
    auto& screen = root.Add<dialogue::DialogueScreen>();

    Node& stage = root.AddChild("Stage");
    ui::RectOf(stage).Stretch();
    auto& container = stage.Add<dialogue::DialoguePortraitContainer>();
    container.background = &FullImage(stage, "Background");
    container.foreground = &FullImage(stage, "Foreground");
    // The story art covers the screen at its own aspect; the portraits stand on the layers, which fill it.
    for (auto* layer : {container.background.Get(), container.foreground.Get()}) {
        // The art is a child of its layer, not the layer itself, because the fitter resizes the
        // node it sits on. On a 1080 x 2400 screen the art grows to 1350 x 2400 and loses 135 on
        // either side, while the layer keeps the screen's size and the portraits' positions do not
        // shift.
        auto& art = FullImage(layer->Node(), "Art");
        auto& fit = art.Node().Add<ui::AspectRatioFitter>();
        fit.SetAspectRatio(1080.0f / 1920.0f);
        fit.SetAspectMode(ui::AspectRatioFitter::Mode::EnvelopeParent);
        (layer == container.background.Get() ? container.backgroundArt : container.foregroundArt) = &art;
    }
    container.dialoguePortraitSettings.portraitTemplate = portraitTemplate;
    // Portraits stand on the dialogue box.
    container.stageLeft = {-230, 700};
    // Portraits are 620 wide, so with centres at -230 and 230 the left one spans -540 to 80 and
    // the right one -80 to 540: two speakers overlap by 160 in the middle.
    container.stageRight = {230, 700};
    container.exitLeft = {-560, 700};
    container.exitRight = {560, 700};
    screen.dialoguePortraitContainer = &container;

    BuildDialogueBox(root, screen);
}

void BuildNameRegistry(Node& root)
{
    root.Add<dialogue::PlayerNameRegistry>();
}

/// A dialogue that opens a new place rises out of black; the dialogue goes on once it has.
void BuildFadeIn(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& black = root.Add<ui::Image>();
    black.SetColor(engine::Color::Black());
    // Taps go to the dialogue under it, which holds them until the fade is done.
    black.SetRaycastTarget(false);
    auto& fade = root.Add<dialogue::FadeOverlay>();
    fade.overlay = &black;
    fade.fromAlpha = 1;
    fade.toAlpha = 0;
    fade.duration = 2;
}

// The backdrop is added before the dialogue host so that the dialogues lie over it. The loader,
// the event raiser and the watch share the canvas node, and the watch is given the loader so that
// it can follow this scene's sequence.
void BuildCutscene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "CutsceneCanvas", cutsceneOrder);
    Node& backdrop = canvas.AddChild("Backdrop");
    ui::RectOf(backdrop).Stretch();
    backdrop.Add<ui::Image>().SetColor(theme::background);
    Node& dialogues = canvas.AddChild("Dialogues");
    ui::RectOf(dialogues).Stretch();
    dialogues.Add<dialogue::DialogueInitializer>().canvas = &dialogues;
    canvas.Add<dialogue::DialogueLoader>();

    auto& music = canvas.Add<seq::ScriptedSequenceBgmController>();
    music.playlistName = AudioNames::BGM_TITLE;

    auto& loader = canvas.Add<seq::ScriptedSequenceLoader>();
    loader.source = GameDefinitions::Set().Find<seq::ScriptedSequenceSource>(cutsceneSource);
    // A cut-scene with nothing left to play ends at once, so the requested scene still comes.
    loader.OnSequenceFinished.Add(&loader, [] { seq::CutsceneFinishedEventRaiser::InvokeOnFinishedDelegate(); });
    canvas.Add<seq::CutsceneFinishedEventRaiser>();
    canvas.Add<seq::CutsceneWatch>().loader = &loader;
}

// One size for the page, the viewport and the empty row. With no spacing in the row, a page fills
// the viewport exactly and each turn moves 800: three pages make a row 2400 wide with 1600 to
// scroll. Changing the size in one place only would leave pages resting off centre.
constexpr glm::vec2 pageSize{800, 560};

void BuildPage(Node& root)
{
    ui::RectOf(root).Place({0, 0.5f}, pageSize, {0, 0}, {0, 0.5f});
    // The row lays its children out by preferred size, and the row's fitter adds those sizes up,
    // so the page must state its size here as well as in its rectangle.
    kit::PreferSize(root, pageSize);
    Node& picture = root.AddChild("Picture");
    ui::RectOf(picture).Stretch(20, 20, 20, 20);
    auto& image = picture.Add<ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
}

// The dot is drawn twice from one sprite: a muted one that stays on and a highlighted child that
// covers it when switched on. Marking the current page therefore needs no change of colour or size
// in the row.
void BuildPageDot(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {30, 30});
    kit::PreferSize(root, {30, 30});
    auto& off = root.Add<ui::Image>();
    off.SetSprite(engine::render::Textures::Sprite("art/ui/page_dot"));
    off.SetColor(theme::textMuted);
    Node& on = root.AddChild("On");
    ui::RectOf(on).Stretch();
    auto& lit = on.Add<ui::Image>();
    lit.SetSprite(engine::render::Textures::Sprite("art/ui/page_dot"));
    lit.SetColor(theme::highlight);
    on.SetActive(false);
}

// Builds the pages popup and gives its parts to the page manager, which gets the names of the page
// and dot templates rather than ready-made pages. Measured down from the panel's top, the header
// takes 40 to 150, the viewport 160 to 720, the dots 730 to 770 and the body 790 to 1090; the
// button starts at 1140. A taller part has to push down those below it.
void BuildPages(Node& root)
{
    ui::RectOf(root).Stretch();
    root.Add<ui::Image>().SetColor(theme::dim);
    Node& panel = kit::Panel(root, "PagesPanel", {940, 1320});
    ui::RectOf(panel).Place({0.5f, 0.5f}, {940, 1320});
    auto& manager = panel.Add<KTR::Pages::PageManager>();

    auto& header = kit::Label(panel, "PageHeader", "", kit::TextStyle::Title);
    ui::RectOf(header.Node()).Place({0.5f, 1}, {860, 110}, {0, -40}, {0.5f, 1});
    manager.header = &header;

    Node& viewport = kit::Place(panel, "PageViewport", {0.5f, 1}, pageSize, {0, -160});
    ui::RectOf(viewport).SetPivot({0.5f, 1});
    viewport.Add<ui::Image>().SetColor(theme::well);
    viewport.Add<ui::RectMask>();
    Node& content = kit::Row(viewport, "PageContent", 0);
    // Anchor and pivot are both at the left edge, so the row grows to the right as pages are added
    // and the first page stays where the viewport opens.
    ui::RectOf(content).Place({0, 0.5f}, pageSize, {0, 0}, {0, 0.5f});
    content.Add<ui::ContentSizeFitter>().SetHorizontalFit(ui::ContentSizeFitter::Fit::PreferredSize);
    auto& scroll = viewport.Add<ui::ScrollRect>();
    scroll.vertical = false;
    // Clamping stops a drag at the first and last page, and with no inertia the row does not coast
    // on after release, so the snap alone decides where it comes to rest.
    scroll.movementType = ui::ScrollRect::Movement::Clamped;
    scroll.inertia = false;
    scroll.SetViewport(&ui::RectOf(viewport));
    scroll.SetContent(&ui::RectOf(content));
    auto& snap = viewport.Add<HalvernCore::UISmoothScrollSnap>();
    snap.smoothTime = 0.15f;
    manager.horizontalScrollSnap = &snap;
    manager.pagesRoot = &content;
    manager.pageTemplate = pageTemplate;

    Node& dots = kit::Row(panel, "PageDots", 18);
    ui::RectOf(dots).Place({0.5f, 1}, {600, 40}, {0, -750}, {0.5f, 0.5f});
    manager.paginationRoot = &dots;
    manager.paginationTemplate = pageDotTemplate;

    auto& body = kit::Label(panel, "PageBody", "", kit::TextStyle::Body);
    body.SetWrap(true);
    ui::RectOf(body.Node()).Place({0.5f, 1}, {820, 300}, {0, -790}, {0.5f, 1});
    manager.text = &body;

    // The arrows sit at -440, the middle of the viewport: it starts at 160 and is 560 high, so 160
    // + 280.
    auto& previous = kit::IconButton(panel, "PreviousPageButton", "back", 110);
    ui::RectOf(previous.Node()).Place({0, 1}, {110, 110}, {70, -440}, {0.5f, 0.5f});
    previous.onClick.Add(&snap, [&snap] { snap.PreviousItem(false); });
    auto& next = kit::IconButton(panel, "NextPageButton", "back", 110);
    ui::RectOf(next.Node()).Place({1, 1}, {110, 110}, {-70, -440}, {0.5f, 0.5f});
    // Reuses the back icon, mirrored to point forward. The pivot is in the centre, so the flip
    // leaves the button where it was placed.
    next.Node().SetLocalScale({-1, 1, 1});
    next.onClick.Add(&snap, [&snap] { snap.NextItem(false); });
    manager.leftArrows = {&previous.Node()};
    manager.rightArrows = {&next.Node()};
    // A page is turned one tap at a time: the second tap of a double tap would skip a page unread.
    // The pause outlasts a double tap and the page's slide, not a reader's pace.
    for (auto* arrow : {&previous, &next}) {
        auto& guard = arrow->Node().Add<KTR::Tutorials::ButtonMashInhibitor>();
        guard.button = arrow;
        guard.duration = 0.4f;
    }

    auto& ok = kit::PrimaryButton(panel, "PagesOkButton", "Ok", {400, 130});
    ui::RectOf(ok.Node()).Place({0.5f, 0}, {400, 130}, {0, 50}, {0.5f, 0});
    manager.button = &ok;
}

// Taken by position from the shared list: reordering that list without changing these indices
// would register each builder under the other scene's name.
constexpr const char* riverTownsCutscene = cutsceneScenes[0];
constexpr const char* smokeHillCutscene = cutsceneScenes[1];

// Holds what the animated cut-scenes have in common. It uses two canvases, with a free order
// between them for the story scene's own canvas, so the picture covers the black and the subtitles
// cover the picture.
void BuildAnimatedCutscenePlayer(engine::Scene& scene)
{
    Node& backdrop = kit::ScreenCanvas(scene, "CutscenePlayerCanvas", cutsceneOrder + 10);
    Node& black = backdrop.AddChild("Black");
    ui::RectOf(black).Stretch();
    black.Add<ui::Image>().SetColor(engine::Color::Hex(0x000000));

    Node& front = kit::ScreenCanvas(scene, "CutsceneSubtitleCanvas", cutsceneOrder + 12);
    Node& subtitle = front.AddChild("Subtitle");
    ui::RectOf(subtitle).Place({0.5f, 0}, {980, 260}, {0, 180}, {0.5f, 0});
    subtitle.Add<ui::Image>().SetColor(engine::Color::Hex(0x05060F, 0.6f));
    auto& name = kit::Label(subtitle, "SubtitleSpeaker", "", kit::TextStyle::Header);
    name.SetColor(theme::highlight);
    ui::RectOf(name.Node()).Place({0.5f, 1}, {900, 70}, {0, -16}, {0.5f, 1});
    auto& body = kit::Label(subtitle, "SubtitleLine", "", kit::TextStyle::Body);
    body.SetWrap(true);
    // The top inset of 90 leaves room for the speaker's name, which starts 16 down and is 70 high,
    // ending at 86.
    ui::RectOf(body.Node()).Stretch(40, 20, 40, 90);
    auto& handler = front.Add<KTR::DialogueSubtitleHandler>();
    handler.nameText = &name;
    handler.bodyText = &body;
    // The handler is on the canvas and is handed the subtitle panel, so hiding the panel between
    // lines switches off neither the handler nor the skip button.
    handler.canvas = &subtitle;
    handler.subtitleConfigCollection = GameDefinitions::Set().Find<KTR::SubtitleConfigCollection>("SubtitleConfigs");

    // The player may skip: the cut-scene ends as it would at its last cue.
    auto& skip = kit::Button(front, "SkipCutsceneButton", "Skip", kit::ButtonStyle::Secondary, {240, 100});
    ui::RectOf(skip.Node()).Place({1, 1}, {240, 100}, {-40, -60}, {1, 1});
    skip.onClick.Add(&skip, [] { KTR::AnimatedCutsceneFinishedEventRaiser::RaiseFinishedEvent(); });
}

/// A cut-scene's picture over the whole screen at the art's own aspect, whatever the screen's, and a fifth
/// larger, so that a slow pan from `position` (up to 100 units across or 190 up or down) never shows an edge.
Node& StoryPicture(Node& canvas, const std::string& name, const char* sprite, glm::vec2 position)
{
    Node& frame = canvas.AddChild(name + "Frame");
    ui::RectOf(frame).Stretch();
    auto& fit = frame.Add<ui::AspectRatioFitter>();
    fit.SetAspectRatio(1080.0f / 1920.0f);
    fit.SetAspectMode(ui::AspectRatioFitter::Mode::EnvelopeParent);
    Node& picture = frame.AddChild(name);
    auto& rect = ui::RectOf(picture);
    // Negative insets push the edges outward: a 1080 x 1920 frame holds a 1296 x 2304 picture. The
    // spare 108 and 192 are what a pan may use up, so a picture shifted by 100 still reaches 8
    // past the frame.
    rect.Stretch(-108, -192, -108, -192);
    // Set after the stretch, because the insets fix the position too and would undo an earlier
    // shift.
    rect.SetAnchoredPosition(position);
    auto& image = picture.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(sprite));
    image.SetRaycastTarget(false);
    return picture;
}

/// Dusk over the river towns: the party leaves along the road while the narrator speaks.
void BuildRiverTownsCutscene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "RiverTownsCanvas", cutsceneOrder + 11);
    Node& sky = StoryPicture(canvas, "Sky", "art/story/quiet_road", {100, 0});

    auto& timeline = canvas.Add<KTR::CutsceneTimeline>();
    timeline.dialogue = GameDefinitions::Set().Find<dialogue::DialogueData>("Dialogue_RiverTowns");
    timeline.length = 9;
    // The picture starts at 100 and this cue takes it to -100 over the timeline's full length of
    // 9; if the length changes, this number should change with it or the pan stops early.
    timeline.cues.push_back({0, "move", &sky, {-100, 0}, 9});
    float at = 0.3f;
    const std::vector<std::pair<std::string, std::string>> heroes{
        {"Aster", "art/heroes/aster_full"}, {"Bramble", "art/heroes/bramble_full"}, {"Marin", "art/heroes/marin_full"}};
    // Each walker starts 200 further out than the one before and sets off 0.4 later: starts at
    // -900, -1100 and -1300, times 0.3, 0.7 and 1.1, ends at -260, 0 and 260. All take 4, so the
    // later ones walk faster to reach places further right, and the last arrives at 5.1.
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        Node& hero = canvas.AddChild("Walker_" + heroes[i].first);
        ui::RectOf(hero).Place({0.5f, 0}, {360, 540}, {-900.0f - 200.0f * static_cast<float>(i), 260}, {0.5f, 0});
        auto& picture = hero.Add<ui::Image>();
        picture.SetSprite(engine::render::Textures::Sprite(heroes[i].second));
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        timeline.cues.push_back({at, "move", &hero, {-260.0f + 260.0f * static_cast<float>(i), 260}, 4});
        at += 0.4f;
    }
    // Only the moves are sorted. The subtitle cues are appended afterwards, and the list stays in
    // time order because the first of them, at 1.2, comes after the last move, at 1.1. A fourth
    // walker would start at 1.5 and break that order unless the sort were moved below the
    // subtitles.
    std::sort(timeline.cues.begin(), timeline.cues.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    timeline.cues.push_back({1.2f, "sub:0", nullptr, {}, 0});
    timeline.cues.push_back({4.2f, "sub:1", nullptr, {}, 0});
    timeline.cues.push_back({6.8f, "sub:2", nullptr, {}, 0});
}

// Must match the number of frame images, which are named from 0 to 11. At 8 frames a second the
// film lasts 1.5 seconds, so it loops a little over five times in the 8 second cut-scene.
constexpr int smokeFrames = 12;

/// The waystation burns on the hill: a short looping film of its flames and smoke, laid over the picture where
/// the post stands, so it pans with it. The timeline drives it: paused, it holds on the timeline's frame.
void SmokeColumn(Node& hill, KTR::CutsceneTimeline& timeline)
{
    Node& smoke = hill.AddChild("SmokeColumn");
    // The film's place on the 1080 x 1920 picture: x 420 to 900, y 0 to 800 from the top.
    auto& rect = ui::RectOf(smoke);
    // Anchors are fractions counted from the bottom, so the distances from the top are turned
    // round: 800 down becomes 1 - 800/1920, about 0.583. With zero offsets the film scales with
    // the picture; on the enlarged 1296 x 2304 one it covers 576 x 960 instead of 480 x 800.
    rect.SetAnchors({420.0f / 1080, 1 - 800.0f / 1920}, {900.0f / 1080, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto& image = smoke.Add<ui::Image>();
    image.SetRaycastTarget(false);
    auto& video = smoke.Add<ui::VideoPlayer>();
    for (int i = 0; i < smokeFrames; ++i)
        video.frames.push_back("art/story/smoke_column_" + std::to_string(i));
    video.frameRate = 8;
    video.isLooping = true;
    // The film must not start by itself, or it would run ahead of the timeline that the component
    // below ties it to.
    video.playOnAwake = false;
    video.targetImage = &image;
    auto& inStep = smoke.Add<KTR::TimelineVideoPlayer>();
    inStep._timeline = &timeline;
    inStep._video = &video;
}

/// Smoke rises over the hill ahead while the narrator speaks; the picture sinks slowly into view.
void BuildSmokeHillCutscene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "SmokeHillCanvas", cutsceneOrder + 11);
    Node& hill = StoryPicture(canvas, "Hill", "art/story/smoke_hill_bare", {0, 120});

    auto& timeline = canvas.Add<KTR::CutsceneTimeline>();
    // The timeline is still empty here; the film keeps only its address, so the length and cues
    // set below still count.
    SmokeColumn(hill, timeline);
    timeline.dialogue = GameDefinitions::Set().Find<dialogue::DialogueData>("Dialogue_SmokeHill");
    timeline.length = 8;
    // Moves the picture from 120 to -120 over the whole length, within the 192 spare above and
    // below.
    timeline.cues.push_back({0, "move", &hill, {0, -120}, 8});
    timeline.cues.push_back({0.8f, "sub:0", nullptr, {}, 0});
    timeline.cues.push_back({3.8f, "sub:1", nullptr, {}, 0});
    timeline.cues.push_back({6.2f, "sub:2", nullptr, {}, 0});
}

} // namespace

// Uses the same dialogue host and loaders as the cut-scene scene, but without a backdrop, so the
// battle stays visible, and without a finish handler, so the end of the sequence raises no
// cut-scene event.
void AddBattleSequences(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "BattleDialogueCanvas", battleDialogueOrder);
    Node& dialogues = canvas.AddChild("Dialogues");
    ui::RectOf(dialogues).Stretch();
    dialogues.Add<dialogue::DialogueInitializer>().canvas = &dialogues;
    canvas.Add<dialogue::DialogueLoader>();
    canvas.Add<seq::ScriptedSequenceLoader>().source =
        GameDefinitions::Set().Find<seq::ScriptedSequenceSource>(gameplaySource);
}

// Hands over the builder functions without calling them, so no node is made here. Templates are
// built into a given root node, while scenes receive an empty scene and make their own canvases.
void RegisterSequenceScenes()
{
    engine::RegisterTemplate(seq::Constants::DirectorTemplateName, BuildDirector);
    engine::RegisterTemplate(seq::Constants::DialogueScreenTemplateName, BuildDialogueScreen);
    engine::RegisterTemplate(portraitTemplate, BuildPortrait);
    engine::RegisterTemplate(nameRegistryTemplate, BuildNameRegistry);
    engine::RegisterTemplate(fadeInTemplate, BuildFadeIn);
    engine::RegisterScene(seq::Constants::CutsceneSceneName, BuildCutscene);
    engine::RegisterTemplate(KTR::Pages::PagesUtility::templateName, BuildPages);
    engine::RegisterTemplate(pageTemplate, BuildPage);
    engine::RegisterTemplate(pageDotTemplate, BuildPageDot);
    engine::RegisterScene(KTR::FlowdeckActions::PlayAnimatedCutscene::ANIMATED_CUTSCENE_NAME,
                          BuildAnimatedCutscenePlayer);
    engine::RegisterScene(riverTownsCutscene, BuildRiverTownsCutscene);
    engine::RegisterScene(smokeHillCutscene, BuildSmokeHillCutscene);
}

} // namespace scenes
