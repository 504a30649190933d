/*
 * Runs the sound system against the baked audio content and checks clips, playback, groups,
 * playlists, the mixer and definition loading. Time moves just when a test ticks the world,
 * through Run or Tick, so sounds end and volumes fade at predictable frames. Most tests use the
 * silent output, which keeps time without a device; the last one repeats the basics on a device
 * output. A handle turns false once its sound has ended, and the fixture fails a test that leaves
 * a fault behind.
 */
#include "engine/audio/sound_source.h"
#include "sound_test_support.h"

#include <set>
#include <string>
#include <vector>

namespace engine::audio {
namespace {

/// Counts end events, and when they came.
class EndWatcher : public Component {
public:
    std::vector<double> ends;
    void Watch(const SoundHandle& h)
    {
        // Passing this as the owner ties the listener to the component, so it is not called after
        // the component is gone. The handle must still be live here, since it is dereferenced.
        h->ended.Add(this, [this] { ends.push_back(Time().UnscaledTime()); });
    }
};

TEST_F(SoundTest, BakedContentHasEveryClipWithSensibleLengths)
{
    SoundSystem& sound = Sound();
    const std::vector<std::string> effects = {
        "button_click", "tab_switch", "popup_open", "popup_close",     "tile_swap",  "match_1",
        "match_2",      "match_3",    "tile_drop",  "hero_attack_hit", "skill_cast", "enemy_hit",
        "heal",         "buff",       "coin",       "reward_fanfare",  "level_up",   "error_buzz"};
    for (const auto& name : effects) {
        const ClipInfo* clip = sound.FindClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->kind, ClipKind::Wave);
        EXPECT_GT(clip->length, 0.02) << name;
        EXPECT_LT(clip->length, 2.0) << name;
    }
    for (const char* loop : {"title", "menu_loop", "battle_loop"}) {
        ASSERT_TRUE(sound.ClipLength(loop)) << loop;
        // The bounds are loose on purpose of range: a loop may last 30 to 90 seconds, a sting more
        // than 3 and less than 15.
        EXPECT_GE(*sound.ClipLength(loop), 30.0) << loop;
        EXPECT_LE(*sound.ClipLength(loop), 90.0) << loop;
    }
    for (const char* sting : {"victory", "defeat"}) {
        ASSERT_TRUE(sound.ClipLength(sting)) << sting;
        EXPECT_GT(*sound.ClipLength(sting), 3.0) << sting;
        EXPECT_LT(*sound.ClipLength(sting), 15.0) << sting;
    }
    // The game's own music names reach the baked clips.
    EXPECT_EQ(sound.FindClip("2019.7.18 - Tavorin Lobby Final"), sound.FindClip("menu_loop"));
}

TEST_F(SoundTest, SilentPlaybackEndsWhenTheClipWouldHaveEnded)
{
    SoundSystem& sound = Sound();
    EXPECT_FALSE(sound.Audible());
    auto& watcher = world.CreateNode("W").Add<EndWatcher>();

    const double length = *sound.ClipLength("reward_fanfare");
    const double start = world.Clock().UnscaledTime();
    SoundHandle now = sound.Play("reward_fanfare");
    SoundHandle later = sound.Play("reward_fanfare", {.delay = 0.5f, .volume = 0.5f});
    ASSERT_TRUE(now && later);
    EXPECT_DOUBLE_EQ(now->Length(), length);
    EXPECT_EQ(sound.PlayingCount("reward_fanfare"), 2);
    watcher.Watch(now);
    watcher.Watch(later);

    // Long enough for both sounds: the delayed one ends at 0.5 s plus the clip length, half a
    // second before this run does.
    Run(length + 1.0);
    ASSERT_EQ(watcher.ends.size(), 2u);
    // Each end comes on the first frame at or after its end time.
    EXPECT_GE(watcher.ends[0], start + length);
    // An end is noticed on a frame, so it can come up to one frame late. The extra 1e-6 absorbs
    // rounding in the summed frame times.
    EXPECT_LT(watcher.ends[0], start + length + frame + 1e-6);
    EXPECT_GE(watcher.ends[1], start + 0.5 + length);
    EXPECT_LT(watcher.ends[1], start + 0.5 + length + frame + 1e-6);
    EXPECT_FALSE(now);
    EXPECT_FALSE(sound.IsPlaying("reward_fanfare"));
}

TEST_F(SoundTest, StoppingAndLoopingAndUnknownNames)
{
    SoundSystem& sound = Sound();
    auto& watcher = world.CreateNode("W").Add<EndWatcher>();
    EXPECT_FALSE(sound.Play("no_such_sound"));

    SoundHandle loop = sound.Play("coin", {.loop = true});
    SoundHandle once = sound.Play("coin");
    SoundHandle other = sound.Play("heal");
    watcher.Watch(loop);
    Run(5.0);
    EXPECT_TRUE(loop && loop->Playing()); // a loop outlives its clip
    EXPECT_FALSE(once);

    // Returns the number of sounds stopped. The unlooped coin ended during the five seconds above,
    // so just the loop is left to count.
    EXPECT_EQ(sound.Stop("coin"), 1);
    EXPECT_FALSE(loop->Playing());
    // Stopping takes effect at once for Playing, but the handle stays valid until the next tick
    // has delivered the end event. That is why the loop can still be dereferenced above.
    EXPECT_TRUE(watcher.ends.empty()); // the end event waits for the next frame
    world.Tick(frame);
    EXPECT_EQ(watcher.ends.size(), 1u);
    EXPECT_FALSE(loop);
    EXPECT_FALSE(other); // heal had run out on its own
}

TEST_F(SoundTest, EndListenersDieWithTheirOwner)
{
    SoundSystem& sound = Sound();
    Node& node = world.CreateNode("W");
    auto& watcher = node.Add<EndWatcher>();
    watcher.Watch(sound.Play("tile_drop"));
    node.Destroy();
    // The check is in the fixture: TearDown expects a fault count of 0, so a call into the
    // destroyed watcher that raised a fault would fail the test.
    Run(1.0); // the listener's owner is gone: no call, no fault
}

TEST_F(SoundTest, GroupsPickByTheirMode)
{
    SoundSystem& sound = Sound();
    std::vector<std::string> sequence;
    for (int i = 0; i < 4; ++i)
        sequence.push_back(sound.Play("match")->Clip());
    // The sequential group wraps round: the fourth play returns to the first clip.
    EXPECT_EQ(sequence, (std::vector<std::string>{"match_1", "match_2", "match_3", "match_1"}));

    sound.AddGroup(SoundGroup("voices", {"match_1", "match_2", "match_3"}, PickMode::RandomNoRepeat));
    std::set<std::string> seen;
    std::string last;
    for (int i = 0; i < 200; ++i) {
        const std::string pick = sound.Play("voices")->Clip();
        // On the first pass last is empty and matches no clip. After that, two equal picks in a
        // row fail the test.
        EXPECT_NE(pick, last);
        seen.insert(last = pick);
    }
    EXPECT_EQ(seen.size(), 3u);

    sound.AddGroup(SoundGroup("single", {"coin"}, PickMode::RandomNoRepeat));
    // A group of one clip has nothing else to pick, so the no-repeat rule gives way and the clip
    // repeats.
    EXPECT_EQ(sound.Play("single")->Clip(), "coin");
    EXPECT_EQ(sound.Play("single")->Clip(), "coin");
    // Variations count from zero: with three clips, 2 is the last valid index and gives "match_3",
    // while 3 gives an empty handle.
    EXPECT_FALSE(sound.PlayVariation("match", 3));
    EXPECT_EQ(sound.PlayVariation("match", 2)->Clip(), "match_3");
    // No tick has passed since the plays above, so none of them has run out yet. The check is a
    // lower bound because the "voices" group played the same clips.
    EXPECT_GE(sound.Stop("match"), 3); // a group name stops every variation
    EXPECT_FALSE(sound.IsPlaying("match"));
}

TEST_F(SoundTest, PlaylistFadesOverFramesAndStingsStop)
{
    SoundSystem& sound = Sound();
    PlaylistController& music = sound.Playlists();
    ASSERT_TRUE(music.Switch("bgm", true));
    EXPECT_EQ(music.CurrentClip(), "title");
    // A failed Trigger leaves the current track as it was.
    EXPECT_FALSE(music.Trigger("no_such_clip"));
    EXPECT_EQ(music.CurrentClip(), "title");

    // The fade goes from 1 to 0.375 in 0.5 s, which is five ticks of 0.1 s at 0.125 each. The
    // sixth tick shows that the volume stays on its target.
    sound.FadeAllPlaylists(0.375f, 0.5f);
    std::vector<float> volumes;
    for (int i = 0; i < 6; ++i) {
        world.Tick(0.1f);
        volumes.push_back(music.Volume());
    }
    const std::vector<float> expected = {0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.375f};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(volumes[i], expected[i], 1e-4) << i;
    EXPECT_FALSE(music.Fading());

    music.SetMuted(true);
    EXPECT_EQ(music.Gain(), 0.0f);
    EXPECT_TRUE(music.Playing()); // muted, not stopped

    ASSERT_TRUE(music.Trigger("victory"));
    // The controller is still muted here, so this also shows that a muted track goes on running to
    // its end.
    Run(*sound.ClipLength("victory") + 0.1);
    EXPECT_FALSE(music.Playing()); // a sting plays once

    ASSERT_TRUE(music.Trigger("battle_loop"));
    Run(*sound.ClipLength("battle_loop") + 1);
    EXPECT_EQ(music.CurrentClip(), "battle_loop"); // a loop goes on

    // The fade above left the volume at 0.375. Starting again from 1 makes the value halfway
    // through the stop 0.5.
    music.SetVolume(1);
    music.Stop(0.2f);
    Run(0.1);
    EXPECT_TRUE(music.Playing());
    // One frame is 1/60 s, about 0.083 of this 0.2 s fade, so the tolerance of 0.1 allows for
    // being a frame off.
    EXPECT_NEAR(music.Volume(), 0.5f, 0.1f);
    Run(0.2);
    EXPECT_FALSE(music.Playing());
}

TEST_F(SoundTest, MixerBusesAndSnapshots)
{
    SoundSystem& sound = Sound();
    Mixer& mixer = sound.Mixer();
    EXPECT_TRUE(mixer.SetFloat("SFX", 0.5f));
    // An unknown or unsupported name is refused with false, and the buses keep their values.
    EXPECT_FALSE(mixer.SetFloat("Master", 0.5f));
    mixer.SetMuted(Bus::Music, true);
    EXPECT_EQ(mixer.Gain(Bus::Sfx), 0.5f);
    EXPECT_EQ(mixer.Gain(Bus::Music), 0.0f);
    EXPECT_EQ(mixer.Volume(Bus::Music), 1.0f); // a mute keeps the volume

    EXPECT_FALSE(sound.TransitionToSnapshot("Nope", 1));
    ASSERT_TRUE(sound.TransitionToSnapshot("VoiceOver", 1));
    Run(0.5);
    // The snapshot takes music from 1 to 0.375 over one second, so halfway it stands near 0.6875.
    // Effects start from the 0.5 set above and head for 1, which gives 0.75. The mute on music
    // does not hold up its volume.
    EXPECT_NEAR(mixer.Volume(Bus::Music), 1 - 0.625f * 0.5f, 0.02f);
    EXPECT_NEAR(mixer.Volume(Bus::Sfx), 0.75f, 0.02f);
    Run(0.6);
    EXPECT_FLOAT_EQ(mixer.Volume(Bus::Music), 0.375f);
    EXPECT_FLOAT_EQ(mixer.Volume(Bus::Sfx), 1.0f);
}

TEST_F(SoundTest, BadDefinitionsNameTheKeyAndKeepTheRest)
{
    SoundSystem& sound = Sound();
    const auto problems = sound.LoadDefinitionsText(R"({
        "groups": [ { "name": "ok", "clips": ["coin", "nope"] }, { "name": "bad", "clips": [], "pick": "often" } ],
        "playlists": [ { "name": "extra", "tracks": [ { "clip": "title", "fade": 1 } ] } ],
        "colour": 1
    })",
                                                    "test.json");
    const std::vector<std::string> expected = {
        "test.json: groups[0].clips: unknown clip \"nope\"",
        "test.json: groups[1].pick: expected random, random_no_repeat or sequential",
        "test.json: playlists[0].tracks[0].fade: unknown field", "test.json: colour: unknown field"};
    // Problems are compared in order, with the file name and the path of the key in front. A bad
    // entry does not discard its neighbours: "ok" loses "nope" but keeps "coin".
    EXPECT_EQ(problems, expected);
    ASSERT_TRUE(sound.Group("ok"));
    EXPECT_EQ(sound.Group("ok")->Clips(), std::vector<std::string>{"coin"});
    EXPECT_EQ(sound.LoadDefinitionsText("{", "x.json").size(), 1u);
}

TEST_F(SoundTest, SoundSourcePlaysOnAwakeAndStopsWhenDisabled)
{
    Sound();
    Node& node = world.CreateNode("Fx");
    // The node is inactive while the fields are set, so that switching it on is what starts the
    // clip.
    node.SetActive(false);
    auto& source = node.Add<SoundSource>();
    source.clip = "skill_cast";
    source.playOnAwake = true;
    node.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = false;
    source.Play();
    Run(1.0);
    EXPECT_FALSE(source.IsPlaying()); // ran out
}

TEST_F(SoundTest, DeviceOutputBehavesLikeSilentOutput)
{
    // With SDL_AUDIODRIVER=dummy the device opens and mixes into nothing.
    SoundSystem& sound = Sound(Output::Device);
    EXPECT_TRUE(sound.Audible());
    auto& watcher = world.CreateNode("W").Add<EndWatcher>();
    watcher.Watch(sound.Play("heal"));
    sound.Play("coin", {.delay = 0.1f, .loop = true});
    ASSERT_TRUE(sound.Playlists().Switch("bgm", true));
    // The margin of 0.05 s is three frames, enough for the end event to be delivered. The looping
    // coin must survive it.
    Run(*sound.ClipLength("heal") + 0.05);
    EXPECT_EQ(watcher.ends.size(), 1u);
    EXPECT_TRUE(sound.IsPlaying("coin"));
    sound.StopAll();
    world.Tick(frame);
    EXPECT_FALSE(sound.IsPlaying("coin"));
}

} // namespace
} // namespace engine::audio
