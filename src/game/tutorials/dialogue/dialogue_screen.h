#pragma once

#include "engine/events/multicast.h"
#include "engine/flow/action.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/pointer_event.h"
#include "game/tutorials/dialogue/dialogue_data.h"

#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace HalvernCore::Dialogue {

class DialoguePortraitContainer;

/// How fast a box types and how much it holds.
struct DialogueBoxSettings {
    float charAnimDuration = 0.02f;
    int maxCharPerBox = 150;
    float indicatorSpeed = 1;
};

/// The box that types a line character by character, splits what does not fit with a trailing "-"
/// and blinks its "next" mark when a box is complete.
class DialogueBox : public engine::Component {
public:
    engine::Ref<engine::Node> indicator;
    engine::Ref<engine::ui::Text> textContainerVexa;
    engine::Ref<engine::ui::Text> speakerName;
    DialogueBoxSettings settings;
    /// What is drawn of the box; on only while its text shows something.
    engine::Ref<engine::Node> canvas;
    std::function<void()> OnDisplayTextFinish;
    std::string completeLine;

    void PlayAnimation(const std::optional<std::string>& line);
    void PlayAnimation() { PlayAnimation(std::optional<std::string>(completeLine)); }
    void SkipAnimation();
    void ShowIndicator();
    void HideIndicator();
    void SetFinishEvent(std::function<void()> action) { OnDisplayTextFinish = std::move(action); }

    std::string SpeakerName() const;
    void SetSpeakerName(const std::string& name);
    std::string Text() const;
    bool IsAnimating() const { return displayTextTask.Running(); }
    bool HasOverflow() const { return !completeLine.empty(); }
    bool IsVisible() const;
    bool IndicatorVisible() const;
    bool IndicatorAnimating() const { return displayIndicatorTask.Running(); }

private:
    engine::Routine DisplayText(std::string line);
    engine::Routine DisplayIndicator();
    void SetText(const std::string& text);
    void Completed();

    engine::RoutineSlot displayTextTask;
    engine::RoutineSlot displayIndicatorTask;
};

/// Plays a dialogue step by step: each tap on the screen advances it.
class DialogueScreen : public engine::Component, public engine::ui::PointerDownHandler {
public:
    engine::Event<> onDialogueEnd;
    const DialogueData* dialogue = nullptr;
    engine::Ref<DialogueBox> dialogueBox;
    engine::Ref<DialoguePortraitContainer> dialoguePortraitContainer;
    engine::Ref<engine::Node> dialogueBoxObject;
    bool isTesting = false;
    bool destroyOnFinish = true;
    int CurrentDialogueIdx = 0;

    /// Run when any dialogue ends.
    static engine::Event<>& OnDialogueEnd();
    /// Run on every tap on any dialogue screen.
    static engine::Event<>& OnInput();
    static engine::Event<DialogueScreen&>& OnAnyDialogueInstantiated();

    int DialogueLength() const { return dialogue ? dialogue->DialogueLength() : 0; }

    void Init(const DialogueData* data);
    void Init() { Init(dialogue); }
    void Proceed();
    void FinishDialogue();
    DialogueComponents Components();
    void ShowDialogueBox(bool visible);

    void OnPointerDown(engine::ui::PointerEventData& data) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RaiseOwnEnd();
};

/// The base of the action components a dialogue spawns: a fade, the first name.
class DialogueAction : public engine::Component {
public:
    engine::Event<> OnActionFinished;
    DialogueComponents dialogueComponents;

protected:
    void ReportFinished();
};

/// Fades its overlay's alpha along a curve, then reports that it finished.
class FadeOverlay : public DialogueAction {
public:
    engine::Ref<engine::ui::Image> overlay;
    /// Alpha at 0 and 1; linear between.
    float fromAlpha = 0;
    float toAlpha = 1;
    float duration = 1;

    float Curve(float t) const;

protected:
    void Start() override;

private:
    engine::Routine Fade();
    engine::RoutineSlot fadeTask;
};

/// The first name, asked inside a dialogue: the name form opens while the player still has the name
/// the game gave, and the dialogue goes on once a name is set.
class PlayerNameRegistry : public DialogueAction {
public:
    std::string playerNameRegisterPrefab = "PlayerNameRegisterForm";
    engine::Ref<engine::Node> spawnedForm;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Decide(const std::string& displayName);
    void NameChanged(const std::string& name);
};

/// Names the dialogue screen template every dialogue is made from.
class DialogueLoader : public engine::Component {
public:
    std::string dialogueTemplate = "DialogueScreenRaw";
    static const std::string& DialogueTemplate();
    static void SetDialogueTemplate(std::string name);

protected:
    void Awake() override;
};

/// Puts every dialogue screen that starts under its canvas, filling it and drawn behind what is there.
class DialogueInitializer : public engine::Component {
public:
    engine::Ref<engine::Node> canvas;

    /// The enabled initializer's canvas, or nullptr.
    static engine::Node* ActiveCanvas();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(DialogueScreen& screen);
};

/// Plays a dialogue on a new screen and sends its event when a dialogue ends.
class PlayDialogue final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> dialogueData{this, "dialogueData"};
    engine::flow::Field<engine::flow::EventName> onDialogueFinishedEvent{this, "onDialogueFinishedEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Ended();
};

/// Small helpers of the dialogue code.
namespace DialogueExtensions {
inline bool Flagged(int a, int b)
{
    return (a & b) != 0;
}
inline bool Matches(int a, int b)
{
    return (b & ~a) == 0;
}
/// The member of a described enum named `value`, case ignored; the first member when none is.
template <class T> T ParseEnum(std::string_view value)
{
    T out{};
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto d) {
        const std::string_view name = d.name;
        if (name.size() == value.size() && std::equal(name.begin(), name.end(), value.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            out = d.value;
    });
    return out;
}
/// Places a copy of a template under `parent`, destroyed after `lifetime` seconds when it is at least 0.
engine::Node& SpawnAt(std::string_view templateName, engine::Node& parent, float lifetime);
void PlayClip(const std::string& audioClip);
} // namespace DialogueExtensions

void RegisterDialogueActions();

} // namespace HalvernCore::Dialogue
