/*
 * Turns a figure with the pointer's sideways movement and eases it back to its default rotation
 * when the drag ends.
 */
#include "game/shell/rotate_character.h"

#include "engine/animation/node_tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>

void RotateCharacter::OnEnable()
{
    Node().SetLocalEulerAngles(_defaultRotation);
}

void RotateCharacter::OnBeginDrag(engine::ui::PointerEventData& /*data*/)
{
    // A return still running would fight the drag over the same rotation.
    turnBack.Kill();
}

void RotateCharacter::OnDrag(engine::ui::PointerEventData& data)
{
    const float width = static_cast<float>(engine::World::Current().Screen().width);
    if (width <= 0)
        return;
    // With the default speed, a drag over a tenth of the screen gives 0.1 * 36 = 3.6 units, so 18
    // degrees.
    const float movement = data.delta.x / width * movementPerScreenWidth;
    const glm::quat turn = glm::angleAxis(glm::radians(-movement * rotSpeed), glm::vec3{0, 1, 0});
    // Multiplying on the left turns about the parent's vertical axis, even when the figure itself
    // is tilted.
    Node().SetLocalRotation(turn * Node().LocalRotation());
}

void RotateCharacter::OnEndDrag(engine::ui::PointerEventData& /*data*/)
{
    // A flat figure left edge-on would vanish: it turns back to face the player.
    turnBack = engine::anim::Rotate(Node(), _defaultRotation, returnSeconds);
}
