#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/trackable.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace HalvernCore::Dialogue {

class DialogueAction;
class DialogueBox;
class DialoguePortraitContainer;
class DialogueScreen;

enum class SpeakerExpressions { Normal = 0, Happy = 1, Sad = 2, Angry = 3, Shocked = 4, Suspicious = 5, Tired = 6 };
BOOST_DESCRIBE_ENUM(SpeakerExpressions, Normal, Happy, Sad, Angry, Shocked, Suspicious, Tired)

/// Portrait animations: the one-shot ones (TRIGGER) and the looping ones (TOGGLE) are bits.
enum class DialogueAnimation { None = 0, Enter = 1, Exit = 2, Shake = 4, Bounce = 8, ShakeLoop = 16, BounceLoop = 32 };
BOOST_DESCRIBE_ENUM(DialogueAnimation, None, Enter, Exit, Shake, Bounce, ShakeLoop, BounceLoop)
inline constexpr int DialogueAnimationTrigger = 15;
inline constexpr int DialogueAnimationToggle = 48;

enum class PortraitGroup { Left = 1, Right = 2, ALL = 3 };
BOOST_DESCRIBE_ENUM(PortraitGroup, Left, Right, ALL)

enum class PortraitPosition { Left = 0, Right = 1 };
BOOST_DESCRIBE_ENUM(PortraitPosition, Left, Right)

/// A point or size as written in a definition.
struct PortraitVector {
    float x = 0;
    float y = 0;
    glm::vec2 Vector() const { return {x, y}; }
};
BOOST_DESCRIBE_STRUCT(PortraitVector, (), (x, y))

/// Who speaks a line: the name shown, the body picture and a face per expression laid over it.
class SpeakerData : public engine::assets::DataAsset {
public:
    std::string speakerId;
    std::string speakerName;
    engine::assets::PictureKey portraitSprite;
    /// Of the face's centre, in units of a 2048 x 2048 square measured from its centre, y up.
    PortraitVector faceOffset;
    PortraitVector faceSize;
    std::map<std::string, engine::assets::PictureKey> expressionPortraits;

    const std::string& SpeakerName() const { return speakerName; }
    /// The face of an expression, or an empty key when it has none.
    engine::assets::PictureKey GetExpressionSprite(SpeakerExpressions expression) const;
    /// Every expression, in declaration order, shows `sprite`.
    void GenerateExpressionPortraits(const engine::assets::PictureKey& sprite);
    /// The body becomes the Normal face.
    void GeneratePortraitSprite();
    /// The offset of a point measured from the square's top-left corner.
    void CalculateFaceOffset(glm::vec2 fromTopLeft);

    BOOST_DESCRIBE_CLASS(SpeakerData, (engine::assets::DataAsset),
                         (speakerId, speakerName, portraitSprite, faceOffset, faceSize, expressionPortraits), (), ())
};

/// The pieces of the screen a step works with, gathered fresh for every call.
struct DialogueComponents {
    DialogueScreen* dialogueScreen = nullptr;
    DialogueBox* dialogueBox = nullptr;
    DialoguePortraitContainer* dialoguePortraitContainer = nullptr;
    engine::Node* root = nullptr;
};

/// What a step is, as written in a dialogue file.
enum class DialogueStepKind {
    Line,
    BackgroundSwap,
    ForegroundSwap,
    AnimatePortraitGroup,
    SpawnObject,
    SpawnActionObject
};
BOOST_DESCRIBE_ENUM(DialogueStepKind, Line, BackgroundSwap, ForegroundSwap, AnimatePortraitGroup, SpawnObject,
                    SpawnActionObject)

/// A change that runs beside a step: a picture swap or a portrait group animation.
struct DialogueParallelRecord {
    DialogueStepKind kind = DialogueStepKind::BackgroundSwap;
    engine::assets::PictureKey image;
    DialogueAnimation dialogueAnimation = DialogueAnimation::None;
    PortraitGroup portraitGroup = PortraitGroup::ALL;
};
BOOST_DESCRIBE_STRUCT(DialogueParallelRecord, (), (kind, image, dialogueAnimation, portraitGroup))

/// One step of a dialogue file; each kind reads the members it needs.
struct DialogueStepRecord {
    DialogueStepKind kind = DialogueStepKind::Line;
    std::string audio;
    /// The localized text's id; `text` stands when the language has no such term.
    std::string textId;
    std::string text;
    std::vector<DialogueParallelRecord> parallelEvents;
    engine::assets::DefinitionRef<SpeakerData> speaker;
    SpeakerExpressions expression = SpeakerExpressions::Normal;
    DialogueAnimation animation = DialogueAnimation::None;
    DialogueAnimation endAnimation = DialogueAnimation::None;
    std::optional<std::string> displayName;
    PortraitPosition portraitPosition = PortraitPosition::Left;
    engine::assets::PictureKey image;
    DialogueAnimation dialogueAnimation = DialogueAnimation::None;
    PortraitGroup portraitGroup = PortraitGroup::ALL;
    /// The template a spawn step copies.
    std::string templateName;
    bool isTimed = false;
    float lifetime = -1;
};
BOOST_DESCRIBE_STRUCT(DialogueStepRecord, (),
                      (kind, audio, textId, text, parallelEvents, speaker, expression, animation, endAnimation,
                       displayName, portraitPosition, image, dialogueAnimation, portraitGroup, templateName, isTimed,
                       lifetime))

/// A change that may also run beside another step.
class DialogueParallelEvent {
public:
    virtual ~DialogueParallelEvent() = default;
    virtual void InvokeEvent(const DialogueComponents& components) = 0;
};

/// One step. Steps belong to their dialogue and keep their state between plays in a run.
class DialogueEvent {
public:
    virtual ~DialogueEvent() = default;

    std::string audio;
    std::string textId;
    std::string fallbackText;
    std::vector<std::unique_ptr<DialogueParallelEvent>> parallelEvents;

    /// The step's text in the current language.
    std::string Text() const;
    /// True when the step is done and the dialogue may go on.
    virtual bool DisplayDialogue(const DialogueComponents& components);
    virtual void OnDialogueEventEnd(const DialogueComponents&) {}
};

class DialogueLine final : public DialogueEvent {
public:
    const SpeakerData* speaker = nullptr;
    SpeakerExpressions expression = SpeakerExpressions::Normal;
    DialogueAnimation animation = DialogueAnimation::None;
    DialogueAnimation endAnimation = DialogueAnimation::None;
    std::optional<std::string> displayName;
    PortraitPosition portraitPosition = PortraitPosition::Left;

    bool DisplayDialogue(const DialogueComponents& components) override;
    void OnDialogueEventEnd(const DialogueComponents& components) override;
};

class DialogueBackgroundSwap final : public DialogueEvent, public DialogueParallelEvent {
public:
    engine::assets::PictureKey image;
    bool DisplayDialogue(const DialogueComponents& components) override;
    void InvokeEvent(const DialogueComponents& components) override;
};

class DialogueForegroundSwap final : public DialogueEvent, public DialogueParallelEvent {
public:
    engine::assets::PictureKey image;
    bool DisplayDialogue(const DialogueComponents& components) override;
    void InvokeEvent(const DialogueComponents& components) override;
};

class DialogueAnimatePortraitGroup final : public DialogueEvent, public DialogueParallelEvent {
public:
    DialogueAnimation dialogueAnimation = DialogueAnimation::None;
    PortraitGroup portraitGroup = PortraitGroup::ALL;
    bool DisplayDialogue(const DialogueComponents& components) override;
    void InvokeEvent(const DialogueComponents& components) override;
};

/// A step that places a copy of a template in the screen.
class DialogueSpawnStep : public DialogueEvent {
public:
    std::string templateName;
    bool isTimed = false;
    float lifetime = -1;
    bool hasSpawned = false;

    float Lifetime() const { return isTimed ? lifetime : -1; }
};

/// Holds the dialogue while its copy lives: for its lifetime when timed, else for one tap.
class DialogueSpawnObject final : public DialogueSpawnStep {
public:
    engine::Ref<engine::Node> spawn;
    bool DisplayDialogue(const DialogueComponents& components) override;
};

/// Runs an action component until it reports that it finished; the dialogue then goes on by itself.
class DialogueSpawnActionObject final : public DialogueSpawnStep {
public:
    engine::Ref<DialogueAction> spawn;
    bool IsActionFinished = false;
    bool DisplayDialogue(const DialogueComponents& components) override;
};

/// A dialogue: an ordered list of steps.
class DialogueData : public engine::assets::DataAsset {
public:
    std::optional<std::string> localizationId;
    std::vector<DialogueStepRecord> dialogueEvents;

    /// Lower case, or "" when none.
    std::string LocalizationId() const;
    /// The steps, made from the records on first use and kept for the run.
    const std::vector<std::unique_ptr<DialogueEvent>>& DialogueLines() const;
    int DialogueLength() const { return static_cast<int>(DialogueLines().size()); }

    BOOST_DESCRIBE_CLASS(DialogueData, (engine::assets::DataAsset), (localizationId, dialogueEvents), (), ())

private:
    mutable std::vector<std::unique_ptr<DialogueEvent>> steps;
    mutable bool built = false;
};

/// Makes the step a record describes.
std::unique_ptr<DialogueEvent> MakeDialogueEvent(const DialogueStepRecord& record);

} // namespace HalvernCore::Dialogue
