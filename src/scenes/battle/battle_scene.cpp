#include "scenes/battle/battle_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/assets/definition_loader.h"
#include "engine/render/camera.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/battle/manager/auto_match_gadget_watcher.h"
#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/revive_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/manager/wave_handler.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_accumulator.h"
#include "game/battle/units/damage_handler.h"
#include "game/battle/units/match_damage_formula.h"
#include "game/battle/units/skill_manager.h"
#include "game/battle/units/targeting_handler.h"
#include "game/battle_view/battle_board_link.h"
#include "game/battle_view/fx/background_dimmer_vfx.h"
#include "game/battle_view/fx/particle_attractor.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/hud/affinity_chart_screen.h"
#include "game/battle_view/hud/boss_hp_countdown_manager.h"
#include "game/battle_view/hud/combo_indicator_ui.h"
#include "game/battle_view/hud/fit_to_width.h"
#include "game/battle_view/hud/mana_pool_feedback.h"
#include "game/battle_view/hud/mana_pool_ui.h"
#include "game/battle_view/hud/match_timer_slider.h"
#include "game/battle_view/hud/party_mana_ui_manager.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/turn_indicator_ui.h"
#include "game/battle_view/hud/wave_counter_ui.h"
#include "game/battle_view/loot/game_loot_manager.h"
#include "game/battle_view/pause/rpg_pause_canvas_manager.h"
#include "game/battle_view/results/rpg_game_level_data_ui.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/battle_view/rpg_battle_presentation.h"
#include "game/battle_view/units/entity_side_views.h"
#include "game/battle_view/units/melee_travel_manager.h"
#include "game/battle_view/units/raycaster_gameplay.h"
#include "game/board/auto_match_ai.h"
#include "game/board/board_variables.h"
#include "game/board/grid_manager.h"
#include "game/board/hint_manager.h"
#include "game/board/match_canvas.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/match_interpreter.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/core/fitting/camera_fitters.h"
#include "game/core/fitting/safe_area_handler.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/tile_type.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/devtools/battle_shortcuts.h"
#include "game/devtools/test_tools.h"
#include "game/shell/ads_manager.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"
#include "game/tutorials/pickable_widgets.h"
#include "scenes/battle/battle_parts.h"
#include "scenes/battle_view/stage_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/tutorials/sequence_scenes.h"

#include <algorithm>
#include <memory>

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;
namespace anim = engine::anim;

// The screen from the bottom: the board up to `boardTop`, the hero portraits on its edge, the
// stage above them.
constexpr float boardTop = 0.47f;
constexpr float portraitRowHeight = 250;
// Five portraits side by side with their spacing.
constexpr float portraitRowWidth = 1060;
// Screen canvases the orbs fly over draw just after the board camera; the particle camera after
// them, and the overlay canvases (panels, banners, curtain) above everything.
constexpr float boardCameraDepth = 1;
constexpr float particleCameraDepth = 10;
constexpr glm::vec3 particleWorldCentre{0, 400, 0};
// The party's mana pool holds at most this much.
constexpr int partyMaxMana = 15;

Node& Stretch(Node& parent, std::string name)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).SetAnchors({0, 0}, {1, 1});
    ui::RectOf(node).SetSizeDelta({0, 0});
    return node;
}

/// "Show" pops a banner in, holds it and fades it out over one second of clip time.
std::shared_ptr<const anim::Controller> BannerController(float seconds)
{
    auto hidden = std::make_shared<anim::Clip>();
    hidden->name = "Hidden";
    hidden->length = 0.01f;
    anim::Track clear;
    clear.property = anim::TrackProperty::Float;
    clear.binding = "CanvasGroup.alpha";
    clear.curves.push_back(anim::Curve::Constant(0, 0.01f, 0));
    hidden->tracks.push_back(clear);

    auto show = std::make_shared<anim::Clip>();
    show->name = "Show";
    show->length = 1;
    anim::Track alpha;
    alpha.property = anim::TrackProperty::Float;
    alpha.binding = "CanvasGroup.alpha";
    anim::Curve fade;
    fade.AddKey(0, 0);
    fade.AddKey(0.12f, 1);
    fade.AddKey(0.8f, 1);
    fade.AddKey(1, 0);
    alpha.curves.push_back(fade);
    anim::Track scale;
    scale.property = anim::TrackProperty::LocalScale;
    anim::Curve pop;
    pop.AddKey(0, 1.35f);
    pop.AddKey(0.18f, 0.95f);
    pop.AddKey(0.3f, 1);
    scale.curves = {pop, pop, anim::Curve()};
    show->tracks = {alpha, scale};

    auto controller = std::make_shared<anim::Controller>();
    controller->name = "Banner";
    controller->AddState({"Hidden", hidden, 1, false});
    controller->AddState({"Show", show, 1 / seconds, false});
    controller->OnTrigger("Show", "Show");
    controller->defaultState = "Hidden";
    return controller;
}

Node& Banner(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, float seconds)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place(anchor, size);
    node.Add<ui::CanvasGroup>().SetAlpha(0);
    node.Get<ui::CanvasGroup>()->SetBlocksRaycasts(false);
    node.Add<anim::Animator>().SetController(BannerController(seconds));
    return node;
}

ui::Image& Picture(Node& parent, std::string name, std::string_view art, glm::vec2 size, glm::vec2 position = {0, 0})
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size, position);
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

void BuildTurnBanner(Node& safeArea)
{
    auto& banner = Banner(safeArea, "TurnBanner", {0.5f, 0.72f}, {1080, 220}, 0.9f);
    auto& turn = banner.Add<TurnIndicatorUI>();
    turn.animationDuration = 0.9f;
    auto& band = Picture(banner, "Band", "art/battle_view/turn_band", {1080, 200});
    band.SetPreserveAspect(false);
    turn.bgImage = &band;
    turn.bgColor = {engine::Color::Hex(0x3D8BE2), engine::Color::Hex(0xD8443C)};
    turn.turnImages.emplace_back(&Picture(banner, "Emblem", "art/battle_view/turn_player", {200, 200}));
    turn.turnSprites = {engine::render::Textures::Sprite("art/battle_view/turn_player"),
                        engine::render::Textures::Sprite("art/battle_view/turn_enemy")};
    turn.animator = banner.Get<anim::Animator>();
}

/// The word of praise under the combo count: it lands big and settles, once per combo.
MatchComboLabel& ComboTitle(Node& banner)
{
    auto& label = kit::Label(banner, "ComboTitle", "", kit::TextStyle::Header);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, {600, 64}, {0, -44});
    label.SetColor(theme::gold);
    auto& title = label.Node().Add<MatchComboLabel>();
    title._text = &label;
    auto& pop = label.Node().Add<UIAnimation_Scale>();
    pop._baseTransform = &label.Node();
    pop._startScale = glm::vec3(1.6f, 1.6f, 1);
    pop._endScale = glm::vec3(1);
    pop._animDuration = 0.25f;
    auto& animator = label.Node().Add<UIAnimator>();
    animator._animations.emplace_back(&pop);
    title._animationEffects = &animator;
    return title;
}

ComboIndicatorUI& BuildComboBanner(Node& safeArea, engine::Ref<MatchComboLabel>& title)
{
    auto& banner = Banner(safeArea, "ComboBanner", {0.5f, boardTop - 0.07f}, {640, 190}, 1.1f);
    auto& combo = banner.Add<ComboIndicatorUI>();
    auto& bg = Picture(banner, "Background", "art/battle_view/turn_band", {640, 176});
    bg.SetPreserveAspect(false);
    combo.bg = &bg;
    combo.vfxColor = {engine::Color::Hex(0x3D8BE2), engine::Color::Hex(0x4CC05A), engine::Color::Hex(0xF2C230),
                      engine::Color::Hex(0xF0623E), engine::Color::Hex(0xA05CD6)};
    auto& label = kit::Label(banner, "ComboLabel", "", kit::TextStyle::Title);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, {620, 100}, {0, 26});
    combo.multiplierLabel = &label;
    combo.animator = banner.Get<anim::Animator>();
    title = &ComboTitle(banner);
    return combo;
}

void BuildTopArea(Node& safeArea)
{
    Node& top = safeArea.AddChild("TopArea");
    ui::RectOf(top).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(top).SetPivot({0.5f, 1});
    ui::RectOf(top).SetSizeDelta({0, 200});

    // Narrow enough to leave the corners to the auto switch and pause on a tall phone, whose
    // canvas is only about 860 wide.
    Node& wave = top.AddChild("WaveCounterArea");
    ui::RectOf(wave).Place({0.5f, 1}, {400, 130}, {0, -24}, {0.5f, 1});
    kit::Panel(wave, "Plate", {400, 120}, kit::PanelStyle::Well);
    auto& counter = wave.Add<WaveCounterUI>();
    Picture(wave, "Emblem", "art/battle_view/wave_emblem", {96, 96}, {-150, 0});
    auto& label = kit::Label(wave, "WaveLabel", "", kit::TextStyle::Header);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, {280, 64}, {40, 20});
    counter.waveLabel = &label;
    Node& flags = kit::Row(wave, "Waves", 6);
    ui::RectOf(flags).Place({0.5f, 0.5f}, {280, 40}, {40, -32});
    counter.wavesLayout = &flags;
    counter.waveItemPref = "WaveItem";

    // The level's name sits on the sky: light text on a dark band keeps it readable.
    Node& nameBand = top.AddChild("LevelNameBand");
    ui::RectOf(nameBand).Place({0.5f, 1}, {620, 56}, {0, -148}, {0.5f, 1});
    auto& band = nameBand.Add<ui::Image>();
    band.SetSprite(engine::render::Textures::Sprite("art/battle_view/turn_band"));
    band.SetColor(engine::Color::Hex(0x0B0D1E, 0.72f));
    band.SetRaycastTarget(false);
    auto& name = kit::Label(top, "LevelName", "", kit::TextStyle::Header);
    ui::RectOf(name.Node()).Place({0.5f, 1}, {600, 52}, {0, -150}, {0.5f, 1});
    name.SetColor(theme::text);
    name.SetShrinkToFit(true, theme::size::least);
    // The label takes the level's title when the scene first runs.
    name.Node().Add<RPGGameLevelDataUI>().levelName = &name;

    // Heads-up pieces that hang here: the auto-battle toggle and the pause button.
    Node& autoToggle = top.AddChild("AutoToggle");
    ui::RectOf(autoToggle).Place({0, 1}, {130, 130}, {20, -24}, {0, 1});
    Node& pause = top.AddChild("PauseArea");
    ui::RectOf(pause).Place({1, 1}, {130, 130}, {-20, -24}, {1, 1});
    // The element chart's button hangs under the pause button.
    auto& chart = kit::IconButton(top, AffinityChartScreen::openButton, "affinity", AffinityChartScreen::events, 110);
    ui::RectOf(chart.Node()).Place({1, 1}, {110, 110}, {-30, -170}, {1, 1});
}

Node& BuildPortraitRow(Node& safeArea)
{
    Node& strip = safeArea.AddChild("PartyArea");
    ui::RectOf(strip).SetAnchors({0, boardTop}, {1, boardTop});
    ui::RectOf(strip).SetPivot({0.5f, 0});
    ui::RectOf(strip).SetSizeDelta({0, portraitRowHeight});
    auto& shade = strip.AddChild("Shade").Add<ui::Image>();
    ui::RectOf(shade.Node()).SetAnchors({0, 0}, {1, 1});
    ui::RectOf(shade.Node()).SetSizeDelta({0, 0});
    shade.SetColor(engine::Color::Hex(0x0B0D1E, 0.55f));
    shade.SetRaycastTarget(false);
    Node& row = kit::Row(strip, "Portraits", 12);
    ui::RectOf(row).Place({0.5f, 0.5f}, {portraitRowWidth, 240});
    // Narrow or tall screens give the safe area less width than five portraits need.
    auto& fit = row.Add<FitToWidth>();
    fit.contentWidth = portraitRowWidth;
    fit.margin = 8;
    return row;
}

/// A spawner of `Kind` on its own node under the manager, making `prefab`.
template <class Kind> Kind& Spawner(Node& manager, std::string name, std::string prefab)
{
    auto& spawner = manager.AddChild(name).Add<Kind>();
    spawner._spawnerLabel = std::move(name);
    spawner._prefabToSpawn = std::move(prefab);
    // Widgets keep the scale their templates give them.
    spawner._keepPrefabScale = true;
    return spawner;
}

template <class Kind> Kind& UISpawner(Node& manager, std::string name, std::string prefab, Node& parent)
{
    auto& spawner = Spawner<Kind>(manager, std::move(name), std::move(prefab));
    spawner.SetSpawnPoint(&ui::RectOf(parent));
    return spawner;
}

/// A side's battle units under its manager, and their models on the side's spawn points (on the
/// manager's node past the last point).
template <class UnitKind> void AddUnitSpawners(EntityManager_RPG& side, std::string unitPrefab, std::string modelPrefab)
{
    Node& node = side.Node();
    auto& units = Spawner<UnitKind>(node, "UnitSpawner", std::move(unitPrefab));
    units.SetSpawnPoint(&node);
    side._characterInstanceSpawner = &units;
    auto& models = Spawner<EntitySpawner_World_Multi>(node, "ModelSpawner", std::move(modelPrefab));
    models.SetSpawnPoint(&node);
    side._worldInstanceSpawner = &models;
}

/// A hero's battle unit under the manager, its hidden model on its slot's spawn point, its portrait
/// in the party row and the widgets hung on the portrait. A hero's effects show as icons; the
/// messages that name them rise over the enemies only.
void ConfigureHeroSpawners(EntityManager_Player& heroes, Node& portraits)
{
    Node& node = heroes.Node();
    Node& strip = portraits.Parent() ? *portraits.Parent() : portraits;
    AddUnitSpawners<EntitySpawner_World>(heroes, "BattleUnit_Hero", "BattleHeroModel");
    heroes._portraitSpawner = &UISpawner<EntitySpawner_UI>(node, "PortraitSpawner", "BattleHeroPortrait", portraits);
    heroes._damageCalcSpawner = &UISpawner<EntitySpawner_UI>(node, "DamageCalcSpawner", "DamageBubble", strip);
    heroes._effectDisplayGroupSpawner = &UISpawner<EntitySpawner_UI>(node, "EffectsSpawner", "HeroEffectRow", strip);
    heroes._statusEventSpawner = &UISpawner<EntitySpawner_UI>(node, "StatusEventSpawner", "HeroStatusMessage", strip);
    // Over the row's middle, above the stage's foreground; hidden until a skill waits for its target.
    heroes._targetedSkillPromptSpawner =
        &UISpawner<EntitySpawner_UI>(node, "TargetedSkillPromptSpawner", "TargetedSkillPrompt", strip);
    heroes._skillReadyUIFXSpawner =
        &UISpawner<EntitySpawner_UI>(node, "SkillReadySpawner", "HeroSkillReadyShine", strip);
    // Each hero's attack beam, drawn on the stage in world points.
    auto& beams = Spawner<EntitySpawner_World>(node, "AttackFXSpawner", "PartyAttackBeam");
    beams.SetSpawnPoint(&node);
    heroes._attackFXSpawner = &beams;
}

/// An enemy's battle unit under the manager, its figure on its slot's spawn point and its widgets
/// over its head on the enemies' layer.
void ConfigureEnemySpawners(EntityManager_Enemy& enemies, Node& enemyUI)
{
    Node& node = enemies.Node();
    AddUnitSpawners<EntitySpawner_World_Multi>(enemies, "BattleUnit_Enemy", "BattleEnemyUnit");
    const std::pair<engine::Ref<EntitySpawner>*, const char*> widgets[] = {
        {&enemies._hpSliderSpawner, "EnemyLifeBar"},          {&enemies._affinitySpawner, "EnemyElementBadge"},
        {&enemies._countdownBarSpawner, "EnemyCountdownBar"}, {&enemies._effectDisplayGroupSpawner, "EnemyEffectRow"},
        {&enemies._statusEventSpawner, "EnemyStatusMessage"}, {&enemies._lootInstanceSpawner, "LootMarker"},
    };
    for (const auto& [field, prefab] : widgets)
        *field = &UISpawner<EntitySpawner_UI>(node, std::string(prefab) + "Spawner", prefab, enemyUI);
    // Life bars and countdowns each on a layer of their own, one child per enemy in the units'
    // order, which battle tutorials point at by slot.
    if (Node* lifeBars = enemyUI.Find("EnemyHpRoot"))
        enemies._hpSliderSpawner->SetSpawnPoint(&ui::RectOf(*lifeBars));
    if (Node* countdowns = enemyUI.Find("EnemyAffinityRoot"))
        enemies._countdownBarSpawner->SetSpawnPoint(&ui::RectOf(*countdowns));
}

/// The battle's rules on one node, wired as the manager expects; the scene's board and stage
/// answer through the board link and the presentation.
void BuildBattleManager(engine::Scene& scene, RPGBattlePresentation& presentation, ComboIndicatorUI& combo,
                        MatchComboLabel* comboTitle, Node& hideInfoButton, Node& manaPool, Node& portraits,
                        Node& enemyUI)
{
    Node& root = scene.AddRoot("RPGGameManager");
    auto& playerMana = root.AddChild("PlayerMana").Add<PartyMana>();
    playerMana._partyMaxMana = partyMaxMana;
    auto& playerDisplay = root.AddChild("PlayerDisplay").Add<PlayerPartyDisplay>();
    auto& enemyDisplay = root.AddChild("EnemyDisplay").Add<EnemyPartyDisplay>();
    auto& playerParty = root.AddChild("PlayerParty").Add<PartyManager>();
    playerParty.partyDisplay = &playerDisplay;
    playerParty.partyMana = &playerMana;
    auto& enemyParty = root.AddChild("EnemyParty").Add<PartyManager>();
    enemyParty.partyDisplay = &enemyDisplay;
    auto& heroes = root.AddChild("PlayerEntities").Add<EntityManager_Player>();
    heroes._baseEntityInstanceID = "hero.";
    ConfigureHeroSpawners(heroes, portraits);
    auto& enemies = root.AddChild("EnemyEntities").Add<EntityManager_Enemy>();
    enemies._baseEntityInstanceID = "enemy.";
    ConfigureEnemySpawners(enemies, enemyUI);
    GiveViews(heroes, enemies);

    auto& board = root.AddChild("BoardLink").Add<BattleBoardLink>();
    board.comboIndicator = &combo;
    board.comboTitle = comboTitle;
    board.matchDamageFormula = GameDefinitions::Set().Find<MatchDamageFormula>("MatchDamageFormula_Standard");

    auto& manager = root.Add<RPGGameManager>();
    manager._playerParty = &playerParty;
    manager._enemyParty = &enemyParty;
    manager._playerEntityManager = &heroes;
    manager._enemyEntityManager = &enemies;
    manager._statusHandler = &root.Add<StatusHandler>();
    manager._skillManager = &root.Add<SkillManager>();
    manager._turnManager = &root.Add<TurnManager>();
    manager._waveHandler = &root.Add<WaveHandler>();
    manager._damageHandler = &root.Add<DamageHandler>();
    manager._targetingHandler = &root.Add<TargetingHandler>();
    manager._attackManager = &root.Add<AttackManager>();
    manager._gameStateHandler = &root.Add<GameStateHandler>();
    manager._board = &board;
    manager._presentation = &presentation;
    manager._hideInfoOverlayBTN = &hideInfoButton;
    root.Add<DamageAccumulator>();
    root.Add<BattleShortcuts>();

    // The gain feedback reads the pool's count before the pool stores a new one, so it listens first.
    if (Node* gain = manaPool.Find("ManaPoolFeedback"))
        if (auto* feedback = gain->Get<ManaPoolFeedback>())
            feedback->Listen(playerMana, manager._turnManager.Get());
    auto& manaDisplay = root.Add<PartyManaUIManager>();
    manaDisplay.playerManaGroup.partyMana = &playerMana;
    manaDisplay.playerManaGroup.manaPoolUI = manaPool.Get<ManaPoolUI>();
    manaDisplay.Initialize();
}

// Heads-up display and effects ---------------------------------------------------------------------

/// Draws a screen canvas with the cameras instead of over them, so the particle camera's orbs and
/// hits show above it.
void DrawWithCameras(Node& canvas)
{
    if (auto* screen = canvas.Get<ui::Canvas>()) {
        screen->SetMode(ui::RenderMode::ScreenSpaceCamera);
        screen->SetCameraDepth(boardCameraDepth);
    }
}

/// The particle camera and its pool, fed by the board's executed matches; orbs land on the hero
/// portraits the presentation registers.
void BuildParticles(engine::Scene& scene, Node& stage, Node& boardCamera)
{
    // Far above the stage and the board, so the particle camera sees nothing but its particles.
    Node& cameraNode = scene.AddRoot("ParticleCamera");
    cameraNode.SetPosition(particleWorldCentre + glm::vec3(0, 0, -10));
    auto& camera = cameraNode.Add<engine::render::Camera>();
    camera.depth = particleCameraDepth;
    camera.orthographicSize = 8;
    camera.clearFlags = engine::render::ClearFlags::Nothing;

    Node& holder = scene.AddRoot("ParticleWorld");
    holder.SetPosition(particleWorldCentre);
    Node& root = engine::World::Current().Instantiate("ParticleWorld", &holder);
    auto* particles = root.Get<ParticleWorldManager>();
    if (!particles)
        return;
    particles->particleCamera = &camera;
    particles->matchCamera = boardCamera.Get<engine::render::Camera>();
    if (Node* lens = StageLens(stage))
        particles->worldCamera = lens->Get<engine::render::Camera>();
    Node* boardRoot = scene.Find("MatchGridManager");
    auto* grids = boardRoot ? boardRoot->Get<GridManager>() : nullptr;
    Node* boardNode = boardRoot ? boardRoot->Find("Board") : nullptr;
    auto* grid = boardNode ? boardNode->Get<HalvernCore::Match::MatchGrid>() : nullptr;
    auto* interpreter = boardRoot ? boardRoot->Get<MatchInterpreter>() : nullptr;
    if (grids && grid && interpreter)
        particles->ListenTo(*grids, *grid, *interpreter);
    // Each cleared tile streams sparks to the portraits of the heroes it feeds.
    auto& attractors = root.Add<ParticleAttractorManager>();
    attractors.omniTile = GameDefinitions::Set().Find<HalvernCore::Match::TileType>("Omni");

    // The testers' camera check (keys C and V with the developer tools on): an orb between the board and the
    // mana pool.
    auto& cameras = holder.Add<TestCameraView>();
    cameras.m_mainCamera = boardCamera.Get<engine::render::Camera>();
    cameras.m_particleCamera = &camera;
    cameras.testObject = boardNode;
    if (Node* hud = scene.Find("RPGUICanvas"))
        cameras.uiObject = hud->FindDeep("ManaPool");
    cameras.particleNode = &engine::World::Current().Instantiate(particles->sfxOrbPrefab, &root);
    // Named apart from the orbs the pool lends out beside it.
    cameras.particleNode->SetName("CameraCheckOrb");
}

/// The level boss's panel under the top bar; it hides while a swipe's match plays out.
void BuildBossPanel(Node& safeArea)
{
    Node* area = safeArea.Find("BossPanelArea");
    if (!area)
        return;
    Node& panel = engine::World::Current().Instantiate("BossPanel", area);
    Node* boardRoot = safeArea.Scene().Find("MatchGridManager");
    if (auto* grid = boardRoot ? boardRoot->Get<GridManager>() : nullptr)
        if (auto* boss = panel.Get<BossHpCountdownManager>())
            boss->ListenTo(*grid);
    // The panel takes the band of the level's name while the boss lives.
    if (auto* boss = panel.Get<BossHpCountdownManager>())
        if (Node* top = safeArea.Find("TopArea"))
            for (const char* name : {"LevelNameBand", "LevelName"})
                if (Node* covered = top->Find(name))
                    boss->covered.emplace_back(covered);
}

/// Taps and holds on the enemies, through the stage camera.
void BuildEnemyInput(engine::Scene& scene, Node& stage)
{
    auto& raycaster = scene.AddRoot("EnemyInput").Add<Raycaster_Gameplay>();
    if (Node* lens = StageLens(stage))
        raycaster._raycastCamera = lens->Get<engine::render::Camera>();
}

// --- Play modes: pause, auto play, revive and in-battle loot -------------------------------

/// The level assets of the automatic player, from the gentlest to the sharpest.
constexpr const char* autoMatchSettings[] = {"AutoMatchSetting_Level1", "AutoMatchSetting_Level2",
                                             "AutoMatchSetting_Level3"};

/// The pause button and the auto toggle in the top bar, the pause popup above the heads-up
/// display, and the battle's automatic player, revive handler and loot manager.
void BuildPlayModes(engine::Scene& scene, Node& topArea)
{
    auto& world = engine::World::Current();
    const auto& set = GameDefinitions::Set();
    if (Node* pauseArea = topArea.Find("PauseArea"))
        world.Instantiate("BattlePauseButton", pauseArea);
    engine::ui::Toggle* autoButton = nullptr;
    if (Node* autoArea = topArea.Find("AutoToggle")) {
        Node& toggle = world.Instantiate("BattleAutoToggle", autoArea);
        // The switch is wider than its corner: it grows from the corner's left edge, a little
        // smaller than drawn so that the wave counter keeps its room.
        ui::RectOf(toggle).Place({0, 0.5f}, {250, 120}, {0, 0}, {0, 0.5f});
        toggle.SetLocalScale(0.8f);
        autoButton = toggle.Get<engine::ui::Toggle>();
    }
    // Above the tutorial's hints, under the pause popup.
    Node& chartCanvas = kit::ScreenCanvas(scene, "AffinityChartCanvas", 40);
    world.Instantiate(AffinityChartScreen::templateName, &chartCanvas);
    Node& pauseCanvas = kit::ScreenCanvas(scene, "RPGPauseCanvas", 50);
    world.Instantiate(RPGPauseCanvasManager::templateName, &pauseCanvas);

    Node& modes = scene.AddRoot("PlayModes");
    auto& automatic = modes.Add<HalvernCore::Match::AutoMatchAI>();
    for (const char* id : autoMatchSettings)
        if (const auto* setting = set.Find<AutoMatchSetting>(id))
            automatic._automatchSettings.push_back(setting);
    automatic.SetAutomatchSetting(AutoMatchSetting::AutoMatchSettingType::Level3);
    automatic._automatchButton = autoButton;
    if (Node* board = scene.Find("MatchGridManager")) {
        if (auto* variables = board->Get<HalvernCore::Match::BoardVariables>())
            automatic.possibleMoveList = &variables->Moves("PossibleMoves");
        if (Node* grid = board->Find("Board"))
            automatic.matchGrid = grid->Get<HalvernCore::Match::MatchGrid>();
    }
    auto& gadgets = modes.Add<AutoMatchGadgetWatcher>();
    gadgets._autoToggleButton = autoButton ? &autoButton->Node() : nullptr;
    if (Node* rules = scene.Find("RPGGameManager"))
        if (auto* manager = rules->Get<RPGGameManager>())
            manager->_automMatchGadgetWatcher = &gadgets;
    auto& revive = modes.Add<ReviveHandler>();
    revive._reviveWithGems_Data = set.Find<ReviveDataObject>("Revive_Gems");
    revive._reviveWithAds_Data = set.Find<ReviveDataObject>("Revive_Ads");
    modes.Add<GameLootManager>();
    // The ads service wakes on first use and needs a moment to get an advert ready; waking it
    // with the battle has the advert revive ready by the time the party falls.
    AdsManager::Instance();
}

// --- End of play modes ---------------------------------------------------------------------

/// What battle tutorials point at, handed to each tutorial director made in this battle, the
/// canvas their hints show on, and the level's own tutorial.
void BuildTutorials(engine::Scene& scene, Node& hud, Node& stage, Node& boardCamera, Node& manaPool)
{
    namespace T = KTR::Tutorials;
    Node& hints = kit::ScreenCanvas(scene, "TutorialCanvas", 30);
    Node& root = scene.AddRoot("GameplayTutorials");
    auto& refs = root.Add<T::GameplayTutorialInitializer>();
    refs.rpgCanvas = hud.Get<ui::Canvas>();
    refs.mainCanvas = hints.Get<ui::Canvas>();
    if (Node* rules = scene.Find("RPGGameManager")) {
        refs.rpgGameManager = rules->Get<RPGGameManager>();
        if (Node* heroes = rules->Find("PlayerDisplay"))
            refs.playerPartyDisplay = heroes->Get<PlayerPartyDisplay>();
        if (Node* enemies = rules->Find("EnemyDisplay"))
            refs.enemyPartyDisplay = enemies->Get<EnemyPartyDisplay>();
    }
    if (Node* board = scene.Find("MatchGridManager")) {
        if (Node* grid = board->Find("Board"))
            refs.matchGrid = grid->Get<HalvernCore::Match::MatchGrid>();
        if (Node* input = board->Find("TouchInput"))
            refs.matchGridTouchHandlerSwipe = input->Get<HalvernCore::Match::MatchGridTouchHandlerSwipe>();
        refs.matchGridTileSpawner = board->Get<HalvernCore::Match::MatchGridTileSpawner>();
        refs.hintReceiver = board->GetInChildren<HalvernCore::Match::HintReceiver>(true);
    }
    refs.gridCamera = boardCamera.Get<engine::render::Camera>();
    if (Node* lens = StageLens(stage))
        refs.rpgCamera = lens->Get<engine::render::Camera>();
    refs.manaPool = &ui::RectOf(manaPool);
    if (Node* enemyUI = scene.Find("RPGWorldCanvas/EnemyUIInstances")) {
        refs.enemyHpRoot = enemyUI->Find("EnemyHpRoot");
        refs.enemyAffinityRoot = enemyUI->Find("EnemyAffinityRoot");
    }
    if (Node* top = hud.Find("SafeArea/TopArea")) {
        if (Node* chart = top->Find(AffinityChartScreen::openButton))
            refs.affinityChart = chart->Get<PickableButton>();
        refs.autoToggle = top->GetInChildren<PickableToggle>(true);
        if (Node* pause = top->Find("PauseArea"))
            refs.pauseButton = pause->GetInChildren<PickableButton>(true);
    }
    root.Add<T::GameplayTutorialLoader>().gameplayTutorialDirectorTemplate = "GameplayTutorialDirector";
    root.Add<T::LevelTutorialStarter>();
}

void BuildBattleScene(engine::Scene& scene)
{
    GameDefinitions::Load();
    auto& world = engine::World::Current();
    battle::BuildSoundManager(scene);

    Node& stage = world.Instantiate("BattleStage", &scene.AddRoot("Stage"));
    // The board's edge lies where the portraits rest, `boardTop` of the way up the safe area; the
    // board's view reaches down to the screen's foot and keeps its tiles above a home bar.
    const engine::Screen& screen = world.Screen();
    const float screenHeight = static_cast<float>(screen.height);
    const float safeBottom = std::clamp(screen.safeArea.y / screenHeight, 0.0f, 1.0f);
    const float safeTop = std::clamp((screen.safeArea.y + screen.safeArea.height) / screenHeight, safeBottom, 1.0f);
    const float boardEdge = safeBottom + boardTop * (safeTop - safeBottom);
    Node& boardCamera = battle::BuildBattleBoard(scene, boardEdge);
    // The stage starts where the board ends.
    if (Node* lens = StageLens(stage)) {
        lens->AddTag(engine::render::Camera::mainTag);
        if (auto* camera = lens->Get<engine::render::Camera>()) {
            // It ends where the safe area does, so the top row, which keeps below a notch, never
            // covers the enemies' life bars.
            camera->viewport = {0, 0, 1, safeTop - boardEdge};
            lens->Add<CameraRatioOffset>().offsetCam = boardCamera.Get<engine::render::Camera>();
        }
    }

    Node& hud = kit::ScreenCanvas(scene, "RPGUICanvas", 10);
    DrawWithCameras(hud);
    Node& safeArea = Stretch(hud, "SafeArea");
    auto& safeAreaHandler = hud.Add<SafeAreaHandler>();
    safeAreaHandler.safeAreaTransform = &ui::RectOf(safeArea);
    // The heads-up display draws through the board's camera, which starts at the screen's bottom.
    safeAreaHandler.camera = boardCamera.Get<engine::render::Camera>();
    BuildTopArea(safeArea);
    // The mana pool lies under the portrait row, so a hero's damage bubble shows over it.
    Stretch(safeArea, "ManaCoreArea");
    Node& portraits = BuildPortraitRow(safeArea);
    // The bar leaves room at its right end for the seconds, within a tall phone's width.
    Node& timer = kit::ProgressBar(safeArea, "MatchTimer", 1, theme::gold, {660, 22});
    ui::RectOf(timer).SetAnchors({0.5f, boardTop}, {0.5f, boardTop});
    ui::RectOf(timer).SetAnchoredPosition({-50, -26});
    // The seconds start just past the bar's end, so "0.00" never covers the bar.
    auto& timerLabel = kit::Label(timer, "Seconds", "", kit::TextStyle::Small);
    timerLabel.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    ui::RectOf(timerLabel.Node()).Place({1, 0.5f}, {120, 44}, {16, 0}, {0, 0.5f});
    // Places the other heads-up pieces fill: boss panel and the orbs that fly from the board.
    for (const char* area : {"BossPanelArea", "OrbLayer"})
        Stretch(safeArea, area);
    // The mana pool rests on the stage's foreground, just above the portraits.
    Node& manaPool = world.Instantiate("ManaPool", safeArea.Find("ManaCoreArea"));
    ui::RectOf(manaPool).SetAnchors({0.5f, boardTop}, {0.5f, boardTop});
    ui::RectOf(manaPool).SetAnchoredPosition({40, portraitRowHeight + 56});
    manaPool.SetLocalScale(0.8f);
    BuildTurnBanner(safeArea);
    engine::Ref<MatchComboLabel> comboTitle;
    ComboIndicatorUI& combo = BuildComboBanner(safeArea, comboTitle);

    Node& worldCanvas = kit::ScreenCanvas(scene, "RPGWorldCanvas", 5);
    DrawWithCameras(worldCanvas);
    // The dimming layer covers the stage only, under the enemies' widgets and the heads-up display.
    Node& dimmer = world.Instantiate("BackgroundDimmer", &worldCanvas);
    ui::RectOf(dimmer).SetAnchors({0, boardEdge}, {1, 1});
    ui::RectOf(dimmer).SetSizeDelta({0, 0});
    Node& enemyUI = Stretch(worldCanvas, "EnemyUIInstances");
    Stretch(enemyUI, "EnemyCountdownPie");
    Stretch(enemyUI, "EnemyHpRoot");
    Stretch(enemyUI, "EnemyAffinityRoot");
    world.Instantiate("LockMarker", &enemyUI);
    world.Instantiate("HudNumbers", &worldCanvas);

    // Over everything but the curtain and the results: skill banners, the skill cut-scene and
    // the unit panels with the full-screen button that closes them.
    Node& overlay = kit::ScreenCanvas(scene, "RPGOverlayCanvas", 20);
    Node& banners = world.Instantiate("SkillBanners", &overlay);
    Node& hideInfo = world.Instantiate("HideInfoButton", &overlay);
    world.Instantiate("UnitInfoPanelEnemy", &overlay);
    world.Instantiate("UnitInfoPanelHero", &overlay);
    world.Instantiate("SkillCutScene", &scene.AddRoot("SkillCutScene"));
    // A story sequence shows a hero of the party full-screen on it.
    world.Instantiate("CharacterCutScene", &scene.AddRoot("CharacterCutScene"));
    BuildParticles(scene, stage, boardCamera);
    BuildBossPanel(safeArea);
    BuildEnemyInput(scene, stage);

    world.Instantiate("WaveTransitionCanvas", &scene.AddRoot("WaveTransition"));
    Node& victory = world.Instantiate("VictorySequence", &scene.AddRoot("Victory"));
    WireVictoryToStage(victory, stage);
    Node& results = kit::ScreenCanvas(scene, "RPGMissionResultCanvas", 60);
    Node& resultScreen = world.Instantiate(RPGMissionResultCanvasManager::templateName, &results);
    if (auto* screen = resultScreen.Get<RPGMissionResultCanvasManager>())
        screen->coveredHud.emplace_back(safeArea.Find("TopArea"));

    auto& presentation = scene.AddRoot("RPGPresentation").Add<RPGBattlePresentation>();
    // Who strikes whom on the stage: attack clips fix it, launched strikes land by it.
    presentation.Node().Add<MeleeTravelManager>();
    auto& timerDisplay = timer.Add<MatchTimerSlider>();
    timerDisplay._timerSlider = timer.Find("Fill");
    timerDisplay._timerLabelDisplay = &timerLabel;
    presentation.matchTimer = &timerDisplay;
    presentation.skillBanners = banners.Get<SkillNameUIManager>();
    presentation._bgDimmer = dimmer.Get<BackgroundDimmerVFX>();
    BuildBattleManager(scene, presentation, combo, comboTitle.Get(), hideInfo, manaPool, portraits, enemyUI);
    BuildPlayModes(scene, *safeArea.Find("TopArea"));
    // The arena's part of the battle removes itself from every other kind of battle.
    if (engine::World::HasTemplate("ArenaBattle"))
        world.Instantiate("ArenaBattle", &scene.AddRoot("Arena"));
    BuildTutorials(scene, hud, stage, boardCamera, manaPool);
    AddBattleSequences(scene);
}

} // namespace

void RegisterBattleScene()
{
    battle::RegisterUnitTemplates();
    engine::RegisterScene("RPGCombatScene_Zel", BuildBattleScene);
}

} // namespace scenes
