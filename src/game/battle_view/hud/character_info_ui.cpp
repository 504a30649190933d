/*
 * Opens, fills and closes the panels that describe a unit in battle. The base class holds a
 * two-state machine, Active and Hidden, whose hide changes state at once but switches the node off
 * only after a delay. The combined panel passes Show and Hide on to its stats and skills lists
 * before changing itself, and also handles the lock marker and the camera. The enemy and player
 * panels register themselves on waking so that other code can reach them, and the player panel
 * adds a shared flag that tells whether it is open.
 */
#include "game/battle_view/hud/character_info_ui.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill.h"
#include "game/battle/status/displayed_status_effect.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/character_skills_info_ui.h"
#include "game/battle_view/hud/lock_marker_control.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/core/animation/ui_animation_fades.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_health_color_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/owned_level_tables.h"
#include "game/heroes/skill_ui_info.h"

#include <algorithm>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {
// Set by each panel's Awake, so Instance finds nothing before a panel of that kind has woken.
engine::Static<engine::Ref<CharacterAllInfoUI_Enemy>> enemyPanel;
engine::Static<engine::Ref<CharacterAllInfoUI_Player>> playerPanel;
engine::Static<bool> playerPanelShown;

// Used by Toggle and for the stats and skills lists inside a closing panel, whatever delay the
// panel itself was given.
constexpr float bodyHideDelay = 0.5f;
constexpr float cameraSeconds = 1;

// Compares parties by address. With no battle or no enemy party the answer is no, so the unit gets
// the player background.
bool IsEnemy(const CharacterInstance& unit)
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    return battle && battle->_enemyParty && &battle->GetAlliedParty(&unit) == battle->_enemyParty.Get();
}
} // namespace

void CharacterGameInfoUI::Show(CharacterInstance& data)
{
    // An open panel ignores the call, so it has to be hidden before this shows it for another
    // unit.
    if (_currentState != State::Hidden)
        return;
    Node().SetActive(true);
    _currentState = State::Active;
    TrySetBGSprite(data);
    // A hide may still be waiting out its delay; left running, it would switch off the panel that
    // has just reopened.
    hideCoroutine.Stop();
    if (_hideFade)
        _hideFade->StopAnim();
    // Undoes what an interrupted hide leaves behind: a partly faded group that no longer catches
    // touches.
    if (auto* fade = Node().Get<engine::ui::CanvasGroup>()) {
        fade->SetAlpha(1);
        fade->SetBlocksRaycasts(true);
    }
}

void CharacterGameInfoUI::TrySetBGSprite(const CharacterInstance& data)
{
    if (_mainBG)
        _mainBG->SetSprite(IsEnemy(data) ? _bgSprite_Enemy : _bgSprite_Player);
}

void CharacterGameInfoUI::Hide(float delay, std::function<void()> onHideAction)
{
    if (_currentState != State::Active)
        return;
    // The state changes before the delay has passed, so a panel that is still fading counts as
    // hidden and can be shown again straight away.
    _currentState = State::Hidden;
    // Runs as the hide begins, not when the panel has gone.
    if (onHideAction)
        onHideAction();
    hideCoroutine.Restart(this, HideAfter(delay));
}

void CharacterGameInfoUI::Toggle(CharacterInstance& data)
{
    spdlog::info("TOGGLE {} : {}", data.displayName(), static_cast<int>(_currentState));
    if (_currentState == State::Hidden)
        Show(data);
    else
        Hide(bodyHideDelay);
}

engine::Routine CharacterGameInfoUI::HideAfter(float delay)
{
    // A closed panel that stood still for its delay looked stuck; it fades instead and no
    // longer catches touches meanwhile.
    if (auto* group = Node().Get<engine::ui::CanvasGroup>())
        group->SetBlocksRaycasts(false);
    // The fade is given the same length as the wait below, so it ends as the node is switched off.
    if (UIAnimation_CanvasGroup* fade = _hideFade.Get()) {
        fade->_animDuration = delay;
        fade->PlayAnim();
    }
    if (delay > 0)
        co_await engine::Seconds{delay};
    Node().SetActive(false);
}

CharacterInstance* CharacterInfoStatsUI::data() const
{
    return _data.Get();
}

std::string CharacterInfoStatsUI::HealthText(int current, int maximum)
{
    return fmt::format("{} / {}", NumberFormatter::ToRPGNumber(current, 0), NumberFormatter::ToRPGNumber(maximum, 0));
}

std::string CharacterInfoStatsUI::DefenseText(float defenseModifier)
{
    return engine::ToText(defenseModifier);
}

// Counts levels from the start of the tier. If tier 1 ended at level 20, level 25 in tier 2 would
// read 5; in the first tier the level is used as it is.
int CharacterInfoStatsUI::LevelWithinTier(int level, int tier)
{
    return tier > 1 ? level - HeroLevelTable::PeekMaxLevelInTier(tier - 1) : level;
}

// Fills the widgets without checking the state, so calling this on an open panel still refreshes
// its texts, although the base Show at the end then returns early.
void CharacterInfoStatsUI::Show(CharacterInstance& unit)
{
    _data = &unit;
    const CharacterObject* object = unit.characterObject();
    const CharacterElement* element = object ? object->Element() : nullptr;
    if (element && elementIcon && !element->affinityIcon.Empty())
        elementIcon->SetSprite(engine::render::Textures::Sprite(element->affinityIcon.key));
    if (element && elementBorder)
        elementBorder->SetColor(element->baseColor.ToColor());
    const auto& stats = unit.stats();
    if (nameLabel)
        nameLabel->SetText(unit.displayName());
    if (attackLabel)
        attackLabel->SetText(NumberFormatter::ToRPGNumber(stats.offenseVal(), 0));
    if (healthLabel) {
        healthLabel->SetText(HealthText(stats.currentHP(), stats.maxHP()));
        // The check on the maximum guards the division. The colour is looked up by percentage: 30
        // of 120 gives 25.
        if (healthColors && stats.maxHP() > 0)
            healthLabel->SetColor(healthColors->GetHealthColor(100.0f * static_cast<float>(stats.currentHP()) /
                                                               static_cast<float>(stats.maxHP())));
    }
    if (defenseLabel)
        defenseLabel->SetText(DefenseText(stats.defenseMod()));
    if (levelLabel) {
        const PartySlotCharacter* record = unit.CharacterData();
        // A unit without a party record is shown as level 1.
        const int level = record ? LevelWithinTier(record->level, record->Tier()) : 1;
        levelLabel->SetText(fmt::format("Lv. {}", level));
    }
    // A unit without an active skill shows empty skill texts.
    const ActiveSkill* skill = unit.activeSkill();
    if (skillIcon) {
        skillIcon->Node().SetActive(skill && !skill->displayIcon.Empty());
        if (skill && !skill->displayIcon.Empty())
            skillIcon->SetSprite(engine::render::Textures::Sprite(skill->displayIcon.key));
    }
    if (skillTitle)
        skillTitle->SetText(skill ? skill->debugName : "");
    if (skillDescription)
        skillDescription->SetText(skill ? skill->desription : "");
    if (skillCost)
        skillCost->SetText(skill ? fmt::format("{} Manacore", skill->requiredPoints()) : "");
    SetStatusEffects(activeEffects);
    SetRankStars(unit.characterInstanceRank);
    // Called last so the widgets are filled before the panel opens, and by qualified name because
    // a plain call would come back to this override.
    CharacterGameInfoUI::Show(unit);
}

void CharacterInfoStatsUI::Hide(float delay, std::function<void()> onHideAction)
{
    if (_currentState != State::Hidden)
        CharacterGameInfoUI::Hide(delay, std::move(onHideAction));
}

void CharacterInfoStatsUI::SetStatusEffects(const std::vector<engine::Ref<DisplayedStatusEffect>>& effects)
{
    // Entries whose effect is gone are not counted: three entries with one empty read "(2)".
    std::size_t live = 0;
    for (const auto& effect : effects)
        live += effect ? 1 : 0;
    if (statusEffectListHeader)
        statusEffectListHeader->SetText(fmt::format("Active status effects ({})", live));
    if (!statusEffectParent || statusEffectPref.empty())
        return;
    // Nothing to list: the list's view closes rather than stand open and empty under the header.
    if (engine::Node* view = statusEffectParent->Parent()) {
        view->SetActive(live > 0);
        FitEffectView(*view, live);
    }
    // All rows are hidden first, so those left over from a unit with more effects do not stay
    // visible.
    for (auto& row : statusEffectPool)
        if (row)
            row->Node().SetActive(false);
    // Empty references are dropped before the pool is indexed, because the loop below dereferences
    // each entry it reuses.
    std::erase_if(statusEffectPool, [](const auto& row) { return !row; });
    std::size_t used = 0;
    for (const auto& effect : effects) {
        if (!effect)
            continue;
        // The pool grows only when every row is taken: with 2 rows and 3 effects, only the third
        // is instantiated.
        if (used == statusEffectPool.size()) {
            engine::Node& node = engine::World::Current().Instantiate(statusEffectPref, statusEffectParent.Get());
            auto* row = node.Get<SkillUIInfo>();
            // A template without the row component cannot show anything, so its node is removed
            // and the filling ends.
            if (!row) {
                node.Destroy();
                return;
            }
            statusEffectPool.emplace_back(row);
        }
        SkillUIInfo& row = *statusEffectPool[used++];
        row.Node().SetLocalPosition({0, 0, 0});
        row.Node().SetLocalScale(1);
        row.InitValues(effect->displaySprite(), "", "", effect->displayString(), 0, effect.Get());
        row.Node().SetActive(true);
    }
}

void CharacterInfoStatsUI::FitEffectView(engine::Node& view, std::size_t effects)
{
    auto* element = view.Get<engine::ui::LayoutElement>();
    const auto* grid = statusEffectParent->Get<engine::ui::GridLayoutGroup>();
    // With no effects the view is already closed, and its height is left alone.
    if (!element || !grid || effects == 0)
        return;
    // Read once, before the first SetPreferredHeight; read later, it would take an already
    // shrunken height as the limit.
    if (effectViewCap < 0)
        effectViewCap = element->PreferredHeight();
    const auto columns = static_cast<std::size_t>(grid->ConstraintCount());
    // Rounds up to whole rows: 5 effects in 2 columns need 3.
    const auto rows = static_cast<float>((effects + columns - 1) / columns);
    // There is one gap fewer than there are rows: 3 rows of 40 with a spacing of 5 need 130.
    const float needed = rows * grid->CellSize().y + (rows - 1) * grid->Spacing().y;
    element->SetPreferredHeight(std::min(effectViewCap, needed));
}

// A rank of 3 lights indexes 0 to 2 and darkens the rest; empty slots are skipped.
void CharacterInfoStatsUI::SetRankStars(int rank)
{
    for (std::size_t i = 0; i < _rankStars.size(); ++i)
        if (_rankStars[i])
            _rankStars[i]->SetActive(static_cast<int>(i) < rank);
}

void CharacterAllInfoUI::Awake()
{
    _currentState = State::Hidden;
    Node().SetActive(false);
}

// The part of opening that both kinds of panel share, without the camera. The lists are shown
// before the panel's own node, an order that CharacterSkillsInfoUI::Awake relies on. It does not
// check the state, so callers must.
void CharacterAllInfoUI::ShowBody(CharacterInstance& data)
{
    LockMarkerControl::ForceLockUIState(false);
    if (_statsUI)
        _statsUI->Show(data);
    if (_skillsUI)
        _skillsUI->Show(data);
    CharacterGameInfoUI::Show(data);
}

void CharacterAllInfoUI::Show(CharacterInstance& data)
{
    if (_currentState != State::Hidden)
        return;
    ShowBody(data);
    OrientCameraToCharacter();
}

void CharacterAllInfoUI::Hide(float delay, std::function<void()> onHideAction)
{
    if (_currentState != State::Active)
        return;
    // Counterpart of the forced state in ShowBody: the marker is worked out again once the panel
    // closes.
    LockMarkerControl::UpdateLockUI();
    if (_statsUI)
        _statsUI->Hide(bodyHideDelay);
    if (_skillsUI)
        _skillsUI->Hide(bodyHideDelay);
    ResetCameraOnHide();
    CharacterGameInfoUI::Hide(delay, std::move(onHideAction));
}

void CharacterAllInfoUI::OrientCameraToCharacter()
{
    RPGCamera* camera = RPGCamera::Instance();
    // Without a figure to look at, the camera stays put and the world widgets stay visible.
    if (!camera || !focus)
        return;
    // Closer in, a little above the unit, looking at it.
    const glm::vec3 from = camera->Node().Position();
    const glm::vec3 target = focus->Position() + glm::vec3{0, 1.2f, 0};
    // Covers 45% of the way: from 10 units off the camera moves 4.5 and stops 5.5 short of the
    // target.
    camera->MoveCamToPos(from + (target - from) * 0.45f, cameraSeconds, true);
    // The direction is taken from where the camera will end up, not from where it is now, because
    // the move and the turn last equally long.
    camera->RotateCamToVec(target - (from + (target - from) * 0.45f), cameraSeconds);
    LockMarkerControl::SetWorldUIShown(false);
}

void CharacterAllInfoUI::ResetCameraOnHide()
{
    if (RPGCameraHandler* handler = RPGCameraHandler::Instance())
        handler->SetCam_Default();
    LockMarkerControl::SetWorldUIShown(true);
}

CharacterAllInfoUI_Enemy* CharacterAllInfoUI_Enemy::Instance()
{
    return enemyPanel->Get();
}

void CharacterAllInfoUI_Enemy::Awake()
{
    *enemyPanel = this;
    CharacterAllInfoUI::Awake();
}

CharacterAllInfoUI_Player* CharacterAllInfoUI_Player::Instance()
{
    return playerPanel->Get();
}

bool CharacterAllInfoUI_Player::isShow()
{
    return *playerPanelShown;
}

void CharacterAllInfoUI_Player::Awake()
{
    *playerPanel = this;
    *playerPanelShown = false;
    CharacterAllInfoUI::Awake();
}

void CharacterAllInfoUI_Player::Show(CharacterInstance& data)
{
    // Checked here because ShowBody would otherwise refill both lists of an open panel.
    if (_currentState != State::Hidden)
        return;
    *playerPanelShown = true;
    // Calls ShowBody rather than the parent's Show, which would also move the camera.
    ShowBody(data);
}

void CharacterAllInfoUI_Player::Hide(float delay, std::function<void()> onHideAction)
{
    if (_currentState != State::Active)
        return;
    // The flag is cleared after this call, so isShow still answers true inside onHideAction, but
    // it does not wait for the delay.
    CharacterAllInfoUI::Hide(delay, std::move(onHideAction));
    *playerPanelShown = false;
}
