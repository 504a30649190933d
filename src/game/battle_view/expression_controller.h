#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

/// Plays a random expression on a hero illustration when its button is tapped; a tap locks it for
/// m_Timeout seconds. The illustrations are flat pictures, so an expression is a short pose of the
/// whole figure (a hop, a sway, a nod) that returns to the main pose.
class ExpressionController : public engine::Component {
public:
    float m_Timeout = 2;
    std::string m_MainAnim = "Idle";
    /// Entry 0 is never picked while there are two or more.
    std::vector<std::string> m_ExpressionAnim{"Idle", "Hop", "Sway", "Nod"};

    /// Taps on the button play expressions for as long as this component lives.
    void ListenToButton(engine::ui::Button& button);
    void OnButtonPressed();
    void PlayExpression();
    /// Pops the next index of a shuffled round of all expressions, reshuffling when the round is used.
    int GetRandomIndex();
    bool IsInteractable() const { return m_IsInteractable; }
    /// The expression playing now, or the main one.
    const std::string& CurrentExpression() const { return current; }

protected:
    void Awake() override { m_Timer = m_Timeout; }
    void Update() override;

private:
    engine::Routine Pose(std::string expression, float hold);

    float m_Timer = 0;
    bool m_IsInteractable = false;
    std::vector<int> m_ExpressionIndex;
    std::string current = m_MainAnim;
    engine::RoutineSlot pose;
};
