/*
 * Checks which clip is heard when a unit attacks, is hit or dies, and when a hero strikes, a blow
 * lands or a battle is won. The fixture puts a sound manager into a sound world; each test hands a
 * unit definition to the static UnitSounds calls and then counts the playing clips by name. Enemy
 * clips are counted straight after the call, while hero attacks and impacts are given two frames
 * first.
 */
#include "../../core/audio/sound_world.h"
#include "engine/assets/definition_loader.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle_view/units/unit_sounds.h"
#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"

namespace {

TEST(UnitSoundsClip, AnAttackIndexOutsideTheListPlaysTheFirstAndAnEmptyListNothing)
{
    struct Case {
        std::vector<std::string> clips;
        int index;
        std::string expected;
    };
    // For the two-clip list, 1 is the last valid index, 2 equals the size and -1 lies below the
    // range, so both of these fall back to "a".
    const Case cases[] = {
        {{}, 0, ""},          {{"a"}, 0, "a"},       {{"a"}, 3, "a"},
        {{"a", "b"}, 1, "b"}, {{"a", "b"}, -1, "a"}, {{"a", "b"}, 2, "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitSounds::AttackClip(c.clips, c.index), c.expected) << c.index;
}

/// The baked sounds with a sound manager set up as the battle scene sets it up.
class UnitSoundsTest : public SoundWorld {
protected:
    UnitSoundsTest() : SoundWorld("unit-sounds") {}

    void SetUp() override
    {
        SoundWorld::SetUp();
        auto& node = world.CreateNode("SFXManager");
        // The scope opens before the manager is added and closes at the end of SetUp, so the sound
        // table below is filled while it is still open.
        engine::World::BuildScope scope;
        auto& manager = node.Add<SFXManager>();
        manager.predefinedSoundDataArray = {
            {"impact", SoundType::IMPACT}, {"normal_attacks", SoundType::NORMAL_ATTACKS}, {"combo", SoundType::COMBO}};
    }

    const CharacterObject& Definition(const char* id)
    {
        const auto* found = GameDefinitions::Set().Find<CharacterObject>(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    int Playing(const char* clip) const { return sound->PlayingCount(clip); }
};

TEST_F(UnitSoundsTest, EachUnitPlaysTheClipsOfItsOwnDefinition)
{
    const CharacterObject& grunt = Definition("Enemy_Goblin_Grunt");
    // Index 4 lies past the end of the grunt's attack list, so the call also exercises the
    // fallback to the first clip.
    UnitSounds::PlayEnemyAttack(&grunt, grunt.MasterId(), 4);
    EXPECT_EQ(Playing("enemy_attack"), 1) << "one attack clip serves every attack animation";
    UnitSounds::PlayEnemyHit(&grunt, grunt.MasterId());
    EXPECT_EQ(Playing("enemy_hit"), 1);
    UnitSounds::PlayEnemyDeath(&grunt, grunt.MasterId());
    EXPECT_EQ(Playing("enemy_death"), 1);

    // A hero's normal attack names its clip; the group loads on the next frame and plays it.
    const CharacterObject& hero = Definition("Hero_Aster");
    EXPECT_EQ(UnitSounds::EnemySounds(&hero), nullptr);
    const std::string heroClip = hero.character.displayStats.attackSFX.key;
    ASSERT_FALSE(heroClip.empty());
    // The count is taken before the call, so the check measures what this one attack adds,
    // whatever is already sounding.
    const int before = Playing(heroClip.c_str());
    UnitSounds::PlayHeroAttack(&hero);
    Run(2 * frame);
    EXPECT_EQ(Playing(heroClip.c_str()), before + 1);

    // The impact of an enemy's blow is one clip of the impact group.
    const int hits = Playing("enemy_hit") + Playing("hero_attack_hit");
    // Either clip of the group may be chosen, so only the sum is predictable. It does not start at
    // zero, as the hit played above counts too.
    UnitSounds::PlayImpact();
    Run(2 * frame);
    EXPECT_EQ(Playing("enemy_hit") + Playing("hero_attack_hit"), hits + 1);

    // The victory fanfare is its own sound, not the victory music a second time.
    MissionRewards::PlayVictoryMusic();
    EXPECT_EQ(Playing("victory_fanfare"), 1);
}

TEST_F(UnitSoundsTest, EmptySoundListsAndMissingDataPlayNothing)
{
    CharacterObject silent;
    // The sound data is present but its lists are empty, which is a different case from the null
    // unit that follows it in the array.
    silent.character.displayStats.characterSoundData.emplace();
    const CharacterObject* units[] = {&silent, nullptr};
    for (const CharacterObject* unit : units) {
        UnitSounds::PlayEnemyAttack(unit, "silent", 0);
        UnitSounds::PlayEnemyHit(unit, "silent");
        UnitSounds::PlayEnemyDeath(unit, "silent");
        UnitSounds::PlayHeroAttack(unit);
    }
    // A group that loads late would start its clip in these frames, so a count of zero means
    // silence and not a sound still on its way.
    Run(2 * frame);
    for (const char* clip : {"enemy_attack", "enemy_hit", "enemy_death", "hero_attack_hit"})
        EXPECT_EQ(Playing(clip), 0) << clip;
}

} // namespace
