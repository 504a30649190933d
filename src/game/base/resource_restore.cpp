/*
 * Works out what a producer has made from the time since its last harvest, and looks up output and
 * storage per building level. BuildingResourceData is the way in for a building: it resolves its
 * references, picks the record of the level and leaves the arithmetic to ResourceRestoreData.
 * Amounts are derived from the stamp on each call and nothing is stored. An absent reference or a
 * level outside the table ends in null or 0.
 */
#include "game/base/resource_restore.h"

#include "game/base/base_clock.h"
#include "game/data/definitions/currency_object.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

int ResourceRestoreData::delaySeconds() const
{
    return std::max(1, _restoreDelay.totalSeconds());
}

float ResourceRestoreData::elapsedTimePercent(const UniversalDateTime& last) const
{
    return static_cast<float>(BaseClock::SecondsSince(last)) / static_cast<float>(delaySeconds());
}

int ResourceRestoreData::collectibleResource(float timePercent) const
{
    const float amount = static_cast<float>(_restoreValue) * timePercent;
    // Converting NaN or an out-of-range float to int is undefined, hence this test and the clamp.
    // The upper bound is the largest float below 2^31; the int maximum itself would round up to
    // 2^31 and no longer fit.
    if (!std::isfinite(amount))
        return 0;
    return static_cast<int>(std::clamp(amount, -2147483648.0f, 2147483520.0f));
}

int ResourceRestoreData::collectibleAfter(double seconds) const
{
    // With a value of 100 and a delay of 3600 seconds, 900 seconds give 25, 7200 give 200 cut to
    // 100, and a negative time gives 0. The inner max keeps the upper bound from dropping below 0,
    // which std::clamp does not allow.
    const float percent = static_cast<float>(seconds) / static_cast<float>(delaySeconds());
    return std::clamp(collectibleResource(percent), 0, std::max(0, _restoreValue));
}

int ResourceRestoreData::timesElapsed(const engine::DateTime& start, const engine::DateTime& end) const
{
    // The division drops the unfinished delay: 7250 seconds at a delay of 3600 count as 2. An end
    // before the start can give a negative count.
    const auto seconds = static_cast<long long>(std::trunc((end - start).TotalSeconds()));
    return static_cast<int>(std::clamp<long long>(seconds / delaySeconds(), INT32_MIN, INT32_MAX));
}

int ResourceRestoreData::timesElapsed(const UniversalDateTime& start, const UniversalDateTime& end) const
{
    const auto from = BaseClock::FromStamp(start);
    const auto to = BaseClock::FromStamp(end);
    spdlog::info("[timesElapsed] Total seconds passed since last restore: {}",
                 static_cast<long long>(std::trunc((to - from).TotalSeconds())));
    const int times = timesElapsed(from, to);
    spdlog::info("[timesElapsed] total restore multiplier: {}", times);
    return times;
}

bool ResourceRestoreData::IsEnergyRestorable(const UniversalDateTime& last) const
{
    return BaseClock::Now() >= BaseClock::FromStamp(last).AddSeconds(delaySeconds());
}

int ResourceRestoreData::restoreValueFromTime(const UniversalDateTime& last) const
{
    // This gate also answers 0 for a stamp in the future, which would otherwise count negative.
    // Past it the result is not capped at one batch, unlike collectibleAfter: three delays of 10
    // give 30.
    if (!IsEnergyRestorable(last))
        return 0;
    return _restoreValue * timesElapsed(BaseClock::FromStamp(last), BaseClock::Now());
}

const ResourceRestoreData* ResourceRestoreObject::GetRestoreDataAtLevel(int level) const
{
    // Negative levels must be caught before the cast to size_t, which would turn them into huge
    // indexes.
    if (level < 0 || level >= static_cast<int>(_restoreData.size())) {
        spdlog::error("Level {} Exceeds restore data length. ", level);
        return nullptr;
    }
    return &_restoreData[static_cast<std::size_t>(level)];
}

int BuildingCurrencyCap::GetCurrencyCapAtLevel(int level) const
{
    if (level < 0 || level >= static_cast<int>(_currencyCaps.size()))
        return 0;
    return _currencyCaps[static_cast<std::size_t>(level)];
}

const CurrencyObject* BuildingResourceData::producedResource() const
{
    const ResourceRestoreObject* restore = resourceRestoreObject.Get();
    return restore ? restore->producedResource() : nullptr;
}

int BuildingResourceData::maxCollectible(int level) const
{
    const ResourceRestoreObject* restore = resourceRestoreObject.Get();
    const ResourceRestoreData* data = restore ? restore->GetRestoreDataAtLevel(level) : nullptr;
    return data ? data->restoreValue() : 0;
}

int BuildingResourceData::collectibleAmountSince(const UniversalDateTime& lastKnownHarvest, int level) const
{
    const ResourceRestoreObject* restore = resourceRestoreObject.Get();
    const ResourceRestoreData* data = restore ? restore->GetRestoreDataAtLevel(level) : nullptr;
    return data ? data->collectibleAfter(BaseClock::SecondsSince(lastKnownHarvest)) : 0;
}

int BuildingResourceData::maxStorage(int level) const
{
    const BuildingCurrencyCap* cap = currencyCap.Get();
    return cap ? cap->GetCurrencyCapAtLevel(level) : 0;
}
