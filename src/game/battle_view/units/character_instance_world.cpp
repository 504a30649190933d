#include "game/battle_view/units/character_instance_world.h"

#include "engine/animation/figure.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"

#include <algorithm>

void CharacterInstanceWorld::Initialize(CharacterInstance& ci)
{
    CharacterInstanceRenderer::Initialize(ci);
    if (auto* icon = elementIcon.Get())
        icon->sprite = engine::render::Textures::Sprite(ElementIcon(ci.element()));
    auto* fig = figure.Get();
    const CharacterObject* definition = ci.characterObject();
    if (fig && definition) {
        if (auto loaded = LoadFigure(definition->character.displayStats.worldAsset)) {
            fig->SetDefinition(std::move(loaded));
            fig->SetAnimation(0, animIdle, true);
        }
    }
    if (auto* link = linkage.Get()) {
        link->Set_Renderer(this);
        link->Set_CharacterInstance(&ci);
    }
    ShowCountdown();
}

void CharacterInstanceWorld::OnCharacterAttack()
{
    auto* fig = figure.Get();
    auto* link = linkage.Get();
    if (link)
        link->BeginAttack();
    if (!fig)
        return;
    fig->SetAnimation(0, animAttack, false);
    fig->AddAnimation(0, animIdle, true, 0);
}

bool CharacterInstanceWorld::isAttacking() const
{
    const auto* link = linkage.Get();
    return link && link->isAttackPending();
}

void CharacterInstanceWorld::ShowHit()
{
    if (auto* spark = hitSpark.Get()) {
        spark->Stop(true);
        spark->Play();
    }
    flash = 1;
}

void CharacterInstanceWorld::OnCharacterDamaged()
{
    ShowHit();
    auto* fig = figure.Get();
    // An attacker hurt by a counter keeps its attack clip: its events end the attack.
    if (!fig || isAttacking())
        return;
    fig->SetAnimation(0, animHurt, false);
    fig->AddAnimation(0, animIdle, true, 0);
}

void CharacterInstanceWorld::OnCharacterDeath()
{
    ShowHit();
    if (auto* link = linkage.Get(); link && link->isAttackPending())
        link->ForceResolveAttack();
    if (auto* fig = figure.Get())
        fig->SetAnimation(0, animDeath, false);
    fade = 1;
}

void CharacterInstanceWorld::OnCharacterRespawned()
{
    if (auto* fig = figure.Get())
        fig->SetAnimation(0, animIdle, true);
    if (auto* bar = lifeBar.Get())
        bar->SetActive(true);
}

void CharacterInstanceWorld::ShowLife(float fraction)
{
    auto* fill = lifeFill.Get();
    if (!fill)
        return;
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    fill->SetLocalScale({f, 1, 1});
    fill->SetLocalPosition({-lifeBarWidth * 0.5f * (1 - f), 0, -0.01f});
}

void CharacterInstanceWorld::ShowCountdown()
{
    const auto* enemy = dynamic_cast<const EnemyCharacterInstance*>(unit.Get());
    auto* node = countdown.Get();
    if (!enemy || !node)
        return;
    const int turns = std::max(enemy->turnsUntilAction_Current(), 0);
    if (turns == shownCountdown)
        return;
    shownCountdown = turns;
    if (auto* text = node->Get<engine::render::WorldText>())
        text->SetText(std::to_string(turns));
}

void CharacterInstanceWorld::Update()
{
    CharacterInstanceRenderer::Update();
    ShowCountdown();
    const float dt = engine::Time().DeltaTime();
    if (flash > 0) {
        flash = std::max(flash - dt * 4, 0.0f);
        if (auto* fill = lifeFill.Get())
            if (auto* quad = fill->Get<engine::render::SpriteRenderer>()) {
                const engine::Color base = engine::Color::Hex(0xE8413A);
                quad->color = {base.r + (1 - base.r) * flash, base.g + (1 - base.g) * flash,
                               base.b + (1 - base.b) * flash, 1};
            }
    }
    // A dead enemy's widgets fade once its death clip has played.
    if (isShownDead() && fade > 0) {
        const auto* fig = figure.Get();
        if (!fig || fig->IsComplete(0)) {
            fade = std::max(fade - dt * 2, 0.0f);
            if (auto* bar = lifeBar.Get())
                bar->SetActive(fade > 0);
        }
    }
}
