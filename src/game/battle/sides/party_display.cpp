#include "game/battle/sides/party_display.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"

#include <algorithm>

bool PartyDisplay::Contains(const CharacterInstance* ci) const
{
    return ci && std::ranges::any_of(_instances, [ci](const auto& unit) { return unit.Same(ci); });
}

std::vector<CharacterInstance*> PartyDisplay::livingInstances() const
{
    std::vector<CharacterInstance*> out;
    for (const auto& unit : _instances)
        if (unit && unit->isAlive())
            out.push_back(unit.Get());
    return out;
}

std::vector<CharacterInstance*> PartyDisplay::deadInstances() const
{
    std::vector<CharacterInstance*> out;
    for (const auto& unit : _instances)
        if (unit && !unit->isAlive())
            out.push_back(unit.Get());
    return out;
}

std::vector<CharacterInstance*> PartyDisplay::livingInstances_OfType(ElementType element) const
{
    std::vector<CharacterInstance*> out;
    for (const auto& unit : _instances)
        if (unit && unit->isAlive() && unit->element() == element)
            out.push_back(unit.Get());
    return out;
}

namespace {
CharacterInstance* Pick(const std::vector<CharacterInstance*>& units)
{
    if (units.empty())
        return nullptr;
    return units[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(units.size())))];
}
} // namespace

CharacterInstance* PartyDisplay::randomInstance() const
{
    std::vector<CharacterInstance*> all;
    for (const auto& unit : _instances)
        if (unit)
            all.push_back(unit.Get());
    return Pick(all);
}

CharacterInstance* PartyDisplay::randomLivingInstance() const
{
    return Pick(livingInstances());
}

CharacterInstance* PartyDisplay::randomDeadInstance() const
{
    return Pick(deadInstances());
}

int PartyDisplay::indexOfInstance(const CharacterInstance* ci) const
{
    for (std::size_t i = 0; i < _instances.size(); ++i)
        if (_instances[i].Same(ci))
            return static_cast<int>(i);
    return -1;
}

bool PartyDisplay::isPartyAlive() const
{
    return std::ranges::any_of(_instances, [](const auto& unit) { return unit && unit->isAlive(); });
}

void PartyDisplay::Initialize(const std::vector<CharacterInstance*>& characterInstances)
{
    _instances.assign(characterInstances.begin(), characterInstances.end());
}

void PartyDisplay::OnPartyManaUpdate(int currentVal)
{
    for (const auto& unit : _instances)
        if (unit)
            unit->OnPartyManaUpdate(currentVal);
}

void PartyDisplay::OnTurnEnd()
{
    for (const auto& unit : _instances)
        if (unit)
            unit->OnTurnElapsed();
}

void PartyDisplay::OnTurnStarted()
{
    for (const auto& unit : _instances)
        if (unit)
            unit->OnTurnStarted();
}

void PartyDisplay::OnManaUpdate(int currentVal)
{
    for (const auto& unit : _instances)
        if (unit)
            unit->OnManaUpdate(currentVal);
}

void PartyDisplay::OnMatchOfType(ElementType type, int matchCount)
{
    for (const auto& unit : _instances)
        if (unit && unit->element() == type)
            unit->OnCharacterMatched(matchCount);
    for (const auto& unit : _instances)
        if (unit)
            unit->OnMatch();
}

void PartyDisplay::ResolveValidTargetSkill()
{
    for (const auto& unit : _instances)
        if (unit)
            unit->OnTargetedSkillResolve();
}

void PartyDisplay::Clear()
{
    for (const auto& unit : _instances)
        if (unit)
            unit->Node().Destroy();
    _instances.clear();
}

void EnemyPartyDisplay::OnTurnEval()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        return;
    for (CharacterInstance* unit : livingInstances())
        manager->AddEnemyToEval(unit);
}
