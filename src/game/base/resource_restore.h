#pragma once

#include "engine/assets/data_asset.h"
#include "engine/time/date_time.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/save/universal_date_time.h"
#include "game/data/save/universal_time_span.h"

#include <vector>

/// One level of a producer: a batch of `_restoreValue` is made evenly over `_restoreDelay`, and a
/// batch is also the most that waits uncollected. Times are measured on the base's clock.
struct ResourceRestoreData {
    UniversalTimeSpan _restoreDelay;
    int _restoreValue = 1;

    int restoreValue() const { return _restoreValue; }
    /// The delay in words.
    std::string _restoreDelayString() const { return _restoreDelay.ToSentenceString(); }
    /// The delay in whole seconds; at least 1, so that a zero delay in bad data never divides by 0.
    int delaySeconds() const;
    /// (now − last) / delay, not clamped.
    float elapsedTimePercent(const UniversalDateTime& last) const;
    /// restoreValue × timePercent, cut toward zero.
    int collectibleResource(float timePercent) const;
    /// Whole delays between the two times, cut toward zero.
    int timesElapsed(const engine::DateTime& start, const engine::DateTime& end) const;
    int timesElapsed(const UniversalDateTime& start, const UniversalDateTime& end) const;
    /// At least one whole delay has passed since `last`.
    bool IsEnergyRestorable(const UniversalDateTime& last) const;
    /// Whole batches restored since `last`.
    int restoreValueFromTime(const UniversalDateTime& last) const;
    /// What is collectible `seconds` after the last harvest: clamped into [0, restoreValue].
    int collectibleAfter(double seconds) const;

    BOOST_DESCRIBE_CLASS(ResourceRestoreData, (), (_restoreDelay, _restoreValue), (), ())
};

/// What a building produces, with one restore record per building level.
class ResourceRestoreObject : public engine::assets::DataAsset {
public:
    engine::assets::DefinitionRef<CurrencyObject> _producedResource;
    std::vector<ResourceRestoreData> _restoreData;

    const CurrencyObject* producedResource() const { return _producedResource.Get(); }
    /// The record of `level`; none, with an error log, beyond the table.
    const ResourceRestoreData* GetRestoreDataAtLevel(int level) const;

    BOOST_DESCRIBE_CLASS(ResourceRestoreObject, (engine::assets::DataAsset), (_producedResource, _restoreData), (), ())
};

/// The energy restore record; no flow reads it.
class ResourceRestoreMasterData : public engine::assets::DataAsset {
public:
    ResourceRestoreData energyRestoreData;

    std::vector<ResourceRestoreData> allData() const { return {energyRestoreData}; }

    BOOST_DESCRIBE_CLASS(ResourceRestoreMasterData, (engine::assets::DataAsset), (energyRestoreData), (), ())
};

/// The storage a building adds for a currency, per level.
class BuildingCurrencyCap : public engine::assets::DataAsset {
public:
    /// Authored only: which cap a building counts for is the hub's list of storage buildings.
    engine::assets::DefinitionRef<CurrencyObject> _currencyToCap;
    std::vector<int> _currencyCaps;

    /// The storage of `level`; 0 beyond the table.
    int GetCurrencyCapAtLevel(int level) const;

    BOOST_DESCRIBE_CLASS(BuildingCurrencyCap, (engine::assets::DataAsset), (_currencyToCap, _currencyCaps), (), ())
};

/// What a building produces and the storage it adds; both may be absent.
struct BuildingResourceData {
    engine::assets::DefinitionRef<ResourceRestoreObject> resourceRestoreObject;
    engine::assets::DefinitionRef<BuildingCurrencyCap> currencyCap;

    /// None for a building that produces nothing.
    const CurrencyObject* producedResource() const;
    /// One batch at `level`; 0 without production.
    int maxCollectible(int level) const;
    /// What has been made since the last harvest, clamped into [0, one batch]; 0 while the stamp
    /// lies in the future or without production.
    int collectibleAmountSince(const UniversalDateTime& lastKnownHarvest, int level) const;
    /// The storage the building adds at `level`; 0 without a cap.
    int maxStorage(int level) const;

    BOOST_DESCRIBE_CLASS(BuildingResourceData, (), (resourceRestoreObject, currencyCap), (), ())
};
