/*
 * Builds a battle stage in code and checks how waypoints, enemy rows, camera presets and camera
 * rigs work together. The fixture registers two environment templates, loads camera presets from
 * JSON text, wires the components by hand and initialises the environment manager last. Tests then
 * call the manager or the camera handler, tick the world and read node positions back. A waypoint
 * change travels from the manager to its listeners and on to the camera, which has moved after the
 * next tick. The sprite sheet test at the end needs no world at all.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx/lerped_shaker.h"
#include "game/battle_view/stage/animated_texture.h"
#include "game/battle_view/stage/camera_container.h"
#include "game/battle_view/stage/camera_event.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/stage/environment_locations.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/environment_prefab.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/melee_travel_manager.h"
#include "game/core/animation/world_animations.h"
#include "game/data/definitions/game_definitions.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The second rig's test counts on this length: a rate of 6 times 1/60 s is the tenth of the way it
// expects.
constexpr float frame = 1.0f / 60;

// An environment of `waypointCount` enemy waypoints and five spawn points a side.
void BuildTestEnvironment(engine::Node& root, int waypointCount)
{
    auto& environment = root.Add<EnvironmentPrefab>();
    for (bool enemies : {true, false}) {
        engine::Node& side = root.AddChild(enemies ? "Enemies" : "Players");
        auto& locations = side.Add<EnvironmentLocations>();
        engine::Node& group = side.AddChild("Group");
        // The groups stand at z 6 and -6 with their points at x 0 to 4, so a row that has been
        // centred differs from the layout authored here.
        group.SetLocalPosition({0, 0, enemies ? 6.0f : -6.0f});
        for (int i = 0; i < 5; ++i) {
            engine::Node& point = group.AddChild(fmt::format("Spawn{}", i));
            point.SetLocalPosition({static_cast<float>(i), 0.5f, 0});
            locations._spawnPoints.emplace_back(&point);
        }
        // Waypoints belong to the enemy side alone; a count of 0 leaves the whole stage without
        // one.
        if (enemies)
            for (int i = 0; i < waypointCount; ++i)
                locations._waypoints.emplace_back(&side.AddChild(fmt::format("Waypoint{}", i)));
        (enemies ? environment._enemyLocations : environment._playerLocations) = &locations;
        (enemies ? environment._enemySpawnpointGroup : environment._playerSpawnpointGroup) = &group;
    }
}

/// The stage as the battle scene holds it: camera rig, side containers, camera director with its
/// presets and the environment manager, with a placed environment.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::RegisterTemplate("TestEnvironment", [](engine::Node& root) { BuildTestEnvironment(root, 5); });
        engine::RegisterTemplate("TestEnvironmentBare", [](engine::Node& root) { BuildTestEnvironment(root, 0); });
        // The loader fills the fixture's own set, so the definitions that Preset returns stay
        // valid after the loader has gone out of scope at the end of SetUp.
        engine::assets::DefinitionLoader loader(set);
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("camera.json", R"([
          {"type": "CameraEventObject", "id": "Snap", "_data": {"_camMoveType": "Instant",
            "_relativeFollowPosition": {"_entityToFocus": "Null", "_focusOffset": {"_yOffset": 2, "_zOffset": -10}},
            "_relativeLookPosition": {"_entityToFocus": "Null", "_focusOffset": {"_yOffset": 2}}}},
          {"type": "CameraEventObject", "id": "Glide", "_data": {"_camMoveType": "Gradual",
            "_relativeFollowPosition": {"_entityToFocus": "DefenderParty", "_focusOffset": {"_xOffset": 4, "_magnitude": 2}},
            "_relativeLookPosition": {"_entityToFocus": "Null"}}},
          {"type": "CameraEventObjectCollection", "id": "Both", "_collection": ["Snap", "Glide"]}
        ])");
        // The collection names its members by id, so its references are resolved once the text is
        // loaded and before anything looks a preset up.
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();

        engine::Node& rig = world.CreateNode("Camera");
        camera = &rig.Add<RPGCamera>();
        shake = &rig.AddChild("Lens").Add<WorldAnimation_Shake>();
        shake->_targetTransform = &shake->Node();
        // Five seconds is far longer than the tests let it run, so a shake that has stopped was
        // stopped by a call and did not run out.
        shake->_animDuration = 5;
        camera->_shakeAnim = shake;

        engine::Node& containers = world.CreateNode("Containers");
        master = &containers.Add<EntityContainerMaster>();
        engine::Node& players = containers.AddChild("Players");
        // The two containers stand at equal distances either side of the origin, which makes the
        // field's middle (0, 0, 0) in the camera checks.
        players.SetLocalPosition({0, 0, -6});
        engine::Node& enemies = containers.AddChild("Enemies");
        enemies.SetLocalPosition({0, 0, 6});
        master->_playerContainer = &players.Add<EntityContainer>();
        master->_enemyContainer = &enemies.Add<EntityContainer>();

        handler = &world.CreateNode("Director").Add<RPGCameraHandler>();
        handler->_allCharContainer = master;
        handler->_playerCharacterContainer = master->_playerContainer;
        handler->_enemyCharacterContainer = master->_enemyContainer;
        handler->_preset_Default_Snap = Preset("Snap");
        handler->_preset_Default = Preset("Glide");

        stage = &world.CreateNode("Stage").Add<EnvironmentManager>();
        stage->_envPrefab = "TestEnvironment";
        // Listening starts before Initialize, so an empty list after SetUp proves that placing the
        // environment raised nothing.
        stage->onWayPointChanged.Add(stage, [this](engine::Node* waypoint) { raised.push_back(waypoint); });
        world.Tick(frame);
        stage->Initialize();
    }

    const CameraEventObject* Preset(const char* id) const { return set.Find<CameraEventObject>(id); }

    void Run(double seconds)
    {
        // The small margin absorbs the rounding of summed frame times, which could otherwise cost
        // one extra tick; half a second is 30 ticks.
        const double until = world.Clock().Time() + seconds - 1e-9;
        while (world.Clock().Time() < until)
            world.Tick(frame);
    }

    engine::World world;
    engine::assets::DefinitionSet set;
    RPGCamera* camera = nullptr;
    WorldAnimation_Shake* shake = nullptr;
    EntityContainerMaster* master = nullptr;
    RPGCameraHandler* handler = nullptr;
    EnvironmentManager* stage = nullptr;
    // Waypoints in the order they were raised, with a null entry where the stage reported that it
    // has none.
    std::vector<engine::Node*> raised;
};

TEST_F(StageTest, WaypointsCountBackFromTheLastAndNewOnesSnapTheCameraToItsDefaultView)
{
    // Placing the environment sets waypoint 0, which is ignored until the wave count is known.
    EXPECT_TRUE(raised.empty());
    stage->SetActiveWaypoint(3);
    EXPECT_TRUE(raised.empty());

    struct Case {
        int waves, waypoint;
    };
    // With five waypoints the index is 5 less the number of waves: 3 waves start at 2, 1 at 4 and
    // 5 at 0. Seven would give -2, which is held at 0.
    for (const Case& c : std::vector<Case>{{3, 2}, {1, 4}, {5, 0}, {7, 0}}) {
        stage->SetActiveWaypoint_EnemyWaves(c.waves);
        EXPECT_EQ(stage->activeWaypointIndex(), c.waypoint) << c.waves << " waves";
        EXPECT_EQ(raised.back(), stage->activeWaypoint());
        ASSERT_NE(raised.back(), nullptr);
    }
    stage->SetActiveWaypoint_EnemyWaves(3);
    // Waves count from 0, so wave 2 is the third and last of three: 5 - 3 + 2 = 4.
    stage->SetActiveWaypoint_CurrentEnemyWave(2);
    EXPECT_EQ(stage->activeWaypointIndex(), 4);
    // Index 4 is the last of the five, so neither an index past the end nor a step forward may
    // change it.
    stage->SetActiveWaypoint(9);
    EXPECT_EQ(stage->activeWaypointIndex(), 4);
    stage->NextActiveWaypoint();
    EXPECT_EQ(stage->activeWaypointIndex(), 4);

    // The camera answers each waypoint with its instant default view, reached on the next frame.
    int arrivals = 0;
    RPGCamera::OnCameraMovementEnded().Add(stage, [&arrivals] { ++arrivals; });
    // The camera is put far from the preset's view, so finding it there after one tick can only be
    // the work of the snap.
    camera->Node().SetPosition({30, 30, 30});
    stage->SetActiveWaypoint(1);
    world.Tick(frame);
    // The Snap preset has no focus, so its offsets are world positions: the camera stands at (0,
    // 2, -10) and looks at (0, 2, 0), which is straight along +z.
    EXPECT_NEAR(glm::distance(camera->Node().Position(), glm::vec3(0, 2, -10)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(camera->Node().Forward(), glm::vec3(0, 0, 1)), 1, 1e-4f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(StageTest, AStageWithoutWaypointsReportsNoneAndNeverIndexesOutside)
{
    stage->_envPrefab = "TestEnvironmentBare";
    // Setting the prefab's name is not enough; LoadPrefab replaces the environment that SetUp
    // placed.
    stage->LoadPrefab();
    world.Tick(frame);
    stage->SetActiveWaypoint_EnemyWaves(3);
    ASSERT_FALSE(raised.empty());
    // Listeners are still told, with a null waypoint, so a listener has to cope with null. The
    // index rests at 0 even though there is nothing at 0.
    EXPECT_EQ(raised.back(), nullptr);
    EXPECT_EQ(stage->activeWaypoint(), nullptr);
    EXPECT_EQ(stage->activeWaypointIndex(), 0);
}

TEST_F(StageTest, AWavesEnemiesStandInACentredRowAndEmptySpawnPointsStayPut)
{
    const auto points = stage->enemySpawnPoints();
    ASSERT_EQ(points.size(), 5u);
    struct Case {
        // Indices of the spawn points that hold an enemy, in ascending order.
        std::vector<int> occupied;
        // Expected x of those points, in the same order. The gap depends on the count: 4 for two
        // enemies, 3 for three, 2.5 for four. The row starts at minus half its width, so four
        // start at -1.5 * 2.5 = -3.75.
        std::vector<float> xs;
    };
    for (const Case& c : std::vector<Case>{
             {{0, 2, 4}, {-3, 0, 3}}, {{0, 1, 2, 3}, {-3.75f, -1.25f, 1.25f, 3.75f}}, {{3}, {0}}, {{1, 3}, {-2, 2}}}) {
        for (int i = 0; i < 5; ++i) {
            // An x of 100 and more marks a point as untouched, so one that should stay put can be
            // told from one that was moved.
            points[static_cast<std::size_t>(i)]->SetLocalPosition({100.0f + static_cast<float>(i), 0.5f, 0});
            // Enemies of the previous case are detached. Taking child 0 until none is left avoids
            // indexing into a list that shrinks with each removal.
            while (points[static_cast<std::size_t>(i)]->ChildCount() > 0)
                points[static_cast<std::size_t>(i)]->Child(0).SetParent(nullptr);
        }
        // A point counts as occupied because it has a child; nothing else tells the manager where
        // the enemies are.
        for (int index : c.occupied)
            world.CreateNode("Enemy", points[static_cast<std::size_t>(index)].Get());
        stage->OnEnemyWaveFinishedSpawning(0);
        world.Tick(frame);
        // k moves on only at occupied points, which pairs them with xs by order and not by index:
        // with point 3 alone occupied, it takes xs[0] = 0 and the others keep 100, 101, 102 and
        // 104.
        for (int i = 0, k = 0; i < 5; ++i) {
            const glm::vec3 local = points[static_cast<std::size_t>(i)]->LocalPosition();
            const bool occupied = std::find(c.occupied.begin(), c.occupied.end(), i) != c.occupied.end();
            EXPECT_FLOAT_EQ(local.x, occupied ? c.xs[static_cast<std::size_t>(k++)] : 100.0f + static_cast<float>(i))
                << c.occupied.size() << " enemies, point " << i;
            EXPECT_FLOAT_EQ(local.y, 0.5f);
        }
    }
    // The two sides were freed from the environment and turned to face each other.
    EXPECT_EQ(points.front()->Parent()->Parent(), nullptr);
    // The enemies stand at positive z, so facing the players means looking along -z.
    EXPECT_NEAR(glm::dot(points.front()->Parent()->Forward(), glm::vec3(0, 0, -1)), 1, 1e-4f);
}

TEST_F(StageTest, AGradualEventGlidesForASecondAndANewOneStartsFromWhereTheCameraIs)
{
    camera->Node().SetPosition({0, 0, 0});
    shake->PlayAnim();
    ASSERT_TRUE(shake->IsPlaying());
    handler->SetCam_Default();
    // The handler stops a running shake as it starts the event, within the call and before any
    // tick.
    EXPECT_FALSE(shake->IsPlaying());
    // No side has the turn: the defending party's focus falls back to the field's middle.
    const glm::vec3 target{8, 0, 0};
    // The preset's x offset of 4 times its magnitude of 2 gives 8, added to a middle at the
    // origin.
    EXPECT_EQ(handler->desiredCameraPos(), target);
    Run(0.5);
    const glm::vec3 halfway = camera->Node().Position();
    // Half the glide's second has passed. The bounds are wide on purpose: they show the camera
    // under way without fixing the curve it follows.
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 7.5f);

    handler->SetCameraEvent(*Preset("Snap"));
    world.Tick(frame);
    EXPECT_NEAR(glm::distance(camera->Node().Position(), glm::vec3(0, 2, -10)), 0, 1e-4f);
    // The interrupted glide had half a second left. Staying put for a whole one shows that the new
    // event ended it and that nothing pulls the camera on towards (8, 0, 0).
    Run(1);
    EXPECT_NEAR(glm::distance(camera->Node().Position(), glm::vec3(0, 2, -10)), 0, 1e-4f);
}

TEST_F(StageTest, FociResolveToTheFieldsMiddleOrTheOriginAndCollectionsNeverFailAnIndex)
{
    CameraEvent event;
    event._relativeFollowPosition._focusOffset = {1, 2, 3, 1};
    for (CameraFocus focus : {CameraFocus::Attacker, CameraFocus::Defender, CameraFocus::AttackerParty,
                              CameraFocus::DefenderParty, CameraFocus::Null}) {
        // With no attack under way and the middle at the origin, all five foci come to the bare
        // offset times a magnitude of 1.
        event._relativeFollowPosition._entityToFocus = focus;
        EXPECT_EQ(handler->GetDesiredCameraPos(event), glm::vec3(1, 2, 3)) << static_cast<int>(focus);
    }
    // A value outside the enum gives the origin itself, with the offset left out.
    event._relativeFollowPosition._entityToFocus = static_cast<CameraFocus>(9);
    EXPECT_EQ(handler->GetDesiredCameraPos(event), glm::vec3(0));

    // Once an attack has fixed its defender, the defender focus stands on that figure, offset
    // along its own axes: turned a quarter about y, its forward is the world's x.
    auto& travel = world.CreateNode("Travel").Add<MeleeTravelManager>();
    engine::Node& defender = world.CreateNode("Defender");
    defender.SetPosition({10, 0, 6});
    defender.SetLocalEulerAngles({0, 90, 0});
    travel._defenderInstance = &defender.Add<CharacterInstanceWorld>();
    event._relativeFollowPosition._entityToFocus = CameraFocus::Defender;
    event._relativeFollowPosition._focusOffset = {0, 1, 2, 1};
    const glm::vec3 point = handler->GetDesiredCameraPos(event);
    // Forward 2 becomes +2 in x and up 1 stays +1 in y: (10, 0, 6) turns into (12, 1, 6).
    EXPECT_NEAR(glm::distance(point, glm::vec3(12, 1, 6)), 0, 1e-4f);
    // Without an attack manager there is no attacker figure: the field's middle stands in.
    event._relativeFollowPosition._entityToFocus = CameraFocus::Attacker;
    EXPECT_EQ(handler->GetDesiredCameraPos(event), glm::vec3(0, 1, 2));
    EXPECT_EQ(master->midPoint(), glm::vec3(0));
    master->EnemyContainer()->AddObjectToGroup(world.CreateNode("Ogre"));
    // The figure was created away from the container, yet the group's midpoint reads as the
    // container's own place at z 6.
    EXPECT_EQ(master->EnemyContainer()->groupMidpoint(), glm::vec3(0, 0, 6));

    EXPECT_EQ(RPGCameraHandler::ActiveTurnOf(0), RPGCameraHandler::ActiveTurn::Player);
    EXPECT_EQ(RPGCameraHandler::ActiveTurnOf(1), RPGCameraHandler::ActiveTurn::Enemy);
    // Sides other than 0 and 1 map to Null, so an undecided turn needs no check beforehand.
    EXPECT_EQ(RPGCameraHandler::ActiveTurnOf(2), RPGCameraHandler::ActiveTurn::Null);

    const auto* both = set.Find<CameraEventObjectCollection>("Both");
    ASSERT_NE(both, nullptr);
    // Index 1 is the second id in the JSON list.
    EXPECT_EQ(both->CameraEventObject_ByIndex(1), Preset("Glide"));
    // Index 2 is past the end of a list of two, and a member still comes back. Which one is left
    // open, so the test accepts either and asks twenty times.
    for (int i = 0; i < 20; ++i) {
        const CameraEventObject* picked = both->CameraEventObject_ByIndex(2);
        EXPECT_TRUE(picked == Preset("Snap") || picked == Preset("Glide"));
    }
}

} // namespace

namespace {

TEST_F(StageTest, TheSecondRigSnapsAtOnceAndStepsTowardsItsGoalsAtItsRates)
{
    engine::Node& rig = world.CreateNode("Rig");
    auto& container = rig.Add<CameraContainer>();
    // The rig and its lens share the work: positions are applied to the rig's node, directions to
    // the lens below it.
    container._cameraTransform = &rig.AddChild("Lens");
    ASSERT_EQ(CameraContainer::Instance(), &container);
    // Snaps act within the call, which gives the steps below a known start without a tick.
    container.SnapCameraPosition({0, 0, 0});
    container.SnapCameraToward({0, 0, 1});

    // At a move rate of 6 a frame of 1/60 s covers a tenth of the way.
    container.SetCameraSpeeds(6, 6);
    // The steps are scaled by the current frame's length, so one tick has to run first. The
    // position then goes 6 / 60 of the way from 0 to 10, which is 1.
    world.Tick(frame);
    container.SetContainerPosition({10, 0, 0});
    EXPECT_NEAR(rig.Position().x, 1, 1e-3f);
    container.FaceCameraToward({1, 0, 0});
    const glm::vec3 forward = container._cameraTransform->Forward();
    // A tenth of the turn from +z to +x leaves the camera looking mostly along z; the bounds allow
    // for either a straight or a circular blend.
    EXPECT_GT(forward.x, 0.1f);
    EXPECT_GT(forward.z, 0.9f);

    container.SnapCameraToward({1, 0, 0});
    EXPECT_NEAR(glm::distance(container._cameraTransform->Forward(), glm::vec3(1, 0, 0)), 0, 1e-4f);
    // A zero direction has no heading and leaves the camera as it was.
    container.FaceCameraToward({0, 0, 0});
    EXPECT_NEAR(glm::distance(container._cameraTransform->Forward(), glm::vec3(1, 0, 0)), 0, 1e-4f);

    auto& shaker = rig.AddChild("Shaker").Add<LerpedShaker>();
    container.lerpedShaker = &shaker;
    container.ShakeCamera();
    EXPECT_TRUE(shaker.IsShaking());
}

TEST(AnimatedTextureTest, RowsAdvanceByTheSheetsColumnsOnSheetsThatAreNotSquare)
{
    // Four columns, two rows: cells 0..3 on the top row, 4..7 below; an index past the last cell starts the
    // sheet over instead of leaving the picture.
    struct Case {
        int index;
        // Share of the sheet, with v counted up from the bottom: on two rows the top one starts at
        // 0.5.
        glm::vec2 offset;
    };
    // The column is the index modulo 4 and the row the index divided by 4, after wrapping at 8
    // cells. Index 9 wraps to 1, column 1 of the top row; 14 wraps to 6, column 2 of the lower
    // one.
    for (const Case& c : std::vector<Case>{
             {0, {0, 0.5f}}, {3, {0.75f, 0.5f}}, {4, {0, 0}}, {7, {0.75f, 0}}, {9, {0.25f, 0.5f}}, {14, {0.5f, 0}}})
        EXPECT_EQ(animatedTexture::OffsetOf(c.index, 4, 2), c.offset) << c.index;
}

} // namespace
