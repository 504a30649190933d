/*
 * Ties a unit's canvas view to its events. Set-up passes the unit to the base view, puts the
 * portrait in the image and prepares the attack value display. Later events become animator
 * triggers through one helper, while another helper hides the attack value. A late check in each
 * frame also drops that value once it is zero or less, or while predicted damage is showing.
 */
#include "game/battle_view/units/character_instance_renderer_ui.h"

#include "engine/animation/animator.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/character_damage_display.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>
#include <spdlog/spdlog.h>

void CharacterInstanceRendererUI::Initialize(CharacterInstance& ci)
{
    CharacterInstanceRenderer::Initialize(ci);
    const CharacterObject* definition = ci.characterObject();
    if (auto* image = _displaySprite.Get(); image && definition) {
        const auto& key = definition->character.displayStats.portraitSprite.key;
        // A unit without a portrait key keeps the sprite the image already has.
        if (!key.empty())
            image->SetSprite(engine::render::Textures::Sprite(key));
    }
    if (auto* display = _characterDamageDisplay.Get())
        display->Initialize(ci);
    OnSkillDepleted();
}

void CharacterInstanceRendererUI::Trigger(const CharacterAnimationData::CharacterAnimation& state)
{
    // The state's name doubles as the trigger's name, so a state with an empty name plays nothing.
    if (auto* animator = _animator.Get(); animator && !state.animName.empty())
        animator->SetTrigger(state.animName);
}

void CharacterInstanceRendererUI::HideDamageDisplay()
{
    if (auto* display = _characterDamageDisplay.Get())
        display->DisableDamageDisplay();
}

void CharacterInstanceRendererUI::OnCharacterHealed()
{
    HideDamageDisplay();
    Trigger(_animationData.animHealed());
}

void CharacterInstanceRendererUI::OnCharacterBuffed()
{
    HideDamageDisplay();
    Trigger(_animationData.animBuffed());
}

void CharacterInstanceRendererUI::OnCharacterDebuffed()
{
    HideDamageDisplay();
    Trigger(_animationData.animDebuffed());
}

void CharacterInstanceRendererUI::OnCharacterRespawned()
{
    Trigger(_animationData.animRevive());
    spdlog::info("OnCharacterRespawn");
}

void CharacterInstanceRendererUI::OnTurnElapsed()
{
    HideDamageDisplay();
    const RPGGameManager* battle = RPGGameManager::Instance();
    // The group's calculated damage goes together with this view's own value. The group is found
    // through the running battle, so without one only the own display is hidden.
    if (EntityGroup_RPG* group = battle ? battle->GetEntityGroup_OfCharacterInstance(unit.Get()) : nullptr)
        group->Hide_CalculatedDamage();
}

void CharacterInstanceRendererUI::LateUpdate()
{
    // Late, so a value shown by an orb landing this frame is judged before it is drawn. The value belongs to the turn
    // in which the unit acts: once it has attacked (or the turn has passed) the display goes, without waiting for the
    // next orb.
    auto* display = _characterDamageDisplay.Get();
    if (display && display->Node().ActiveSelf() && (display->damageToDisplay() <= 0 || PredictionShown()))
        display->DisableDamageDisplay();
}

bool CharacterInstanceRendererUI::PredictionShown() const
{
    const engine::Node* parent = predictionParent.Get();
    if (!parent)
        return false;
    // A child counts by its own active flag, so a parent with no children, or with all of them
    // switched off, shows no prediction.
    return std::ranges::any_of(parent->Children(), [](const auto& child) { return child->ActiveSelf(); });
}
