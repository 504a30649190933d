#pragma once

#include "engine/render/textures.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <string>
#include <vector>

class CharacterHealthColorData;
class CharacterInstance;
class CharacterSkillsInfoUI;
class DisplayedStatusEffect;
class SkillUIInfo;
class UIAnimation_CanvasGroup;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// Base of the battle's unit panels: shown from hidden, hidden from shown; a hidden panel
/// deactivates after its delay unless it is shown again first. With a canvas group on its node
/// it fades out over that delay and lets touches through at once.
class CharacterGameInfoUI : public engine::Component {
public:
    enum class State { Active = 0, Hidden = 1 };

    engine::Ref<engine::ui::Image> _mainBG;
    engine::render::Sprite _bgSprite_Enemy, _bgSprite_Player;
    /// Fades the panel out over a hide's delay; without one it stands still until it goes.
    engine::Ref<UIAnimation_CanvasGroup> _hideFade;

    State CurrentState() const { return _currentState; }
    virtual void Show(CharacterInstance& data);
    virtual void TrySetBGSprite(const CharacterInstance& data);
    virtual void Hide(float delay, std::function<void()> onHideAction = {});
    /// Shows a hidden panel, hides a shown one after half a second.
    void Toggle(CharacterInstance& data);

protected:
    State _currentState = State::Hidden;

private:
    engine::Routine HideAfter(float delay);
    engine::RoutineSlot hideCoroutine;
};

/// The stats of a held unit: element, name, offence, life, defence, level, active skill, rank
/// and active effects. Every widget is optional.
class CharacterInfoStatsUI : public CharacterGameInfoUI {
public:
    engine::Ref<engine::ui::Image> elementIcon;
    engine::Ref<engine::ui::Image> elementBorder;
    engine::Ref<engine::ui::Text> nameLabel, attackLabel, healthLabel, defenseLabel, levelLabel;
    /// Tints the life label by the share of life left; the label keeps its colour without one.
    const CharacterHealthColorData* healthColors = nullptr;
    engine::Ref<engine::ui::Image> skillIcon;
    engine::Ref<engine::ui::Text> skillTitle, skillDescription, skillCost;
    engine::Ref<engine::ui::Text> statusEffectListHeader;
    /// The row template of the list of active effects, one row an effect under
    /// `statusEffectParent`; rows are made as needed and kept for the next unit.
    std::string statusEffectPref;
    engine::Ref<engine::Node> statusEffectParent;
    std::vector<engine::Ref<engine::Node>> _rankStars;

    CharacterInstance* data() const;
    /// The effects listed for the shown unit; the run-time effects fill it before Show.
    std::vector<engine::Ref<DisplayedStatusEffect>> activeEffects;

    void Show(CharacterInstance& data) override;
    void Hide(float delay, std::function<void()> onHideAction = {}) override;
    void SetStatusEffects(const std::vector<engine::Ref<DisplayedStatusEffect>>& effects);
    void SetRankStars(int rank);
    /// "4.32K / 12K" for 4,321 of 12,000.
    static std::string HealthText(int current, int maximum);
    /// Defence 35 reads "0.35".
    static std::string DefenseText(float defenseModifier);
    static int LevelWithinTier(int level, int tier);

private:
    engine::Ref<CharacterInstance> _data;
    std::vector<engine::Ref<SkillUIInfo>> statusEffectPool;
    /// The tallest the list's view may be (its height as built), taken when the list is first filled.
    float effectViewCap = -1;
    /// Makes the list's view as tall as its rows, up to `effectViewCap`, past which the list scrolls.
    void FitEffectView(engine::Node& view, std::size_t effects);
};

/// The panel over a held unit. Showing an enemy turns the battle camera to it; hiding resets the
/// camera to its default view and brings the lock marker back.
class CharacterAllInfoUI : public CharacterGameInfoUI {
public:
    engine::Ref<CharacterInfoStatsUI> _statsUI;
    /// The unit's leader, active and passive skills, when the panel has a list for them.
    engine::Ref<CharacterSkillsInfoUI> _skillsUI;
    /// The unit's figure on the stage, when it has one; the camera turns to it.
    engine::Ref<engine::Node> focus;

    void Show(CharacterInstance& data) override;
    void Hide(float delay, std::function<void()> onHideAction = {}) override;

protected:
    void Awake() override;
    void OrientCameraToCharacter();
    void ResetCameraOnHide();
    void ShowBody(CharacterInstance& data);
};

class CharacterAllInfoUI_Enemy : public CharacterAllInfoUI {
public:
    static CharacterAllInfoUI_Enemy* Instance();

protected:
    void Awake() override;
};

/// The hero panel leaves the camera where it is.
class CharacterAllInfoUI_Player : public CharacterAllInfoUI {
public:
    static CharacterAllInfoUI_Player* Instance();
    /// While set the board starts no drag.
    static bool isShow();

    void Show(CharacterInstance& data) override;
    void Hide(float delay, std::function<void()> onHideAction = {}) override;

protected:
    void Awake() override;
};
