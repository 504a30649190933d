#pragma once

#include "engine/math/color.h"
#include "engine/render/textures.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
}

/// The banner that opens each player and enemy turn. The enemy's turn goes on only when the
/// banner's continuation runs.
class TurnIndicatorUI : public engine::Component {
public:
    static TurnIndicatorUI* Instance();

    std::vector<engine::Ref<engine::ui::Image>> turnImages;
    /// Index 0 for the player's turn, 1 for the enemy's.
    std::vector<engine::render::Sprite> turnSprites;
    std::vector<engine::Color> bgColor;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::anim::Animator> animator;
    float animationDuration = 0.75f;

    /// Plays the banner, then runs `onFinish`. A banner shown over an enemy banner that has not
    /// finished still runs the enemy's continuation at once when it is still the enemy's turn,
    /// since nothing else starts that turn.
    void Show(bool isPlayerTurn, std::function<void()> onFinish);
    bool IsShowing() const { return showCoroutine.Running(); }

protected:
    void Awake() override;

private:
    engine::Routine ShowRoutine(bool isPlayerTurn);
    /// Whether the battle's turn manager is in the enemy's turn.
    static bool IsEnemyTurn();

    engine::RoutineSlot showCoroutine;
    std::function<void()> pending;
    bool pendingIsEnemy = false;
};
