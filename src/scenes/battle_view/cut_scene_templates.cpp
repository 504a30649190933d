#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/figure.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_view/stage/cut_scene_manager.h"
#include "scenes/battle_view/stage_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <boost/describe/enum_to_string.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace scenes {

namespace {

using engine::Node;
namespace anim = engine::anim;
using Preset = CutSceneManager::AnimationPreset;

constexpr float moveSeconds = 0.6f;
// Where the lens frames the model: a little above its waist, a few steps in front.
constexpr glm::vec3 framed{0, 1.8f, -13.0f};
// The model is turned half about to face the lens, so the rig looks from that side.
constexpr float facingYaw = 180;
// The size of a figure on the stage.
constexpr float figureScale = 2.2f;
constexpr float zoomDepth = 6.0f;
constexpr float sweepWidth = 6.0f;
constexpr float sweepHeight = 4.0f;

/// A clip that carries the lens from `from` to `to` with eased ends.
std::shared_ptr<const anim::Clip> Move(std::string name, glm::vec3 from, glm::vec3 to)
{
    auto clip = std::make_shared<anim::Clip>();
    clip->name = std::move(name);
    clip->length = moveSeconds;
    anim::Track track;
    track.path = "Lens";
    track.property = anim::TrackProperty::LocalPosition;
    for (int axis = 0; axis < 3; ++axis)
        track.curves.push_back(anim::Curve::EaseInOut(0, from[axis], moveSeconds, to[axis]));
    clip->tracks.push_back(std::move(track));
    return clip;
}

/// Half a turn of the rig about the model, the lens keeping it in view.
std::shared_ptr<const anim::Clip> HalfTurn(std::string name)
{
    auto clip = std::make_shared<anim::Clip>();
    clip->name = std::move(name);
    clip->length = moveSeconds * 2;
    anim::Track turn;
    turn.property = anim::TrackProperty::LocalRotation;
    turn.curves = {anim::Curve::Constant(0, clip->length, 0),
                   anim::Curve::EaseInOut(0, facingYaw, clip->length, facingYaw + 180),
                   anim::Curve::Constant(0, clip->length, 0)};
    clip->tracks.push_back(std::move(turn));
    return clip;
}

std::shared_ptr<const anim::Controller> CameraMoves()
{
    const glm::vec3 near = framed + glm::vec3(0, 0, zoomDepth);
    const glm::vec3 right = framed + glm::vec3(sweepWidth, 0, 0);
    const glm::vec3 left = framed - glm::vec3(sweepWidth, 0, 0);
    const glm::vec3 down = framed - glm::vec3(0, sweepHeight, 0);
    struct Row {
        Preset preset;
        glm::vec3 from, to;
    };
    const Row rows[] = {
        {Preset::ZoomOutBackToFront, near, framed},  {Preset::ZoomInFrontToBack, framed, near},
        {Preset::ZoomOutRightToLeft, right, framed}, {Preset::ZoomInLeftToRight, framed, right},
        {Preset::ZoomOutLeftToRight, left, framed},  {Preset::ZoomInRightToLeft, framed, left},
        {Preset::ZoomOutDownToTop, down, framed},    {Preset::ZoomInTopToDown, framed, down},
    };
    auto controller = std::make_shared<anim::Controller>();
    controller->name = "CutSceneCamera";
    controller->AddParameter("Show", anim::ParameterType::Bool);
    controller->AddState({"Idle", nullptr, 1, false});
    for (const Row& row : rows) {
        std::string name = boost::describe::enum_to_string(row.preset, "");
        controller->AddState({name, Move(name, row.from, row.to), 1, false});
    }
    std::string turn = boost::describe::enum_to_string(Preset::Rotate180, "");
    controller->AddState({turn, HalfTurn(turn), 1, false});
    controller->defaultState = "Idle";
    return controller;
}

// The character the cut-scene lends from its pool; the manager gives it the unit's figure.
void BuildCutSceneModel(Node& root)
{
    Node& model = root.AddChild("Model");
    model.SetLocalScale({figureScale, figureScale, 1});
    model.Add<anim::Figure>();
}

void BuildCharacterCutScene(Node& root)
{
    auto& manager = root.Add<CutSceneManager>();
    manager.listenEventIDList = {"cutscene"};
    // The model and its camera stand far below the world's origin, out of sight of the cameras of the scene
    // that holds the cut-scene.
    Node& set = root.AddChild("Set");
    set.SetLocalPosition({0, -400, 0});
    auto& pool = set.Add<engine::Pool>("CutScenePool");
    manager.spawnPool = &pool;

    // The camera sees only the lent model. The rig turns about the model; the lens moves within it.
    Node& rig = set.AddChild("CutSceneCamera");
    rig.SetLocalEulerAngles({0, facingYaw, 0});
    Node& lensNode = rig.AddChild("Lens");
    lensNode.SetLocalPosition(framed);
    auto& lens = lensNode.Add<engine::render::Camera>();
    lens.projection = engine::render::Projection::Perspective;
    lens.fieldOfView = 35;
    lens.nearClip = 0.3f;
    lens.farClip = 60;
    lens.depth = 20;
    // Filmed over the picture's own backdrop.
    lens.clearFlags = engine::render::ClearFlags::Nothing;
    lens.cullingMask = engine::render::Layers::Mask({CutSceneManager::renderLayer});
    auto& moves = rig.Add<anim::Animator>();
    moves.SetController(CameraMoves());
    manager.targetCamAnim = &moves;

    // The camera films into a picture over the whole screen, above the battle's interface and its board, and
    // the picture's backdrop takes every tap but the skip button's while the cut-scene shows.
    Node& front = root.AddChild("FrontCanvas");
    engine::ui::RectOf(front).Stretch();
    front.Add<engine::ui::Canvas>().SetSortingOrder(75);
    front.Add<engine::ui::CanvasScaler>();
    Node& backdrop = front.AddChild("Backdrop");
    engine::ui::RectOf(backdrop).Stretch();
    backdrop.Add<engine::ui::Image>().SetColor(theme::background);
    Node& streaks = backdrop.AddChild("Streaks");
    engine::ui::RectOf(streaks).SetAnchors({0, 0.2f}, {1, 0.8f});
    engine::ui::RectOf(streaks).SetSizeDelta({0, 0});
    auto& streaksImage = streaks.Add<engine::ui::Image>();
    streaksImage.SetSprite(engine::render::Textures::Sprite("art/battle_view/cutscene_streaks"));
    streaksImage.SetRaycastTarget(false);
    Node& film = front.AddChild("Film");
    engine::ui::RectOf(film).Stretch();
    auto& picture = film.Add<engine::ui::RawImage>();
    picture.SetRaycastTarget(false);
    picture.SetSourceCamera(&lens);
    kit::Button(front, "SkipCutSceneButton", "Skip", "cutscene", kit::ButtonStyle::Plain, {240, 110});
    engine::ui::RectOf(*front.Find("SkipCutSceneButton")).Place({1, 0}, {240, 110}, {-160, 120});
    manager.frontCanvas = &front;
}

} // namespace

void RegisterCutSceneTemplates()
{
    engine::RegisterTemplate("CharacterCutScene", BuildCharacterCutScene);
    engine::RegisterTemplate("CutSceneModel", BuildCutSceneModel);
}

} // namespace scenes
