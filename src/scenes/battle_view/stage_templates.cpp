#include "scenes/battle_view/stage_templates.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/definition_loader.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/lerped_shaker.h"
#include "game/battle_view/fx/particle_fx_components.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/stage/environment_locations.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/environment_prefab.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/battle_view/stage/stage_props.h"
#include "game/battle_view/stage/victory_sequence.h"
#include "game/battle_view/stage/wave_transition_handler.h"
#include "game/core/animation/tween_cycle.h"
#include "game/core/animation/world_animations.h"
#include "game/core/popups/input_blocking.h"
#include "game/data/definitions/game_definitions.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/world_sprite.h"

#include <array>
#include <fmt/format.h>
#include <memory>

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;
namespace anim = engine::anim;

// The stage in world units: the heroes' side nearest the camera, the enemies' across from them.
constexpr glm::vec3 cameraHome{0, 2, -12};
constexpr float playerSideZ = -6;
constexpr float enemySideZ = 6;
constexpr float unitSpacing = 2;
// The stage camera draws above the board, which takes the lower part of the screen.
constexpr engine::Rect stageViewport{0, 0.42f, 1, 0.58f};
constexpr float fieldOfView = 45;

// How far the scenery pans between two waves; far layers seem to move least.
constexpr float panPerWave = 2.5f;
constexpr float panSeconds = 1.2f;
// The stage the scene shows when the level names none it knows.
constexpr const char* fallbackEnvironment = "EnvironmentPrefab_Region_Greenvale_Preset01";

struct Layer {
    const char* name;
    const char* suffix;
    float z;
    int order;
};
constexpr std::array<Layer, 3> layers{
    {{"Far", "far", 48, -30}, {"Middle", "middle", 28, -20}, {"Near", "near", 10, -10}}};

float PanFor(int wave)
{
    return (2.0f - static_cast<float>(wave)) * panPerWave;
}

// Each layer fills the stage camera's view at its distance, with room to pan across five waves.
glm::vec2 LayerSize(float z)
{
    const float distance = z - cameraHome.z;
    const float height = distance * 0.9f;
    return {height * 1.5f, height};
}

std::shared_ptr<const anim::Clip> PanClip(int wave)
{
    auto clip = std::make_shared<anim::Clip>();
    clip->name = fmt::format("Wave_{}", wave);
    clip->length = wave == 0 ? 0.01f : panSeconds;
    const float from = PanFor(std::max(wave - 1, 0));
    const float to = PanFor(wave);
    for (const Layer& layer : layers) {
        anim::Track track;
        track.path = layer.name;
        track.property = anim::TrackProperty::LocalPosition;
        track.curves.push_back(anim::Curve::EaseInOut(0, wave == 0 ? to : from, clip->length, to));
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

// "Wave" picks the scenery's pan: one state a wave, each gliding on from the one before.
std::shared_ptr<const anim::Controller> SceneryController()
{
    auto controller = std::make_shared<anim::Controller>();
    controller->name = "Scenery";
    controller->AddParameter("Wave", anim::ParameterType::Int);
    for (int wave = 0; wave < EnvironmentManager::MAX_ENEMY_WAVES; ++wave)
        controller->AddState({fmt::format("Wave_{}", wave), PanClip(wave), 1, false});
    for (int from = 0; from < EnvironmentManager::MAX_ENEMY_WAVES; ++from)
        for (int to = 0; to < EnvironmentManager::MAX_ENEMY_WAVES; ++to)
            if (from != to)
                controller->AddTransition({fmt::format("Wave_{}", from),
                                           fmt::format("Wave_{}", to),
                                           {{"Wave", anim::Condition::Mode::Equals, static_cast<float>(to)}},
                                           std::nullopt});
    controller->defaultState = "Wave_0";
    return controller;
}

std::vector<engine::Ref<Node>> RowOfPoints(Node& parent, const char* prefix, float z, bool local)
{
    std::vector<engine::Ref<Node>> points;
    for (int i = 0; i < EnvironmentManager::MAX_ENEMY_WAVES; ++i) {
        Node& point = parent.AddChild(fmt::format("{}{}", prefix, i));
        point.SetLocalPosition({(static_cast<float>(i) - 2) * unitSpacing, 0, local ? 0 : z});
        points.emplace_back(&point);
    }
    return points;
}

void BuildSide(Node& root, EnvironmentPrefab& environment, bool enemies)
{
    const float z = enemies ? enemySideZ : playerSideZ;
    Node& locationsNode = root.AddChild(enemies ? "EnemyLocations" : "PlayerLocations");
    auto& locations = locationsNode.Add<EnvironmentLocations>();
    locations._defaultOffsetFromSpawnpoint = {unitSpacing, 0, 0};
    Node& group = locationsNode.AddChild(enemies ? "EnemySpawnpoints" : "PlayerSpawnpoints");
    group.SetLocalPosition({0, 0, z});
    locations._spawnPoints = RowOfPoints(group, "Spawnpoint", z, true);
    // One waypoint a wave position, across the enemies' side of the field.
    locations._waypoints = RowOfPoints(locationsNode, "Waypoint", z, false);
    if (enemies) {
        environment._enemyLocations = &locations;
        environment._enemySpawnpointGroup = &group;
        environment._enemySpawnPointOffset = {0, 0, z};
    } else {
        environment._playerLocations = &locations;
        environment._playerSpawnpointGroup = &group;
        environment._playerSpawnPointOffset = {0, 0, z};
    }
}

// The moving parts every stage shares: clouds that drift up and down in front of the far hills,
// and a floating crystal at the edge of the enemies' side that bobs and turns. The clouds hang
// from the far layer, so they pan with it between waves.
void BuildProps(Node& scenery)
{
    Node* far = scenery.Find("Far");
    if (!far)
        return;
    const std::pair<glm::vec3, float> clouds[] = {{{-11, 9, -11}, 0.35f}, {{13, 12, -11}, 0.5f}};
    for (std::size_t i = 0; i < std::size(clouds); ++i) {
        Node& cloud = kit::WorldSprite(*far, fmt::format("Cloud{}", i), "art/battle_view/props/cloud", clouds[i].first,
                                       {9, 4}, -24);
        auto& drift = cloud.Add<Floaters>();
        drift.speedUpDown = clouds[i].second;
        drift.distanceUpDown = 0.6f;
    }
    // The crystal keeps its place while the layers pan: it stays clear of the enemies' row.
    Node& crystal =
        kit::WorldSprite(scenery, "Crystal", "art/battle_view/props/crystal", {-8, 2.2f, 9}, {1.4f, 2.1f}, -5);
    auto& battery = crystal.Add<ArenaBattery>();
    battery.speedUpDown = 1.6f;
    battery.distanceUpDown = 0.25f;
    battery.rotateSpeed = 60;
    // The crystal crackles down to the ground beneath it as it bobs.
    Node& ground = scenery.AddChild("CrystalGround");
    ground.SetLocalPosition({-8, 0, 9});
    Node& arcNode = scenery.AddChild("CrystalArc");
    auto& arcLine = arcNode.Add<engine::render::LineRenderer>();
    arcLine.points.assign(10, glm::vec3{0});
    arcLine.startWidth = 0.09f;
    arcLine.endWidth = 0.05f;
    arcLine.texture = engine::render::Textures::Sprite("art/battle_view/orb_glow").texture;
    arcLine.blend = engine::render::Blend::Additive;
    arcLine.startColor = engine::Color{0.55f, 0.9f, 1, 0.9f};
    arcLine.endColor = engine::Color{0.35f, 0.6f, 1, 0.5f};
    arcLine.orderInLayer = -6;
    auto& arc = arcNode.Add<DamageEnergyParticle>();
    arc.lineRenderer = &arcLine;
    arc.pos1 = &crystal;
    arc.pos2 = &ground;
    arc.speed = 6;
    arc.smoothness = 0.45f;
    arc.intensityCurve = {{{0, 0}, {0.5f, 0.5f}, {1, 0}}};
}

void BuildLayeredEnvironment(Node& root)
{
    auto& environment = root.Add<EnvironmentPrefab>();

    Node& scenery = root.AddChild("Scenery");
    for (const Layer& layer : layers) {
        Node& node = scenery.AddChild(layer.name);
        node.SetLocalPosition({PanFor(0), cameraHome.y, layer.z});
        auto& sprite = node.Add<engine::render::SpriteRenderer>();
        sprite.size = LayerSize(layer.z);
        sprite.orderInLayer = layer.order;
        // A view wider than the picture (a tablet, or a phone whose notch shortens the stage)
        // sees its mirrored continuation, which meets it seamlessly, rather than the sky colour.
        for (std::size_t side = 0; side < EnvironmentPrefab::layerWings.size(); ++side) {
            Node& wing = node.AddChild(EnvironmentPrefab::layerWings[side]);
            wing.SetLocalPosition({(side == 0 ? -1 : 1) * sprite.size->x, 0, 0});
            auto& mirrored = wing.Add<engine::render::SpriteRenderer>();
            mirrored.size = sprite.size;
            mirrored.orderInLayer = layer.order;
            mirrored.flipX = true;
        }
    }
    environment._farLayer = scenery.Find("Far");
    environment._middleLayer = scenery.Find("Middle");
    environment._nearLayer = scenery.Find("Near");
    // Haze between the far hills and the rest of the scenery.
    Node& haze = scenery.AddChild("Haze");
    haze.SetLocalPosition({0, cameraHome.y, 38});
    auto& hazeQuad = haze.Add<engine::render::QuadRenderer>();
    // As wide as a layer with its continuations.
    hazeQuad.size = LayerSize(38) * glm::vec2(3, 1);
    hazeQuad.orderInLayer = -25;
    environment._fogLayers.emplace_back(&haze);

    environment._animator = &scenery.Add<anim::Animator>();
    environment._animator->SetController(SceneryController());
    BuildProps(scenery);

    BuildSide(root, environment, true);
    BuildSide(root, environment, false);
}

void BuildVictoryWorldPart(Node& part);

void BuildBattleStage(Node& root)
{
    Node& rig = root.AddChild("StageCamera");
    rig.SetLocalPosition(cameraHome);
    auto& camera = rig.Add<RPGCamera>();
    // Blows on the stage shake the lens through its own holder, so that they never fight the
    // camera's shakes over one node.
    Node& blowShake = rig.AddChild("Shake");
    auto& shaker = blowShake.Add<LerpedShaker>();
    shaker._lerpRoutineData.duration = 0.35f;
    shaker._shakeIntensity = 0.2f;
    Node& lensNode = blowShake.AddChild("Lens");
    auto& lens = lensNode.Add<engine::render::Camera>();
    lens.projection = engine::render::Projection::Perspective;
    lens.fieldOfView = fieldOfView;
    lens.nearClip = 0.5f;
    lens.farClip = 200;
    lens.viewport = stageViewport;
    lens.clearFlags = engine::render::ClearFlags::SolidColor;
    lens.backgroundColor = theme::background;
    // The shakes move the lens inside the rig, so a shake and a glide never fight over one node.
    auto& shake = lensNode.Add<WorldAnimation_Shake>();
    shake._targetTransform = &lensNode;
    shake._animDuration = 0.25f;
    shake.intensity = 0.12f;
    shake.speed = 30;
    auto& strong = lensNode.Add<WorldAnimation_Shake>();
    strong._targetTransform = &lensNode;
    strong._animDuration = 0.45f;
    strong.intensity = 0.35f;
    strong.speed = 30;
    camera._shakeAnim = &shake;
    camera._shakeAnimStrong = &strong;
    BuildVictoryWorldPart(rig.AddChild("VictoryWorld"));

    Node& containers = root.AddChild("EntityContainers");
    auto& master = containers.Add<EntityContainerMaster>();
    BuildWaveGong(root, containers.Add<EntityContainerActiveEntities>());
    Node& players = containers.AddChild("PlayerContainer");
    players.SetLocalPosition({0, 0, playerSideZ});
    Node& enemies = containers.AddChild("EnemyContainer");
    enemies.SetLocalPosition({0, 0, enemySideZ});
    master._playerContainer = &players.Add<EntityContainer>();
    master._enemyContainer = &enemies.Add<EntityContainer>();

    auto& handler = root.AddChild("CameraHandler").Add<RPGCameraHandler>();
    handler._allCharContainer = &master;
    handler._playerCharacterContainer = master._playerContainer;
    handler._enemyCharacterContainer = master._enemyContainer;
    const auto& set = GameDefinitions::Set();
    handler._preset_Default = set.Find<CameraEventObject>("Camera_Default");
    handler._preset_Default_Snap = set.Find<CameraEventObject>("Camera_Default_Snap");
    handler._preset_Aerial = set.Find<CameraEventObject>("Camera_Aerial");
    handler._preset_Aerial_Snap = set.Find<CameraEventObject>("Camera_Aerial_Snap");

    root.AddChild("Environment").Add<EnvironmentManager>()._envPrefab = fallbackEnvironment;
}

Node& CanvasRoot(Node& root, int sortingOrder)
{
    ui::RectOf(root);
    root.Add<ui::Canvas>().SetSortingOrder(sortingOrder);
    kit::ScreenScaler(root);
    return root;
}

ui::Image& Picture(Node& parent, std::string name, std::string_view art, glm::vec2 size)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).SetSizeDelta(size);
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(art));
    return image;
}

// The bands rest just beyond the screen's edges when open and meet at its middle when closed.
constexpr float bandHeight = 1200;
constexpr float bandClosed = 1010;

void BuildWaveTransition(Node& root)
{
    CanvasRoot(root, 60);
    auto& handler = root.Add<WaveTransitionHandler>();

    ui::Image& bottom = Picture(root, "TransitionBottom", "art/battle_view/curtain_bottom", {0, bandHeight});
    ui::RectOf(bottom.Node()).SetAnchors({0, 0}, {1, 0});
    ui::RectOf(bottom.Node()).SetPivot({0.5f, 1});
    ui::Image& top = Picture(root, "TransitionTop", "art/battle_view/curtain_top", {0, bandHeight});
    ui::RectOf(top.Node()).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(top.Node()).SetPivot({0.5f, 0});
    handler.transitionTop = &ui::RectOf(top.Node());
    handler.transitionBottom = &ui::RectOf(bottom.Node());
    // Open, the top band stays far enough out that the emblem on its hem is off screen too.
    handler.bgTopOpenPos = {0, 140};
    handler.bgTopClosedPos = {0, -bandClosed};
    handler.bgBottomOpenPos = {0, 0};
    handler.bgBottomClosedPos = {0, bandClosed};
    handler.closeTransitionDuration = 0.45f;
    handler.openTransitionDuration = 0.6f;
    handler.easeTypeClose = engine::anim::Ease::OutBounce;
    handler.easeTypeOpen = engine::anim::Ease::InCubic;

    // The labels ride on the top band's hem, so they leave with it.
    Node& labels = top.Node().AddChild("Labels");
    ui::RectOf(labels).SetAnchors({0.5f, 0}, {0.5f, 0});
    ui::RectOf(labels).SetSizeDelta({1000, 260});
    ui::RectOf(labels).SetAnchoredPosition({0, 0});
    ui::Image& emblem = Picture(labels, "WaveEmblem", "art/battle_view/wave_emblem", {240, 240});
    ui::RectOf(emblem.Node()).SetAnchoredPosition({0, -10});
    emblem.SetRaycastTarget(false);

    Node& waveLabel = labels.AddChild("WaveLabelContainer");
    ui::RectOf(waveLabel).Stretch();
    auto& word = kit::Label(waveLabel, "WaveWord", "WAVE", kit::TextStyle::Title);
    ui::RectOf(word.Node()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ui::RectOf(word.Node()).SetSizeDelta({420, 160});
    ui::RectOf(word.Node()).SetAnchoredPosition({-170, 330});
    word.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    word.SetColor(theme::gold);
    auto& number =
        kit::Label(waveLabel, "WaveNumberDisplay", WaveTransitionHandler::WaveNumberText(0), kit::TextStyle::Title);
    ui::RectOf(number.Node()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ui::RectOf(number.Node()).SetSizeDelta({520, 160});
    ui::RectOf(number.Node()).SetAnchoredPosition({-100, 330});
    number.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    number.SetColor(theme::text);

    Node& finalLabel = labels.AddChild("FinalWaveLabelContainer");
    ui::RectOf(finalLabel).Stretch();
    auto& finalWord = kit::Label(finalLabel, "FinalWaveText", "FINAL WAVE", kit::TextStyle::Title);
    ui::RectOf(finalWord.Node()).SetAnchoredPosition({0, 330});
    finalWord.SetColor(theme::danger);
    finalLabel.SetActive(false);

    handler._waveNumberDisplay = &number;
    handler.waveLabelContainer = &waveLabel;
    handler.finalWaveLabelContainer = &finalLabel;
    // Open until the battle plays it.
    top.Node().Get<ui::RectTransform>()->SetAnchoredPosition(handler.bgTopOpenPos);
    bottom.Node().Get<ui::RectTransform>()->SetAnchoredPosition(handler.bgBottomOpenPos);
}

anim::Track ScaleTrack(std::string path, std::vector<anim::Keyframe> keys)
{
    anim::Track track;
    track.path = std::move(path);
    track.property = anim::TrackProperty::LocalScale;
    const anim::Curve curve(std::move(keys));
    track.curves = {curve, curve, curve};
    return track;
}

std::shared_ptr<const anim::Clip> PopClip()
{
    auto clip = std::make_shared<anim::Clip>();
    clip->name = VictorySequence::popClip;
    clip->length = 0.7f;
    clip->tracks.push_back(ScaleTrack("StaticObjects/Banner",
                                      {{0, 0.2f, 0, 6}, {0.35f, 1.12f, 0, 0}, {0.55f, 0.97f, 0, 0}, {0.7f, 1, 0, 0}}));
    clip->tracks.push_back(ScaleTrack("StaticObjects/Rays", {{0, 0, 0, 0}, {0.45f, 1.1f, 0, 0}, {0.7f, 1, 0, 0}}));
    anim::Track fade;
    fade.path = "StaticObjects/Banner";
    fade.property = anim::TrackProperty::Alpha;
    fade.binding = "CanvasGroup.alpha";
    fade.curves = {anim::Curve::Linear(0, 0, 0.2f, 1)};
    clip->tracks.push_back(std::move(fade));
    return clip;
}

std::shared_ptr<const anim::Clip> IdleClip()
{
    auto clip = std::make_shared<anim::Clip>();
    clip->name = VictorySequence::idleClip;
    clip->length = 1.6f;
    clip->loop = true;
    clip->tracks.push_back(ScaleTrack("StaticObjects/Banner", {{0, 1, 0, 0}, {0.8f, 1.04f, 0, 0}, {1.6f, 1, 0, 0}}));
    clip->tracks.push_back(ScaleTrack("StaticObjects/Rays", {{0, 1, 0, 0}, {0.8f, 1.08f, 0, 0}, {1.6f, 1, 0, 0}}));
    return clip;
}

void BuildVictoryWorldPart(Node& part)
{
    // Just in front of the stage camera: the dimmer over the battle and the burst before it.
    Node& overlay = part.AddChild("WorldOverlay");
    overlay.SetLocalPosition({0, 0, 2});
    auto& dim = overlay.Add<engine::render::QuadRenderer>();
    dim.size = {6, 6};
    dim.color = engine::Color::Hex(0x05060F, 0.55f);
    dim.orderInLayer = 100;
    overlay.SetActive(false);

    Node& burstNode = part.AddChild("Burst");
    burstNode.SetLocalPosition({0, 0.15f, 1.8f});
    auto& burst = burstNode.Add<engine::render::ParticleSystem>();
    burst.loop = false;
    burst.playOnAwake = false;
    burst.duration = 0.2f;
    burst.startLifetime = 1.1f;
    burst.startSpeed = {0.8f, 1.6f};
    burst.startSize = {0.06f, 0.16f};
    burst.rateOverTime = 0;
    burst.bursts = {{0, 40, 1, 0.01f}};
    burst.shape = engine::render::ParticleSystem::Shape::Circle;
    burst.radius = 0.15f;
    burst.sizeOverLifetime = engine::render::Curve::Linear(1, 0);
    burst.gravityModifier = 0.05f;
    burst.sprite = engine::render::Textures::Sprite("art/battle_view/victory_spark");
    burst.blend = engine::render::Blend::Additive;
    burst.orderInLayer = 110;
    burstNode.SetActive(false);
}

void BuildVictorySequence(Node& root)
{
    CanvasRoot(root, 55);
    auto& sequence = root.Add<VictorySequence>();
    sequence._delayBeforeLoop = 0.35f;
    auto& clips = root.Add<anim::ClipPlayer>();
    clips.AddClip(PopClip());
    clips.AddClip(IdleClip());
    sequence._animation = &clips;

    Node& still = root.AddChild("StaticObjects");
    ui::RectOf(still).Stretch();
    // While the splash shows, the board is dimmed and blocked, and a tap anywhere ends the splash.
    Node& catcher = still.AddChild("VictoryTapCatcher");
    ui::RectOf(catcher).Stretch();
    catcher.Add<ui::Image>().SetColor(engine::Color::Hex(0x05060F, 0.35f));
    catcher.Add<ui::Button>();
    catcher.Add<InputBlocking>();
    ui::Image& rays = Picture(still, "Rays", "art/battle_view/victory_rays", {1000, 1000});
    rays.SetRaycastTarget(false);
    ui::RectOf(rays.Node()).SetAnchoredPosition({0, 380});
    ui::Image& banner = Picture(still, "Banner", "art/battle_view/victory_banner", {960, 420});
    banner.SetRaycastTarget(false);
    banner.Node().Add<ui::CanvasGroup>();
    ui::RectOf(banner.Node()).SetAnchoredPosition({0, 380});
    auto& word = kit::Label(banner.Node(), "VictoryText", "VICTORY", kit::TextStyle::Title);
    ui::RectOf(word.Node()).SetAnchoredPosition({0, -20});
    word.SetColor(theme::text);
    // The splash moves on by itself, but a player should not have to wait to find that out.
    // It stands on the dimmed board, just under the move timer: the banner reaches down to the hero
    // portraits, which rest on the board's top edge, 0.47 of the screen up.
    Node& prompt = still.AddChild("TapToContinue");
    ui::RectOf(prompt).Place({0.5f, 0.47f}, {900, 80}, {0, -90});
    auto& tap = kit::Label(prompt, "Text", "Tap to continue", kit::TextStyle::Body);
    tap.SetColor(theme::text);
    tap.SetOutline(theme::outline, 4);
    // The prompt breathes, so it reads as something to do rather than part of the banner.
    auto& breathe = tap.Node().Add<TweenCycleTextMeshProColor>();
    breathe.to = engine::Color(theme::text.r, theme::text.g, theme::text.b, 0.4f);
    breathe.duration = 0.8f;
    breathe.ease = engine::anim::Ease::InOutSine;
    sequence._victorySequence_StaticObjects = &still;
    still.SetActive(false);
}

} // namespace

Node* StageLens(Node& stage)
{
    return stage.Find("StageCamera/Shake/Lens");
}

void WireVictoryToStage(Node& victory, Node& stage)
{
    auto* sequence = victory.Get<VictorySequence>();
    if (!sequence)
        return;
    if (Node* overlay = stage.Find("StageCamera/VictoryWorld/WorldOverlay"))
        sequence->_worldOverlay = overlay;
    if (Node* burst = stage.Find("StageCamera/VictoryWorld/Burst"))
        sequence->_victorySequence_Burst = burst->Get<engine::render::ParticleSystem>();
}

void RegisterStageTemplates()
{
    RegisterCutSceneTemplates();
    engine::RegisterTemplate("BattleStage", BuildBattleStage);
    engine::RegisterTemplate("WaveTransitionCanvas", BuildWaveTransition);
    engine::RegisterTemplate("VictorySequence", BuildVictorySequence);
    engine::RegisterTemplate(EnvironmentManager::layeredTemplate, BuildLayeredEnvironment);
}

} // namespace scenes
