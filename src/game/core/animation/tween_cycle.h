#pragma once

#include "engine/animation/sequence.h"
#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace engine::ui {
class Graphic;
class VideoPlayer;
class Image;
class Text;
} // namespace engine::ui

/// One looping tween of one property, with events at its start, play, pause, completion and
/// rewind. By default it builds and plays itself before its first frame and then runs endlessly
/// back and forth, one second each way. Every control does nothing until the cycle is built.
class TweenCycleBase : public engine::Component {
public:
    float duration = 1;
    /// Seconds of pause after the tween in each cycle.
    float interval = 0;
    /// Where on its timeline the cycle starts.
    float offsetTime = 0;
    engine::anim::Ease ease = engine::anim::Ease::Linear;
    /// -1 loops endlessly.
    int loops = -1;
    engine::anim::LoopType loopType = engine::anim::LoopType::Yoyo;
    bool initOnStart = true;
    bool playOnStart = true;

    engine::Event<> OnStart;
    engine::Event<> OnPlay;
    engine::Event<> OnPause;
    engine::Event<> OnComplete;
    engine::Event<> OnRewind;

    /// Builds the cycle afresh, paused at offsetTime.
    void Initialize();
    void Play();
    void PlayReverse();
    void Pause();
    /// From the beginning, delay included.
    void Restart();
    /// To the beginning, delay included, paused.
    void Rewind();
    /// Rewinds and throws the cycle away; Play does nothing until the next Initialize.
    void Stop();

    const engine::anim::Sequence& seq() const { return sequence; }

    /// Takes the target from this object when none is set.
    virtual void Reset() = 0;

protected:
    /// The single tween of the cycle.
    virtual engine::anim::Tween InitTween() = 0;

    void Awake() override { Reset(); }
    void Start() override;
    void OnDestroy() override { sequence.Kill(); }

private:
    void Started() { OnStart.Raise(); }
    void Played() { OnPlay.Raise(); }
    void Paused() { OnPause.Raise(); }
    void Completed() { OnComplete.Raise(); }
    void Rewound() { OnRewind.Raise(); }

    engine::anim::Sequence sequence;
};

/// The whole colour of a graphic, alpha included.
class TweenCycleAlpha : public TweenCycleBase {
public:
    engine::Ref<engine::ui::Graphic> image;
    engine::Color to = engine::Color::White();
    void Reset() override;

protected:
    engine::anim::Tween InitTween() override;
};

/// The fill amount of a filled image, from where it is to `to`.
class TweenCycleImageFill : public TweenCycleBase {
public:
    engine::Ref<engine::ui::Image> image;
    float to = 1;
    void Reset() override;

protected:
    engine::anim::Tween InitTween() override;
};

/// A punch of the scale that springs back to where it was.
class TweenCyclePunchScale : public TweenCycleBase {
public:
    engine::Ref<engine::Node> rectTransform;
    glm::vec3 to{1};
    int vibrato = 3;
    float elasticity = 0.5f;
    void Reset() override;

protected:
    engine::anim::Tween InitTween() override;
};

/// The local scale.
class TweenCycleScale : public TweenCycleBase {
public:
    engine::Ref<engine::Node> rectTransform;
    glm::vec3 to{1};
    void Reset() override;

protected:
    engine::anim::Tween InitTween() override;
};

/// The colour of a rich-text label.
class TweenCycleTextMeshProColor : public TweenCycleBase {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Color to = engine::Color::Clear();
    void Reset() override;

protected:
    engine::anim::Tween InitTween() override;
};

/// Nothing but time: a private counter runs to `to`, and the cycle's timing and events do the work.
class TweenCycleTime : public TweenCycleBase {
public:
    float to = 1;
    void Reset() override {}
    float Counter() const { return counter; }

protected:
    engine::anim::Tween InitTween() override;

private:
    float counter = 0;
};

/// The direct audio volume of one track of a video player, from where it is to `to`.
class TweenCycleVideoPlayerVolume : public TweenCycleBase {
public:
    engine::Ref<engine::ui::VideoPlayer> videoPlayer;
    int trackIndex = 0;
    float to = 1;
    /// The track as the player numbers them.
    std::uint16_t TrackIndex() const { return static_cast<std::uint16_t>(trackIndex); }
    void Reset() override;

protected:
    engine::anim::Tween InitTween() override;
};
