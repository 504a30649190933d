/*
 * Tests a pooled effect object that plays a clip through the SoundSource on its own node and
 * scales that source by the manager's level for its kind. UpdateAudioClip starts or restarts the
 * clip, and the manager's volume changes then keep the source in step. The object deactivates its
 * node when a clip that does not loop is over, or at once when the sound switch is off. Source and
 * effect are built in one scope, so the effect wakes with its source in place.
 */
#include "game/core/audio/sfx_manager.h"
#include "game/core/audio/sfx_object.h"
#include "game/heroes/upgrade_success_panel.h"
#include "game/shell/settings_api.h"
#include "sound_world.h"

using Brelvik::Tavorin::Settings::SettingsAPI;
using engine::audio::SoundSource;

namespace {

/// A sound manager and one effect object whose source has a volume of its own (0.5).
class SFXObjectTest : public SoundWorld {
protected:
    SFXObjectTest() : SoundWorld("sfxobject") {}

    void SetUp() override
    {
        SoundWorld::SetUp();
        engine::World::BuildScope scope;
        manager = &world.CreateNode("SFXManager").Add<SFXManager>();
        auto& node = world.CreateNode("Sfx");
        source = &node.Add<SoundSource>();
        source->volume = 0.5f;
        effect = &node.Add<SFXObject>();
    }

    SFXManager* manager = nullptr;
    SoundSource* source = nullptr;
    SFXObject* effect = nullptr;
};

TEST_F(SFXObjectTest, StartsOnlyWhenGivenAClipAndFollowsTheEffectsLevel)
{
    Run(frame);
    EXPECT_EQ(sound->PlayingCount("coin"), 0);

    manager->SetSFXVolume(0.5f);
    effect->UpdateAudioClip("coin");
    EXPECT_EQ(sound->PlayingCount("coin"), 1);
    // The source's own 0.5 is put aside in origVolume, and the source gets 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(effect->origVolume, 0.5f);
    EXPECT_FLOAT_EQ(source->volume, 0.25f);

    manager->SetSFXVolume(2);
    EXPECT_FLOAT_EQ(source->volume, 0.5f); // the level is kept to 0..1
    manager->SetSFXVolumeIsOn(false);
    EXPECT_FLOAT_EQ(source->volume, 0);
    manager->SetSFXVolumeIsOn(true);
    manager->SetBackgroundVolume(0.1f); // the music level is not this object's
    EXPECT_FLOAT_EQ(source->volume, 0.5f);

    // Played again, the object keeps its own volume and listens once.
    manager->SetSFXVolume(0.5f);
    effect->UpdateAudioClip("coin");
    effect->UpdateAudioClip("coin");
    // Taking the own volume from the source a second time would read the scaled 0.25 and end at
    // 0.125.
    EXPECT_FLOAT_EQ(effect->origVolume, 0.5f);
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
    // Repeated plays leave one clip sounding and one listener, so they neither stack nor react
    // twice.
    EXPECT_EQ(sound->PlayingCount("coin"), 1);
    EXPECT_EQ(manager->OnSFXVolumeChange.Count(), 1);
}

TEST_F(SFXObjectTest, TheSwitchOfItsKindDecides)
{
    SettingsAPI::SetSoundsEnabled(false);
    effect->UpdateAudioClip("coin");
    EXPECT_EQ(sound->PlayingCount("coin"), 0);
    EXPECT_FALSE(effect->Node().ActiveSelf()); // nothing to hear: back to the pool at once

    // The object has put its node to rest above, so it is woken before its next use.
    effect->Node().SetActive(true);
    effect->type = SFXObject::Type::BackgroundMusic;
    // A looping clip does not run out, so the silence checked further down comes from the switch.
    source->loop = true;
    manager->SetBackgroundVolume(0.4f);
    effect->UpdateAudioClip("coin");
    EXPECT_EQ(sound->PlayingCount("coin"), 1);
    // Sounds are still off, so this plays by the music switch and the music level: 0.5 * 0.4 =
    // 0.2.
    EXPECT_FLOAT_EQ(source->volume, 0.2f);

    SettingsAPI::SetMusicEnabled(false);
    effect->UpdateAudioClip("coin");
    Run(frame);
    EXPECT_EQ(sound->PlayingCount("coin"), 0); // the music already playing stops too
    SettingsAPI::SetSoundsEnabled(true);
    SettingsAPI::SetMusicEnabled(true);
}

TEST_F(SFXObjectTest, AClipThatDoesNotLoopDespawnsAfterItsLength)
{
    const double length = *sound->ClipLength("coin");
    effect->UpdateAudioClip("coin");
    Run(length / 2);
    effect->UpdateAudioClip("coin"); // reused: the first wait must not cut the second play
    // This reaches 1.25 lengths after the first play, whose wait would have ended at 1; the second
    // play ends at 1.5. The next step goes to 1.75, past that end.
    Run(length * 0.75);
    EXPECT_TRUE(effect->Node().ActiveSelf());
    Run(length / 2 + 2 * frame);
    EXPECT_FALSE(effect->Node().ActiveSelf());

    effect->Node().SetActive(true);
    source->loop = true;
    effect->UpdateAudioClip("coin");
    Run(length * 2);
    // A looping clip has no end to wait for, so the object is still up after two lengths.
    EXPECT_TRUE(effect->Node().ActiveSelf());
    EXPECT_EQ(sound->PlayingCount("coin"), 1);
}

TEST_F(SFXObjectTest, EachUpgradeCelebrationSoundsEvenAfterItsSoundObjectRested)
{
    source->clip = "coin";
    auto& panel = world.CreateNode("Success").Add<CardInfoViewer_PowerUpSuccessful>();
    panel.powerupAudio = source;
    const double length = *sound->ClipLength("coin");
    // The second round begins with the node inactive, so the panel has to wake it before the
    // source can sound.
    for (int celebration = 0; celebration < 2; ++celebration) {
        SCOPED_TRACE(celebration);
        panel.PlayPowerUpParticles();
        EXPECT_EQ(sound->PlayingCount("coin"), 1);
        Run(length + 0.2);
        EXPECT_FALSE(effect->Node().ActiveSelf()) << "the object rests once its clip has played";
    }
    SettingsAPI::SetSoundsEnabled(false);
    panel.PlayPowerUpParticles();
    EXPECT_EQ(sound->PlayingCount("coin"), 0);
    SettingsAPI::SetSoundsEnabled(true);
}

} // namespace
