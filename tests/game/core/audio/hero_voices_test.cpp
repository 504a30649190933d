/*
 * Checks the hero definitions against the baked sound table and the wave files on disk. The table
 * is read once into a map from group name to clips; the test then goes through the heroes, looks
 * up their voice groups in both languages and their active skill's group, and asks for a file
 * behind the clips it meets. Definitions must be loaded before the heroes are listed.
 */
#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/assets/json.h"
#include "game/battle/skill_object.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/hero_sound_data.h"
#include "game/devtools/soak_world.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

/// The groups of the baked sound table, each with its clips.
std::map<std::string, std::set<std::string>> SoundGroups()
{
    std::map<std::string, std::set<std::string>> groups;
    std::string error;
    const auto text = engine::assets::ReadTextFile(engine::assets::ContentRoot() / "audio" / "sounds.json", error);
    // An unreadable table gives an empty map and no error here; the group lookup in the test then
    // fails at the first playable hero.
    if (!text)
        return groups;
    const auto parsed = engine::json::Parse(*text);
    const auto* list = engine::json::Find(parsed.result, "groups");
    if (!list || !list->is_array())
        return groups;
    for (const auto& group : list->get_array()) {
        // Creates the entry even when the clips are missing, so such a group is found but counts
        // zero lines. The set drops repeated names, so its size is the number of different lines.
        auto& clips = groups[engine::json::String(group, "name")];
        if (const auto* names = engine::json::Find(group, "clips"); names && names->is_array())
            for (const auto& clip : names->get_array())
                if (const auto name = engine::json::GetString(&clip))
                    clips.insert(*name);
    }
    return groups;
}

bool ClipBaked(const std::string& clip)
{
    const auto audio = engine::assets::ContentRoot() / "audio";
    // Either folder will do: heal counts as baked with voice/heal.wav or with sfx/heal.wav.
    return std::filesystem::exists(audio / "voice" / (clip + ".wav")) ||
           std::filesystem::exists(audio / "sfx" / (clip + ".wav"));
}

// A misspelt group or clip plays nothing and says nothing, so every playable hero is checked: its
// voice groups exist and hold baked lines enough for a line never to repeat, and its skill's
// voice-over is a baked clip of the skill's own group.
class HeroVoices : public tavorin::test::SoakWorld {};

TEST_F(HeroVoices, EveryHeroSpeaksAndEverySkillHasItsVoiceOver)
{
    GameDefinitions::Load();
    const auto groups = SoundGroups();
    int heroes = 0;
    for (const CharacterObject* hero : GameDefinitions::Set().All<CharacterObject>()) {
        // A character without a fragment material is not taken as playable and needs no voice.
        if (hero->character.fragmentMaterial.Empty())
            continue;
        ++heroes;
        const PlayerSoundData* voice = HeroSoundDataObject::Of(hero);
        ASSERT_NE(voice, nullptr) << hero->MasterId();
        for (auto language : {PlayerSoundData::SoundLanguage::JAPANESE, PlayerSoundData::SoundLanguage::ENGLISH}) {
            const auto group = groups.find(voice->GetAssetGroup(language));
            ASSERT_NE(group, groups.end()) << hero->MasterId();
            EXPECT_GE(group->second.size(), 2u) << group->first;
            for (const std::string& clip : group->second)
                EXPECT_TRUE(ClipBaked(clip)) << clip;
        }
        const ActiveSkillObject* skill = hero->character.skills.activeSkill.Get();
        ASSERT_NE(skill, nullptr) << hero->MasterId();
        const ActiveSkillSoundData& sounds = skill->activeSkillData.skillSFXData;
        const auto group = groups.find(sounds.GetAssetGroup(PlayerSoundData::SoundLanguage::ENGLISH));
        ASSERT_NE(group, groups.end()) << skill->MasterId();
        EXPECT_TRUE(group->second.contains(sounds.voiceOverSFX)) << skill->MasterId();
        EXPECT_TRUE(ClipBaked(sounds.voiceOverSFX)) << sounds.voiceOverSFX;
    }
    // Without this, a set of definitions with no playable hero would check nothing and pass.
    EXPECT_GT(heroes, 0);
}

} // namespace
