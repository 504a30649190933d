/*
 * Builds the ready-made animation controllers in code and hands them out by name through
 * Controller::Standard. The small helpers at the top make curves, tracks and one-second clips, and
 * a function per controller combines these into states, triggers and transitions. Clips and
 * controllers are returned as pointers to const, so they are set up in full before they leave
 * their builder. State names tie the parts together: a trigger or transition must spell its target
 * exactly as AddState did.
 */
#include "engine/animation/animator.h"

#include <map>

namespace engine::anim {
namespace {

// Every standard clip lasts 1 s; a screen sets the state speed to 1 / duration.
Track Curve1(TrackProperty property, std::string binding, Curve curve)
{
    Track t;
    t.property = property;
    t.binding = std::move(binding);
    t.curves.push_back(std::move(curve));
    return t;
}

// Puts one curve on x, y and z. With `z` false the third slot is still there but holds an empty
// curve, so the track keeps three entries.
Track Uniform(TrackProperty property, const Curve& curve, bool z = true)
{
    Track t;
    t.property = property;
    t.curves = {curve, curve, z ? curve : Curve()};
    return t;
}

std::shared_ptr<const Clip> MakeClip(std::string name, std::vector<Track> tracks, bool loop = false)
{
    auto clip = std::make_shared<Clip>();
    clip->name = std::move(name);
    // Key times in this file run from 0 to 1 to match this length. A key placed later would lie
    // outside the clip.
    clip->length = 1;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    return clip;
}

// Each pair is a time and a value, listed here in ascending time.
Curve Keys(std::initializer_list<std::pair<float, float>> keys)
{
    Curve c;
    for (const auto& [t, v] : keys)
        c.AddKey(t, v);
    return c;
}

std::shared_ptr<const Controller> Fade()
{
    auto c = std::make_shared<Controller>();
    c->name = "Fade";
    c->AddState({"Idle", nullptr, 1, std::nullopt});
    c->AddState({"FadeIn",
                 MakeClip("FadeIn", {Curve1(TrackProperty::Float, "CanvasGroup.alpha", Curve::Linear(0, 0, 1, 1))}), 1,
                 std::nullopt});
    c->AddState({"FadeOut",
                 MakeClip("FadeOut", {Curve1(TrackProperty::Float, "CanvasGroup.alpha", Curve::Linear(0, 1, 1, 0))}), 1,
                 std::nullopt});
    // Leaves the alpha where it is now and only fades it out.
    c->AddState(
        {"FadeOutOnly",
         MakeClip("FadeOutOnly", {Curve1(TrackProperty::Float, "CanvasGroup.alpha", Curve::Linear(0, 1, 1, 0))}), 1,
         std::nullopt});
    // Triggers are the only links between these states. Nothing leads back to Idle, so a finished
    // fade stays the current state until another trigger comes.
    c->OnTrigger("FadeIn", "FadeIn").OnTrigger("FadeOut", "FadeOut").OnTrigger("FadeOutOnly", "FadeOutOnly");
    return c;
}

std::shared_ptr<const Controller> Pulse()
{
    auto c = std::make_shared<Controller>();
    c->name = "Pulse";
    // Begins and ends at scale 1, with the peak of 1.1 at half time, so the loop repeats without a
    // jump.
    c->AddState({"Pulse",
                 MakeClip("Pulse", {Uniform(TrackProperty::LocalScale, Keys({{0, 1}, {0.5f, 1.1f}, {1, 1}}))}, true), 1,
                 std::nullopt});
    return c;
}

std::shared_ptr<const Controller> Portrait()
{
    auto c = std::make_shared<Controller>();
    c->name = "Portrait";
    // Swings to alternate sides with shrinking size: 8, -8, 5, -3. It starts and ends at 0, which
    // lets the same curve serve both the single shake and the loop.
    const Curve shake = Keys({{0, 0}, {0.1f, 8}, {0.3f, -8}, {0.5f, 5}, {0.7f, -3}, {1, 0}});
    // A high hop to 40 and a smaller one to 12, touching 0 in between. The zero at both ends again
    // suits the one-shot and the loop.
    const Curve bounce = Keys({{0, 0}, {0.3f, 40}, {0.6f, 0}, {0.8f, 12}, {1, 0}});
    // Animates a single component: `index` picks the slot, and the other two stay empty curves.
    // The resize has to come first, because the slot is assigned by index.
    auto axis = [](TrackProperty p, int index, const Curve& curve) {
        Track t;
        t.property = p;
        t.curves.resize(3);
        t.curves[static_cast<std::size_t>(index)] = curve;
        return t;
    };
    c->AddState({"Idle", nullptr, 1, std::nullopt});
    c->AddState({"Enter",
                 MakeClip("Enter", {Curve1(TrackProperty::Float, "CanvasGroup.alpha", Curve::Linear(0, 0, 1, 1)),
                                    Uniform(TrackProperty::LocalScale, Curve::EaseInOut(0, 0.9f, 1, 1), false)}),
                 1, std::nullopt});
    c->AddState({"Exit",
                 MakeClip("Exit", {Curve1(TrackProperty::Float, "CanvasGroup.alpha", Curve::Linear(0, 1, 1, 0))}), 1,
                 std::nullopt});
    c->AddState({"Shake", MakeClip("Shake", {axis(TrackProperty::LocalRotation, 2, shake)}), 1, std::nullopt});
    c->AddState({"Bounce", MakeClip("Bounce", {axis(TrackProperty::LocalPosition, 1, bounce)}), 1, std::nullopt});
    c->AddState(
        {"ShakeLoop", MakeClip("ShakeLoop", {axis(TrackProperty::LocalRotation, 2, shake)}, true), 1, std::nullopt});
    c->AddState(
        {"BounceLoop", MakeClip("BounceLoop", {axis(TrackProperty::LocalPosition, 1, bounce)}, true), 1, std::nullopt});
    c->OnTrigger("OnEnter", "Enter")
        .OnTrigger("OnExit", "Exit")
        .OnTrigger("OnShake", "Shake")
        .OnTrigger("OnBounce", "Bounce");
    // The loops use Bool parameters rather than triggers, because they last as long as the value
    // stays set. Each needs a pair of transitions below, one into the loop on If and one back to
    // Idle on IfNot.
    c->AddParameter("OnShakeLoop", ParameterType::Bool).AddParameter("OnBounceLoop", ParameterType::Bool);
    using M = Condition::Mode;
    c->AddTransition({"", "ShakeLoop", {{"OnShakeLoop", M::If, 0}}, std::nullopt});
    c->AddTransition({"", "BounceLoop", {{"OnBounceLoop", M::If, 0}}, std::nullopt});
    c->AddTransition({"ShakeLoop", "Idle", {{"OnShakeLoop", M::IfNot, 0}}, std::nullopt});
    c->AddTransition({"BounceLoop", "Idle", {{"OnBounceLoop", M::IfNot, 0}}, std::nullopt});
    // One-shot states go back to Idle without a condition. Exit is left out on purpose of the
    // list's effect: its clip ends at alpha 0, and no transition here takes it to Idle.
    for (const char* oneShot : {"Enter", "Shake", "Bounce"})
        c->AddTransition({oneShot, "Idle", {}, 1.0f});
    return c;
}

std::shared_ptr<const Controller> PowerUp()
{
    auto c = std::make_shared<Controller>();
    c->name = "PowerUp";
    c->AddState({"Idle", nullptr, 1, std::nullopt});
    // Overshoots to 1.2, dips to 0.95 and settles at 1, the value it started from, so the return
    // to Idle comes at normal scale.
    const Curve pop = Keys({{0, 1}, {0.25f, 1.2f}, {0.6f, 0.95f}, {1, 1}});
    // The three effects differ only in name. Each gets its own state, clip, trigger and way back
    // to Idle, so another name in this list is all a further effect with the same motion needs.
    for (const char* name : {"PowerUp", "RankUp", "Awaken"}) {
        c->AddState({name, MakeClip(name, {Uniform(TrackProperty::LocalScale, pop, false)}), 1, std::nullopt});
        c->OnTrigger(name, name);
        c->AddTransition({name, "Idle", {}, 1.0f});
    }
    return c;
}

std::shared_ptr<const Controller> Flip()
{
    auto c = std::make_shared<Controller>();
    c->name = "Flip";
    // Turns about the second axis only and leaves the other two curves empty. The start angle is
    // fixed in the curve, so FlipFront begins at 180 and FlipBack at 0 whatever the node's angle
    // was before.
    auto turn = [](float from, float to) {
        Track t;
        t.property = TrackProperty::LocalRotation;
        t.curves = {Curve(), Curve::EaseInOut(0, from, 1, to), Curve()};
        return t;
    };
    c->AddState({"Front", nullptr, 1, std::nullopt});
    c->AddState({"FlipFront", MakeClip("FlipFront", {turn(180, 0)}), 1, std::nullopt});
    c->AddState({"FlipBack", MakeClip("FlipBack", {turn(0, 180)}), 1, std::nullopt});
    // No transition returns to Front, so after a flip the state stays at FlipFront or FlipBack,
    // with its curve at the end angle of 0 or 180.
    c->OnTrigger("FlipFront", "FlipFront").OnTrigger("FlipBack", "FlipBack");
    return c;
}

} // namespace

// Matches the name exactly, including case, and returns null for an unknown one, so the caller has
// to check. Each call builds a new controller with new clips; keep the pointer to share one.
std::shared_ptr<const Controller> Controller::Standard(std::string_view controllerName)
{
    if (controllerName == "Fade")
        return Fade();
    if (controllerName == "Pulse")
        return Pulse();
    if (controllerName == "Portrait")
        return Portrait();
    if (controllerName == "PowerUp")
        return PowerUp();
    if (controllerName == "Flip")
        return Flip();
    return nullptr;
}

} // namespace engine::anim
