#pragma once

#include "engine/animation/clip.h"
#include "engine/render/textures.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"

#include <array>
#include <memory>

class CardInstance;
class SaveableInstancedData;

namespace engine::audio {
class SoundSource;
}

namespace engine::render {
class ParticleSystem;
}

namespace engine::anim {
class Animator;
}

namespace engine::ui {
class Image;
}

/// The overlay that celebrates a finished upgrade in the card info viewers: the card as it was,
/// under the kind's title, while the kind's animation plays; the animation's events start the
/// kind's sound and effect. One per scene.
class CardInfoViewer_PowerUpSuccessful : public engine::Component, public engine::anim::EventReceiver {
public:
    enum class PlayType { PowerUp = 0, RankUp = 1, Awaken = 2 };

    inline static engine::Static<engine::Ref<CardInfoViewer_PowerUpSuccessful>> Instance;

    engine::Ref<engine::ui::Image> titleImage;
    /// Title picture per kind, indexed by PlayType.
    std::array<engine::render::Sprite, 3> titleSprites;
    engine::Ref<engine::Node> container;
    engine::Ref<CardInstance> cardInstance;
    engine::Ref<engine::anim::Animator> animator;
    // Any of these may be left empty.
    engine::Ref<engine::audio::SoundSource> powerupAudio, rankupAudio, awakenAudio;
    engine::Ref<engine::render::ParticleSystem> powerupParticle, rankupParticle, awakenParticle;
    std::shared_ptr<SaveableInstancedData> beforeData;
    std::shared_ptr<SaveableInstancedData> afterData;

    /// Stops what an earlier showing started, shows the card before the upgrade and fires the kind's
    /// trigger ("PowerUp", "RankUp" or "Awaken"). The after record is only kept.
    void Show(std::shared_ptr<SaveableInstancedData> before, std::shared_ptr<SaveableInstancedData> after,
              PlayType playType);
    void PlayPowerUpParticles();
    void PlayRankUpParticles();
    void PlayAwakenParticles();
    /// An animation hook that leaves the card as it is.
    void UpdateToAfterData() {}
    void Hide();

protected:
    void Awake() override;
    void Start() override { Hide(); }

private:
    void StopEffects();
};
