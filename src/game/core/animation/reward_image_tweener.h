#pragma once

#include "engine/animation/sequence.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine::render {
class ParticleSystem;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The message box's reveal of a reward: the icon grows, bursts, hops to its place and settles,
/// then the texts fade in. The box shows its button when the reveal is over.
class RewardImageTweener : public engine::Component {
public:
    engine::Ref<engine::Node> _icon;
    engine::Ref<engine::Node> _startPos;
    engine::Ref<engine::Node> _endPos;
    engine::Ref<engine::Node> _buttonImg;
    engine::Ref<engine::ui::Text> _bodyText;
    engine::Ref<engine::ui::Text> _itemCount;
    std::vector<engine::Ref<engine::render::ParticleSystem>> _endFX;
    float a = 0.2f;
    float b = 0.05f;
    int bounce = 10;

    /// Starts the reveal after `value` seconds.
    void TweenStart(int value);
    void ShowButton();
    /// Jumps to the end of the reveal and shows the button.
    void OnSkipSequence();
    /// Stops any reveal and puts everything at its end at once, the button included: a box shown
    /// again without a reveal must not keep the last one's hidden button.
    void Settle();
    void PlayEndFX();
    /// Seconds of the whole reveal, its delay included.
    float TweenDuration() const { return anim.Duration(); }

protected:
    void Awake() override;
    /// With developer tools on, T replays the reveal and K skips it.
    void Update() override;

private:
    void Build();
    void ShowAtRest();

    int _delay = 0;
    engine::anim::Sequence anim;
    engine::Ref<engine::ui::Image> _container;
};
