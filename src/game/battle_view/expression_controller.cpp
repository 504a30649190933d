/*
 * Turns taps into short poses of a hero picture. OnButtonPressed applies the lock-out that Update
 * counts down, PlayExpression draws an index from the shuffled round and starts the voice line,
 * and the Pose routine animates the node over several frames and then restores it.
 */
#include "game/battle_view/expression_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/sfx_manager.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

void ExpressionController::ListenToButton(engine::ui::Button& button)
{
    button.onClick.Add(this, &ExpressionController::OnButtonPressed);
}

void ExpressionController::Update()
{
    // Awake fills the timer, so the component also starts out locked for one full timeout.
    if (m_Timer > 0)
        m_Timer -= engine::Time().DeltaTime();
    if (m_Timer <= 0)
        m_IsInteractable = true;
}

namespace {

bool VoiceLinePlaying()
{
    const SFXManager* sound = SFXManager::Instance();
    return sound && sound->HasWaitUntilFinishSound();
}

} // namespace

void ExpressionController::OnButtonPressed()
{
    // Within the lock-out a tap still counts once the hero has finished speaking.
    if (!m_IsInteractable && VoiceLinePlaying())
        return;
    // The lock-out begins again even when PlayExpression then returns without a pose.
    m_IsInteractable = false;
    m_Timer = m_Timeout;
    PlayExpression();
}

void ExpressionController::PlayExpression()
{
    // OnButtonPressed lets a tap through during a voice line once the lock-out is over, so the
    // line is protected here.
    if (VoiceLinePlaying())
        return;
    int i = GetRandomIndex();
    if (i < 0 || m_ExpressionAnim[i] == m_MainAnim)
        return;
    // The hero speaks a line, and the pose is held until the line has ended.
    float hold = 0;
    if (SFXManager* sound = SFXManager::Instance()) {
        sound->PlayLeaderVoice();
        if (sound->HasWaitUntilFinishSound())
            hold = sound->CurrentVoiceDuration();
    }
    pose.Restart(this, Pose(m_ExpressionAnim[i], hold));
}

int ExpressionController::GetRandomIndex()
{
    if (m_ExpressionAnim.empty())
        return -1;
    if (m_ExpressionIndex.empty()) {
        std::vector<int> left;
        // With four entries a round holds 1, 2 and 3 in random order. A lone entry gives 0, so the
        // round is not empty when back() is read.
        for (int i = m_ExpressionAnim.size() == 1 ? 0 : 1; i < static_cast<int>(m_ExpressionAnim.size()); ++i)
            left.push_back(i);
        while (!left.empty()) {
            int at = engine::Rng().Range(0, static_cast<int>(left.size()));
            m_ExpressionIndex.push_back(left[at]);
            left.erase(left.begin() + at);
        }
    }
    int index = m_ExpressionIndex.back();
    m_ExpressionIndex.pop_back();
    return index;
}

engine::Routine ExpressionController::Pose(std::string expression, float hold)
{
    current = expression;
    constexpr float duration = 0.8f;
    auto& node = Node();
    auto& rect = engine::ui::RectOf(node);
    const glm::vec2 rest = rect.AnchoredPosition();
    for (float t = 0; t < duration; t += engine::Time().DeltaTime()) {
        // Half a sine: 0 at the start, 1 at 0.4 s and back to 0 at 0.8 s, so the figure leaves and
        // rejoins its rest without a jump.
        float wave = std::sin(t / duration * glm::pi<float>());
        if (expression == "Hop") {
            rect.SetAnchoredPosition(rest + glm::vec2(0, 60 * wave));
            node.SetLocalScale(glm::vec3(1 - 0.04f * wave, 1 + 0.04f * wave, 1));
        } else if (expression == "Sway") {
            node.SetLocalEulerAngles({0, 0, 5 * std::sin(t / duration * 2 * glm::pi<float>())});
        } else {
            node.SetLocalScale(glm::vec3(1 + 0.05f * wave, 1 - 0.05f * wave, 1));
        }
        co_await engine::NextFrame{};
    }
    // The last frame drawn falls short of the full duration, so the rest values are set exactly.
    // Scale and rotation go to 1 and 0, whatever they were before.
    rect.SetAnchoredPosition(rest);
    node.SetLocalScale(1);
    node.SetLocalEulerAngles({0, 0, 0});
    // A 3 s line leaves 2.2 s to wait after the pose, and `current` names the expression until
    // then.
    if (hold > duration)
        co_await engine::Seconds{hold - duration};
    current = m_MainAnim;
}
