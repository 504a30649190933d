#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"

#include <array>
#include <functional>
#include <memory>

namespace engine::ui {
class Image;
}

class CardInstance;
class SaveableInstancedData;

/// The popup after a power-up, rank-up or awakening in a viewer: the kind's title over the item before and
/// after. The cards are revealed when the kind's effect plays; closing runs the opener's callback.
class CardModelViewer_PowerUpSuccessful : public engine::Component {
public:
    enum class PlayType { PowerUp = 0, RankUp = 1, Awaken = 2 };

    engine::Ref<engine::Node> container;
    /// One title per kind, indexed by PlayType; exactly the kind's is shown.
    std::array<engine::Ref<engine::Node>, 3> titles;
    engine::Ref<CardInstance> beforeCard;
    engine::Ref<CardInstance> afterCard;
    /// The effect of each kind, started when the cards are revealed.
    std::array<engine::Ref<engine::Node>, 3> particles;
    engine::Ref<engine::Node> levelLayout;
    engine::Ref<engine::Node> rankLayout;
    /// Seconds from the opening to the effect.
    float revealDelay = 0.6f;
    std::shared_ptr<SaveableInstancedData> beforeData;
    std::shared_ptr<SaveableInstancedData> afterData;

    virtual void Show(std::shared_ptr<SaveableInstancedData> before, std::shared_ptr<SaveableInstancedData> after,
                      PlayType playType, std::function<void()> onBackClicked);
    void Show(PlayType playType) { Show(nullptr, nullptr, playType, {}); }
    virtual void Hide();
    void PlayParticles(PlayType playType);
    void UpdateToAfterData();
    bool Shown() const;

protected:
    void Start() override;

private:
    engine::Routine Play(PlayType playType);
    void StopEffects();

    std::function<void()> onBackClicked;
    engine::RoutineSlot animation;
};

/// The hero viewer's popup; it brings the viewer's camera rig home at once.
class CardModelViewer_PowerUpSuccessful_Character : public CardModelViewer_PowerUpSuccessful {
public:
    inline static engine::Static<engine::Ref<CardModelViewer_PowerUpSuccessful_Character>> Instance;
    using CardModelViewer_PowerUpSuccessful::Show;
    void Show(std::shared_ptr<SaveableInstancedData> before, std::shared_ptr<SaveableInstancedData> after,
              PlayType playType, std::function<void()> onBackClicked) override;

protected:
    void Awake() override { *Instance = this; }
};

/// The gear viewer's popup.
class CardModelViewer_PowerUpSuccessful_Equipable : public CardModelViewer_PowerUpSuccessful {
public:
    inline static engine::Static<engine::Ref<CardModelViewer_PowerUpSuccessful_Equipable>> Instance;
    using CardModelViewer_PowerUpSuccessful::Show;
    void Show(std::shared_ptr<SaveableInstancedData> before, std::shared_ptr<SaveableInstancedData> after,
              PlayType playType, std::function<void()> onBackClicked) override;

protected:
    void Awake() override { *Instance = this; }
};
