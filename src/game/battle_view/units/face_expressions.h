#pragma once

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

/// A face that blinks: every 2 to 5 seconds it shows one of its expression sets (picture 2s
/// open, 2s + 1 blinking) for a few frames, then opens again. Only sets it has are chosen.
class FaceExpressions : public engine::Component {
public:
    std::vector<std::string> textures;
    engine::Ref<engine::render::SpriteRenderer> render;
    bool started = false;

    /// The set a blink uses: s when the face has it, else set 0, else -1 (no pictures).
    int UsableSet(int s) const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine BlinkCycle();
    void Show(std::size_t index);

    engine::RoutineSlot cycle;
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
