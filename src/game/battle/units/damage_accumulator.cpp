/*
 * Adds up damage events for enemy units, listening only while the component is enabled and
 * counting from 0 at `Start`.
 */
#include "game/battle/units/damage_accumulator.h"

#include "engine/scene/statics.h"
#include "game/battle/units/character_instance.h"

namespace {
engine::Static<engine::Ref<DamageAccumulator>> instance;
}

DamageAccumulator* DamageAccumulator::Instance()
{
    return instance->Get();
}

void DamageAccumulator::Awake()
{
    *instance = this;
}

void DamageAccumulator::Start()
{
    damageAccumulated = 0;
}

void DamageAccumulator::OnEnable()
{
    CharacterInstance::OnDamaged().Add(this, &DamageAccumulator::HandleOnDamagedEvent);
}

void DamageAccumulator::OnDisable()
{
    CharacterInstance::OnDamaged().Remove(this, &DamageAccumulator::HandleOnDamagedEvent);
}

void DamageAccumulator::OnDestroy()
{
    // Only the registered component clears the entry, so destroying another one leaves `Instance`
    // intact.
    if (instance->Same(this))
        instance->Reset();
}

void DamageAccumulator::HandleOnDamagedEvent(CharacterInstance* unit, int amount)
{
    // The cast also yields null for a null unit, which is then ignored.
    if (dynamic_cast<EnemyCharacterInstance*>(unit))
        damageAccumulated += amount;
}
