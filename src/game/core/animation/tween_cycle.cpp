/*
 * Builds a looping sequence around the one tween that a subclass supplies, and passes the
 * sequence's callbacks on as events. Awake runs Reset to find a target, and Start then builds and
 * plays as the flags say. Initialize asks InitTween for the tween, so targets and settings must be
 * in place before it. When the target is missing, a plain wait of the same duration takes the
 * tween's place, which keeps the cycle's timing and events.
 */
#include "game/core/animation/tween_cycle.h"

#include "engine/animation/node_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"

using namespace engine;

void TweenCycleBase::Start()
{
    // Building comes before playing, since there is nothing to play until Initialize has run.
    if (initOnStart)
        Initialize();
    if (playOnStart)
        sequence.PlayForward();
}

void TweenCycleBase::Initialize()
{
    sequence.Kill();
    sequence = anim::MakeSequence(*this);
    // The cycle's ease shapes the whole cycle; its tween itself runs evenly.
    sequence.Append(InitTween().SetEase(anim::Ease::Linear));
    sequence.SetEase(ease);
    // The pause belongs to the cycle and repeats with it. With a duration of 1, an interval of 0.5
    // and the default ease and yoyo, the way back begins with the pause too, so the far end holds
    // for 1 s and the start not at all.
    sequence.AppendInterval(interval);
    sequence.SetLoops(loops, loopType);
    sequence.OnStart(this, &TweenCycleBase::Started)
        .OnPlay(this, &TweenCycleBase::Played)
        .OnPause(this, &TweenCycleBase::Paused)
        .OnComplete(this, &TweenCycleBase::Completed)
        .OnRewind(this, &TweenCycleBase::Rewound);
    // A cycle with finite loops has to survive its completion so that it can be rewound or
    // restarted.
    sequence.SetAutoKill(false);
    sequence.Pause();
    sequence.Goto(offsetTime);
}

void TweenCycleBase::Play()
{
    sequence.PlayForward();
}

void TweenCycleBase::PlayReverse()
{
    sequence.PlayBackwards();
}

void TweenCycleBase::Pause()
{
    sequence.Pause();
}

void TweenCycleBase::Restart()
{
    sequence.Restart(true);
}

void TweenCycleBase::Rewind()
{
    sequence.Rewind(true);
}

void TweenCycleBase::Stop()
{
    // Rewinding first puts the target back at its starting value; killing alone would leave it
    // wherever the tween had got to.
    sequence.Rewind(true);
    sequence.Kill();
}

void TweenCycleAlpha::Reset()
{
    // A target that is already assigned is kept.
    if (!image)
        image = Ref<ui::Graphic>(Get<ui::Graphic>());
}

anim::Tween TweenCycleAlpha::InitTween()
{
    if (!image)
        return anim::Wait(*this, duration);
    return anim::ColorTo(*image, to, duration);
}

void TweenCycleImageFill::Reset()
{
    if (!image)
        image = Ref<ui::Image>(Get<ui::Image>());
}

anim::Tween TweenCycleImageFill::InitTween()
{
    if (!image)
        return anim::Wait(*this, duration);
    // The callbacks capture a Ref of their own, so a later change of `image` affects only the next
    // build, and an image that is gone is skipped.
    const Ref<ui::Image> target = image;
    return anim::To<float>(
        *image, [target] { return target ? target->FillAmount() : 0.0f; },
        [target](float value) {
            if (target)
                target->SetFillAmount(value);
        },
        to, duration);
}

void TweenCyclePunchScale::Reset()
{
    if (!rectTransform)
        rectTransform = Ref<engine::Node>(&Node());
}

anim::Tween TweenCyclePunchScale::InitTween()
{
    if (!rectTransform)
        return anim::Wait(*this, duration);
    // `to` is the strength of the punch here, not a scale to arrive at.
    return anim::PunchScale(*rectTransform, to, duration, vibrato, elasticity);
}

void TweenCycleScale::Reset()
{
    if (!rectTransform)
        rectTransform = Ref<engine::Node>(&Node());
}

anim::Tween TweenCycleScale::InitTween()
{
    if (!rectTransform)
        return anim::Wait(*this, duration);
    return anim::Scale(*rectTransform, to, duration);
}

void TweenCycleTextMeshProColor::Reset()
{
    if (!text)
        text = Ref<ui::Text>(Get<ui::Text>());
}

anim::Tween TweenCycleTextMeshProColor::InitTween()
{
    if (!text)
        return anim::Wait(*this, duration);
    return anim::ColorTo(*text, to, duration);
}

anim::Tween TweenCycleTime::InitTween()
{
    const Ref<TweenCycleTime> self(this);
    return anim::To<float>(
        *this, [self] { return self ? self->counter : 0.0f; },
        [self](float value) {
            if (self)
                self->counter = value;
        },
        to, duration);
}

void TweenCycleVideoPlayerVolume::Reset()
{
    if (!videoPlayer)
        videoPlayer = Ref<ui::VideoPlayer>(Get<ui::VideoPlayer>());
}

anim::Tween TweenCycleVideoPlayerVolume::InitTween()
{
    if (!videoPlayer)
        return anim::Wait(*this, duration);
    const Ref<ui::VideoPlayer> target = videoPlayer;
    // The track is fixed when the tween is built; changing `trackIndex` takes effect at the next
    // Initialize.
    const std::uint16_t track = TrackIndex();
    return anim::To<float>(
        *videoPlayer, [target, track] { return target ? target->GetDirectAudioVolume(track) : 0.0f; },
        [target, track](float value) {
            if (target)
                target->SetDirectAudioVolume(track, value);
        },
        to, duration);
}
