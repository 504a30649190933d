/*
 * Draws one side's mana as icons, a core that pops up on a change, and short glows. A change
 * enters at UpdateValues, which compares it with the stored counts, picks the core's text and
 * glow, and then stores the new counts. PeekManaCost and the two Force calls set the icons from
 * those stored counts, so they show what UpdateValues last kept. Awake must make the icons before
 * one can be lit. The core and the glows have one routine slot each, so a new change replaces the
 * wait running there.
 */
#include "game/battle_view/hud/mana_pool_ui.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {
engine::Static<engine::Ref<ManaPoolUI>> instance;
}

void ManaPoolUINode::SetState(ManaPoolNodeState state)
{
    if (state == _manaPoolNodeState)
        return;
    _manaPoolNodeState = state;
    if (_highlightImage)
        _highlightImage->Node().SetActive(state == ManaPoolNodeState::Highlit);
    if (!_image)
        return;
    switch (state) {
    case ManaPoolNodeState::Active:
    case ManaPoolNodeState::Highlit:
        _image->SetSprite(_activeSprite);
        break;
    case ManaPoolNodeState::Inactive:
        _image->SetSprite(_inactiveSprite);
        break;
    case ManaPoolNodeState::Locked:
        _image->SetSprite(_lockedSprite);
        break;
    }
    if (state != ManaPoolNodeState::Locked && Node().ActiveInHierarchy())
        pop.Restart(this, Pop());
}

engine::Routine ManaPoolUINode::Pop()
{
    // Starts at 1.3 times the size and shrinks evenly: 0.1 seconds in, the scale is 1 + 0.3 * 0.5
    // = 1.15.
    for (float t = 0; t < 0.2f; t += engine::Time().DeltaTime()) {
        Node().SetLocalScale(1 + 0.3f * (1 - t / 0.2f));
        co_await engine::NextFrame{};
    }
    Node().SetLocalScale(1);
}

void ManaPoolUILabel::UpdateText(int currentVal, int maxVal)
{
    if (_currentManaLabel)
        _currentManaLabel->SetText(std::to_string(currentVal));
    if (_maxManaLabel)
        _maxManaLabel->SetText("/ " + std::to_string(maxVal));
}

engine::Routine ManaPoolUILabel::Crossfade(engine::Color target)
{
    if (!_currentManaLabel)
        co_return;
    // Starts from the colour on show, so a fade that replaces another halfway does not jump. A
    // duration of 0 skips the loop and sets the target at once.
    const engine::Color from = _currentManaLabel->GetColor();
    for (float t = 0; t < _crossFadeDuration; t += engine::Time().UnscaledDeltaTime()) {
        const float k = t / _crossFadeDuration;
        _currentManaLabel->SetColor({from.r + (target.r - from.r) * k, from.g + (target.g - from.g) * k,
                                     from.b + (target.b - from.b) * k, from.a + (target.a - from.a) * k});
        co_await engine::NextFrame{};
    }
    _currentManaLabel->SetColor(target);
}

ManaPoolUI* ManaPoolUI::Instance()
{
    return instance->Get();
}

void ManaPoolUI::Awake()
{
    *instance = this;
    engine::Node* parent = _manaIconParent ? _manaIconParent.Get() : &Node();
    auto& world = engine::World::Current();
    for (int i = 0; i < maxManaIcons; ++i) {
        engine::Node& icon = world.Instantiate(_manaIconPrefab, parent);
        icon.SetName("ManaIcon" + std::to_string(i));
        icon.SetActive(true);
        if (auto* node = icon.Get<ManaPoolUINode>())
            manaNodes.emplace_back(node);
    }
    // While _maxManaCount is still 0 this sets every icon to Locked.
    ForceManaIcons_Inactive();
    if (manaCore)
        manaCore->SetActive(false);
}

bool ManaPoolUI::IsManaCoreShown() const
{
    return manaCore && manaCore->ActiveSelf();
}

void ManaPoolUI::UpdateValues(int currentManaCount, int maxManaCount)
{
    // An update that comes while the widget's own node is off is dropped, stored counts included,
    // so the next one is compared with the last count accepted.
    if (!Node().ActiveSelf())
        return;
    // Tested first, so a full pool shows Max and the gain glow even when the count did not rise.
    // Below the maximum, an unchanged count touches neither core nor glow.
    if (currentManaCount == maxManaCount) {
        UpdateManaCoreUI(std::to_string(currentManaCount) + " <size=36>Max</size>");
        flash.Restart(this, Flash(onIncreaseParticle));
        _lastParticle = 1;
    } else if (_currentManaCount < currentManaCount) {
        UpdateManaCoreUI(std::to_string(currentManaCount));
        flash.Restart(this, Flash(onIncreaseParticle));
        _lastParticle = 1;
    } else if (currentManaCount < _currentManaCount) {
        // A loss shows the signed difference: from 5 down to 3 the text is "-2".
        UpdateManaCoreUI(std::to_string(currentManaCount - _currentManaCount));
        flash.Restart(this, Flash(onDecreaseParticle));
        _lastParticle = -1;
    }
    _currentManaCount = currentManaCount;
    _maxManaCount = maxManaCount;
}

std::vector<int> ManaPoolUI::PeekIndices(int cost, int current, int icons)
{
    std::vector<int> indices;
    for (int i = 0; i < cost && i < icons; ++i) {
        // A cost below the pool is taken from the top: 5 mana and a cost of 2 give 4 and 3.
        // Otherwise it counts from the bottom, so 2 mana and a cost of 3 give 0, 1 and 2.
        const int index = current > cost ? current - 1 - i : i;
        // With more mana than icons the top of the pool has no icon to light.
        if (index >= 0 && index < icons)
            indices.push_back(index);
    }
    return indices;
}

void ManaPoolUI::PeekManaCost(int value, float)
{
    spdlog::info("[PEEK] {}", value);
    for (int index : PeekIndices(value, _currentManaCount, static_cast<int>(manaNodes.size()))) {
        spdlog::info("[Peek at index] {}", index);
        if (auto& node = manaNodes[static_cast<std::size_t>(index)])
            node->SetState(NodeState::Highlit);
    }
    if (_manaPoolUILabel)
        _manaPoolUILabel->UpdateText(_currentManaCount, _maxManaCount);
}

void ManaPoolUI::OnManaInsufficient()
{
    flash.Restart(this, Flash(_onManaInsufficientFX));
}

void ManaPoolUI::ForceManaIcons_Inactive()
{
    for (std::size_t i = 0; i < manaNodes.size(); ++i) {
        if (!manaNodes[i])
            continue;
        // A maximum of 10 with 15 icons leaves 0 to 9 in the pool and locks 10 to 14.
        const bool inPool = static_cast<int>(i) < _maxManaCount;
        if (inPool)
            spdlog::debug("{} < {}", i, _maxManaCount);
        manaNodes[i]->SetState(inPool ? NodeState::Inactive : NodeState::Locked);
    }
}

void ManaPoolUI::ForceManaIcons_Active()
{
    for (std::size_t i = 0; i < manaNodes.size(); ++i)
        if (manaNodes[i])
            manaNodes[i]->SetState(static_cast<int>(i) < _maxManaCount ? NodeState::Active : NodeState::Locked);
}

void ManaPoolUI::UpdateManaCoreUI(const std::string& label)
{
    if (manaCoreLabel)
        manaCoreLabel->SetText(label);
    if (manaCore) {
        manaCore->SetActive(true);
        manaCore->SetLocalScale(1);
    }
    HideManaCore(manaCoreDisplayDuration);
}

void ManaPoolUI::HideManaCore(float hideDelay)
{
    // Each call starts the wait over: with a delay of 2 seconds, changes at 0 and 1 second hide
    // the core at 3.
    manaCoreCoroutine.Restart(this, HideAfter(hideDelay));
}

engine::Routine ManaPoolUI::HideAfter(float delay)
{
    co_await engine::Seconds{delay};
    if (manaCore)
        manaCore->SetActive(false);
}

engine::Routine ManaPoolUI::Flash(engine::Ref<engine::Node> glow)
{
    // A flash cut short by a restart never reached its own switch-off, so all three glows go dark
    // before the new one lights.
    if (onIncreaseParticle)
        onIncreaseParticle->SetActive(false);
    if (onDecreaseParticle)
        onDecreaseParticle->SetActive(false);
    if (_onManaInsufficientFX)
        _onManaInsufficientFX->SetActive(false);
    if (!glow)
        co_return;
    glow->SetActive(true);
    co_await engine::Seconds{0.6f};
    // Tested again because the node may have gone during the wait.
    if (glow)
        glow->SetActive(false);
}
