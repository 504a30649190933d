/*
 * Turns the step records of a dialogue file into step objects and plays them on the dialogue
 * screen. DialogueLines builds the steps once through MakeDialogueEvent; a step is then shown with
 * DisplayDialogue, where false holds the dialogue on it. The overrides put their own effect after
 * the base version has returned true, which happens only when the box has no earlier text left to
 * finish. Picture swaps and group animations go through InvokeEvent, so they work both as a step
 * and beside another one.
 */
#include "game/tutorials/dialogue/dialogue_data.h"

#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "game/tutorials/dialogue/dialogue_portraits.h"
#include "game/tutorials/dialogue/dialogue_screen.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cctype>

namespace HalvernCore::Dialogue {

namespace {

// Compares the value with each described enumerator at run time. A value without an enumerator
// gives an empty string.
template <class E> std::string NameOf(E value)
{
    std::string out;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (d.value == value)
            out = d.name;
    });
    return out;
}

// Only the three kinds that change pictures or portraits can run beside a step. Any other kind
// gives nullptr, which MakeDialogueEvent drops.
std::unique_ptr<DialogueParallelEvent> MakeParallel(const DialogueParallelRecord& record)
{
    switch (record.kind) {
    case DialogueStepKind::BackgroundSwap: {
        auto swap = std::make_unique<DialogueBackgroundSwap>();
        swap->image = record.image;
        return swap;
    }
    case DialogueStepKind::ForegroundSwap: {
        auto swap = std::make_unique<DialogueForegroundSwap>();
        swap->image = record.image;
        return swap;
    }
    case DialogueStepKind::AnimatePortraitGroup: {
        auto group = std::make_unique<DialogueAnimatePortraitGroup>();
        group->dialogueAnimation = record.dialogueAnimation;
        group->portraitGroup = record.portraitGroup;
        return group;
    }
    default:
        return nullptr;
    }
}

} // namespace

engine::assets::PictureKey SpeakerData::GetExpressionSprite(SpeakerExpressions expression) const
{
    // The map is keyed by enumerator name, such as "Happy", so the keys in a definition must match
    // those names exactly.
    const auto it = expressionPortraits.find(NameOf(expression));
    return it == expressionPortraits.end() ? engine::assets::PictureKey{} : it->second;
}

void SpeakerData::GenerateExpressionPortraits(const engine::assets::PictureKey& sprite)
{
    expressionPortraits.clear();
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SpeakerExpressions>>(
        [&](auto d) { expressionPortraits[d.name] = sprite; });
}

void SpeakerData::GeneratePortraitSprite()
{
    // Without a Normal face the lookup gives an empty key, and that replaces the body picture as
    // well.
    portraitSprite = GetExpressionSprite(SpeakerExpressions::Normal);
}

void SpeakerData::CalculateFaceOffset(glm::vec2 fromTopLeft)
{
    // Moves the origin to the centre of the 2048 square and turns y upwards: (1224, 924) from the
    // top left becomes (200, 100).
    faceOffset = {fromTopLeft.x - 1024, 1024 - fromTopLeft.y};
}

std::string DialogueEvent::Text() const
{
    if (textId.empty())
        return fallbackText;
    return engine::Localizer().Get(textId, fallbackText);
}

// One call does one thing: it completes text that is still animating, or plays on when the box has
// overflow, or starts this step. Only the last returns true, so sound, text and parallel events
// start together and not during the earlier calls. The box must exist; the portrait container may
// be null.
bool DialogueEvent::DisplayDialogue(const DialogueComponents& components)
{
    DialogueBox& box = *components.dialogueBox;
    if (box.IsAnimating()) {
        box.SkipAnimation();
        return false;
    }
    if (box.HasOverflow()) {
        box.PlayAnimation();
        return false;
    }
    DialogueExtensions::PlayClip(audio);
    box.PlayAnimation(Text());
    if (components.dialoguePortraitContainer)
        components.dialoguePortraitContainer->UnfocusPreviousPortrait();
    // Clears the name left by an earlier line. DialogueLine sets its own after this call, so the
    // base version has to run first there.
    box.SetSpeakerName("");
    for (const auto& parallel : parallelEvents)
        if (parallel)
            parallel->InvokeEvent(components);
    return true;
}

bool DialogueLine::DisplayDialogue(const DialogueComponents& components)
{
    if (!DialogueEvent::DisplayDialogue(components))
        return false;
    auto* container = components.dialoguePortraitContainer;
    if (container)
        container->ShowPortrait(*this);
    // An explicit display name wins even when it is empty, which hides the speaker's name. A line
    // with neither shows no name.
    components.dialogueBox->SetSpeakerName(displayName ? *displayName
                                           : speaker   ? speaker->SpeakerName()
                                                       : std::string());
    // ShowPortrait leaves Current alone for a line without a speaker, so the animation then plays
    // on the portrait already in focus.
    if (container && container->Current)
        container->Current->Animate(animation);
    return true;
}

void DialogueLine::OnDialogueEventEnd(const DialogueComponents& components)
{
    // Uses Previous, not Current: this line's portrait moves there only when ShowPortrait runs for
    // a later line with a speaker.
    if (auto* container = components.dialoguePortraitContainer; container && container->Previous)
        container->Previous->Animate(endAnimation);
}

bool DialogueBackgroundSwap::DisplayDialogue(const DialogueComponents& components)
{
    if (!DialogueEvent::DisplayDialogue(components))
        return false;
    InvokeEvent(components);
    return true;
}

void DialogueBackgroundSwap::InvokeEvent(const DialogueComponents& components)
{
    if (components.dialoguePortraitContainer)
        components.dialoguePortraitContainer->SetBackground(image);
}

bool DialogueForegroundSwap::DisplayDialogue(const DialogueComponents& components)
{
    if (!DialogueEvent::DisplayDialogue(components))
        return false;
    InvokeEvent(components);
    return true;
}

void DialogueForegroundSwap::InvokeEvent(const DialogueComponents& components)
{
    if (components.dialoguePortraitContainer)
        components.dialoguePortraitContainer->SetForeground(image);
}

bool DialogueAnimatePortraitGroup::DisplayDialogue(const DialogueComponents& components)
{
    if (!DialogueEvent::DisplayDialogue(components))
        return false;
    InvokeEvent(components);
    return true;
}

void DialogueAnimatePortraitGroup::InvokeEvent(const DialogueComponents& components)
{
    if (components.dialoguePortraitContainer)
        components.dialoguePortraitContainer->AnimatePortraitGroup(dialogueAnimation, portraitGroup);
}

bool DialogueSpawnObject::DisplayDialogue(const DialogueComponents& components)
{
    if (!DialogueEvent::DisplayDialogue(components))
        return false;
    // hasSpawned stays set while the copy lives and through the call that finds it gone, so that
    // call does not spawn another. For an untimed copy, the first call spawns it and returns
    // false; the next finds the reference empty, clears the flag and returns true. The step can
    // then spawn again in a later play. Without a template or root nothing is spawned and the step
    // passes at once.
    if (!hasSpawned && !templateName.empty() && components.root) {
        spawn = &DialogueExtensions::SpawnAt(templateName, *components.root, Lifetime());
        hasSpawned = true;
    }
    // An untimed copy holds the dialogue for one tap: it goes at the end of this frame.
    if (!isTimed && spawn)
        spawn->Destroy();
    if (!spawn)
        hasSpawned = false;
    return !spawn;
}

bool DialogueSpawnActionObject::DisplayDialogue(const DialogueComponents& components)
{
    // Calls made while the action runs, or after it finished, skip the base version, so text and
    // sound do not start again and no second copy is made.
    if (spawn || IsActionFinished) {
        components.dialogueScreen->ShowDialogueBox(true);
        return IsActionFinished;
    }
    if (!DialogueEvent::DisplayDialogue(components))
        return false;
    // With nothing to spawn, or a copy that holds no action component, the step behaves like plain
    // text and does not hold the dialogue.
    if (templateName.empty() || !components.root)
        return true;
    engine::Node& copy = DialogueExtensions::SpawnAt(templateName, *components.root, Lifetime());
    auto* action = copy.GetInChildren<DialogueAction>(true);
    if (!action) {
        copy.Destroy();
        return true;
    }
    spawn = action;
    hasSpawned = true;
    action->dialogueComponents = components;
    // The callback runs later, so it holds the screen by a reference it can test, not by the raw
    // pointer from the components.
    const engine::Ref<DialogueScreen> screen(components.dialogueScreen);
    action->OnActionFinished.Add(action, [this, screen] {
        // Set before Proceed is called, so that a DisplayDialogue call on this step from there
        // returns true through the check at the top.
        IsActionFinished = true;
        if (spawn)
            spawn->Node().Destroy();
        spawn = nullptr;
        if (screen) {
            screen->Proceed();
            screen->Proceed();
        }
    });
    return false;
}

std::string DialogueData::LocalizationId() const
{
    std::string id = localizationId.value_or("");
    for (char& c : id)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

const std::vector<std::unique_ptr<DialogueEvent>>& DialogueData::DialogueLines() const
{
    // A separate flag, not an empty list, marks the work as done, so a dialogue without steps is
    // not rebuilt. Records changed after the first use do not reach the steps. Steps match the
    // records one to one, in the same order.
    if (!built) {
        built = true;
        for (const auto& record : dialogueEvents)
            steps.push_back(MakeDialogueEvent(record));
    }
    return steps;
}

// Each kind copies only the members it uses, then the shared text, sound and parallel events are
// added below. Every declared kind has to set event here, because those assignments use it without
// a check.
std::unique_ptr<DialogueEvent> MakeDialogueEvent(const DialogueStepRecord& record)
{
    std::unique_ptr<DialogueEvent> event;
    switch (record.kind) {
    case DialogueStepKind::Line: {
        auto line = std::make_unique<DialogueLine>();
        // The line keeps a plain pointer and does not own the speaker, so the definition must
        // outlive the step.
        line->speaker = record.speaker.Get();
        line->expression = record.expression;
        line->animation = record.animation;
        line->endAnimation = record.endAnimation;
        line->displayName = record.displayName;
        line->portraitPosition = record.portraitPosition;
        event = std::move(line);
        break;
    }
    case DialogueStepKind::BackgroundSwap: {
        auto swap = std::make_unique<DialogueBackgroundSwap>();
        swap->image = record.image;
        event = std::move(swap);
        break;
    }
    case DialogueStepKind::ForegroundSwap: {
        auto swap = std::make_unique<DialogueForegroundSwap>();
        swap->image = record.image;
        event = std::move(swap);
        break;
    }
    case DialogueStepKind::AnimatePortraitGroup: {
        auto group = std::make_unique<DialogueAnimatePortraitGroup>();
        group->dialogueAnimation = record.dialogueAnimation;
        group->portraitGroup = record.portraitGroup;
        event = std::move(group);
        break;
    }
    case DialogueStepKind::SpawnObject:
    case DialogueStepKind::SpawnActionObject: {
        std::unique_ptr<DialogueSpawnStep> spawn;
        if (record.kind == DialogueStepKind::SpawnObject)
            spawn = std::make_unique<DialogueSpawnObject>();
        else
            spawn = std::make_unique<DialogueSpawnActionObject>();
        spawn->templateName = record.templateName;
        spawn->isTimed = record.isTimed;
        spawn->lifetime = record.lifetime;
        event = std::move(spawn);
        break;
    }
    }
    event->audio = record.audio;
    event->textId = record.textId;
    event->fallbackText = record.text;
    for (const auto& parallel : record.parallelEvents)
        if (auto made = MakeParallel(parallel))
            event->parallelEvents.push_back(std::move(made));
    return event;
}

} // namespace HalvernCore::Dialogue
