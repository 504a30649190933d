/*
 * Plays the parts of a mission's result: stars, experience, level-up, loot and exit buttons.
 * Initialize takes what a step needs from the result record and resets its widgets, Execute starts
 * a coroutine unless there is nothing to show, and Finish reports the end to whoever listens. The
 * account already holds the mission's experience by then, so the experience and level-up steps
 * work back from the current total to find where it started. The level-up step also fills a
 * MissionResultLoot once the reward's definitions have arrived. Widgets may be unset, and a step
 * then runs on without them.
 */
#include "game/battle_view/results/mission_result_steps.h"

#include "engine/animation/node_tweens.h"
#include "engine/animation/tween.h"
#include "engine/animation/ui_tweens.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/core/ui/scroll_auto_rect.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/hub/story_levels.h"
#include "game/data/save/account_data.h"
#include "rules/progression.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

int CurrentXP()
{
    return RPGGameData::Instance().AccountData().accountStats.currentXP;
}

const LevelInterpreter* Curve()
{
    const auto* editor = RPGGameData::Instance().levelInterpreter;
    return editor ? &editor->interpreter : nullptr;
}

float Fill(int xp, int start, int end)
{
    return LevelRange::Fill(xp, start, end);
}

/// An ease-out with a small overshoot, so a star or a button lands with a bounce.
float BounceOut(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // Starts at 0 (1 - 2.2 + 1.2) and ends at exactly 1. In between it passes 1 at about t = 0.45
    // and peaks near 1.05 at about t = 0.64, which is the overshoot.
    return 1 + 2.2f * std::pow(t - 1, 3.0f) + 1.2f * std::pow(t - 1, 2.0f);
}

void SetBar(engine::ui::Slider* bar, float fill)
{
    if (bar)
        bar->SetNormalizedValue(std::clamp(fill, 0.0f, 1.0f), false);
}

engine::ui::RectTransform* RectOf(engine::Node* node)
{
    return node ? node->Get<engine::ui::RectTransform>() : nullptr;
}

void PlaceAt(engine::Node* node, glm::vec2 position)
{
    if (auto* rect = RectOf(node))
        rect->SetAnchoredPosition(position);
}

/// Slides a popup widget to its resting place, in whole canvas units.
engine::anim::Tween SlideHome(engine::Node* node, float duration)
{
    auto* rect = RectOf(node);
    return rect ? engine::anim::AnchorPos(*rect, {0, 0}, duration, true) : engine::anim::Tween{};
}

} // namespace

void MissionResultSubcomponent::Finish()
{
    // The state changes before the event goes out because the canvas reads it while handling the
    // event. When the last step finishes, the canvas's index stays on that step, and only the
    // Finished state keeps StartRunningStep from playing it again.
    _state = State::Finished;
    if (onSubcomponentFinished.HasListeners())
        onSubcomponentFinished.Raise();
}

// Stars.

void MissionResultStar::ResetStar()
{
    pop.Stop();
    if (_displaySpriteFull)
        _displaySpriteFull->SetLocalScale({0, 0, 0});
    if (_fX)
        _fX->SetActive(false);
}

void MissionResultStar::SetValue(int turnCount, int requirement, float duration)
{
    _turncount = turnCount;
    _activationRequirement = requirement;
    // An unearned star is left as ResetStar made it, at scale zero. With 7 turns taken, a
    // requirement of 7 pops the star and one of 6 does not.
    if (isActive())
        pop.Restart(this, PopIn(duration));
}

engine::Routine MissionResultStar::PopIn(float duration)
{
    if (_fX)
        _fX->SetActive(true);
    // A duration of zero skips the loop, which also keeps the division away from zero; the full
    // scale is then set once below.
    for (float t = 0; t < 1 && duration > 0; t += engine::Time().DeltaTime() / duration) {
        const float s = BounceOut(t);
        if (_displaySpriteFull)
            _displaySpriteFull->SetLocalScale({s, s, 1});
        co_await engine::NextFrame{};
    }
    if (_displaySpriteFull)
        _displaySpriteFull->SetLocalScale({1, 1, 1});
}

void MissionResultStars::Initialize(const RPGMissionResultData& data)
{
    _state = State::Inactive;
    routine.Stop();
    _turnsTaken = data.turnCount;
    _starRating = LevelStarRequirement::GetStarCount(_turnsTaken);
    _starsAnimated = 0;
    for (auto& star : _stars)
        if (star)
            star->ResetStar();
}

int MissionResultStars::Requirement(std::size_t star) const
{
    // A star the level lists no requirement for is never earned.
    const auto& list = LevelStarRequirement::StarTurnCountList();
    // One less than the turns taken fails isActive(): after 5 turns the star asks for 4, and 4 >=
    // 5 is false.
    return star < list.size() ? list[star] : _turnsTaken - 1;
}

void MissionResultStars::Execute()
{
    _state = State::Playing;
    if (resultDescription)
        resultDescription->SetText(
            fmt::format("You finished the mission in {} turn{}", _turnsTaken, _turnsTaken < 2 ? "" : "s"));
    // Emptied again, since a tap before the step began may have started some stars through
    // Interrupt.
    for (auto& star : _stars)
        if (star)
            star->ResetStar();
    _starsAnimated = 0;
    routine.Restart(this, Animate());
}

engine::Routine MissionResultStars::Animate()
{
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (_stars[i])
            _stars[i]->SetValue(_turnsTaken, Requirement(i), _starAnimDuration);
        // Counted before the wait, so that a tap while this star pops does not start it again in
        // Interrupt. With three stars, a tap during the second finds 2 here and starts only the
        // third.
        _starsAnimated = static_cast<int>(i) + 1;
        co_await engine::Seconds{_starAnimDuration};
    }
    Finish();
}

void MissionResultStars::Interrupt()
{
    routine.Stop();
    // The earned stars that have not landed yet tween in together.
    for (std::size_t i = static_cast<std::size_t>(_starsAnimated); i < _stars.size(); ++i)
        if (_stars[i])
            _stars[i]->SetValue(_turnsTaken, Requirement(i), _starAnimDuration);
    // A further tap then finds no star left to start. The pops run in each star's own slot, so
    // they go on after this step has finished.
    _starsAnimated = static_cast<int>(_stars.size());
    Finish();
}

// Experience.

void MissionResultXP::Initialize(const RPGMissionResultData& data)
{
    _state = State::Inactive;
    _xpGained = data.experienceGained;
    // With 1200 on the account now and 300 gained, the bar starts from 900. The floor of zero
    // keeps a gain larger than the total from giving a negative start.
    _oldXP = std::max(0, CurrentXP() - _xpGained);
    _xpFills.clear();
    routine.Stop();
    fx.Stop();
    // A pulse stopped halfway leaves the label enlarged, so its scale is put back by hand.
    if (_currentLevelLabel)
        _currentLevelLabel->Node().SetLocalScale({1, 1, 1});
    const auto* curve = Curve();
    if (!curve)
        return;
    int oldLevel = curve->GetLevelOfXP(_oldXP);
    int start = curve->GetXPToLevel(oldLevel), end = curve->GetXPToLevel(oldLevel + 1);
    finalLevel = oldLevel;
    finalFill = Fill(_oldXP, start, end);
    Show({oldLevel, 0, 0, start, end}, finalFill);
    if (_currentLevelLabel)
        _currentLevelLabel->SetText(fmt::format("Lv {}", oldLevel));
    if (_xpGainedLabel)
        _xpGainedLabel->SetText(fmt::format("+ {} XP", _xpGained));
}

void MissionResultXP::Show(const LevelRange& range, float fill)
{
    SetBar(_xpSlider.Get(), fill);
    // A quarter of a band 200 wide reads "50/200 xp". Rounding keeps a fill a hair under its true
    // fraction from showing one point too few.
    if (_xpToNextLevel)
        _xpToNextLevel->SetText(
            fmt::format("{}/{} xp", static_cast<int>(std::lround(fill * range.width())), range.width()));
}

void MissionResultXP::Execute()
{
    _state = State::Playing;
    _xpFills.clear();
    const auto* curve = Curve();
    if (curve) {
        auto bands = curve->GainedLevels(_oldXP, CurrentXP());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const auto& band = bands[i];
            // Only the first band starts part-way, at the old experience; later ones start empty.
            // A gain that crosses one boundary from the middle of a band fills 0.5 to 1, then 0 up
            // to the remainder.
            _xpFills.emplace_back(band.level, i == 0 ? Fill(_oldXP, band.rawVal_Start, band.rawVal_End) : 0.0f,
                                  Fill(band.rawVal_Current, band.rawVal_Start, band.rawVal_End), band.rawVal_Start,
                                  band.rawVal_End);
        }
    }
    if (!_xpFills.empty()) {
        finalFill = _xpFills.back().endVal;
        // A band carries the level that completing it reaches. If the last band is for level 6 and
        // is only part full, the account is still at level 5.
        finalLevel = _xpFills.back().completed() ? _xpFills.back().level : _xpFills.back().level - 1;
    }
    routine.Restart(this, Animate());
}

engine::Routine MissionResultXP::Animate()
{
    // The loop keeps a reference into _xpFills across frames, so the list must not be rebuilt
    // while this routine can still resume. Initialize and Execute, which change it, stop or
    // restart the routine in the same call.
    for (const auto& range : _xpFills) {
        for (float elapsed = 0;; co_await engine::NextFrame{}) {
            elapsed += engine::Time().DeltaTime();
            // The duration is spent on each band, so three bands take about 2.4 seconds at the
            // default 0.8. The cap at 1 makes the last frame land on endVal.
            float t = std::min(1.0f, elapsed / _xpBarAnimDuration);
            Show(range, range.startVal + (range.endVal - range.startVal) * t);
            if (t >= 1)
                break;
        }
        if (range.completed()) {
            if (_currentLevelLabel)
                _currentLevelLabel->SetText(fmt::format("Lv {}", range.level));
            // The flash runs in its own slot, so the next band fills while it plays.
            fx.Restart(this, LevelUpFX());
        }
    }
    Finish();
}

engine::Routine MissionResultXP::LevelUpFX()
{
    constexpr float duration = 0.45f;
    if (_xpSlider_LevelUpFX)
        _xpSlider_LevelUpFX->PlayAnim(0);
    for (float t = 0; t < 1; t += engine::Time().DeltaTime() / duration) {
        if (_currentLevelLabel) {
            const float pulse = 1 + 0.45f * (1 - t);
            _currentLevelLabel->Node().SetLocalScale({pulse, pulse, 1});
        }
        co_await engine::NextFrame{};
    }
    if (_currentLevelLabel)
        _currentLevelLabel->Node().SetLocalScale({1, 1, 1});
}

void MissionResultXP::Interrupt()
{
    routine.Stop();
    if (_xpGainedLabel)
        _xpGainedLabel->SetText(fmt::format("+ {} XP", 0));
    // The final fill is known even when the animation never ran or has already ended.
    SetBar(_xpSlider.Get(), finalFill);
    // Without bands the label already shows the right level, the one Initialize wrote, and
    // finalLevel has nothing newer to add.
    if (_currentLevelLabel && !_xpFills.empty())
        _currentLevelLabel->SetText(fmt::format("Lv {}", finalLevel));
    Finish();
}

// Level-up.

void MissionResultLevelUp::Initialize(const RPGMissionResultData& data)
{
    _state = State::Inactive;
    if (levelUpPopupGO)
        levelUpPopupGO->SetActive(false);
    const auto* curve = Curve();
    int now = CurrentXP();
    fromLevel = curve ? curve->GetLevelOfXP(std::max(0, now - data.experienceGained)) : 1;
    // Without a curve both levels are 1, which Execute reads as no level gained.
    toLevel = curve ? curve->GetLevelOfXP(now) : 1;
    levelUpReward = data.levelUpReward;
}

void MissionResultLevelUp::Execute()
{
    _state = State::Playing;
    if (fromLevel >= toLevel) {
        Finish();
        return;
    }
    routine.Restart(this, Animate());
}

engine::Routine MissionResultLevelUp::Animate()
{
    co_await engine::Seconds{0.5f};
    if (levelUpPopupGO)
        levelUpPopupGO->SetActive(true);
    if (fromLevelText)
        fromLevelText->SetText(fmt::format("Lv {}", fromLevel));
    if (toLevelText)
        toLevelText->SetText(fmt::format("Lv {}", toLevel));
    if (toLevelFX)
        toLevelFX->SetActive(false);
    engine::Node* toLevelNode = toLevelText ? &toLevelText->Node() : nullptr;
    PlaceAt(levelToArrow.Get(), {0, 40});
    PlaceAt(toLevelNode, {-200, 0});
    PlaceAt(maxStaminaText.Get(), {0, -42});
    if (levelUpPopupGO)
        engine::anim::PunchScale(*levelUpPopupGO, {0.2f, 0.2f, 0.2f}, 0.2f, 2, 0.2f);
    co_await engine::Seconds{0.3f};

    SlideHome(levelToArrow.Get(), 0.2f);
    co_await engine::Seconds{0.2f};
    if (auto slide = SlideHome(toLevelNode, 0.2f))
        slide.OnComplete(this, &MissionResultLevelUp::OnToLevelLanded);
    // The slide takes 0.2 of these 0.4 seconds, so the new level rests for a moment before the
    // energy line moves. Nothing in this coroutine calls Finish: the step stays Playing until the
    // confirm button or a tap ends it.
    co_await engine::Seconds{0.4f};
    SlideHome(maxStaminaText.Get(), 0.2f);

    if (!missionResultLoot || !levelUpReward)
        co_return;
    // The reward's definitions stay held while the popup may show them.
    auto loot = RPGGameManagerUtility::OpenLoots(*levelUpReward, false);
    std::vector<std::string> ids;
    for (const auto& item : loot)
        if (item && !item->masterID.Empty())
            ids.push_back(item->masterID.MasterId());
    // The callback may run after this step is destroyed, so it tests a Ref instead of relying on
    // `this`. The lambda is mutable because it moves its captured loot out.
    const engine::Ref<MissionResultLevelUp> self(this);
    MasterIDManager::ReplaceHeldReferences(masterIds, std::move(ids), this, [self, loot = std::move(loot)]() mutable {
        // The popup may be closed before its rewards' definitions arrive; then there is nothing to reveal.
        if (!self || !self->missionResultLoot || !self->missionResultLoot->Node().ActiveInHierarchy())
            return;
        self->missionResultLoot->Initialize(std::move(loot));
        self->missionResultLoot->Execute();
    });
}

void MissionResultLevelUp::OnDestroy()
{
    MasterIDManager::UnloadAddressableReferences(masterIds);
    // Emptied so that the list no longer names references that have just been released.
    masterIds.clear();
}

void MissionResultLevelUp::OnToLevelLanded()
{
    if (toLevelFX)
        toLevelFX->SetActive(true);
}

void MissionResultLevelUp::OnClickConfirmButton()
{
    if (levelUpPopupGO)
        levelUpPopupGO->SetActive(false);
    Finish();
}

// Loot.

void MissionResultLoot::Initialize(const RPGMissionResultData& data)
{
    _state = State::Inactive;
    Initialize(data.nonstackingLoot.value_or(std::vector<std::shared_ptr<DroppableItemObject>>{}));
}

namespace {

/// One entry per currency or material with the amounts added up, so a kind that dropped twice is
/// listed once; heroes and gear stay one entry each, in the order they dropped.
std::vector<std::shared_ptr<DroppableItemObject>> MergeStacks(std::vector<std::shared_ptr<DroppableItemObject>> items)
{
    std::vector<std::shared_ptr<DroppableItemObject>> merged;
    for (auto& item : items) {
        if (!item)
            continue;
        if (RPGObjectDataExtension::IsCurrency(item->masterID.Get())) {
            // Drops of 50 gold, a hero and 30 gold become 80 gold and the hero: the sum takes the
            // place of the kind's first drop. Adding in 64 bits keeps two large amounts from
            // overflowing before Saturate is applied.
            const auto same = std::ranges::find_if(merged, [&item](const auto& other) {
                return RPGObjectDataExtension::IsCurrency(other->masterID.Get()) &&
                       other->masterID.MasterId() == item->masterID.MasterId();
            });
            if (same != merged.end()) {
                // A copy, so the loot record the battle keeps is left as it dropped.
                *same = std::make_shared<DroppableItemObject>(
                    (*same)->masterID,
                    tavorin::rules::Saturate(static_cast<std::int64_t>((*same)->amount) + item->amount));
                continue;
            }
        }
        merged.push_back(std::move(item));
    }
    return merged;
}

} // namespace

void MissionResultLoot::Initialize(std::vector<std::shared_ptr<DroppableItemObject>> items)
{
    loot = MergeStacks(std::move(items));
    // A second showing (after a revive) starts from no rows.
    for (auto& row : rows)
        if (row)
            row->Destroy();
    rows.clear();
    if (emptyLabel)
        emptyLabel->SetActive(false);
}

void MissionResultLoot::Execute()
{
    _state = State::Playing;
    const std::size_t count = _stackableLoot.size() + loot.size();
    spdlog::info("[Execute] MissionResultLoot hasLoot {}", count == 0 ? "False" : "True");
    if (emptyLabel)
        emptyLabel->SetActive(count == 0);
    if (_autoScrollRect && count > 0)
        _autoScrollRect->Initialize(lootItemSize, static_cast<int>(count));
    MakeRows();
    // There may be no rows although count is above zero: MakeRows makes none without lootsContent
    // and skips entries with an empty id. The step then ends here, as Reveal would have nothing to
    // show.
    if (rows.empty()) {
        Finish();
        return;
    }
    if (_autoScrollRect)
        _autoScrollRect->SnapToStart();
    routine.Restart(this, Reveal());
}

void MissionResultLoot::MakeRows()
{
    // Rows that exist are kept, so a repeated Execute does not list the loot twice; Initialize is
    // what clears them.
    if (!rows.empty() || !lootsContent)
        return;
    // Stacks first, each one row of its item with the stack's count.
    for (const auto& stack : _stackableLoot) {
        if (!stack.instanceBaseObject || stack.instanceBaseObject->masterID.Empty())
            continue;
        auto& row = engine::World::Current().Instantiate(lootItemPrefab, lootsContent.Get());
        if (auto* filler = row.Get<LootItem>()) {
            filler->InitValues(*stack.instanceBaseObject);
            filler->SetInstanceCount(stack.currentValue);
        }
        row.SetActive(false);
        rows.emplace_back(&row);
    }
    for (const auto& item : loot) {
        if (!item || item->masterID.Empty())
            continue;
        auto& row = engine::World::Current().Instantiate(lootItemPrefab, lootsContent.Get());
        if (auto* filler = row.Get<LootItem>())
            filler->InitValues(*item);
        row.SetActive(false);
        rows.emplace_back(&row);
    }
}

engine::Routine MissionResultLoot::Reveal()
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i])
            rows[i]->SetActive(true);
        // The layout places the new row at the end of the frame; then the list follows it.
        co_await engine::NextFrame{};
        if (_autoScrollRect)
            _autoScrollRect->SnapToEnd();
        co_await engine::Seconds{_baseAnimDelay};
    }
    spdlog::info("{} : {} Finish ", rows.size(), loot.size());
    Finish();
}

void MissionResultLoot::Interrupt()
{
    // Stopped first, so that Reveal cannot resume and call Finish once more.
    routine.Stop();
    for (auto& row : rows)
        if (row)
            row->SetActive(true);
    Finish();
}

// Footer.

void MissionResultFooter::Initialize(const RPGMissionResultData& /*data*/)
{
    _state = State::Inactive;
    routine.Stop();
    for (auto* button : {restartButton.Get(), homeButton.Get(), nextLevelButton.Get()})
        if (button)
            button->SetActive(false);
}

void MissionResultFooter::Execute()
{
    _state = State::Playing;
    const auto* level = RPGGameData::Instance().LevelData();
    std::vector<engine::Ref<engine::Node>> shown;
    for (auto& button : {restartButton, homeButton})
        if (button)
            shown.push_back(button);
    // After the campaign's last level there is no next one to offer.
    if (nextLevelButton && level && level->LevelGameMode() == GameMode::Story && StoryLevelAfter(level))
        shown.push_back(nextLevelButton);
    for (auto& button : shown) {
        // Scaled to nothing before being activated, so no button is seen at full size ahead of its
        // turn.
        button->SetLocalScale({0, 0, 1});
        button->SetActive(true);
    }
    // The list moves into the coroutine's own parameter because the local one ends with this call,
    // while three buttons go on popping in for about 0.75 seconds at the default duration.
    routine.Restart(this, PopIn(std::move(shown)));
    // The buttons work while they pop in; nothing waits for them.
    Finish();
}

engine::Routine MissionResultFooter::PopIn(std::vector<engine::Ref<engine::Node>> buttons)
{
    for (auto& button : buttons) {
        for (float t = 0; t < 1; t += engine::Time().DeltaTime() / animDuration) {
            if (button)
                button->SetLocalScale({BounceOut(t), BounceOut(t), 1});
            co_await engine::NextFrame{};
        }
        if (button)
            button->SetLocalScale({1, 1, 1});
    }
}
