/*
 * Tests the sound manager on a silent sound system: voice groups loaded and disposed by id,
 * effects picked by kind and index, music switching and the sound settings. A voice line takes
 * three steps: preload the group, tick until it is there, then play it by id. Playing raises a
 * flag that refuses a further line until this one ends, is stopped or has its group disposed. The
 * static calls act on the one live manager, so the fixture builds it before a test starts. Results
 * are read from the counts of playing clips, the playlist volume and the flag.
 */
#include "engine/audio/sound_system.h"
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/core/audio/sfx_dynamic_group_manager.h"
#include "game/core/audio/sfx_manager.h"
#include "game/shell/settings_api.h"
#include "sound_world.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

using Brelvik::Tavorin::Settings::SettingsAPI;

namespace {

/// A voice group of two lines, one of one line, an empty one, and a manager configured as the
/// game's template is.
class SFXManagerTest : public SoundWorld {
protected:
    SFXManagerTest() : SoundWorld("sfx") {}

    void SetUp() override
    {
        // The base creates the sound system that the groups below are added to, so it has to run
        // first.
        SoundWorld::SetUp();
        sound->AddGroup({"voice_two", {"level_up", "heal"}});
        sound->AddGroup({"voice_one", {"buff"}});
        sound->AddGroup({"voice_none", {}});
        sound->AddGroup({"misc", {"button_click", "popup_open", "coin"}});
        sound->AddGroup({"combo", {"match_1", "match_2", "match_3"}});

        auto& node = world.CreateNode("SFXManager");
        // Holds back the manager's waking until SetUp returns, so it starts with its lists filled.
        engine::World::BuildScope scope;
        manager = &node.Add<SFXManager>();
        manager->SFX = {"button_click", "match_1", "coin"};
        manager->ComboSounds = {"match_1", "match_2", "match_3"};
        manager->predefinedSoundDataArray = {{"misc", SoundType::MISC}, {"combo", SoundType::COMBO}};
    }

    /// Loads an object group and waits for it.
    void LoadVoices(const std::string& reference, const std::string& id)
    {
        // Loading takes frames, so the group is asked for two ticks after the request. A failed
        // ASSERT leaves this helper alone; the calling test goes on.
        SFXManager::PreLoadSoundGroup(reference, id);
        Run(2 * frame);
        ASSERT_TRUE(SFXManager::LoadSoundGroup(id));
    }

    int Playing(const char* clip) const { return sound->PlayingCount(clip); }

    SFXManager* manager = nullptr;
};

TEST_F(SFXManagerTest, OnlyOneManagerLivesAndItSurvivesSceneLoads)
{
    EXPECT_EQ(SFXManager::Instance(), manager);
    // Held by Ref, which turns empty once the component is gone; a plain reference would dangle
    // after the tick.
    engine::Ref<SFXManager> second = &world.CreateNode("Copy").Add<SFXManager>();
    Run(frame);
    EXPECT_EQ(SFXManager::Instance(), manager);
    EXPECT_FALSE(second); // the copy destroyed itself
    EXPECT_EQ(&manager->Node().Scene(), &world.PersistentScene());
    EXPECT_EQ(sound->Playlists().Current(), "bgm");
}

TEST_F(SFXManagerTest, UniqueRandomDrawNeverRepeatsAndCopesWithOneOrNoClip)
{
    SFXDynamicGroupManager& group = world.CreateNode("G").Add<SFXDynamicGroupManager>();
    group.Clips = {"a", "b", "c"};
    std::string last;
    // With three clips, a draw that allowed repeats would get through 50 rounds about twice in a
    // billion runs. The first round compares with an empty string, so it merely asks for some
    // clip.
    for (int i = 0; i < 50; ++i) {
        const std::string next = group.GetUniqueRandomId();
        EXPECT_NE(next, last);
        EXPECT_EQ(group.CurrentPlayingTrack(), next);
        last = next;
    }
    // A single clip has to repeat, since refusing it would leave silence. With no clips at all,
    // both draws and the lookup by index give an empty string.
    group.Clips = {"only"};
    EXPECT_EQ(group.GetUniqueRandomId(), "only");
    EXPECT_EQ(group.GetUniqueRandomId(), "only");
    group.Clips.clear();
    EXPECT_EQ(group.GetUniqueRandomId(), "");
    EXPECT_EQ(group.GetRandomPlayId(), "");
    EXPECT_EQ(group.GetPlayId(0), "");
}

TEST_F(SFXManagerTest, VoiceLineBlocksTheNextUntilItEnds)
{
    LoadVoices("voice_two", "hero");
    ASSERT_TRUE(SFXManager::PlaySound("hero", true, 0));
    EXPECT_TRUE(manager->HasWaitUntilFinishSound());
    const std::string first = SFXManager::LoadSoundGroup("hero")->CurrentPlayingTrack();
    // The fade time alone is the resting value, checked further down; a running line adds to it.
    EXPECT_GT(manager->CurrentVoiceDuration(), SFXManager::BGM_FADE_TIME);
    // Refused, not queued: once the first line has ended, nothing is waiting to be played.
    EXPECT_FALSE(SFXManager::PlaySound("hero", true, 0));

    // Waits out the line and the fade, with three frames to spare because time moves in whole
    // ticks.
    Run(*sound->ClipLength(first) + SFXManager::BGM_FADE_TIME + 3 * frame);
    EXPECT_FALSE(manager->HasWaitUntilFinishSound());
    EXPECT_FLOAT_EQ(manager->CurrentVoiceDuration(), SFXManager::BGM_FADE_TIME);
    ASSERT_TRUE(SFXManager::PlaySound("hero", true, 0));
    // The group has two lines, so barring the last one leaves exactly the other.
    EXPECT_NE(SFXManager::LoadSoundGroup("hero")->CurrentPlayingTrack(), first);
}

TEST_F(SFXManagerTest, VoiceLinesWithOneAndNoClips)
{
    LoadVoices("voice_one", "solo");
    LoadVoices("voice_none", "mute");
    // The second round shows that a group of one line can speak again and is not blocked by its
    // own last line.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(SFXManager::PlaySound("solo", true, 0)) << round;
        Run(*sound->ClipLength("buff") + SFXManager::BGM_FADE_TIME + 3 * frame);
        EXPECT_FALSE(manager->HasWaitUntilFinishSound());
    }
    // An empty group starts nothing and so must not hold the voice flag.
    EXPECT_FALSE(SFXManager::PlaySound("mute", true, 0));
    EXPECT_FALSE(manager->HasWaitUntilFinishSound());
    EXPECT_TRUE(SFXManager::PlaySound("solo", true, 0));
}

TEST_F(SFXManagerTest, StoppingOrDisposingAVoiceLineFreesTheNext)
{
    LoadVoices("voice_two", "hero");
    ASSERT_TRUE(SFXManager::PlaySound("hero", true, 0));
    SFXManager::StopSound("hero");
    // The flag drops within StopSound, with no tick between, so a new line can start in the same
    // frame.
    EXPECT_FALSE(manager->HasWaitUntilFinishSound());
    ASSERT_TRUE(SFXManager::PlaySound("hero", true, 0));
    // The stopped line's end arrives now and must not clear the new one.
    Run(2 * frame);
    EXPECT_TRUE(manager->HasWaitUntilFinishSound());

    // Disposing a group while its line plays must release the flag too, or later lines would be
    // refused with nothing left to end the wait.
    SFXManager::DisposeSoundGroup("hero");
    EXPECT_FALSE(manager->HasWaitUntilFinishSound());
    EXPECT_FALSE(SFXManager::LoadSoundGroup("hero"));
    // Neither id has a group. Both calls must pass quietly, as TearDown fails the test if a fault
    // was counted.
    SFXManager::DisposeSoundGroup("");
    SFXManager::DisposeSoundGroup("nobody");
}

TEST_F(SFXManagerTest, LeaderVoiceDucksTheMusicAndAlwaysBringsItBack)
{
    PlayerSoundData leader;
    leader.soundGroupAssetReference = {"voice_one", "voice_two"};
    manager->CacheLeaderVoiceOverData(&leader, "leader");
    Run(2 * frame);
    ASSERT_TRUE(SFXManager::LoadSoundGroup("leader"));

    manager->PlayLeaderVoice();
    // By 0.6 s the fade down is done and the line still holds the flag; 3 s later the music is
    // back at full volume.
    Run(0.6);
    EXPECT_FLOAT_EQ(sound->Playlists().Volume(), SFXManager::BGM_FADE_MIN_VOLUME);
    EXPECT_TRUE(manager->HasWaitUntilFinishSound());
    Run(3);
    EXPECT_FLOAT_EQ(sound->Playlists().Volume(), 1);

    struct Case {
        const char* name;
        void (*arrange)(SFXManager&, PlayerSoundData&);
    };
    // Three ways for the line not to start. The music must be at full volume and the flag clear
    // after each, or the game would go on with quiet music and refused voices.
    const Case cases[] = {
        {"sounds off", [](SFXManager&, PlayerSoundData&) { SettingsAPI::SetSoundsEnabled(false); }},
        {"group fails to load",
         [](SFXManager& m, PlayerSoundData& data) {
             // Static, so the data still exists when PlayLeaderVoice runs after the lambda has
             // returned.
             static PlayerSoundData broken;
             broken.soundGroupAssetReference = {"", "no_such_group"};
             m.CacheLeaderVoiceOverData(&broken, "other");
             (void)data;
         }},
        {"empty group",
         [](SFXManager& m, PlayerSoundData&) {
             static PlayerSoundData silent;
             silent.soundGroupAssetReference = {"", "voice_none"};
             m.CacheLeaderVoiceOverData(&silent, "quiet");
         }},
    };
    for (const Case& c : cases) {
        // Undoes the first case; otherwise the later ones would be silent because of the switch
        // and prove nothing about their groups.
        SettingsAPI::SetSoundsEnabled(true);
        c.arrange(*manager, leader);
        Run(2 * frame);
        manager->PlayLeaderVoice();
        Run(1);
        EXPECT_FLOAT_EQ(sound->Playlists().Volume(), 1) << c.name;
        EXPECT_FALSE(manager->HasWaitUntilFinishSound()) << c.name;
    }
}

TEST_F(SFXManagerTest, CachingAnotherLeaderDisposesTheOldGroup)
{
    PlayerSoundData first, second;
    first.soundGroupAssetReference = {"voice_one", "voice_two"};
    second.soundGroupAssetReference = {"voice_two", "voice_one"};
    manager->CacheLeaderVoiceOverData(&first, "a");
    Run(2 * frame);
    SFXDynamicGroupManager* group = SFXManager::LoadSoundGroup("a");
    // The same data and id again: the loaded group is kept, as the unchanged pointer shows.
    manager->CacheLeaderVoiceOverData(&first, "a");
    Run(2 * frame);
    EXPECT_EQ(SFXManager::LoadSoundGroup("a"), group);
    manager->CacheLeaderVoiceOverData(&second, "b");
    Run(2 * frame);
    EXPECT_FALSE(SFXManager::LoadSoundGroup("a"));
    ASSERT_TRUE(SFXManager::LoadSoundGroup("b"));
    // buff is the clip of voice_one, the second entry of the reference, so that entry is the one
    // loaded.
    EXPECT_EQ(SFXManager::LoadSoundGroup("b")->Clips, (std::vector<std::string>{"buff"}));
    // Null data leaves the present leader in place, and the new id is not taken over.
    manager->CacheLeaderVoiceOverData(nullptr, "c");
    EXPECT_EQ(manager->LeaderId(), "b");
}

TEST_F(SFXManagerTest, EffectsPlayByIndexVariationAndStreak)
{
    // Not in memory: nothing plays, nothing fails.
    SFXManager::PlaySound(SoundType::COMBO, 0);
    SFXManager::PlaySound(SoundType::COMBO, false, 2);
    EXPECT_EQ(Playing("match_1") + Playing("match_3"), 0);

    struct Case {
        int combo;
        const char* clip;
    };
    // The streak counts from one: 1 gives the first clip, 3 the third, and 9 runs past the list
    // and stays at the last.
    for (const Case c : {Case{1, "match_1"}, Case{3, "match_3"}, Case{9, "match_3"}}) {
        sound->StopAll();
        SFXManager::PlayStreakSound(c.combo);
        Run(2 * frame);
        EXPECT_EQ(Playing(c.clip), 1) << c.combo;
    }
    sound->StopAll();
    Run(frame);
    for (int combo : {0, -1})
        SFXManager::PlayStreakSound(combo);
    SFXManager::PlaySound(SoundType::COMBO, 7);
    Run(2 * frame);
    EXPECT_EQ(Playing("combo"), 0);

    // A negative variation falls back to the first clip of the group.
    SFXManager::PlaySound(SoundType::COMBO, false, -4);
    EXPECT_EQ(Playing("match_1"), 1);
    SFXManager::PlaySound(SFXManager::PredefinedSound::Equip);
    Run(2 * frame);
    // coin is the third name in the SFX list filled in SetUp.
    EXPECT_EQ(Playing("coin"), 1);
}

TEST_F(SFXManagerTest, SwitchesGateEffectsAndMusicSeparately)
{
    SettingsAPI::SetSoundsEnabled(false);
    EXPECT_TRUE(sound->Mixer().Muted(engine::audio::Bus::Sfx));
    SFXManager::PlaySound(SFXManager::PredefinedSound::ButtonClick);
    // Background music answers to its own switch, so it is heard while the effects are off.
    SFXManager::PlaySound(SoundType::BGM, "victory");
    Run(2 * frame);
    EXPECT_EQ(Playing("button_click"), 0);
    EXPECT_EQ(Playing("victory"), 1);

    sound->StopAll();
    SettingsAPI::SetMusicEnabled(false);
    EXPECT_TRUE(sound->Playlists().Muted());
    // The default of 1 would come back if nothing had been stored, so 0 proves that the switch was
    // saved.
    EXPECT_EQ(engine::Prefs().GetInt("music_enabled", 1), 0);
    SFXManager::PlaySound(SoundType::BGM, "victory");
    EXPECT_EQ(Playing("victory"), 0);
}

TEST_F(SFXManagerTest, MusicSwitchHoldsTheVolumeForTwoFramesAndSwitchesOnce)
{
    Run(frame);
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_LOBBY, AudioPlaylists::INGAME_PLAYLIST_BGM);
    // The volume dips to 0.99 at once, holds through the first tick, by which the clip has
    // changed, and is 1 after the second.
    EXPECT_FLOAT_EQ(sound->Playlists().Volume(), 0.99f);
    Run(frame);
    EXPECT_EQ(sound->Playlists().CurrentClip(), "menu_loop");
    EXPECT_FLOAT_EQ(sound->Playlists().Volume(), 0.99f);
    Run(frame);
    EXPECT_FLOAT_EQ(sound->Playlists().Volume(), 1);

    const auto serial = sound->Playlists().Serial();
    // Asking for the clip already playing must leave the serial as it was, so the music is not
    // started over.
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_LOBBY, AudioPlaylists::INGAME_PLAYLIST_BGM);
    Run(3 * frame);
    EXPECT_EQ(sound->Playlists().Serial(), serial);
    EXPECT_EQ(manager->CurrentPlayingPlaylistClip(), AudioNames::BGM_LOBBY);
}

TEST_F(SFXManagerTest, VolumeLevelsReportZeroWhileOff)
{
    std::vector<float> heard;
    // Serves merely as the owner of the callback; it has no clips and plays nothing.
    auto& listener = world.CreateNode("L").Add<SFXDynamicGroupManager>();
    manager->OnSFXVolumeChange.Add(&listener, [&heard](float v) { heard.push_back(v); });
    manager->SetSFXVolume(0.5f);
    manager->SetSFXVolumeIsOn(false);
    manager->SetSFXVolume(0.25f);
    manager->SetSFXVolumeIsOn(true);
    // 0.5 is reported as set and switching off gives 0. The 0.25 set while off is kept but
    // reported as 0, and switching on brings it out.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0, 0, 0.25f}));
}

TEST_F(SFXManagerTest, AGroupListsThePlaylistsItsDefinitionBrings)
{
    // The second playlist lacks its tracks, which costs one message naming its place; the group
    // and its first playlist are still taken.
    const auto problems = sound->LoadDefinitionsText(R"({"groups": [{"name": "lobby_voices", "clips": ["buff"],
        "playlists": [{"name": "lobby", "tracks": [{"clip": "heal"}]}, {"name": "broken"}]}]})",
                                                     "voices.json");
    EXPECT_EQ(problems, std::vector<std::string>{"voices.json: groups[0].playlists[1].tracks: expected a list"});
    EXPECT_TRUE(sound->Playlists().Find("lobby"));
    LoadVoices("lobby_voices", "hero");
    LoadVoices("voice_one", "other");
    Run(frame);
    EXPECT_EQ(SFXManager::LoadSoundGroup("hero")->playlistNames, std::set<std::string>{"lobby"});
    // A group lists its own playlists and not those of another group loaded beside it.
    EXPECT_TRUE(SFXManager::LoadSoundGroup("other")->playlistNames.empty());
}

} // namespace
