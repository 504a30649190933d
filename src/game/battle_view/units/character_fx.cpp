/*
 * Turns a unit's events into small scene effects by switching nodes on and off. The base
 * Initialize looks up the unit's display stats and element, and the indicator variant builds on it
 * to tint and then hide its picture. Nothing here watches the unit: the hooks act when a view
 * passes an event on, for instance through ForEachEffectHook.
 */
#include "game/battle_view/units/character_fx.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/battle/units/character_instance.h"
#include "game/data/definitions/character_object.h"

#include <spdlog/spdlog.h>

void CharacterFX::Initialize(CharacterInstance& ci)
{
    const CharacterObject* definition = ci.characterObject();
    // Points into the definition rather than copying it, so it is valid only as long as the
    // definition lives.
    _displayStats = definition ? &definition->character.displayStats : nullptr;
    _characterElement = definition ? definition->character.elementProperties.Get() : nullptr;
}

void CharacterVFX_UI::Initialize(CharacterInstance& ci)
{
    CharacterFX::Initialize(ci);
    if (auto* indicator = _skillIndicator.Get(); indicator && _characterElement)
        indicator->SetColor(_characterElement->baseColor.ToColor());
    // Starts hidden even if the scene left it on.
    OnSkillDepleted();
}

void CharacterVFX_UI::OnSkillReady()
{
    if (auto* indicator = _skillIndicator.Get())
        indicator->Node().SetActive(true);
}

void CharacterVFX_UI::OnSkillDepleted()
{
    if (auto* indicator = _skillIndicator.Get())
        indicator->Node().SetActive(false);
}

void CharacterVFX_World::OnTargeted()
{
    if (auto* marker = _onTargetLock.Get())
        marker->SetActive(true);
}

void CharacterVFX_World::OnUntargeted()
{
    if (auto* marker = _onTargetLock.Get())
        marker->SetActive(false);
}

void CharacterVFX_World::OnCharacterAttack()
{
    spdlog::info("Play Attack FX");
}

void CharacterInstanceEvents::Awake()
{
    Handle("Event_TryInterruptAnimation", &CharacterInstanceEvents::Event_TryInterruptAnimation);
}

void CharacterInstanceEvents::Event_TryInterruptAnimation()
{
    if (AnimationDelayManager* delays = AnimationDelayManager::Instance())
        delays->InterruptDelayTimer(delayType);
}
