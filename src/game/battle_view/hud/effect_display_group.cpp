/*
 * Shows a unit's status effects as icons with turn counters, paging through them when the slots
 * run out. SetEffects keeps the list and starts Cycle, which waits, fades and moves to the next
 * batch; UpdateUI maps the current batch onto the slots and binds each through
 * EffectDisplayInstance::Init. A bound icon then listens to its effect's expiry event and updates
 * its own counter. The list may change between two steps of the running routine.
 */
#include "game/battle_view/hud/effect_display_group.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/status/displayed_status_effect.h"

DisplayedStatusEffect* EffectDisplayInstance::statusEffect() const
{
    return _statusEffect.Get();
}

void EffectDisplayInstance::Init(DisplayedStatusEffect& effect)
{
    // UpdateUI calls Init again on slots already bound, so the old subscription must go first, or
    // the icon would still be notified by an effect it no longer shows.
    StopListening();
    _statusEffect = &effect;
    effect.onExpiryCheck.Add(this, &EffectDisplayInstance::TryUpdateUI);
    if (_effectSpriteDisplay) {
        const auto picture = effect.displaySprite();
        if (!picture.Empty())
            _effectSpriteDisplay->SetSprite(engine::render::Textures::Sprite(picture.key));
    }
    TryUpdateUI();
}

void EffectDisplayInstance::TryUpdateUI()
{
    DisplayedStatusEffect* effect = _statusEffect.Get();
    if (!effect)
        return;
    // Icons count the turns left; the activation count is -1 for an ordinary buff.
    _countdownValue = effect->turnsUntilExpiry();
    if (effect->isPermanent()) {
        if (_countdownText)
            _countdownText->SetText("");
        return;
    }
    if (_countdownText)
        _countdownText->SetText(std::to_string(_countdownValue));
    if (effect->turnsUntilExpiry() < 1)
        OnExpire();
}

void EffectDisplayInstance::OnExpire()
{
    Node().SetActive(false);
}

void EffectDisplayInstance::OnDestroy()
{
    StopListening();
}

void EffectDisplayInstance::StopListening()
{
    if (DisplayedStatusEffect* shown = _statusEffect.Get())
        shown->onExpiryCheck.Remove(this, &EffectDisplayInstance::TryUpdateUI);
    _statusEffect.Reset();
}

float EffectDisplayGroup::Alpha() const
{
    return canvasGroup ? canvasGroup->Alpha() : 1;
}

void EffectDisplayGroup::Init()
{
    for (auto& slot : _displayinstances)
        if (slot)
            slot->Node().SetActive(false);
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
}

void EffectDisplayGroup::OnEnable()
{
    WorldBasedUIObject_RPG::OnEnable();
    // OnDisable stopped the cycle, so the stored list is passed in again to restart it.
    if (!statusEffects.empty())
        SetEffects(statusEffects);
}

void EffectDisplayGroup::SetEffects(std::vector<engine::Ref<DisplayedStatusEffect>> effects)
{
    statusEffects = std::move(effects);
    std::erase_if(statusEffects, [](const auto& effect) { return !effect; });
    // A cycle already running is left alone, so a changed list does not restart its wait or fade.
    if (statusEffects.empty())
        StopStatusEffects();
    else if (!cycle.Running() && IsActiveAndEnabled())
        StartStatusEffects();
    UpdateUI();
}

void EffectDisplayGroup::StartStatusEffects()
{
    cycle.Restart(this, Cycle());
}

int EffectDisplayGroup::BatchCount(std::size_t effects, std::size_t slots)
{
    if (slots == 0)
        return 1;
    // Rounds up: 7 effects in 3 slots need (7 + 2) / 3 = 3 batches. The minimum of 1 keeps the
    // modulo in Cycle from dividing by zero when there are no effects.
    return std::max(1, static_cast<int>((effects + slots - 1) / slots));
}

void EffectDisplayGroup::UpdateUI()
{
    const std::size_t slots = _displayinstances.size();
    if (_currentBatchIndex >= BatchCount(statusEffects.size(), slots))
        _currentBatchIndex = 0;
    for (std::size_t i = 0; i < slots; ++i) {
        auto& slot = _displayinstances[i];
        if (!slot)
            continue;
        // In batch 2 with 3 slots, slot 0 takes effect 6; if there are 7 effects, slots 1 and 2
        // hide.
        const std::size_t index = i + static_cast<std::size_t>(_currentBatchIndex) * slots;
        if (index < statusEffects.size() && statusEffects[index]) {
            slot->Node().SetActive(true);
            slot->Init(*statusEffects[index]);
        } else {
            slot->Node().SetActive(false);
        }
    }
}

engine::Routine EffectDisplayGroup::Cycle()
{
    UpdateUI();
    co_await CrossFadeCanvas(transitionDuration, 1);
    while (true) {
        co_await engine::Seconds{batchIntervalDuration};
        const int batches = BatchCount(statusEffects.size(), _displayinstances.size());
        if (batches > 1)
            co_await CrossFadeCanvas(transitionDuration, 0);
        // With one batch this stays 0. If the list shrank during the fade-out, UpdateUI puts an
        // index that is now too high back to 0.
        _currentBatchIndex = (_currentBatchIndex + 1) % batches;
        UpdateUI();
        co_await CrossFadeCanvas(transitionDuration, 1);
    }
}

engine::Routine EffectDisplayGroup::CrossFadeCanvas(float duration, float alpha)
{
    if (!canvasGroup)
        co_return;
    // Starting from the present alpha avoids a jump when an earlier fade was cut short.
    const float from = canvasGroup->Alpha();
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time().DeltaTime()) {
        canvasGroup->SetAlpha(from + (alpha - from) * (elapsed / duration));
        co_await engine::NextFrame{};
    }
    // The loop ends without writing the exact target, and a zero duration skips it, so the final
    // alpha is set here.
    canvasGroup->SetAlpha(alpha);
}

float EffectDisplayGroup::parentWidth() const
{
    return _parentTransform ? _parentTransform->Size().x : 0;
}

float EffectDisplayGroup::parentHeight() const
{
    return _parentTransform ? _parentTransform->Size().y : 0;
}

void EffectDisplayGroup::Try_Resize()
{
    if (_parentTransform)
        resize.Restart(this, Resize());
}

engine::Routine EffectDisplayGroup::Resize()
{
    co_await engine::EndOfFrame{};
    // A row 200 wide and 60 high goes to (100, -40.2).
    if (_parentTransform)
        _parentTransform->SetAnchoredPosition({parentWidth() * 0.5f, parentHeight() * -0.67f});
}
