#pragma once

#include "engine/assets/data_asset.h"
#include "engine/time/date_time.h"
#include "game/data/definitions/battle_environment_data.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_data_list.h"

#include <string>
#include <vector>

/// One day's blitz raid: the enemy level fought in every attempt and the stage it is fought on. A raid
/// carries exactly one weekday and is stored under that weekday's name ("Monday"), which is how the
/// blitz raid manager loads and releases it.
class BlitzRaidData : public ScheduledData {
public:
    std::string m_BlitzRaidID;
    std::string m_BlitzRewardID;
    engine::assets::DefinitionRef<::LevelData> m_LevelData;
    engine::assets::DefinitionRef<BattleEnvironmentData> m_BattleMapObject;

    const std::string& BlitzRaidID() const { return m_BlitzRaidID; }
    void SetBlitzRaidID(std::string value) { m_BlitzRaidID = std::move(value); }
    const std::string& BlitzRewardID() const { return m_BlitzRewardID; }
    void SetBlitzRewardID(std::string value) { m_BlitzRewardID = std::move(value); }
    const ::LevelData* LevelData() const { return m_LevelData.Get(); }
    void SetLevelData(const ::LevelData* value) { m_LevelData = engine::assets::DefinitionRef<::LevelData>::To(value); }
    const BattleEnvironmentData* BattleMapObjectRef() const { return m_BattleMapObject.Get(); }

    BOOST_DESCRIBE_CLASS(BlitzRaidData, (ScheduledData),
                         (m_BlitzRaidID, m_BlitzRewardID, m_LevelData, m_BattleMapObject), (), ())
};

/// The raids of the week: the loaded ones, and the references of all of them by weekday name.
class BlitzRaidDataMasterList : public MasterDataList<BlitzRaidData> {
public:
    static constexpr const char* assetId = "BlitzRaidDataMasterList";

    /// The list in the game's definitions, or nullptr.
    static const BlitzRaidDataMasterList* Load();

    /// The first loaded raid whose schedule holds every day of `day`; every raid for None.
    const BlitzRaidData* GetAvailableRaidData(ScheduledData::Schedule day) const;
    /// The first loaded raid scheduled on exactly that one weekday (Sunday 0 .. Saturday 6).
    const BlitzRaidData* GetAvailableRaidData(engine::DayOfWeek weekday) const;
    /// Every loaded raid whose schedule holds every day of `day`, in list order.
    std::vector<const BlitzRaidData*> GetAvailableRaidDataList(ScheduledData::Schedule day) const;

    /// Loads the raid stored under `name` and calls `onFinish` once it is in (at once when no raid has that
    /// name); `owner` ends the wait.
    void LoadAddressableReference(const std::string& name, const engine::Trackable* owner, OnFinish onFinish) const;
    void UnloadAdressableReference(const std::string& name) const;

    BOOST_DESCRIBE_CLASS(BlitzRaidDataMasterList, (MasterDataList<BlitzRaidData>), (), (), ())
};

/// The weekday's name, as raids are stored under it ("Sunday" .. "Saturday").
std::string WeekdayName(engine::DayOfWeek weekday);
/// The name of a single-day schedule ("Monday"), or its enumerator's name for any other.
std::string ScheduleName(ScheduledData::Schedule schedule);
