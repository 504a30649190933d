#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/tutorials/dialogue/dialogue_data.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace HalvernCore::Dialogue {

class DialogueLine;

/// How portraits are made and how they step forward and back.
struct DialoguePortraitSettings {
    std::string portraitTemplate = "DialoguePortrait";
    glm::vec3 focusedScale{1, 1, 1};
    glm::vec3 unfocusedScale{0.8f, 0.8f, 1};
    /// Seconds of the refocus movement; it eases in and out.
    float focusTransitionSeconds = 0.35f;

    /// The ease-in-out curve of the refocus movement at `t` seconds.
    float focusTransitionEase(float t) const;
};

/// Plays a portrait's animations by parameter name ("OnEnter", "OnShakeLoop"): one-shot triggers and
/// looping switches.
class PortraitAnimator : public engine::Component {
public:
    void SetTrigger(const std::string& parameter);
    void FlipBool(const std::string& parameter);
    bool GetBool(const std::string& parameter) const;

protected:
    void Update() override;

private:
    engine::Routine Play(std::string parameter);

    std::map<std::string, bool> bools;
    float loopClock = 0;
    engine::RoutineSlot oneShot;
};

/// A speaker on the stage: a body picture with a face laid over it.
class DialoguePortrait : public engine::Component {
public:
    engine::Ref<engine::ui::Image> body;
    engine::Ref<engine::ui::RectTransform> bodyTransform;
    engine::Ref<engine::ui::Image> faceImage;
    engine::Ref<engine::ui::RectTransform> faceTransform;
    engine::Ref<PortraitAnimator> animator;
    /// Left portraits face the other way: their pictures are drawn mirrored.
    bool mirrored = false;

    void Animate(DialogueAnimation animation);
    /// Shows `sprite` on one of the portrait's images; `resetPosition` puts that image back in its place.
    void SetSprite(engine::ui::Image* target, const std::string& sprite, bool resetPosition);
    void SetBodySprite(const engine::assets::PictureKey& sprite);
    void SetFaceSprite(const engine::assets::PictureKey& sprite);
    void SetFaceOffset(glm::vec2 value);
    void SetFaceSize();
    glm::vec2 FacePivot() const;
    glm::vec2 FaceSize() const;
    const std::string& BodySprite() const { return bodyKey; }
    const std::string& FaceSprite() const { return faceKey; }

private:
    std::string bodyKey;
    std::string faceKey;
};

/// The stage of a dialogue screen: its background and foreground, the portraits of each side and
/// who speaks now.
class DialoguePortraitContainer : public engine::Component {
public:
    static constexpr int DEFAULT_PORTRAIT_GROUP = 3;

    DialoguePortraitSettings dialoguePortraitSettings;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Image> foreground;
    /// Where the background's and foreground's pictures show, when the layers hold them apart from the
    /// portraits (kept at the picture's own aspect); the layers themselves otherwise.
    engine::Ref<engine::ui::Image> backgroundArt;
    engine::Ref<engine::ui::Image> foregroundArt;
    glm::vec2 stageLeft{-260, 0};
    glm::vec2 stageRight{260, 0};
    glm::vec2 exitLeft{-620, 0};
    glm::vec2 exitRight{620, 0};
    std::map<const SpeakerData*, engine::Ref<DialoguePortrait>> dialoguePortraits;
    std::vector<engine::Ref<DialoguePortrait>> portraitsLeft;
    std::vector<engine::Ref<DialoguePortrait>> portraitsRight;
    engine::Ref<DialoguePortrait> Current;
    engine::Ref<DialoguePortrait> Previous;

    void ShowPortrait(const DialogueLine& dialogueLine);
    void UnfocusPreviousPortrait();
    void AnimatePortraitGroup(DialogueAnimation dialogueAnimation, PortraitGroup portraitGroup);
    DialoguePortrait* GetDialoguePortrait(const SpeakerData& speaker, const DialogueLine& dialogueLine);
    void RefocusPortraitGroup(DialoguePortrait& dialoguePortrait);
    static void AnimatePortraitStack(const std::vector<engine::Ref<DialoguePortrait>>& portraits,
                                     DialogueAnimation dialogueAnimation);
    static bool Flagged(int origin, int target) { return (origin & target) != 0; }

    const std::string& Background() const { return backgroundKey; }
    const std::string& Foreground() const { return foregroundKey; }
    void SetBackground(const engine::assets::PictureKey& sprite);
    void SetForeground(const engine::assets::PictureKey& sprite);

    /// Where each portrait is headed, for tools and tests.
    glm::vec2 TargetOf(const DialoguePortrait& portrait) const;

private:
    engine::Routine Reposition(engine::Ref<DialoguePortrait> portrait, glm::vec2 target, glm::vec3 scale);

    std::string backgroundKey;
    std::string foregroundKey;
    std::map<const DialoguePortrait*, glm::vec2> targets;
};

} // namespace HalvernCore::Dialogue
