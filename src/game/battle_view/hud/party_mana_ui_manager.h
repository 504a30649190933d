#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

class ManaPoolUI;
class PartyMana;

/// Binds each side's mana pool to its widget when the battle's UI starts; a side without either
/// is skipped.
class PartyManaUIManager : public engine::Component {
public:
    struct PartyManaGroup {
        engine::Ref<PartyMana> partyMana;
        engine::Ref<ManaPoolUI> manaPoolUI;

        void Try_Initialize();
    };

    PartyManaGroup playerManaGroup;
    PartyManaGroup enemyManaGroup;

    void Initialize();
};
