/*
 * Drives a real world through a headless runner and checks when a particle system emits, how many
 * particles it holds and when it counts as finished. Make builds a short one-shot system, and each
 * test adjusts its fields, steps the clock and reads the state back. TearDown fails a test if the
 * world reported a fault along the way.
 */
#include "engine/render/app_loop.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    ParticleSystem& Make()
    {
        Node& n = world.CreateNode("Sparks");
        World::BuildScope scope;
        auto& p = n.Add<ParticleSystem>();
        p.loop = false;
        // Half a second at 20 a second gives about ten particles, each living 1 s, so the last one
        // dies shortly before 1.5 s.
        p.duration = 0.5f;
        p.rateOverTime = 20;
        p.startLifetime = 1;
        return p;
    }

    World world;
    HeadlessRunner runner{world, 100, 100, false};
};

TEST_F(ParticleSystemTest, IsPlayingEndsOnlyAfterTheLastParticleDies)
{
    ParticleSystem& p = Make();
    runner.Step();
    EXPECT_TRUE(p.IsPlaying());
    runner.StepSeconds(0.6f);
    // Emission is over but particles live on.
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_GT(p.ParticleCount(), 0);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_TRUE(runner.StepUntil([&] { return !p.IsPlaying(); }, 70));
    EXPECT_EQ(p.ParticleCount(), 0);
    // Looking at the clock: the last particle was born before 0.5 s and lives 1 s.
    EXPECT_LT(world.Clock().Time(), 1.6);
    EXPECT_GT(world.Clock().Time(), 1.3);
}

TEST_F(ParticleSystemTest, StopKeepsParticlesUnlessClearedAndBurstsAndDelayCount)
{
    ParticleSystem& p = Make();
    p.rateOverTime = 0;
    p.Stop();
    // The burst puts out 7 particles twice, 0.1 s apart. With the 0.2 s delay they come at 0.3 s
    // and 0.4 s, so there are none at 0.25 s and 14 at 0.45 s.
    p.bursts = {{0.1f, 7, 2, 0.1f}};
    p.startDelay = 0.2f;
    p.Play();
    runner.StepSeconds(0.25f);
    EXPECT_EQ(p.ParticleCount(), 0);
    runner.StepSeconds(0.2f);
    EXPECT_EQ(p.ParticleCount(), 14);
    p.Stop();
    EXPECT_TRUE(p.IsPlaying());
    p.Stop(true);
    EXPECT_FALSE(p.IsPlaying());

    p.Emit(3);
    auto live = std::vector<Particle>(p.Particles().begin(), p.Particles().end());
    ASSERT_EQ(live.size(), 3u);
    // An age equal to the lifetime is already too old, so the next step removes this one and
    // leaves two of three.
    live[0].age = live[0].lifetime;
    p.SetParticles(live);
    runner.Step();
    EXPECT_EQ(p.ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, ASeedReplaysTheSameParticles)
{
    ParticleSystem& p = Make();
    p.startSpeed = {1, 4};
    p.shape = ParticleSystem::Shape::Circle;
    p.gravityModifier = 1;
    auto run = [&] {
        // Both the seed and the leftover particles must be reset before Play, or the second run
        // would start from a different state than the first.
        world.Random().Seed(7);
        p.Stop(true);
        p.Play();
        runner.StepSeconds(0.3f);
        std::vector<glm::vec3> out;
        for (const Particle& q : p.Particles())
            out.push_back(q.position);
        return out;
    };
    const auto first = run();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(), first);
}

} // namespace
} // namespace engine::render
