/*
 * Registers the node templates that the gameplay tutorial is assembled from: its director, the
 * masks and cutouts for board and interface, and the hint elements. The director template wires
 * its helper components to one another and gives them the names of the other templates as strings,
 * so those names must match the ones registered at the end. Board parts are measured in world
 * units and sorted by layer order, while interface parts use rectangles in the canvas.
 */
#include "scenes/tutorials/gameplay_tutorial_templates.h"

#include "engine/flow/state_machine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorials/framework/simple_elements.h"
#include "game/tutorials/framework/simple_user_interface_manager.h"
#include "game/tutorials/gameplay/cutout_mask.h"
#include "game/tutorials/gameplay/gameplay_instance_fetcher.h"
#include "game/tutorials/gameplay/gameplay_maskers.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;
namespace T = KTR::Tutorials;

// The board is 8 x 8 cells of one world unit; the mask reaches a little past it.
constexpr glm::vec2 boardMaskSize{9.2f, 9.2f};
// Above the tiles and their effects, below nothing else on the board.
constexpr int boardMaskOrder = 40;

// All components go on one node and point at each other directly, so they live and die together.
// Each helper is made before the component that refers to it: the two segment maskers before the
// visual masker, the fetcher before the hints.
void BuildDirector(Node& root)
{
    auto& rpgVisual = root.Add<T::RpgSegmentVisualMasker>();
    rpgVisual.maskSettings.MaskTemplate = "TutorialInterfaceMask";
    rpgVisual.maskSettings.StencilTemplate = "TutorialInterfaceCutout";
    auto& boardVisual = root.Add<T::MatchSegmentVisualMasker>();
    boardVisual.maskSettings.MaskTemplate = "TutorialBoardMask";
    boardVisual.maskSettings.StencilTemplate = "TutorialBoardCutout";
    auto& visual = root.Add<T::GameplayVisualMasker>();
    visual.rpgSegmentVisualMasker = &rpgVisual;
    visual.matchSegmentVisualMasker = &boardVisual;

    auto& touch = root.Add<T::GameplayTouchMasker>();
    touch.matchSegmentTouchMasker = &root.Add<T::MatchSegmentTouchMasker>();
    touch.rpgSegmentTouchMasker = &root.Add<T::RpgSegmentTouchMasker>();

    auto& fetcher = root.Add<T::GameplayInstanceFetcher>();
    auto& hints = root.Add<T::SimpleUserInterfaceManager>();
    hints.gameplayInstanceFetcher = &fetcher;
    hints.simpleTextBoxTemplate = "TutorialTextBox";
    hints.simpleImageTemplate = "TutorialHintImage";

    // The flow has to be loaded before the state machine is made from the same name.
    T::EnsureFlowLoaded(T::gameplayDirectorFlow);
    auto& machine = root.Add<engine::flow::StateMachine>(T::gameplayDirectorFlow);
    // The director last: it announces itself when it wakes, and its initializer sets up the rest.
    auto& director = root.Add<T::GameplayTutorialDirector>();
    director.flowdeckFsm = &machine;
    director.gameplayVisualMasker = &visual;
    director.gameplayTouchMasker = &touch;
    director.gameplayInstanceFetcher = &fetcher;
    director.simpleUserInterfaceManager = &hints;
}

void BuildBoardMask(Node& root)
{
    // Just in front of the tiles, towards the board's camera.
    Node& plane = root.AddChild("Shade");
    // The offset is on a child, so the root can be moved without losing the distance to the tiles.
    plane.SetLocalPosition({0, 0, -0.5f});
    auto& mask = plane.Add<T::CutoutMaskRenderer>();
    // A centred 9.2-unit shade over the 8-unit board reaches 0.6 units past each edge, so no lit
    // rim shows around the outer cells.
    mask.size = boardMaskSize;
    mask.orderInLayer = boardMaskOrder;
}

void BuildBoardCutout(Node& root)
{
    // One world unit square is exactly one cell of the board.
    root.Add<T::MaskCutout>().worldSize = glm::vec2(1, 1);
    // A soft gold ring marks the tile the player may move.
    auto& ring = root.Add<engine::render::SpriteRenderer>();
    ring.sprite = engine::render::Textures::Sprite("art/ui/glow");
    // At 1.5 units the glow extends 0.25 past each side of the one-unit hole, so it frames the
    // tile.
    ring.size = glm::vec2(1.5f, 1.5f);
    ring.color = engine::Color::Hex(0xFFD06A, 0.55f);
    // One step above the shade, 41 against 40; at a lower order the shade would be drawn over the
    // ring.
    ring.orderInLayer = boardMaskOrder + 1;
    ring.blend = engine::render::Blend::Additive;
}

void BuildInterfaceMask(Node& root)
{
    ui::RectOf(root).Stretch();
    root.Add<T::CutoutMaskGraphic>().SetColor(engine::Color::Clear());
}

// Unlike the board's cutout, this one sets no world size and starts with a rectangle stretched
// over its parent.
void BuildInterfaceCutout(Node& root)
{
    ui::RectOf(root).Stretch();
    root.Add<T::MaskCutout>();
}

void BuildTextBox(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {820, 250});
    // The box takes the tap that closes it, so that tap reaches nothing beneath.
    root.Add<ui::Image>().SetColor(engine::Color::Clear());
    root.Add<ui::Button>();
    Node& panel = kit::Panel(root, "Panel", {820, 250});
    // Stretched after being made with a fixed size, so the panel follows the root if that is
    // resized.
    ui::RectOf(panel).Stretch();
    auto& message = kit::Label(panel, "Message", "", kit::TextStyle::Body);
    // The bottom inset of 64 is where the prompt ends: it starts 14 units up and is 50 high. A
    // taller prompt needs a larger inset here.
    ui::RectOf(message.Node()).Stretch(40, 64, 40, 28);
    message.SetShrinkToFit(true, theme::size::least);
    auto& prompt = kit::Label(panel, "Prompt", " ", kit::TextStyle::Small);
    prompt.SetColor(theme::gold);
    ui::RectOf(prompt.Node()).Place({0.5f, 0}, {700, 50}, {0, 14}, {0.5f, 0});
    // The prompt goes to the indicator and the indicator to the text box, so the box reaches the
    // prompt only through it.
    auto& indicator = root.Add<T::SimpleUserInterfaceTapIndicator>();
    indicator.promptText = &prompt;
    auto& box = root.Add<T::SimpleTextBox>();
    box.text = &message;
    box.tapIndicator = &indicator;
}

void BuildHintImage(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {10, 10});
    root.Add<T::SimpleImage>();
}

/// A pointing hand whose fingertip is the point it is placed on.
void BuildHandHint(Node& root)
{
    // The picture's centre is moved 60 right and 72 down, which puts the target point 40 units
    // from its left edge and 28 from its top, where the fingertip is.
    ui::RectOf(root).Place({0.5f, 0.5f}, {200, 200}, {60, -72});
    auto& image = root.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite("art/tutorials/hand"));
    // The hand lies over the thing it points at, so it must let the tap through.
    image.SetRaycastTarget(false);
}

} // namespace

// The director's template refers to six of these names; the hand hint is not among them and has to
// be asked for elsewhere.
void RegisterGameplayTutorialTemplates()
{
    engine::RegisterTemplate("GameplayTutorialDirector", BuildDirector);
    engine::RegisterTemplate("TutorialBoardMask", BuildBoardMask);
    engine::RegisterTemplate("TutorialBoardCutout", BuildBoardCutout);
    engine::RegisterTemplate("TutorialInterfaceMask", BuildInterfaceMask);
    engine::RegisterTemplate("TutorialInterfaceCutout", BuildInterfaceCutout);
    engine::RegisterTemplate("TutorialTextBox", BuildTextBox);
    engine::RegisterTemplate("TutorialHintImage", BuildHintImage);
    engine::RegisterTemplate("TutorialHandHint", BuildHandHint);
}

} // namespace scenes
