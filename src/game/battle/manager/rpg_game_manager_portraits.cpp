// Portrait input: what taps and holds on heroes and enemies do during the player's turn.
#include "engine/scene/node.h"
#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/input_mode.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill.h"
#include "game/battle/status/live_status_effect.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/skill_manager.h"
#include "game/battle/units/targeting_handler.h"
#include "game/core/popups/input_blocking.h"
#include "game/tutorials/extension_methods.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

/// Neither side's full info panel is open.
bool PanelsHidden(const RPGGameManager& battle)
{
    const auto open = [](const engine::Ref<EntityManager_RPG>& side) { return side && side->views().isPanelOpen(); };
    return !open(battle._enemyEntityManager) && !open(battle._playerEntityManager);
}

} // namespace

// The missing-manager tests stand before the accessors that use those managers, so their order
// matters. An open panel also fails the test, which means that once a hold has opened one, further
// taps and holds do nothing until HideInfoOverlay has closed it.
bool RPGGameManager::canInteractWithPortraits() const
{
    return _turnManager && TurnManager().isCurrentTurn_Player() && isMatchInputAllowed &&
           TurnManager().isCurrentState_Skillable() && !InputBlocking::IsBlocked() && _skillManager &&
           skillManager().canUseSkill() && PanelsHidden(*this);
}

void RPGGameManager::Debug_CanIInteractWithPortraits() const
{
    // The conditions are tested one by one without returning, so a single call can log several
    // reasons. Without a turn manager, both the turn message and the skillable message appear.
    if (!_turnManager || !TurnManager().isCurrentTurn_Player())
        spdlog::error("[Can't Interact with portraits; It's not the player's turn.");
    if (!isMatchInputAllowed)
        spdlog::error("[Can't interact with portraits, match input is not allowed. ");
    if (!_turnManager || !TurnManager().isCurrentState_Skillable())
        spdlog::error("[Can't Interact with portraits; Current Turn is not in a skillable state. .");
    if (InputBlocking::IsBlocked())
        spdlog::error("[Can't Interact with portraits; Input blocker is active. .");
    if (!_skillManager || !skillManager().canUseSkill())
        spdlog::error("[Can't Interact with portraits; Skill Manager doesn't allow for inputs yet. .");
}

void RPGGameManager::OnCharacterPortraitClicked(CharacterInstance* ci)
{
    if (!ci)
        return;
    if (!canInteractWithPortraits()) {
        spdlog::debug("[CharacterPortraitClicked] Cannot Interact with portraits");
        return;
    }
    if (!ExtensionMethods::PassesInvocationList<CharacterInstance*>(OnPicked, ci)) {
        spdlog::error("[CharacterPortraitClicked] Did Not pass Invocation List");
        return;
    }
    // The interaction test looks only at the battle as a whole, so the state of the tapped hero
    // has to be tested here.
    if (!ci->isAlive()) {
        spdlog::error("[CharacterPortraitClicked] Character Is Dead");
        return;
    }
    Eval_CasterClick(ci);
    // Runs after every tap that got this far, even when Eval_CasterClick returned without using a
    // skill.
    gameStateHandler().CheckGameState();
}

// Repeats the null and predicate tests of the tap handler, so the same limits hold when it is
// called directly. A hero whose skill is not usable, or who has no active skill, is passed over
// without a log line.
void RPGGameManager::Eval_CasterClick(CharacterInstance* ci)
{
    if (!ci || !ExtensionMethods::PassesInvocationList<CharacterInstance*>(OnPicked, ci) || !ci->isSkillUsable())
        return;
    const ActiveSkill* skill = ci->activeSkill();
    if (!skill)
        return;
    if (!skill->isSkillEffectsValid()) {
        spdlog::error("{} Active Skill {} Does not have Valid Effects.", ci->displayName(), skill->debugName);
        return;
    }
    // The target is settled before the skill starts, and the flag tells the handler whether the
    // skill has a hostile effect.
    TargetingHandler().VerifyTarget(ci, skill->hasHostileEffect());
    ci->Try_UseSkill(skill->shakeCam);
}

void RPGGameManager::OnEnemyPortraitClicked(CharacterInstance* ci)
{
    if (!ci || !canInteractWithPortraits() || !ExtensionMethods::PassesInvocationList<CharacterInstance*>(OnPicked, ci))
        return;
    ::TargetingHandler& targeting = TargetingHandler();
    // The lock works as a toggle: tapping living enemy A locks A, tapping B moves the lock to B,
    // and tapping B again leaves no lock. Tapping a dead enemy also ends in the other branch and
    // clears whatever lock there was.
    if (ci->isAlive() && targeting.explicitTarget() != ci) {
        spdlog::info("[Set Explicit Target]");
        targeting.Clear();
        targeting.SetExplicitTargetCharacter(ci);
        if (EntityGroup_RPG* group = GetEntityGroup_OfCharacterInstance(ci))
            group->OnEntity_Targeted();
    } else {
        spdlog::info("[Set Explicit Target NULL]");
        targeting.Clear();
        targeting.SetExplicitTargetCharacter(nullptr);
    }
    // Stands after both branches because each of them changes the explicit target that the marker
    // has to follow.
    if (_enemyEntityManager)
        enemyEntityManager().views().UpdateLockMarker();
}

// Opens the hero's panel and previews the mana cost of the active skill. HideInfoOverlay is the
// counterpart that ends the preview, closes the panel and switches the overlay button off again,
// so anything added here needs its undo there.
void RPGGameManager::OnCharacterPortraitHeld(CharacterInstance* ci)
{
    if (!ci || !canInteractWithPortraits() ||
        !ExtensionMethods::PassesInvocationList<CharacterInstance*>(OnPicked, ci) || !ci->isAlive())
        return;
    // A hero without an active skill previews nothing.
    if (const ActiveSkill* skill = ci->activeSkill(); skill && _playerParty && playerParty().partyMana)
        playerParty().partyMana->PeekManaCost(skill->requiredPoints());
    ShowCharacterInfo(ci);
    if (_hideInfoOverlayBTN)
        _hideInfoOverlayBTN->SetActive(true);
}

void RPGGameManager::OnEnemyPortraitHeld(CharacterInstance* ci)
{
    // The same conditions as for a held hero, but there is no mana preview, since the player's
    // mana does not pay for an enemy's skill.
    if (!ci || !canInteractWithPortraits() ||
        !ExtensionMethods::PassesInvocationList<CharacterInstance*>(OnPicked, ci) || !ci->isAlive())
        return;
    // The enemy's panel covers the boss panel's place.
    if (_enemyEntityManager)
        enemyEntityManager().views().ShowBossPanel(false);
    ShowCharacterInfo(ci);
    if (_hideInfoOverlayBTN)
        _hideInfoOverlayBTN->SetActive(true);
}

void RPGGameManager::ShowCharacterInfo(CharacterInstance* ci)
{
    if (!ci)
        return;
    spdlog::info("[ShowCharacterInfo] {}", ci->displayName());
    // The panel belongs to the unit's group, so a unit that is in no group of either side opens
    // nothing.
    if (EntityGroup_RPG* group = GetEntityGroup_OfCharacterInstance(ci))
        group->Show_HeroInfo();
}

// Undoes a hold on either side without knowing which one opened the panel: both sides are closed,
// the boss panel is asked to show again and the mana preview stops. Each part is guarded
// separately, so a missing reference skips only its own step.
void RPGGameManager::HideInfoOverlay()
{
    if (_playerEntityManager)
        playerEntityManager().Try_HideHeroInfo();
    if (_enemyEntityManager)
        enemyEntityManager().Try_HideHeroInfo();
    for (const auto& side : {_playerEntityManager, _enemyEntityManager})
        if (side)
            side->views().HidePanel();
    if (_enemyEntityManager)
        enemyEntityManager().views().ShowBossPanel(true);
    if (_playerParty && playerParty().partyMana)
        playerParty().partyMana->StopPeek();
    if (_hideInfoOverlayBTN)
        _hideInfoOverlayBTN->SetActive(false);
}

// Input mode and targets are reset before the caster is looked at, so both are restored even when
// the caster is null. The caster and its group serve only for the error messages.
void RPGGameManager::HideTargetedSkillInterface(CharacterInstance* caster)
{
    if (_inputMode)
        _inputMode->SetInputType(InputMode::InputModeType::Standard);
    if (_targetingHandler)
        TargetingHandler().Clear();
    if (!caster) {
        spdlog::error("Could not Hide properly, missing character caster instance");
        return;
    }
    if (!GetEntityGroup_OfCharacterInstance(caster))
        spdlog::error("Could not Hide properly, missing character caster entity group");
}

// Restores the input mode alone and leaves the current targets as they are, unlike
// HideTargetedSkillInterface.
void RPGGameManager::CancelCharacterSkill()
{
    if (_inputMode)
        _inputMode->SetInputType(InputMode::InputModeType::Standard);
}
