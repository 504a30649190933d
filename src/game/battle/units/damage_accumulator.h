#pragma once

#include "engine/scene/component.h"

class CharacterInstance;

/// Counts the damage the enemies take in one battle; heroes' losses are not counted. The battle
/// scene holds one, reached through `Instance`.
class DamageAccumulator : public engine::Component {
public:
    static DamageAccumulator* Instance();

    int DamageAccumulated() const { return damageAccumulated; }
    void HandleOnDamagedEvent(CharacterInstance* unit, int amount);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int damageAccumulated = 0;
};
