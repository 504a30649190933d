/*
 * Runs small state machine templates, written as JSON text, and checks what their audio actions do
 * to the mixer's bus volumes. The fixture registers the actions and adds a silent sound system
 * with one snapshot before a test loads its template and puts a StateMachine on a node. Run then
 * ticks the world for a given time, so waits and fades follow the world's clock and not real time.
 */
#include "engine/audio/sound_system.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/tutorials/actions/general_actions.h"

#include <gtest/gtest.h>
#include <string>

namespace {

namespace audio = engine::audio;

// Music drops to 0.25 at once, and after half a second the move to "Quiet" begins. That action
// finishes without waiting out its timeToReach, so the machine can be in "Done" while the volumes
// are still moving.
constexpr const char* mixFlow = R"({
  "name": "TestMix",
  "start": "Dim",
  "states": {
    "Dim": {
      "actions": [{"action": "SetAudioMixerFloatParameter", "parameter": "Music", "value": 0.25}],
      "transitions": {"FINISHED": "Wait"}
    },
    "Wait": {
      "actions": [{"action": "Wait", "seconds": 0.5}],
      "transitions": {"FINISHED": "Snapshot"}
    },
    "Snapshot": {
      "actions": [{"action": "TransitionToAudioMixerSnapshot", "snapshot": "Quiet", "timeToReach": 1}],
      "transitions": {"FINISHED": "Done"}
    },
    "Done": {}
  }
})";

constexpr const char* badFlow = R"({
  "name": "TestBadMix",
  "start": "Parameter",
  "states": {
    "Parameter": {"actions": [{"action": "SetAudioMixerFloatParameter", "parameter": "Voices", "value": 0.5}]}
  }
})";

constexpr const char* badSnapshotFlow = R"({
  "name": "TestBadSnapshot",
  "start": "Snapshot",
  "states": {
    "Snapshot": {"actions": [{"action": "TransitionToAudioMixerSnapshot", "snapshot": "Nope", "timeToReach": 1}]}
  }
})";

/// A silent sound system with one authored snapshot, and the general actions.
class MixerActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fault count is shared beyond one test, so it starts from zero here.
        engine::ResetFaultCount();
        KTR::FlowdeckActions::RegisterGeneralActions();
        sound = &world.AddSystem<audio::SoundSystem>(audio::SoundSystem::Options{{}, audio::Output::Silent, {}});
        ASSERT_TRUE(sound
                        ->LoadDefinitionsText(
                            R"({"snapshots": [{"name": "Quiet", "volumes": {"SFX": 0.5, "Music": 0}}]})", "test.json")
                        .empty());
    }

    void Run(double seconds)
    {
        // The small allowance absorbs rounding: if the summed steps of 1/60 end a hair below the
        // target, no extra tick is run.
        const double until = world.Clock().UnscaledTime() + seconds - 1e-9;
        while (world.Clock().UnscaledTime() < until)
            world.Tick(1.0f / 60);
    }

    float Music() const { return sound->Mixer().Volume(audio::Bus::Music); }

    engine::World world;
    audio::SoundSystem* sound = nullptr;
};

TEST_F(MixerActions, AStateMachineSetsABusAndMovesToASnapshotOverTime)
{
    ASSERT_TRUE(engine::flow::Templates().LoadText(mixFlow, "mix.json").empty());
    auto& machine = world.CreateNode("Lesson").Add<engine::flow::StateMachine>("TestMix");
    Run(0.1);
    EXPECT_FLOAT_EQ(Music(), 0.25f);
    EXPECT_FLOAT_EQ(sound->Mixer().Volume(audio::Bus::Sfx), 1);
    // About 1.0 s has now passed. The snapshot began near 0.5 s and takes 1 s, so Music is partway
    // between 0.25 and 0.
    Run(0.9);
    EXPECT_EQ(machine.ActiveStateName(), "Done");
    EXPECT_GT(Music(), 0.0f) << "the snapshot is reached over its time, not at once";
    EXPECT_LT(Music(), 0.25f);
    // About 2.0 s in all, past the snapshot's end near 1.5 s.
    Run(1.0);
    EXPECT_FLOAT_EQ(Music(), 0);
    EXPECT_FLOAT_EQ(sound->Mixer().Volume(audio::Bus::Sfx), 0.5f);
    EXPECT_EQ(engine::FaultCount(), 0);
}

TEST_F(MixerActions, AnUnknownParameterOrSnapshotIsAFaultAndChangesNothing)
{
    for (const char* flow : {badFlow, badSnapshotFlow}) {
        SCOPED_TRACE(flow);
        engine::ResetFaultCount();
        ASSERT_TRUE(engine::flow::Templates().LoadText(flow, "bad.json").empty());
        // Compares addresses, not text, which works because flow is one of the two constants in
        // the list.
        const std::string name = flow == badFlow ? "TestBadMix" : "TestBadSnapshot";
        auto& node = world.CreateNode("Lesson");
        node.Add<engine::flow::StateMachine>(name);
        Run(0.1);
        EXPECT_EQ(engine::FaultCount(), 1);
        EXPECT_FLOAT_EQ(Music(), 1);
        // Removes this round's machine, so that the next round's single expected fault can come
        // only from its own.
        node.Destroy();
        Run(0.1);
    }
    // The faults were expected, so the count is put back to zero for whatever runs next.
    engine::ResetFaultCount();
}

} // namespace
