/*
 * Converts between experience totals and levels. GetXPToLevel gives the total at which a level
 * starts, GetLevelOfXP walks those thresholds upwards, and the other queries combine the two. The
 * card and account curves bring their own GetXPToLevel, from a rules function and from a table.
 * The editor type logs results of the curve it holds, and the master list answers card questions
 * through one shared instance.
 */
#include "game/data/definitions/level_interpreter.h"

#include "engine/math/mathf.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/game_definitions.h"
#include "rules/progression.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <spdlog/spdlog.h>

namespace {

// Doubles as the threshold of account levels beyond the table, which GetLevelOfXP treats
// specially.
constexpr int maxXP = std::numeric_limits<int>::max();

// Clamps a 64-bit result to the int range, so extreme sums and differences stop at the limit
// instead of wrapping.
int Saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), maxXP));
}

template <class Curve> const LevelUpReward* FindMilestone(const std::vector<LevelUpReward>& milestones, int level)
{
    const auto it = std::ranges::find(milestones, level, &LevelUpReward::grantedAtLevel);
    return it == milestones.end() ? nullptr : &*it;
}

template <class Curve>
std::vector<const engine::assets::DataAsset*> RewardsBetween(const Curve& curve, int oldXP, int newXP)
{
    std::vector<const engine::assets::DataAsset*> rewards;
    auto groups = curve.GainedLevels(oldXP, newXP);
    // The last group is the level still being filled, so it earns nothing yet. Going from level 2
    // to 4 yields groups 3, 4 and 5, and the rewards of 3 and 4 remain. Without a level gain the
    // only group is removed.
    if (!groups.empty())
        groups.pop_back();
    for (const LevelGroup& group : groups)
        if (const LevelUpReward* milestone = curve.GetMilestoneAtLevel(group.level))
            for (const auto& reward : milestone->rewards)
                rewards.push_back(reward.Target());
    return rewards;
}

// Null until Instance finds the list or SetInstance provides one.
engine::Static<const PlayerLevelInterpreterMasterList*> cardCurves;

} // namespace

int LevelInterpreter::GetXPToLevel(int desiredLevel) const
{
    if (desiredLevel < 2)
        return 0;
    // The rise grows with the level, and each step is rounded on its own. With a base of 100 and a
    // multiplier of 0.5, level 2 starts at 100, level 3 at 100 + 50 = 150 and level 4 at 150 + 100
    // = 250. The loop ends early once the total reaches the int limit.
    std::int64_t total = baseXPReq;
    for (int i = 0; i <= desiredLevel - 2 && total < maxXP; ++i) {
        const auto product = static_cast<float>(Saturate(static_cast<std::int64_t>(baseXPReq) * i));
        total += engine::mathf::RoundToInt(xpMultPerLevel * product);
    }
    return Saturate(total);
}

int LevelInterpreter::GetXPRemainingToLevel(int desiredLevel, int currentXP) const
{
    // Negative once the level is passed: a threshold of 150 and 200 XP give -50.
    return Saturate(static_cast<std::int64_t>(GetXPToLevel(desiredLevel)) - currentXP);
}

int LevelInterpreter::GetLevelOfXP(int currentXPVal) const
{
    if (currentXPVal < 1)
        return 1;
    int level = 1;
    int reached = GetXPToLevel(level);
    for (;;) {
        const int next = GetXPToLevel(level + 1);
        // A curve that stops growing would never let the walk end; its last rise is the top.
        // The account table's end (2147483647) is still reachable once, as a threshold.
        if (next <= reached && next != maxXP)
            break;
        // Meeting a threshold exactly earns the level. With thresholds 100 and 150, a total of 150
        // passes both and gives level 3.
        if (currentXPVal >= next)
            ++level;
        if (next >= currentXPVal || next <= reached)
            break;
        reached = next;
    }
    return level;
}

int LevelInterpreter::GetExcessXP(int xp) const
{
    // This is the amount still missing to the next level, not the surplus above the current one:
    // with thresholds 100 and 150, 120 XP gives 30.
    return Saturate(static_cast<std::int64_t>(GetXPToLevel(GetLevelOfXP(xp) + 1)) - xp);
}

std::vector<LevelGroup> LevelInterpreter::GainedLevels(int oldXP, int newXP) const
{
    std::vector<LevelGroup> groups;
    const int first = GetLevelOfXP(oldXP) + 1;
    const int last = GetLevelOfXP(newXP) + 1;
    // Each group carries the level its span leads to and the final total. With thresholds 100 and
    // 150, going from 50 to 120 XP gives level 2 over 0 to 100 and level 3 over 100 to 150, both
    // with 120 as current.
    for (int k = first; k <= last; ++k)
        groups.push_back({k, GetXPToLevel(k - 1), GetXPToLevel(k), newXP});
    return groups;
}

LevelGroup LevelInterpreter::CurrentLevelGroup(int currentXP) const
{
    const int level = GetLevelOfXP(currentXP);
    // Unlike in GainedLevels, the group is labelled with the level already held, where the span
    // starts.
    return {level, GetXPToLevel(level), GetXPToLevel(level + 1), currentXP};
}

int LevelInterpreter::TotalLevelDifference(int oldXP, int newXP) const
{
    return GetLevelOfXP(newXP) - GetLevelOfXP(oldXP);
}

int LevelInterpreter::TotalXPDifferenceByLevel(int levelA, int levelB) const
{
    return Saturate(static_cast<std::int64_t>(GetXPToLevel(levelB)) - GetXPToLevel(levelA));
}

const LevelUpReward* PlayerLevelInterpreter::GetMilestoneAtLevel(int level) const
{
    return FindMilestone<PlayerLevelInterpreter>(levelMilestones, level);
}

std::vector<const engine::assets::DataAsset*> PlayerLevelInterpreter::levelUpRewards(int oldXP, int newXP) const
{
    return RewardsBetween(*this, oldXP, newXP);
}

int LevelInterpreter_Cards::GetXPToLevel(int desiredLevel) const
{
    return tavorin::rules::CardExperience(baseXPReq, xpMultPerLevel, desiredLevel);
}

int PlayerLevelExpInterpreter::GetXPToLevel(int desiredLevel) const
{
    // Entry 0 belongs to level 1, and lower levels are raised to it, which also keeps the unsigned
    // casts below valid. With a table of 3 entries, level 4 reports maxXP.
    const int level = std::max(desiredLevel, 1);
    if (levelRequirementArray.size() < static_cast<std::size_t>(level))
        return maxXP;
    return levelRequirementArray[static_cast<std::size_t>(level - 1)];
}

const LevelUpReward* PlayerLevelExpInterpreter::GetMilestoneAtLevel(int level) const
{
    return FindMilestone<PlayerLevelExpInterpreter>(levelMilestones, level);
}

std::vector<const engine::assets::DataAsset*> PlayerLevelExpInterpreter::levelUpRewards(int oldXP, int newXP) const
{
    return RewardsBetween(*this, oldXP, newXP);
}

std::vector<const engine::assets::DataAsset*>
PlayerLevelInterpreter::GetRewardsFromMilestone(const LevelUpReward* milestone)
{
    std::vector<const engine::assets::DataAsset*> rewards;
    // A null milestone gives an empty list, so the result of GetMilestoneAtLevel can be passed in
    // unchecked.
    if (milestone)
        for (const auto& reward : milestone->rewards)
            rewards.push_back(reward.Target());
    return rewards;
}

int LevelInterpreterEditor::CheckLevel(int xp) const
{
    const int level = levelInterpreter.GetLevelOfXP(xp);
    spdlog::info("XP Value of {} = level {}", xp, level);
    return level;
}

int LevelInterpreterEditor::CheckXPToLevel(int level) const
{
    const int xp = levelInterpreter.GetXPToLevel(level);
    spdlog::info("[CheckXPToLevel] {} = {}", level, xp);
    return xp;
}

int LevelInterpreterEditor::GetXPRemainingToLevel(int desiredLevel, int currentXP) const
{
    const int remaining = levelInterpreter.GetXPRemainingToLevel(desiredLevel, currentXP);
    spdlog::info("[GetXPRemainingToLevel] From {} to {} = {}XP", currentXP, desiredLevel, remaining);
    return remaining;
}

int LevelInterpreterEditor::TotalLevelDifference(int oldXP, int newXP) const
{
    const int difference = levelInterpreter.TotalLevelDifference(oldXP, newXP);
    spdlog::info("[Total Level Difference Between {} and {} = {}", oldXP, newXP, difference);
    return difference;
}

int LevelInterpreterEditor::XPToNextLevel(int currentXP) const
{
    const int level = levelInterpreter.GetLevelOfXP(currentXP);
    const int missing = levelInterpreter.XPToNextLevel(currentXP);
    spdlog::info("[XPToNextLevel] Current XP {} @ Level {} , To Level {} = {}", currentXP, level, level + 1, missing);
    return missing;
}

LevelGroup LevelInterpreterEditor::CurrentLevelGroup(int currentXP) const
{
    const LevelGroup group = levelInterpreter.CurrentLevelGroup(currentXP);
    spdlog::info("{}", group.ToString());
    return group;
}

int PlayerEnergyInterpreter::getMaxEnergy(int level) const
{
    return tavorin::rules::MaxEnergy(baseEnergy, energyPerLevel, level);
}

const PlayerLevelInterpreterMasterList* PlayerLevelInterpreterMasterList::Instance()
{
    // A lookup that finds nothing leaves the cache null, so the next call searches again.
    if (!*cardCurves)
        *cardCurves = GameDefinitions::First<PlayerLevelInterpreterMasterList>();
    return *cardCurves;
}

// Replaces the cached list for all card lookups; nullptr makes the next Instance call search the
// definitions again.
void PlayerLevelInterpreterMasterList::SetInstance(const PlayerLevelInterpreterMasterList* list)
{
    *cardCurves = list;
}

// The argument is ignored: all rarities share one curve. The result is null when there is no list,
// and the callers below then use fixed fallbacks.
const LevelInterpreter_Cards* PlayerLevelInterpreterMasterList::GetLevelInterpreter(int)
{
    const auto* list = Instance();
    return list ? &list->levelInterpreter_Cards : nullptr;
}

int PlayerLevelInterpreterMasterList::ConvertLevelToXp(int rarity, int level)
{
    const auto* curve = GetLevelInterpreter(rarity);
    return curve ? curve->GetXPToLevel(level) : 0;
}

int PlayerLevelInterpreterMasterList::ConvertXpToLevel(int rarity, int xp)
{
    const auto* curve = GetLevelInterpreter(rarity);
    // The fallback is 1 because levels start there, while the XP queries fall back to 0.
    return curve ? curve->GetLevelOfXP(xp) : 1;
}

int PlayerLevelInterpreterMasterList::TotalXPDifferenceByLevel(int rarity, int levelA, int levelB)
{
    const auto* curve = GetLevelInterpreter(rarity);
    return curve ? curve->TotalXPDifferenceByLevel(levelA, levelB) : 0;
}

int PlayerLevelInterpreterMasterList::GetExcessXP(int rarity, int xp)
{
    const auto* curve = GetLevelInterpreter(rarity);
    return curve ? curve->GetExcessXP(xp) : 0;
}

int PlayerLevelInterpreterMasterList::GetXPRemainingToLevel(int rarity, int xp)
{
    // GetExcessXP already measures the distance to the next level, so no target level is needed.
    return GetExcessXP(rarity, xp);
}
