#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle/rewards/rpg_mission_result_data.h"
#include "game/battle_view/results/level_range.h"
#include "game/core/animation/generic_animation.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Slider;
class Text;
} // namespace engine::ui
class AutoScrollRect;

enum class MissionResultSubcomponentState { Inactive, Playing, Finished };

/// One step of a result canvas. It goes Inactive (Initialize), Playing (Execute), Finished
/// (Finish); every step calls Finish when done, at once when it has nothing to show. Finish may
/// run twice (an interrupt, then the step's own end), and each call moves the canvas on.
class MissionResultSubcomponent : public engine::Component {
public:
    using State = MissionResultSubcomponentState;

    engine::Event<> onSubcomponentFinished;

    State state() const { return _state; }
    virtual void Initialize(const RPGMissionResultData& /*data*/) { _state = State::Inactive; }
    virtual void Execute() { _state = State::Playing; }
    /// A tap: the step jumps to its end.
    virtual void Interrupt() {}
    void Finish();

protected:
    State _state = State::Inactive;
    engine::RoutineSlot routine;
};

/// One star of the result: filled when the turns taken are within its requirement.
class MissionResultStar : public engine::Component {
public:
    /// The filled picture, scaled from nothing when the star is earned.
    engine::Ref<engine::Node> _displaySpriteFull;
    /// A burst played as the star lands; optional.
    engine::Ref<engine::Node> _fX;

    /// Stores both numbers and, when the star is earned, pops it in over `duration` seconds.
    void SetValue(int turnCount, int requirement, float duration);
    /// Empties the star.
    void ResetStar();
    bool isActive() const { return _activationRequirement >= _turncount; }

private:
    engine::Routine PopIn(float duration);
    engine::RoutineSlot pop;
    int _turncount = 0;
    int _activationRequirement = 0;
};

/// The stars the turn count earned, one after the other.
class MissionResultStars : public MissionResultSubcomponent {
public:
    engine::Ref<engine::ui::Text> resultDescription;
    /// In star order.
    std::vector<engine::Ref<MissionResultStar>> _stars;
    float _starAnimDuration = 0.35f;

    void Initialize(const RPGMissionResultData& data) override;
    void Execute() override;
    void Interrupt() override;
    int starRating() const { return _starRating; }
    int starsAnimated() const { return _starsAnimated; }

private:
    int Requirement(std::size_t star) const;
    engine::Routine Animate();
    int _turnsTaken = 0;
    int _starRating = 0;
    int _starsAnimated = 0;
};

/// The account's experience bar filling from before the grant to now, band by band.
class MissionResultXP : public MissionResultSubcomponent {
public:
    engine::Ref<engine::ui::Text> _xpToNextLevel, _currentLevelLabel, _xpGainedLabel;
    engine::Ref<engine::ui::Slider> _xpSlider;
    /// The flash over the bar when a band completes.
    /// The flash over the bar when a level is reached.
    engine::Ref<UIAnimation> _xpSlider_LevelUpFX;
    float _xpBarAnimDuration = 0.8f;

    void Initialize(const RPGMissionResultData& data) override;
    void Execute() override;
    void Interrupt() override;

    /// The bands still to animate.
    const std::vector<LevelRange>& xpFills() const { return _xpFills; }

private:
    engine::Routine Animate();
    engine::Routine LevelUpFX();
    void Show(const LevelRange& range, float fill);
    engine::RoutineSlot fx;
    int _xpGained = 0, _oldXP = 0;
    std::vector<LevelRange> _xpFills;
    float finalFill = 0;
    int finalLevel = 1;
};

class MissionResultLoot;

/// The level-up popup with what the new level paid; its confirm button ends the step.
class MissionResultLevelUp : public MissionResultSubcomponent {
public:
    engine::Ref<engine::Node> levelUpPopupGO;
    engine::Ref<engine::ui::Text> fromLevelText, toLevelText;
    /// Slid into place as the popup opens; each rests at its own (0, 0). The arrow drops from
    /// above, the new level comes in from the left and the energy line rises from below.
    engine::Ref<engine::Node> levelToArrow, maxStaminaText;
    /// Played when the new level has landed; optional.
    engine::Ref<engine::Node> toLevelFX;
    engine::Ref<MissionResultLoot> missionResultLoot;

    void Initialize(const RPGMissionResultData& data) override;
    void Execute() override;
    void Interrupt() override { Finish(); }
    void OnClickConfirmButton();

protected:
    void OnDestroy() override;

private:
    engine::Routine Animate();
    void OnToLevelLanded();
    /// The reward's definitions, held from the popup's opening until the step is destroyed.
    std::vector<std::string> masterIds;
    int fromLevel = 1, toLevel = 1;
    std::shared_ptr<RewardUtility::Models::Response::AddBundle> levelUpReward;
};

/// One stack of a stackable loot list: an item and how many of it.
struct Droppable_StackableItem_Instance {
    int currentValue = 0;
    std::shared_ptr<DroppableItemObject> instanceBaseObject;
};

/// The loot of the mission, revealed one card at a time.
class MissionResultLoot : public MissionResultSubcomponent {
public:
    /// Stacks that the canvas itself lists before the mission's loot. No drop stacks, so the
    /// game adds none; a canvas may still author some.
    std::vector<Droppable_StackableItem_Instance> _stackableLoot;
    engine::Ref<engine::Node> lootsContent;
    /// The row template.
    std::string lootItemPrefab;
    /// Shown when there is nothing to list.
    engine::Ref<engine::Node> emptyLabel;
    /// Scrolls the rows along when there are more than the list shows; optional.
    engine::Ref<AutoScrollRect> _autoScrollRect;
    /// The size of one row, for the scroll list.
    glm::vec2 lootItemSize{0};
    float _baseAnimDelay = 0.15f;

    void Initialize(const RPGMissionResultData& data) override;
    /// Fills the list from any loot, without touching the step's state.
    void Initialize(std::vector<std::shared_ptr<DroppableItemObject>> loot);
    void Execute() override;
    void Interrupt() override;
    /// The rows made, for inspection.
    std::size_t rowCount() const { return rows.size(); }

private:
    void MakeRows();
    engine::Routine Reveal();
    std::vector<std::shared_ptr<DroppableItemObject>> loot;
    std::vector<engine::Ref<engine::Node>> rows;
};

/// The exit buttons, popped in one after the other; the next-level button only for story levels.
class MissionResultFooter : public MissionResultSubcomponent {
public:
    engine::Ref<engine::Node> restartButton, homeButton, nextLevelButton;
    float animDuration = 0.25f;

    void Initialize(const RPGMissionResultData& data) override;
    void Execute() override;
    void Interrupt() override { Finish(); }

private:
    engine::Routine PopIn(std::vector<engine::Ref<engine::Node>> buttons);
};
