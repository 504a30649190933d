#pragma once

#include "engine/assets/data_asset.h"
#include "engine/flow/value.h"

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace KTR::Sequencing {

/// A piece of story or guidance played once per player: its id is recorded as completed when it
/// ends, and its machine template is what the director runs.
class ScriptedSequenceData : public engine::assets::DataAsset {
public:
    const std::string& SequenceId() const { return sequenceId; }
    engine::flow::TemplateRef SequenceFsmTemplate() const { return {sequenceFsmTemplate, nullptr}; }
    bool IsTutorial() const { return isTutorial; }

    std::string sequenceId;
    /// The name of the flow template under content/flows/.
    std::string sequenceFsmTemplate;
    bool isTutorial = false;
    BOOST_DESCRIBE_CLASS(ScriptedSequenceData, (engine::assets::DataAsset),
                         (sequenceId, sequenceFsmTemplate, isTutorial), (), ())
};

/// Decides which sequence, if any, a place in the game plays.
class ScriptedSequenceSource : public engine::assets::DataAsset {
public:
    virtual const ScriptedSequenceData* FetchSequenceData() const = 0;
    BOOST_DESCRIBE_CLASS(ScriptedSequenceSource, (engine::assets::DataAsset), (), (), ())
};

/// A test a sequence may be played under; no kind is authored yet.
class ScriptedSequenceCondition : public engine::assets::DataAsset {
public:
    virtual bool Passes() const = 0;
    BOOST_DESCRIBE_CLASS(ScriptedSequenceCondition, (engine::assets::DataAsset), (), (), ())
};

using SequenceRef = engine::assets::DefinitionRef<ScriptedSequenceData>;

/// Its sequence once every one of `hasSeenSequences` is completed and none of `hasNotSeenSequences` is.
class ConditionalScriptedSequenceSource : public ScriptedSequenceSource {
public:
    SequenceRef seqData;
    std::vector<SequenceRef> hasSeenSequences;
    std::vector<SequenceRef> hasNotSeenSequences;

    const ScriptedSequenceData* FetchSequenceData() const override;
    BOOST_DESCRIBE_CLASS(ConditionalScriptedSequenceSource, (ScriptedSequenceSource),
                         (seqData, hasSeenSequences, hasNotSeenSequences), (), ())
};

/// Its sequence; a tutorial one is dropped while tutorials are off only when `checksTutorialEnabled`.
class DirectScriptedSequenceSource : public ScriptedSequenceSource {
public:
    SequenceRef seqData;
    bool checksTutorialEnabled = false;

    const ScriptedSequenceData* FetchSequenceData() const override;
    BOOST_DESCRIBE_CLASS(DirectScriptedSequenceSource, (ScriptedSequenceSource), (seqData, checksTutorialEnabled), (),
                         ())
};

/// The current level's mid-battle sequence.
class GameplayScriptedSequenceSource : public ScriptedSequenceSource {
public:
    const ScriptedSequenceData* FetchSequenceData() const override;
    BOOST_DESCRIBE_CLASS(GameplayScriptedSequenceSource, (ScriptedSequenceSource), (), (), ())
};

/// The current level's pre-game sequence, whatever the tutorial switch says.
class PreGameCutsceneScriptedSequenceSource : public ScriptedSequenceSource {
public:
    const ScriptedSequenceData* FetchSequenceData() const override;
    BOOST_DESCRIBE_CLASS(PreGameCutsceneScriptedSequenceSource, (ScriptedSequenceSource), (), (), ())
};

/// The current level's post-game sequence, whatever the tutorial switch says.
class PostGameCutsceneScriptedSequenceSource : public ScriptedSequenceSource {
public:
    const ScriptedSequenceData* FetchSequenceData() const override;
    BOOST_DESCRIBE_CLASS(PostGameCutsceneScriptedSequenceSource, (ScriptedSequenceSource), (), (), ())
};

/// The cut-scene the cut-scene queue is playing.
class CutsceneScriptedSequenceSource : public ScriptedSequenceSource {
public:
    const ScriptedSequenceData* FetchSequenceData() const override;
    BOOST_DESCRIBE_CLASS(CutsceneScriptedSequenceSource, (ScriptedSequenceSource), (), (), ())
};

/// A level's sequence field read as a sequence (the level keeps it as a plain definition).
const ScriptedSequenceData* AsSequence(const engine::assets::DataAsset* asset);

} // namespace KTR::Sequencing
