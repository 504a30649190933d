#pragma once

#include "engine/animation/ease.h"
#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace engine::render {
class ParticleSystem;
}
namespace engine::ui {
class Image;
}

/// The hero's illustration that slides in over the battle when the hero attacks and slides out
/// again. It belongs to the hero's portrait; without an animated illustration the flat whole-body
/// picture slides instead.
class CharacterAttackPortrait : public engine::Component {
public:
    engine::Ref<engine::ui::Image> portrait;
    glm::vec3 portraitLocalScale{-120, 120, 120};
    glm::vec2 portraitStartPos{-700, 0};
    glm::vec2 portraitEndPos{0, 0};
    float portraitAnimInDuration = 0.2f;
    float portraitAnimHoldDuration = 0.4f;
    float portraitAnimOutDuration = 0.2f;
    engine::anim::Ease portraitInEase = engine::anim::Ease::OutCubic;
    engine::anim::Ease portraitOutEase = engine::anim::Ease::InCubic;
    engine::Ref<engine::render::ParticleSystem> attackParticle;

    /// The animated illustration built by Initialize, or none.
    engine::Node* spineObj() const { return illustration.Get(); }

    void Initialize(const engine::assets::PictureKey& characterPortraitSprite);
    /// Builds the animated illustration from its template; an empty or unknown template falls
    /// back to the flat picture.
    void Initialize(std::string_view illustrationTemplate, const engine::assets::PictureKey& characterPortraitSprite);
    /// Plays one slide; `onFinish` runs once when it has slid out. A slide started while one
    /// runs replaces it, and only the new callback runs.
    void PlayAttackAnim(std::function<void()> onFinish);
    bool IsPlaying() const { return slide.Running(); }

private:
    engine::Routine Slide();
    engine::Node* Moved() const;
    void Place(glm::vec2 position) const;
    engine::Routine Move(glm::vec2 from, glm::vec2 to, float duration, engine::anim::Ease ease);

    engine::Ref<engine::Node> illustration;
    std::function<void()> onAttackAnimFinished;
    engine::RoutineSlot slide;
};
