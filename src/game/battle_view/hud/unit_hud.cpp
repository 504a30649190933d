/*
 * Binds a set of widgets to one unit and keeps life and countdown in step with it. Bind points the
 * widgets at the anchor, subscribes to the unit's group if there is one and takes a first reading.
 * After that the group's events drive the updates, while without a group Update polls through
 * Refresh. shownLife and shownTurns hold what was last displayed, so an unchanged reading leaves
 * the widgets alone. Awake and OnDestroy enter and remove the set in a shared registry.
 */
#include "game/battle_view/hud/unit_hud.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "game/battle/sides/entity_group_rpg.h"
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
    StopListening();
    // Entries whose hud is already gone are swept out along with this one.
    std::erase_if(*unit_hud_registry::huds, [this](const auto& hud) { return !hud || hud.Get() == this; });
}

void UnitHud::Bind(CharacterInstance& unit, engine::Node* anchorNode, EntityGroup_RPG* group)
{
    _unit = &unit;
    _anchor = anchorNode;
    // Forgetting the old values makes the Refresh below snap the bar to the new unit instead of
    // animating from the previous one, and draws its countdown even if the number is the same.
    shownLife.reset();
    shownTurns = -1;
    Listen(group);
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
        // The pips are for enemies, so they are hidden for other units.
        countdown->Node().SetActive(dynamic_cast<EnemyCharacterInstance*>(&unit) != nullptr);
    }
    if (effects) {
        effects->MatchToWorldTransform(anchorNode);
        effects->Init();
    }
    if (message)
        message->MatchToWorldTransform(anchorNode);
    // Comes after the activation above, so a unit without a group that is already dead is hidden
    // again here.
    Refresh();
}

void UnitHud::Listen(EntityGroup_RPG* group)
{
    // Dropping the old subscriptions first keeps a rebound hud from hearing two groups, or the
    // same group twice.
    StopListening();
    _group = group;
    if (!group)
        return;
    group->onDamaged.Add(this, &UnitHud::OnLifeChanged);
    group->onHealed.Add(this, &UnitHud::OnHealed);
    group->onRevived.Add(this, &UnitHud::OnRevived);
    group->onKilled.Add(this, &UnitHud::OnKilled);
    group->onCountdownChanged.Add(this, &UnitHud::OnCountdownChanged);
    group->onEntityUIToggled.Add(this, &UnitHud::ShowWidgets);
}

void UnitHud::StopListening()
{
    if (EntityGroup_RPG* group = _group.Get()) {
        group->onDamaged.RemoveAll(this);
        group->onHealed.RemoveAll(this);
        group->onRevived.RemoveAll(this);
        group->onKilled.RemoveAll(this);
        group->onCountdownChanged.RemoveAll(this);
        group->onEntityUIToggled.RemoveAll(this);
    }
    // With the reference empty, Update goes back to polling.
    _group.Reset();
}

void UnitHud::Update()
{
    // A unit in a battle is followed through its group's events.
    if (!_group)
        Refresh();
}

void UnitHud::OnKilled()
{
    // The bar reaches empty before the set leaves (the group has already hidden it).
    Refresh();
}

void UnitHud::OnCountdownChanged(int max, int current)
{
    // An unchanged count is not drawn again; the maximum is passed along when the count moves.
    if (!countdown || current == shownTurns)
        return;
    shownTurns = current;
    countdown->SetValues(max, current);
}

void UnitHud::ShowWidgets(bool shown, bool countdownShown)
{
    Node().SetActive(shown);
    // The cast gives null for a missing unit as well as for a hero, so a group's toggle cannot
    // bring up pips on either.
    if (countdown && dynamic_cast<EnemyCharacterInstance*>(_unit.Get()))
        countdown->Node().SetActive(countdownShown);
}

void UnitHud::Refresh()
{
    CharacterInstance* bound = _unit.Get();
    if (!bound)
        return;
    const auto& stats = bound->stats();
    const std::pair<int, int> life{stats.currentHP(), stats.maxHP()};
    // Life and maximum are compared as a pair, so going from 50/100 to 50/120 still moves the bar.
    // An unset shownLife differs from any pair, which lets the first reading through.
    if (lifeBar && life != shownLife) {
        // The first reading snaps the trail; later ones are hits or heals.
        const bool first = !shownLife;
        shownLife = life;
        if (first)
            lifeBar->SnapValue(stats.currentHPPercent());
        else
            lifeBar->UpdateValue(stats.currentHPPercent());
    }
    if (auto* enemy = dynamic_cast<EnemyCharacterInstance*>(bound); enemy && countdown)
        OnCountdownChanged(enemy->_turnsUntilAction_Max(), enemy->turnsUntilAction_Current());
    // A fallen unit's widgets leave with it, whether its life stands at 0 or below.
    if (!_group && !bound->isAlive() && Node().ActiveSelf())
        Node().SetActive(false);
}
