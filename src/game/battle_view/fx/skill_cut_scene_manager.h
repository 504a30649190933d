#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>
#include <string_view>

class ActiveSkillObject;
class CharacterObject;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The full-screen layer that plays while a hero's active skill holds the battle's action queue:
/// the hero's illustration, the skill's cut-scene effect, a background and the skill's name, with
/// the hero's voice-over over lowered music. Then the skill's own screen effect plays, and the
/// caller's callback runs once. One per battle scene, reached through Instance().
class SkillCutSceneManager : public engine::Component {
public:
    /// The skill data a cut-scene reads, copied so that a cut-scene never outlives its source.
    struct SkillInfo {
        /// The sound group of the skill's voice-over and attack clip.
        std::string id;
        std::string debugName;
        std::string voiceOverSFX;
        /// The first attack clip, or empty.
        std::string attackSFX;
        /// The screen effect template played after the layer hides, or empty.
        std::string uiVFX;

        static SkillInfo Of(const ActiveSkillObject* skill);
    };

    static constexpr const char* renderLayer = "SkillCutScene";

    static SkillCutSceneManager* Instance();

    float cutsceneDuration = 2;
    /// The cut-scene effect of heroes whose definitions name none of their own.
    std::string cutsceneEffectTemplate = "SkillCutSceneFX";
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> characterSpineContainer;
    engine::Ref<engine::ui::Image> background;
    /// The hero's flat illustration, shown when it has no animated one.
    engine::Ref<engine::ui::Image> illustration;
    engine::Ref<engine::ui::Text> skillNameText;

    /// The running cut-scene's callback; it runs once, at the end.
    std::function<void()> onCutsceneFinished;

    const std::string& currentCharMasterId() const { return currentMasterId; }
    engine::Node* currentIllustrationSpine() const { return builtIllustration.Get(); }
    engine::Node* currentSkillVFX() const { return builtEffect.Get(); }
    /// From the start of a cut-scene until its callback has run.
    bool IsPlaying() const { return sequence.Running(); }

    /// Plays the cut-scene of a hero's active skill at its rank `tier`.
    void StartCutScene(const CharacterObject& character, int tier, std::function<void()> onFinished);
    /// Plays a cut-scene. An empty template name is logged as a missing asset and left out; a hero
    /// whose illustration is missing shows `illustrationSprite` instead. A cut-scene started while
    /// one runs replaces it: only the new callback runs.
    void StartCutScene(const std::string& masterId, std::string_view illustrationTemplate,
                       std::string_view cutsceneEffect, const engine::assets::PictureKey& illustrationBackground,
                       const engine::assets::PictureKey& illustrationSprite, SkillInfo skill,
                       std::function<void()> onFinished);
    /// Runs and clears the pending callback.
    void OnCutsceneFinished();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Build(const std::string& masterId, std::string_view illustrationTemplate, std::string_view cutsceneEffect,
               const engine::assets::PictureKey& illustrationBackground,
               const engine::assets::PictureKey& illustrationSprite, const std::string& skillName);
    engine::Routine Sequence(SkillInfo skill);
    void LowerMusic();
    void RestoreMusic();
    void VoiceFinished();

    std::string currentMasterId;
    engine::Ref<engine::Node> builtIllustration;
    engine::Ref<engine::Node> builtEffect;
    engine::RoutineSlot sequence;
    bool musicLowered = false;
    bool uiEffectDone = false;
    int run = 0;
};
