/*
 * Checks that a pool hands the same nodes out again without setting them up anew, and that pools
 * can be found, renamed and destroyed by name. The fixture registers a small template whose child
 * carries a component that counts its life-cycle calls. Tests spawn and despawn through the pool
 * and move time on with Frame, which matters for delayed returns and for destruction.
 */
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Counts its life-cycle calls and carries state that a reuse must keep.
class Counter : public Component {
public:
    int awakes = 0, starts = 0, enables = 0, disables = 0;
    int hits = 0;
    glm::vec3 positionAtEnable{0};

protected:
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
    void OnEnable() override
    {
        ++enables;
        // Recording the position at this moment shows whether a spawned node is placed before it
        // is activated. Reading it later could not tell the two orders apart.
        positionAtEnable = Node().Position();
    }
    void OnDisable() override { ++disables; }
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest()
    {
        ResetFaultCount();
        // The counter sits on a child, not on the root, so the tests also show that activating and
        // deactivating the root reaches the nodes below it.
        RegisterTemplate("PoolTestTile", [](Node& root) { root.AddChild("Face").Add<Counter>(); });
        pool = &world.CreateNode("Pools").Add<Pool>("TilePool");
        board = &world.CreateNode("Board");
    }
    ~PoolTest() override { EXPECT_EQ(FaultCount(), 0); }

    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            world.Tick(0.1f);
    }

    World world;
    Pool* pool = nullptr;
    Node* board = nullptr;
};

// The node must come from the test template, since the result of Find is used without a check.
Counter& Face(Node& tile)
{
    return tile.Find("Face")->Require<Counter>();
}

TEST_F(PoolTest, ReuseKeepsStateAndRunsNoSecondAwakeOrStart)
{
    EXPECT_EQ(Pool::Find("TilePool"), pool);
    EXPECT_EQ(Pool::Find("NoSuchPool"), nullptr);

    Node& tile = pool->Spawn("PoolTestTile", {3, 4, 0}, glm::quat(1, 0, 0, 0), board);
    EXPECT_EQ(Face(tile).positionAtEnable, glm::vec3(3, 4, 0)) << "OnEnable must see the spawn position";
    EXPECT_EQ(tile.Parent(), board);
    Frame();
    Face(tile).hits = 7;
    EXPECT_TRUE(pool->IsSpawned(tile));

    EXPECT_TRUE(pool->Despawn(tile));
    EXPECT_FALSE(pool->Despawn(tile)) << "a second despawn is not a spawn any more";
    EXPECT_FALSE(tile.ActiveSelf());
    EXPECT_EQ(tile.Parent(), &pool->Node());
    EXPECT_EQ(pool->FreeCount("PoolTestTile"), 1);
    Frame();

    Node& again = pool->Spawn("PoolTestTile", {1, 1, 0}, glm::quat(1, 0, 0, 0), board);
    Frame(2);
    EXPECT_EQ(&again, &tile);
    const Counter& c = Face(again);
    // The value set before the despawn is still there, because reuse does not reset a component's
    // fields. Awake and Start have run once over both spawns, while OnEnable has run once for
    // each.
    EXPECT_EQ(c.hits, 7);
    EXPECT_EQ(c.awakes, 1);
    EXPECT_EQ(c.starts, 1);
    EXPECT_EQ(c.enables, 2);
    EXPECT_EQ(c.disables, 1);
    EXPECT_EQ(c.positionAtEnable, glm::vec3(1, 1, 0));
}

TEST_F(PoolTest, LiveSpawnsInOrderDespawnAllAndForeignNodes)
{
    Node& a = pool->Spawn("PoolTestTile", board);
    // Without a parent argument the instance stays under the pool's own node.
    Node& b = pool->Spawn("PoolTestTile");
    Node& c = pool->Spawn("PoolTestTile", board);
    EXPECT_EQ(b.Parent(), &pool->Node());
    pool->Despawn(a);
    Node& d = pool->Spawn("PoolTestTile");
    EXPECT_EQ(&d, &a);
    // The order follows the latest spawn, not the first creation: "a" was returned and reused, so
    // it moves behind "b" and "c".
    EXPECT_EQ(pool->Spawned(), (std::vector<Node*>{&b, &c, &a}));
    EXPECT_EQ(pool->Count(), 3);

    Node& stranger = world.CreateNode("Stranger");
    EXPECT_FALSE(pool->IsSpawned(stranger));
    // A node that the pool did not spawn is refused and left as it was, still active.
    EXPECT_FALSE(pool->Despawn(stranger));
    EXPECT_TRUE(stranger.ActiveSelf());

    pool->DespawnAll();
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->FreeCount("PoolTestTile"), 3);
    EXPECT_THROW(pool->Spawn("NoSuchTemplate"), std::invalid_argument);
}

TEST_F(PoolTest, DelayedDespawnWaitsAndIsCancelledByAnEarlierReturn)
{
    Node& tile = pool->Spawn("PoolTestTile", board);
    // After two frames 0.2 s have passed and the tile is still out. The third frame reaches 0.3 s,
    // past the delay of 0.25 s.
    pool->Despawn(tile, 0.25f);
    Frame(2); // 0.2 s
    EXPECT_TRUE(pool->IsSpawned(tile));
    Frame();
    EXPECT_FALSE(pool->IsSpawned(tile));
    EXPECT_EQ(tile.Parent(), &pool->Node());

    // Returned at once and spawned again before the delay ran out: the old delay no longer applies.
    Node& again = pool->Spawn("PoolTestTile", board);
    pool->Despawn(again, 0.25f);
    pool->Despawn(again);
    // The only free instance is the one just returned, so this spawn brings back the node that
    // "again" refers to. Four frames make 0.4 s, so a delay left over from the earlier spawn would
    // have run out by the check.
    pool->Spawn("PoolTestTile", board);
    Frame(4);
    EXPECT_TRUE(pool->IsSpawned(again));

    // Under a parent of the caller's choice.
    Node& shelf = world.CreateNode("Shelf");
    pool->Despawn(again, 0.1f, &shelf);
    Frame(2);
    EXPECT_EQ(again.Parent(), &shelf);
    EXPECT_FALSE(again.ActiveSelf());
}

TEST_F(PoolTest, DestroyingThePoolDestroysItsInstances)
{
    // A Ref turns empty once its node is destroyed. One instance lives under the board and the
    // other is parked in the pool, so the pool has to destroy nodes outside its own subtree too.
    Ref<Node> spawned = pool->Spawn("PoolTestTile", board);
    Ref<Node> parked = pool->Spawn("PoolTestTile");
    pool->Despawn(*parked);
    EXPECT_TRUE(Pool::Exists("TilePool"));
    EXPECT_TRUE(Pool::DestroyPool("TilePool"));
    EXPECT_FALSE(Pool::Exists("TilePool")) << "a pool on its way out is not found";
    EXPECT_FALSE(Pool::DestroyPool("TilePool"));
    // The name is given up at once, but the nodes are checked only after a frame has passed.
    Frame();
    EXPECT_FALSE(spawned);
    EXPECT_FALSE(parked);

    // Named by its node when it has no name of its own.
    world.CreateNode("EffectPool").Add<Pool>();
    EXPECT_TRUE(Pool::Exists("EffectPool"));
}

TEST_F(PoolTest, FindFollowsRenamesAndReplacements)
{
    // Looking the pool up first matters, as it gives Find a result that the rename must then make
    // invalid.
    EXPECT_EQ(Pool::Find("TilePool"), pool);
    pool->SetName("OldTilePool");
    EXPECT_EQ(Pool::Find("TilePool"), nullptr) << "a pool found before is not kept under its old name";
    EXPECT_EQ(Pool::Find("OldTilePool"), pool);

    Pool& replacement = world.CreateNode("MorePools").Add<Pool>("TilePool");
    EXPECT_EQ(Pool::Find("TilePool"), &replacement);
    replacement.Node().Destroy();
    // A pool whose node is being destroyed is no longer found, even before the next frame. The
    // first pool can then take the name back.
    EXPECT_EQ(Pool::Find("TilePool"), nullptr);
    Frame();
    pool->SetName("TilePool");
    EXPECT_EQ(Pool::Find("TilePool"), pool);
}

} // namespace
} // namespace engine
