/*
 * Pops up numbers over units and runs the short life that moves and fades them. The damage and
 * healing variants activate the node, style and fill the labels, attach to the unit and call
 * StartLifetime. The Lifetime coroutine then raises and fades the text and hands the node back to
 * its pool, if it has one. Because a node can be used again, a finished run puts the label back
 * where it started.
 */
#include "game/battle_view/hud/world_ui_number.h"

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/number_formatter.h"

#include <spdlog/spdlog.h>

namespace {
constexpr int abbreviateFrom = 10000;
}

void WorldUINumber::StartLifetime(engine::Pool* pool)
{
    // Kept for the despawn at the end of Lifetime; with null the node stays when its time is up.
    spawnPool = pool;
    lifetime.Restart(this, Lifetime());
}

void WorldUINumber::OnDisable()
{
    WorldBasedUIObject_RPG::OnDisable();
    // Left transparent so that a reused number does not flash its last look; Lifetime sets the
    // alpha back to 1.
    if (fade)
        fade->SetAlpha(0);
}

void WorldUINumber::ApplyStyle(engine::ui::Text& text, engine::Color fill, engine::Color outline, float size)
{
    text.SetColor(fill);
    text.SetOutline(outline, 4);
    // A size of 0 keeps the label's own font size, as both variants do for the type label.
    if (size > 0)
        text.SetFontSize(size);
}

engine::Routine WorldUINumber::Lifetime()
{
    if (fade)
        fade->SetAlpha(1);
    // Taken once, on the first run with a label. A restart can interrupt a run halfway up, and
    // reading the position then would make the label start higher each time.
    if (label && !labelHome)
        labelHome = engine::ui::RectOf(label->Node()).AnchoredPosition();
    const glm::vec2 start = labelHome.value_or(glm::vec2{});
    co_await engine::EndOfFrame{};
    // The text pops, holds and then drifts up as it fades over the second half of its life.
    float elapsed = 0;
    while (elapsed < lifeTime) {
        co_await engine::NextFrame{};
        elapsed += engine::Time().DeltaTime();
        const float t = lifeTime > 0 ? std::min(elapsed / lifeTime, 1.0f) : 1;
        if (label)
            engine::ui::RectOf(label->Node()).SetAnchoredPosition(start + glm::vec2{0, rise * t});
        // Full alpha until t = 0.5, then a straight line down: t = 0.75 gives 1 - 0.25 * 2 = 0.5,
        // and t = 1 gives 0.
        if (fade)
            fade->SetAlpha(t < 0.5f ? 1 : 1 - (t - 0.5f) * 2);
    }
    if (label)
        engine::ui::RectOf(label->Node()).SetAnchoredPosition(start);
    if (spawnPool)
        spawnPool->Despawn(Node());
}

std::string_view DamageUINumber::TypeName(DamageType damageType)
{
    switch (damageType) {
    case DamageType::Weak:
        return "Weak";
    case DamageType::Normal:
        return "Normal";
    case DamageType::Effective:
        return "Effective";
    case DamageType::Heal:
        return "Heal";
    }
    // Reached when the value matches none of the cases.
    return "Normal";
}

void DamageUINumber::InitValues(DamageType damageType, int amount, engine::Node* followingWorldTransform)
{
    Node().SetActive(true);
    const auto index = static_cast<std::size_t>(damageType);
    if (label) {
        // The enum's value is the index into all three tables, so each needs an entry for every
        // damage type in enum order; at() throws on a missing one.
        ApplyStyle(*label, damageTypeColors.at(index), damageTypeOutlineColors.at(index), damageFontSizes.at(index));
        label->SetText(NumberFormatter::ToRPGNumber(amount, abbreviateFrom));
    }
    if (damageTypeLabel) {
        // A normal hit shows its number alone.
        damageTypeLabel->Node().SetActive(damageType != DamageType::Normal);
        ApplyStyle(*damageTypeLabel, damageTypeColors.at(index), damageTypeOutlineColors.at(index), 0);
        damageTypeLabel->SetText(std::string(TypeName(damageType)));
    }
    MatchToWorldTransform(followingWorldTransform);
    // StartLifetime overwrites spawnPool, so the current pool is passed back in to keep it.
    StartLifetime(spawnPool.Get());
}

void HealingUINumber::InitValues(int healAmount, engine::Node* followingWorldTransform)
{
    Node().SetActive(true);
    if (label) {
        ApplyStyle(*label, _healingColor, _healingOutlineColor, _healingFontSize);
        label->SetText(NumberFormatter::ToRPGNumber(healAmount, abbreviateFrom));
    }
    // Unlike the damage variant, this leaves the type label's active state as it is.
    if (damageTypeLabel) {
        ApplyStyle(*damageTypeLabel, _healingColor, _healingOutlineColor, 0);
        damageTypeLabel->SetText(std::string(HEAL_UI_STRING));
    }
    spdlog::info("healingUINumber init w/ healAmount {}", healAmount);
    MatchToWorldTransform(followingWorldTransform);
    StartLifetime(spawnPool.Get());
}
