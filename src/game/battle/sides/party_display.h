#pragma once

#include "engine/scene/component.h"
#include "game/data/definitions/character_element.h"

#include <vector>

class CharacterInstance;

/// A side's ordered list of units, living and dead, and the fan-out of turn phases, matches and
/// mana to them.
class PartyDisplay : public engine::Component {
public:
    using ElementType = CharacterElement::ElementType;

    /// The list itself, living and dead.
    const std::vector<engine::Ref<CharacterInstance>>& allInstances() const { return _instances; }
    bool Contains(const CharacterInstance* ci) const;
    std::vector<CharacterInstance*> livingInstances() const;
    std::vector<CharacterInstance*> deadInstances() const;
    std::vector<CharacterInstance*> livingInstances_OfType(ElementType element) const;
    CharacterInstance* randomInstance() const;
    CharacterInstance* randomLivingInstance() const;
    CharacterInstance* randomDeadInstance() const;
    int totalIndexes() const { return static_cast<int>(_instances.size()); }
    int indexOfInstance(const CharacterInstance* ci) const;
    bool isPartyAlive() const;

    /// The list becomes exactly these units, in order.
    virtual void Initialize(const std::vector<CharacterInstance*>& characterInstances);
    virtual void OnPartyManaUpdate(int currentVal);
    virtual void OnTurnEnd();
    virtual void OnTurnStarted();
    virtual void OnTurnEval() {}
    virtual void OnTurnExecute() {}
    void OnManaUpdate(int currentVal);
    void OnMatchOfType(ElementType type, int matchCount);
    void ResolveValidTargetSkill();
    void Clear();

protected:
    std::vector<engine::Ref<CharacterInstance>> _instances;
};

/// The enemy side: in the enemy turn's evaluation every living enemy becomes an actor.
class EnemyPartyDisplay : public PartyDisplay {
public:
    void OnTurnStarted() override {}
    void OnTurnEval() override;
};

class PlayerPartyDisplay : public PartyDisplay {};
