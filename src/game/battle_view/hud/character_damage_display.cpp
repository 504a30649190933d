/*
 * Shows a hero's attack value multiplied by the board's damage multiplier, refreshed each time the
 * particle manager reports a finished move. Initialize has to come first, since it stores the hero
 * and subscribes; OnDestroy unsubscribes. Nothing is cached: each event reads the battle and the
 * interpreter afresh, and a result of zero hides the node.
 */
#include "game/battle_view/hud/character_damage_display.h"

#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/board/match_interpreter.h"
#include "game/core/animation/generic_animator.h"

#include <cmath>

void CharacterDamageDisplay::Initialize(CharacterInstance& ci)
{
    _characterInstance = &ci;
    Listen(true);
}

void CharacterDamageDisplay::OnDestroy()
{
    Listen(false);
}

void CharacterDamageDisplay::Listen(bool on)
{
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    // The flag lets a second Initialize change the hero without subscribing twice. With no
    // particle manager it stays as it was, so a later Initialize can still subscribe.
    if (!particles || on == listening)
        return;
    if (on)
        particles->OnFinishedMoving.Add(this, &CharacterDamageDisplay::FinishedMoving);
    else
        particles->OnFinishedMoving.Remove(this, &CharacterDamageDisplay::FinishedMoving);
    listening = on;
}

void CharacterDamageDisplay::DisableDamageDisplay()
{
    Node().SetActive(false);
}

int CharacterDamageDisplay::baseATKpower() const
{
    const CharacterInstance* hero = _characterInstance.Get();
    const RPGGameManager* battle = RPGGameManager::Instance();
    if (!hero || !battle || !battle->isCharacterInTurn(hero))
        return 0;
    return hero->stats().offenseVal();
}

float CharacterDamageDisplay::attackMultiplier() const
{
    const MatchInterpreter* interpreter = MatchInterpreter::Instance();
    // Zero here makes the whole product zero, which keeps the display hidden.
    return interpreter ? interpreter->damageMultiplier : 0.0f;
}

// A multiplier of 1.5 on an attack of 75 gives 112.5, shown as 112.
int CharacterDamageDisplay::damageToDisplay() const
{
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(attackMultiplier() * static_cast<float>(baseATKpower())));
}

void CharacterDamageDisplay::FinishedMoving()
{
    const int value = damageToDisplay();
    Node().SetActive(value > 0);
    // Asked after SetActive so that it reflects the new state, and of the whole hierarchy, so
    // nothing plays under an inactive parent.
    if (Node().ActiveInHierarchy() && _uiAnimator)
        _uiAnimator->PlayAnimations();
    if (_damageDisplayLabel)
        _damageDisplayLabel->SetText(ParsedDamageString(value));
}

std::string CharacterDamageDisplay::ParsedDamageString(int value)
{
    // Both bounds are exclusive: 12,500 reads "12.50K", while 10,000 itself falls through to the
    // full form.
    if (value > TEN_THOUSAND && value < MILLION)
        return engine::Format("{0:N2}", static_cast<float>(value) / 1000.0f) + "K";
    if (value > MILLION && value < BILLION)
        return engine::Format("{0:N2}", static_cast<float>(value) / 1'000'000.0f) + "M";
    return engine::Format("{0:N0}", value);
}
