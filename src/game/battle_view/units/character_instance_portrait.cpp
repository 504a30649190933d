#include "game/battle_view/units/character_instance_portrait.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/skill.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_grayscale_settings.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace {

/// A theme bar's "Fill" child is anchored from the left to the fraction shown.
void SetBarFill(engine::Node& bar, float value)
{
    engine::Node* fill = bar.Find("Fill");
    if (!fill)
        return;
    value = std::clamp(value, 0.0f, 1.0f);
    engine::ui::RectOf(*fill).SetAnchorMax({value, 1});
    fill->SetActive(value > 0.001f);
}

} // namespace

void CharacterInstancePortrait::Initialize(CharacterInstance& ci)
{
    CharacterInstanceRenderer::Initialize(ci);
    const CharacterObject* definition = ci.characterObject();
    if (auto* image = headShot.Get(); image && definition) {
        const auto& shots = definition->character.displayStats.portraitHeadShot;
        const auto& key = shots.empty() ? definition->character.displayStats.portraitSprite.key : shots.front().key;
        if (!key.empty())
            image->SetSprite(engine::render::Textures::Sprite(key));
    }
    if (auto* image = frame.Get())
        image->SetColor(ElementColor(ci.element()));
    if (auto* icon = affinityIcon.Get())
        icon->SetSprite(engine::render::Textures::Sprite(ElementIcon(ci.element())));
    if (auto* cost = skillCost.Get()) {
        const ActiveSkill* skill = ci.activeSkill();
        cost->SetText(skill ? std::to_string(skill->requiredPoints()) : "");
    }
    ShowDead(!ci.isAlive());
}

void CharacterInstancePortrait::PlayAttackAnim()
{
    hop = 1;
}

void CharacterInstancePortrait::OnCharacterDamaged()
{
    shake = 1;
}

void CharacterInstancePortrait::OnCharacterDeath()
{
    shake = 1;
    ShowDead(true);
}

void CharacterInstancePortrait::OnCharacterHealed()
{
    ShowDead(false);
    glow = 1;
}

void CharacterInstancePortrait::OnSkillReady()
{
    readyPulse = 0;
    if (auto* image = readyGlow.Get())
        image->Node().SetActive(true);
}

void CharacterInstancePortrait::OnSkillDepleted()
{
    if (auto* image = readyGlow.Get())
        image->Node().SetActive(false);
}

void CharacterInstancePortrait::OnFailUseSkill()
{
    shake = 0.6f;
}

EntityGroup_RPG* CharacterInstancePortrait::entityGroup() const
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    return battle ? battle->GetEntityGroup_OfCharacterInstance(unit.Get()) : nullptr;
}

engine::Node* CharacterInstancePortrait::SpriteDisplayObject() const
{
    auto* image = headShot.Get();
    return image ? &image->Node() : nullptr;
}

void CharacterInstancePortrait::OnClicked()
{
    spdlog::info("[CharacterInstancePortrait] OnClicked");
    if (RPGGameManager* battle = RPGGameManager::Instance(); battle && unit)
        if (EntityGroup_Player* group = battle->GetEntityGroup_OfPortraitInstance(this))
            group->OnPortraitInstance_Clicked();
}

void CharacterInstancePortrait::OnHeld()
{
    spdlog::info("[CharacterInstancePortrait] OnHeld");
    if (RPGGameManager* battle = RPGGameManager::Instance(); battle && unit)
        if (EntityGroup_Player* group = battle->GetEntityGroup_OfPortraitInstance(this))
            group->OnPortraitInstance_Held();
}

void CharacterInstancePortrait::ShowDead(bool dead)
{
    if (auto* grey = _grayscaleSettings.Get()) {
        grey->effectAmount = dead ? 1.0f : 0.0f;
        return;
    }
    const engine::Color tint = dead ? engine::Color{0.35f, 0.35f, 0.4f, 1} : engine::Color::White();
    if (auto* image = headShot.Get())
        image->SetColor(tint);
}

void CharacterInstancePortrait::ShowLife(float fraction)
{
    if (auto* bar = lifeBar.Get())
        SetBarFill(*bar, fraction);
}

void CharacterInstancePortrait::Update()
{
    CharacterInstanceRenderer_Holdable::Update();
    const float dt = engine::Time().DeltaTime();
    if (glow > 0) {
        // A heal or revive flashes the frame bright and lets it settle back to its colour.
        glow = std::max(glow - dt * 2, 0.0f);
        if (auto* image = frame.Get(); image && unit) {
            const engine::Color base = ElementColor(unit->element());
            image->SetColor(
                {base.r + (1 - base.r) * glow, base.g + (1 - base.g) * glow, base.b + (1 - base.b) * glow, 1});
        }
    }
    if (auto* image = readyGlow.Get(); image && image->Node().ActiveSelf()) {
        // The ready glow breathes, so a hero whose skill can fire stands out in the row.
        readyPulse += dt;
        image->SetColor({1, 1, 1, 0.7f + 0.3f * std::sin(readyPulse * 4)});
    }
    auto* moving = body.Get();
    if (!moving)
        return;
    hop = std::max(hop - dt * 2.5f, 0.0f);
    shake = std::max(shake - dt * 3, 0.0f);
    // A hop is one arc up and down; a shake a few quick swings that die away.
    const float lift = std::sin(hop * 3.14159265f) * 60;
    const float swing = std::sin(shake * 40) * 18 * shake;
    engine::ui::RectOf(*moving).SetAnchoredPosition({swing, lift});
}
