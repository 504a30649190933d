/*
 * Drives the reveal of a reward as one sequence on a single icon. TweenStart replaces the sequence
 * and Build fills it with the timeline, while PlayEndFX fires from inside it. Skipping and
 * settling both end in ShowAtRest, and differ in whether the button grows in or appears at once.
 * The sequence itself hides the button but never brings it back, so ShowButton has to be called
 * for that.
 */
#include "game/core/animation/reward_image_tweener.h"

#include "engine/animation/node_tweens.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/devtools/developer_tools.h"

using namespace engine;

namespace {

const Color clearWhite{1, 1, 1, 0};

anim::Tween FadeIn(ui::Graphic& graphic, float duration)
{
    // The callbacks hold a Ref, so a graphic that goes away during the fade is skipped.
    Ref<ui::Graphic> g(&graphic);
    return anim::Fade(
        graphic, [g] { return g ? g->GetColor() : Color::White(); },
        [g](Color c) {
            if (g)
                g->SetColor(c);
        },
        1, duration);
}

} // namespace

void RewardImageTweener::Awake()
{
    for (const auto& fx : _endFX)
        if (fx)
            fx->playOnAwake = false;
    if (_endPos)
        _container = Ref<ui::Image>(_endPos->Get<ui::Image>());
}

void RewardImageTweener::TweenStart(int value)
{
    _delay = value;
    // The old sequence has to go first, or two would move the same icon.
    anim.Kill();
    anim = anim::MakeSequence(*this);
    anim.SetAutoKill(false);
    anim.Restart();
    Build();
}

void RewardImageTweener::Build()
{
    // Without these three nodes the sequence stays empty; the other parts are optional and checked
    // one by one.
    if (!_icon || !_startPos || !_endPos)
        return;
    engine::Node& icon = *_icon;
    const glm::vec3 end = _endPos->LocalPosition();
    icon.SetLocalPosition(_startPos->LocalPosition());
    icon.SetLocalScale(0);
    if (_buttonImg)
        _buttonImg->SetLocalScale(0);
    // The graphics become transparent white, so a tint of their own is lost.
    for (ui::Graphic* g : {static_cast<ui::Graphic*>(_itemCount.Get()), static_cast<ui::Graphic*>(_bodyText.Get()),
                           static_cast<ui::Graphic*>(_container.Get())})
        if (g)
            g->SetColor(clearWhite);

    // After the delay come 0.3 s of growth, a 0.2 s punch, a 0.5 s hold, a 0.3 s hop and, with a
    // text set, 0.4 s of fading: a delay of 2 gives 3.7 s in all.
    anim.PrependInterval(static_cast<float>(_delay));
    anim.Append(anim::Scale(icon, glm::vec3(4), 0.3f));
    anim.AppendCallback(this, &RewardImageTweener::PlayEndFX);
    anim.Append(anim::PunchScale(icon, glm::vec3(a), 0.2f, bounce, 1));
    anim.AppendInterval(0.5f);
    anim.Append(anim::LocalJump(icon, end, 200, 1, 0.3f, true));
    if (_container)
        anim.Join(FadeIn(*_container, 0.2f));
    anim.Join(anim::Scale(icon, glm::vec3(1), 0.3f));
    anim.Append(anim::PunchScale(icon, glm::vec3(b), 0.2f, bounce, 1));
    anim.Join(anim::LocalMove(icon, end, 0.1f));
    if (_bodyText)
        anim.Join(FadeIn(*_bodyText, 0.4f));
    if (_itemCount)
        anim.Join(FadeIn(*_itemCount, 0.4f));
}

void RewardImageTweener::OnSkipSequence()
{
    anim.Complete();
    ShowAtRest();
    ShowButton();
}

void RewardImageTweener::Settle()
{
    // Killed first, so that no running tween writes over the rest state.
    anim.Kill();
    ShowAtRest();
    if (_buttonImg)
        _buttonImg->SetLocalScale(1);
}

void RewardImageTweener::ShowAtRest()
{
    if (_icon && _endPos) {
        _icon->SetLocalPosition(_endPos->LocalPosition());
        _icon->SetLocalScale(1);
    }
    for (ui::Graphic* g : {static_cast<ui::Graphic*>(_itemCount.Get()), static_cast<ui::Graphic*>(_bodyText.Get()),
                           static_cast<ui::Graphic*>(_container.Get())})
        if (g)
            g->SetColor(Color::White());
}

void RewardImageTweener::ShowButton()
{
    // This tween is not part of `anim`, so TweenDuration does not count it.
    if (_buttonImg)
        anim::Scale(*_buttonImg, glm::vec3(1), 0.2f).SetEase(anim::Ease::InOutBounce);
}

void RewardImageTweener::PlayEndFX()
{
    for (const auto& fx : _endFX)
        if (fx)
            fx->Play();
}

void RewardImageTweener::Update()
{
    if (!DeveloperTools::Enabled())
        return;
    if (Input().GetKeyDown(Key::T)) {
        TweenStart(0);
        engine::Node* root = &Node();
        while (root->Parent())
            root = root->Parent();
        root->SetActive(true);
    }
    if (Input().GetKeyDown(Key::K))
        OnSkipSequence();
}
