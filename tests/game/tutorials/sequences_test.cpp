/*
 * Checks how sequence progress is recorded and reset, how sources use it to offer or withhold a
 * sequence, and how long a subtitle line stays. Progress lives in the account data behind a global
 * instance, so the utility, the sources and the assertions all work on the same object. Sources
 * hold references to sequences, which is why the sequences are locals that outlive them.
 */
#include "engine/scene/world.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/scripted_sequence_progress.h"
#include "game/tutorials/sequences/animated_cutscene.h"
#include "game/tutorials/sequences/scripted_sequence_data.h"
#include "game/tutorials/sequences/scripted_sequence_director.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace KTR::Sequencing;

ScriptedSequenceProgress& Progress()
{
    return ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData());
}

/// A sequence made in place: definitions are not copied.
struct Sequence : ScriptedSequenceData {
    explicit Sequence(std::string id, bool tutorial = false)
    {
        sequenceId = std::move(id);
        isTutorial = tutorial;
    }
};

TEST(ScriptedSequenceUtility, ANewIdIsAnnouncedOnceAndBeforeItIsRecorded)
{
    engine::World world;
    engine::Trackable owner;
    std::vector<std::string> heard;
    // The check runs inside the callback, so it sees the progress as it stands during the
    // announcement, before the save has finished.
    ScriptedSequenceUtility::OnAddScriptedSequenceToProgress().Add(&owner, [&](const std::string& id) {
        EXPECT_FALSE(Progress().IsSkipped(id));
        heard.push_back(id);
    });
    ScriptedSequenceUtility::SaveScriptedSequenceProgress(std::string("pl1.a"));
    ScriptedSequenceUtility::SaveScriptedSequenceProgress(std::string("pl1.a"));
    // The batch mixes new and known ids: "pl1.a" is already recorded, so only "b" and "c" are
    // announced, in batch order.
    const std::vector<std::string> batch{"b", "pl1.a", "c"};
    ScriptedSequenceUtility::SaveScriptedSequenceProgress(batch);
    EXPECT_EQ(heard, (std::vector<std::string>{"pl1.a", "b", "c"}));
    EXPECT_TRUE(ScriptedSequenceUtility::IsScriptedSequenceCompleted("c"));

    // A reset keeps the ids that are both recorded and listed. From {pl1.a, b, c} only "b"
    // survives, and "never" is not added just for being in the list.
    const std::vector<std::string> keep{"b", "never"};
    ScriptedSequenceUtility::ResetScriptedSequenceProgress(keep);
    EXPECT_EQ(Progress().completed, (std::set<std::string, std::less<>>{"b"}));
}

TEST(ScriptedSequenceSources, ConditionalAndDirectSourcesFollowProgressAndTheSwitch)
{
    engine::World world;
    const Sequence story("story");
    const Sequence lesson("lesson", true);
    const Sequence seen("seen");
    const Sequence unseen("unseen");
    Progress().completed = {"seen"};

    ConditionalScriptedSequenceSource conditional;
    conditional.seqData = SequenceRef::To(&story);
    EXPECT_EQ(conditional.FetchSequenceData(), &story);
    conditional.hasSeenSequences = {SequenceRef::To(&seen)};
    conditional.hasNotSeenSequences = {SequenceRef::To(&unseen)};
    EXPECT_EQ(conditional.FetchSequenceData(), &story);
    // Each listed sequence must have been seen. "seen" alone passed, and adding "unseen" makes the
    // source yield null.
    conditional.hasSeenSequences.push_back(SequenceRef::To(&unseen));
    EXPECT_EQ(conditional.FetchSequenceData(), nullptr);
    // Restores the passing state, so the next null can only come from the other list.
    conditional.hasSeenSequences.pop_back();
    conditional.hasNotSeenSequences.push_back(SequenceRef::To(&seen));
    EXPECT_EQ(conditional.FetchSequenceData(), nullptr);

    KTR::Tutorials::GlobalSettings::SetIsEnabled(false);
    DirectScriptedSequenceSource direct;
    direct.seqData = SequenceRef::To(&lesson);
    EXPECT_EQ(direct.FetchSequenceData(), &lesson) << "only a source that checks the switch drops a tutorial";
    direct.checksTutorialEnabled = true;
    EXPECT_EQ(direct.FetchSequenceData(), nullptr);
    conditional.seqData = SequenceRef::To(&lesson);
    // With both lists empty no progress condition is left, so the null below is due to the
    // tutorial switch. This source has no checksTutorialEnabled set here, unlike the direct one.
    conditional.hasSeenSequences.clear();
    conditional.hasNotSeenSequences.clear();
    EXPECT_EQ(conditional.FetchSequenceData(), nullptr);
}

TEST(DialogueSubtitleHandler, ALineStaysForItsWordsOrItsLettersButNeverBelowTheLeast)
{
    engine::World world;
    KTR::DialogueSubtitleHandler handler;
    handler.subtitleConfig = {"English", 0.5f, KTR::SubtitleConfig::Timing::PER_WORD};
    // One word at 0.5 s would give 0.5 s, so the lower limit of 2.1 s applies. Ten words give 5.0
    // s and are left as they are.
    EXPECT_FLOAT_EQ(handler.GetDuration("Hello"), 2.1f);
    EXPECT_FLOAT_EQ(handler.GetDuration("one two three four five six seven eight nine ten"), 5.0f);
    // Every space counts as one more word.
    EXPECT_FLOAT_EQ(handler.GetDuration("a  b c d e f"), 3.5f);
    handler.subtitleConfig.timing = KTR::SubtitleConfig::Timing::PER_CHARACTER;
    handler.subtitleConfig.duration = 0.25f;
    // Only letters count, not spaces or punctuation: 2 + 2 + 2 + 3 + 5 + 3 = 17 letters at 0.25 s
    // make 4.25 s.
    EXPECT_FLOAT_EQ(handler.GetDuration("Go, go, go... now! Right now!!"), 4.25f);

    KTR::SubtitleConfigCollection configs;
    configs.configs = {{"English", 0.5f, {}}, {"Deutsch", 0.6f, {}}};
    EXPECT_FLOAT_EQ(configs.GetConfig("Deutsch")->duration, 0.6f);
    // An unknown language still gets a config, here the English one, which is also the first in
    // the list.
    EXPECT_FLOAT_EQ(configs.GetConfig("Klingon")->duration, 0.5f);
}

} // namespace
