#pragma once

#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace engine::anim {
class Figure;
}
namespace engine::render {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
}

/// A face that blinks: every 2 to 5 seconds it shows one of its expression sets (picture 2s
/// open, 2s + 1 blinking) for a few frames, then opens again. Only sets it has are chosen. The
/// face is a sprite on the stage (`render`) or a picture on a canvas (`image`, a hero's head shot
/// in the battle). Its waits draw from a generator of its own, so a face never changes the
/// battle that a seed replays.
class FaceExpressions : public engine::Component {
public:
    std::vector<std::string> textures;
    engine::Ref<engine::render::SpriteRenderer> render;
    engine::Ref<engine::ui::Image> image;
    bool started = false;

    /// New pictures (a hero set up in the portrait): the open face shows at once and the next
    /// blink comes after a fresh wait.
    void SetTextures(std::vector<std::string> pictures);
    void SetSeed(std::uint64_t seed) { random.Seed(seed); }

    /// The set a blink uses: s when the face has it, else set 0, else -1 (no pictures).
    int UsableSet(int s) const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine BlinkCycle();
    void Show(std::size_t index);

    engine::RoutineSlot cycle;
    engine::Random random;
};

/// A hero's animated illustration on the recruitment screens: its figure (its own when not set)
/// and the card viewer's effect, which goes with it.
class CharacterSpine : public engine::Component {
public:
    engine::Ref<engine::anim::Figure> skeletonAnimation;
    engine::Ref<engine::Node> cardViewerVFX;

    engine::anim::Figure* SkeletonAnimation();

protected:
    void OnDestroy() override;
};
