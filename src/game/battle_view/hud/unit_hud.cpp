#include "game/battle_view/hud/unit_hud.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/character_slider.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/world_based_ui_object.h"
#include "game/data/definitions/character_object.h"

#include <vector>

namespace unit_hud_registry {
extern engine::Static<std::vector<engine::Ref<UnitHud>>> huds;
}

CharacterInstance* UnitHud::unit() const
{
    return _unit.Get();
}

void UnitHud::Awake()
{
    unit_hud_registry::huds->emplace_back(this);
}

void UnitHud::OnDestroy()
{
    std::erase_if(*unit_hud_registry::huds, [this](const auto& hud) { return !hud || hud.Get() == this; });
}

void UnitHud::Bind(CharacterInstance& unit, engine::Node* anchorNode)
{
    _unit = &unit;
    _anchor = anchorNode;
    shownHP = shownMax = shownTurns = -1;
    Node().SetActive(true);
    if (follower)
        follower->MatchToWorldTransform(anchorNode);
    const CharacterObject* object = unit.characterObject();
    const CharacterElement* ce = object ? object->Element() : nullptr;
    if (lifeBar) {
        lifeBar->MatchToWorldTransform(anchorNode);
        if (ce)
            lifeBar->UpdateColorsToElement(*ce);
    }
    if (element) {
        element->MatchToWorldTransform(anchorNode);
        if (ce)
            element->SetAffinity(*ce);
    }
    if (countdown) {
        countdown->MatchToWorldTransform(anchorNode);
        countdown->Node().SetActive(dynamic_cast<EnemyCharacterInstance*>(&unit) != nullptr);
    }
    if (effects) {
        effects->MatchToWorldTransform(anchorNode);
        effects->Init();
    }
    if (message)
        message->MatchToWorldTransform(anchorNode);
    Refresh();
}

void UnitHud::Refresh()
{
    CharacterInstance* bound = _unit.Get();
    if (!bound)
        return;
    const auto& stats = bound->stats();
    if (lifeBar && (stats.currentHP() != shownHP || stats.maxHP() != shownMax)) {
        // The first reading snaps the trail; later ones are hits or heals.
        const bool first = shownHP < 0;
        shownHP = stats.currentHP();
        shownMax = stats.maxHP();
        if (first)
            lifeBar->SnapValue(stats.currentHPPercent());
        else
            lifeBar->UpdateValue(stats.currentHPPercent());
    }
    if (auto* enemy = dynamic_cast<EnemyCharacterInstance*>(bound); enemy && countdown) {
        const int turns = enemy->turnsUntilAction_Current();
        if (turns != shownTurns) {
            shownTurns = turns;
            countdown->SetValues(enemy->_turnsUntilAction_Max(), turns);
        }
    }
    // A dead unit's widgets leave with it.
    if (!bound->isAlive() && Node().ActiveSelf() && shownHP == 0)
        Node().SetActive(false);
}
