/*
 * Runs the timed visuals of the opening as routines that advance by frame time. The splash fades
 * its logo in, holds it, fades it out and then raises OnFinished; the title script raises its own
 * event as it starts; the canvas transition blends a picture between two colours.
 */
#include "game/shell/splash_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "game/shell/settings_api.h"

#include <algorithm>

namespace {

engine::Color Blend(engine::Color from, engine::Color to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return engine::Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                         from.a + (to.a - from.a) * t};
}

} // namespace

void SplashScript::Awake()
{
    if (auto* device = engine::World::Current().GetSystem<engine::device::DeviceServices>())
        device->Application().SetNeverSleep(true);
}

void SplashScript::Start()
{
    if (splashScreen)
        splashScreen->SetActive(true);
    if (fakeTitleScreen)
        fakeTitleScreen->SetActive(false);
    routine = StartRoutine(Splash());
}

void SplashScript::SetLogo(float alpha)
{
    const engine::Color color{1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
    if (brelvikLogo)
        brelvikLogo->SetColor(color);
    if (brelvikWordmark)
        brelvikWordmark->SetColor(color);
}

engine::Routine SplashScript::Splash()
{
    SetLogo(0);
    co_await engine::RealSeconds{0.5f};
    if (Brelvik::Tavorin::Settings::SettingsAPI::SoundsEnabled() && brelvikSplashSound)
        brelvikSplashSound->Play();
    float t = 0;
    // Alpha is the summed frame time, so the fade in takes about a second; the step that passes 1
    // is clamped in SetLogo.
    do {
        t += engine::Time().DeltaTime();
        SetLogo(t);
        co_await engine::EndOfFrame{};
    } while (t <= 1);
    co_await engine::RealSeconds{1};
    SetLogo(1);
    co_await engine::NextFrame{};
    // Stops before t passes 1, so some alpha can remain: steps of 0.3 end at t = 0.9 with alpha
    // 0.1, which the SetLogo(0) below removes.
    for (t = engine::Time().DeltaTime(); t <= 1; t += engine::Time().DeltaTime()) {
        SetLogo(1 - t);
        co_await engine::NextFrame{};
    }
    SetLogo(0);
    co_await engine::RealSeconds{0.5f};
    co_await engine::EndOfFrame{};
    OnFinished.Raise();
}

void FakeSplashScript::Start()
{
    // Listeners have to be added before this object starts, or they miss the event.
    OnSplashOver.Raise();
}

void FakeSplashScript::PlaySound()
{
    if (sound)
        sound->Play();
}

void FadingCanvasTransition::PlayTransition_FadeIn()
{
    // A fade still running would go on writing the same picture's colour.
    routine.Stop();
    routine = StartRoutine(Fade(opaqueCol, clearCol));
}

void FadingCanvasTransition::PlayTransition_FadeOut()
{
    routine.Stop();
    routine = StartRoutine(Fade(clearCol, opaqueCol));
}

// Only the frame times of the steps count, so the fade ends exactly on the step that reaches the
// duration, with the end colour.
engine::Routine FadingCanvasTransition::Fade(engine::Color from, engine::Color to)
{
    float elapsed = 0;
    float step = 0;
    do {
        float frame = engine::Time().DeltaTime();
        elapsed += frame;
        // A duration of zero or less gives step 1 at once, without a division. With 0.5 and frames
        // of 0.2 the steps are 0.4, 0.8 and 1.2, and Blend clamps the last to the end colour.
        step = _fadeDuration > 0 ? elapsed / _fadeDuration : 1;
        if (_fadeImage)
            _fadeImage->SetColor(Blend(from, to, step));
        co_await engine::Seconds{frame};
    } while (step < 1);
}
