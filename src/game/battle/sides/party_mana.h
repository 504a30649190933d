#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <vector>

class CharacterObject;
class PartyManager;

/// A side's shared mana pool: executed chains fill it, active skills empty it by their cost, and
/// its maximum is the sum of the heroes' contributions plus a bonus. Every change ends in
/// onManaUpdate and a skill-readiness check of the heroes.
class PartyMana : public engine::Component {
public:
    enum class ManaState { Normal = 0, Infinite = 1, Locked = 2, Doubled = 3, Leaking = 4 };

    static constexpr int MANA_GAIN_RATE = 1;
    static constexpr int MANA_LOSS_RATE = 1;
    static constexpr int MIN_MATCH_COUNT = 3;

    engine::Event<int> onIncreaseManaFailed;
    engine::Event<int, int> onManaIncrease;
    engine::Event<int, int> onManaDecrease;
    engine::Event<int> onManaForceChanged;
    engine::Event<> onManaInsuffcient;
    engine::Event<int> onPeekMana;
    engine::Event<int, int> onManaUpdate;
    engine::Event<ManaState> onManaStateChanged;
    /// Never raised.
    engine::Event<> onManaMax, onManaEmpty;

    // Scene data.
    int _partyMaxMana = 0;
    int _bonusMaxMana = 0;
    ManaState _manaState = ManaState::Normal;
    int _currentMana = 0;

    int _currentMaxMana() const { return _partyMaxMana + _bonusMaxMana; }
    int currentMana() const { return _currentMana; }
    int manaState_Gain_Multiplier() const;
    int manaState_Loss_Multiplier() const;

    void Initialize(const PartyManager& partyInstance);
    void SetPartyMaxMana(const std::vector<const CharacterObject*>& characterObjects);
    bool HasEnoughMana(int howMuch);
    void IncrementMana(int value);
    void IncrementMana() { IncrementMana(MANA_GAIN_RATE); }
    void Decrementmana(int value);
    void Decrementmana();
    void OnMatchMade(int matchCount);
    void SetCurrentMana_Full();
    void SetCurrentMana(int val);
    void ForceManaValue(int val);
    void SetManaState(ManaState state);
    void PeekManaCost(int cost) { onPeekMana.Raise(cost); }
    void StopPeek() { OnManaUpdate(); }

private:
    void ClampCurrentMana();
    void CheckManaIncrease() { onManaIncrease.Raise(_currentMana, _currentMaxMana()); }
    void CheckManaDecrease() { onManaDecrease.Raise(_currentMana, _currentMaxMana()); }
    void OnManaUpdate();
};
