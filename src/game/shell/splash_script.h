#pragma once

#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
namespace anim {
class Animator;
}
namespace audio {
class SoundSource;
}
namespace ui {
class Graphic;
}
} // namespace engine

/// Plays the maker's logo splash when the game opens and keeps the screen awake; the title layer is
/// shown by whoever hears OnFinished.
class SplashScript : public engine::Component {
public:
    engine::Ref<engine::Node> splashScreen;
    engine::Ref<engine::Node> fakeTitleScreen;
    /// The logo picture whose colour fades in and out.
    engine::Ref<engine::ui::Graphic> brelvikLogo;
    /// The maker's name under the logo; it fades with it.
    engine::Ref<engine::ui::Graphic> brelvikWordmark;
    engine::Ref<engine::audio::SoundSource> brelvikSplashSound;
    engine::Event<> OnFinished;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Splash();
    void SetLogo(float alpha);

    engine::RoutineHandle routine;
};

/// The title layer's start: raises OnSplashOver at once and plays the title sound when asked.
class FakeSplashScript : public engine::Component {
public:
    engine::Ref<engine::Node> SplashParent;
    engine::Event<> OnSplashOver;
    engine::Ref<engine::anim::Animator> animator;
    engine::Ref<engine::audio::SoundSource> sound;

    void PlaySound();
    /// Kept for the scene events that call it; the title stays.
    void HideFakeSplash() {}

protected:
    void Start() override;
};

/// Fades a full-screen picture between clear and opaque.
class FadingCanvasTransition : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> _fadeImage;
    float _fadeDuration = 0.5f;
    engine::Color opaqueCol = engine::Color::White();
    engine::Color clearCol = engine::Color::Clear();

    /// From opaque to clear.
    void PlayTransition_FadeIn();
    /// From clear to opaque.
    void PlayTransition_FadeOut();

private:
    engine::Routine Fade(engine::Color from, engine::Color to);

    engine::RoutineHandle routine;
};
