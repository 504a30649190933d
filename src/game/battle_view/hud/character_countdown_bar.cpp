/*
 * Turns a pair of numbers, the maximum and the turns left, into a row of lit and dark toggles.
 * SetValues drives the row: it stores the pair, makes missing pips, sets each one, hides the
 * surplus and then switches the last-turn glow. A pip set dark also starts the burst effect when
 * one is assigned. If no glow is assigned, a routine begun in Start keeps looking for one under
 * the first pip until it is found. The lock marker at the end is separate and shares only the base
 * class.
 */
#include "game/battle_view/hud/character_countdown_bar.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

#include <glm/gtc/quaternion.hpp>

bool CharacterCountdownBar::IsLastTurnWarning() const
{
    return lastTurn && lastTurn->ActiveSelf();
}

void CharacterCountdownBar::SetValues(int maxVal, int currentVal)
{
    // The size before growth tells reused pips from new ones. With 5 pips and a maximum of 3, the
    // second loop hides indexes 3 and 4.
    const int before = static_cast<int>(counterItems.size());
    // Both values are stored before the loop because setting a dark pip reaches SetTurnFX and
    // SetShatterFX, which read them.
    _maxVal = maxVal;
    _currentVal = currentVal;
    for (int i = 0; i < maxVal; ++i) {
        if (i >= before)
            AddCounter();
        if (auto& pip = counterItems[static_cast<std::size_t>(i)])
            SetCounterItem(*pip, i < currentVal);
    }
    // Clamped at 0 so that a negative maximum hides the whole row instead of indexing below it.
    for (int i = std::max(maxVal, 0); i < before; ++i)
        if (auto& pip = counterItems[static_cast<std::size_t>(i)])
            pip->Node().SetActive(false);
    LastTurn();
}

void CharacterCountdownBar::AddCounter()
{
    engine::Node* parent = counterParent ? counterParent.Get() : &Node();
    engine::Node& pip = engine::World::Current().Instantiate(counterItemPref, parent);
    pip.SetName("Pip" + std::to_string(counterItems.size()));
    // Every other pip is turned half round, so the row's slanted shards interlock.
    const bool odd = counterItems.size() % 2 == 1;
    pip.SetLocalEulerAngles({0, 0, odd ? 180.0f : 0.0f});
    counterItems.emplace_back(pip.Get<engine::ui::Toggle>());
}

void CharacterCountdownBar::SetCounterItem(engine::ui::Toggle& pip, bool on)
{
    pip.SetIsOn(on, false);
    pip.Node().SetActive(true);
    // The effect is placed by _currentVal, not by this pip, so several dark pips in one pass all
    // aim it at the same place.
    if (!on && _turnFX)
        SetTurnFX();
}

void CharacterCountdownBar::SetTurnFX()
{
    // Pips count from 0, so the first dark one sits at _currentVal: with 3 turns left of 5, pips 0
    // to 2 are lit and the burst goes to pip 3. A full row has no such pip and gets no burst.
    if (_currentVal < 0 || _currentVal >= static_cast<int>(counterItems.size()) || !counterItems[_currentVal])
        return;
    auto* fx = _turnFX->Get<engine::ui::RectTransform>();
    auto* pip = counterItems[static_cast<std::size_t>(_currentVal)]->Node().Get<engine::ui::RectTransform>();
    if (fx && pip) {
        fx->SetSizeDelta(pip->SizeDelta());
        fx->Node().SetPosition(pip->Node().Position());
    }
    if (!setLength)
        SetShatterFX();
    burst.Restart(this, Burst());
}

void CharacterCountdownBar::SetShatterFX()
{
    // Set before the search so the fit happens once; the scale below is derived from its own old
    // value and would shrink again on each pass.
    setLength = true;
    engine::render::ParticleSystem* shards = nullptr;
    for (const auto& child : _turnFX->Children())
        if ((shards = child->Get<engine::render::ParticleSystem>()))
            break;
    if (!shards)
        return;
    const auto* rect = _turnFX->Get<engine::ui::RectTransform>();
    const float width = rect ? rect->LocalRect().width : 0;
    const float oldScale = shards->shapeScale.x;
    // With 4 pips a scale of 8 becomes 2. The floor of 1 avoids dividing by zero.
    const float scale = width > 100 && _maxVal == 1 ? 10.0f : oldScale / static_cast<float>(std::max(_maxVal, 1));
    shards->shapeScale = {scale, 1, 1};
}

engine::Routine CharacterCountdownBar::Burst()
{
    _turnFX->SetActive(true);
    for (const auto& child : _turnFX->Children())
        if (auto* shards = child->Get<engine::render::ParticleSystem>())
            shards->Play();
    // Over 0.35 seconds the effect grows from its normal size to about twice that.
    for (float t = 0; t < 0.35f; t += engine::Time().DeltaTime()) {
        _turnFX->SetLocalScale(1 + t * 3);
        co_await engine::NextFrame{};
    }
    if (_turnFX)
        _turnFX->SetActive(false);
}

void CharacterCountdownBar::LastTurn()
{
    if (!lastTurn)
        return;
    // A row whose maximum is 1 glows even when no turn is left.
    lastTurn->SetActive(_currentVal == 1 || _maxVal == 1);
    lastTurnCheck.Stop();
}

void CharacterCountdownBar::Start()
{
    WorldBasedUIObject_RPG::Start();
    if (!lastTurn)
        lastTurnCheck.Restart(this, CheckForLastTurn());
}

engine::Routine CharacterCountdownBar::CheckForLastTurn()
{
    co_await engine::Seconds{1};
    while (true) {
        // Finding the glow runs LastTurn, which ends this check.
        LastTurnChecker();
        co_await engine::Seconds{2};
    }
}

void CharacterCountdownBar::LastTurnChecker()
{
    // Without a first pip there is nothing to search yet; the routine tries again two seconds
    // later.
    if (counterItems.empty() || !counterItems.front())
        return;
    if (engine::Node* glow = counterItems.front()->Node().FindDeep("LastTurn")) {
        lastTurn = glow;
        LastTurn();
    }
}

void LockUI::ShowLockUI()
{
    shown = true;
    Node().SetActive(true);
    Node().SetLocalScale(1.4f);
}

void LockUI::HideLockUI()
{
    shown = false;
    Node().SetActive(false);
}

void LockUI::Update()
{
    // The marker snaps in large and settles, while its ring turns.
    const float dt = engine::Time().DeltaTime();
    // Shrinking by 2 a second takes the marker from 1.4 to 1 in a fifth of a second, and the clamp
    // stops it there.
    const float scale = Node().LocalScale().x;
    if (scale > 1)
        Node().SetLocalScale(std::max(1.0f, scale - dt * 2));
    if (ring)
        ring->SetLocalEulerAngles(ring->LocalEulerAngles() + glm::vec3{0, 0, -45 * dt});
}
