#pragma once

#include "engine/events/multicast.h"
#include "engine/time/device_clock.h"

#include <string>
#include <string_view>

/// The testers' options: the map cameras' pan speeds, and unlocking or resetting the campaign.
/// One shared instance; a change is announced by the option's name, so the screens that show
/// it can follow. The values live for the run and are stored nowhere.
class DebugPanelOptions {
public:
    static constexpr int defaultWorldPanSpeed = 600;
    static constexpr int defaultRegionPanSpeed = 1500;
    /// The region before the campaign, which the unlock leaves as it is.
    static constexpr const char* prologueRegionId = "7060";
    /// The best turn count an unlocked level gets; a reset clears exactly this count.
    static constexpr int unlockedTurnCount = 100;

    static DebugPanelOptions& Current();

    /// Raised with the instance and the option's name after each set or finished operation.
    engine::Event<const DebugPanelOptions&, std::string_view> PropertyChanged;

    int WorldPanSpeed() const { return m_WorldPanSpeed; }
    void SetWorldPanSpeed(int value);
    int RegionPanSpeed() const { return m_RegionPanSpeed; }
    void SetRegionPanSpeed(int value);
    /// The weekday whose blitz raid is played (Sunday 0 .. Saturday 6); today's at first.
    int BlitzRaidSchedule() const { return m_BlitzRaidSchedule; }
    void SetBlitzRaidSchedule(int value)
    {
        m_BlitzRaidSchedule = value;
        OnPropertyChanged("BlitzRaidSchedule");
    }

    /// Marks every unplayed level outside the prologue cleared, saves the campaign, and
    /// announces "UnlockAllCampaign" once the save went through.
    void UnlockAllCampaign();
    /// Undoes the unlock and announces "ResetCampaignToOriginal" once saved.
    void ResetCampaignToOriginal();

    void OnPropertyChanged(std::string_view propertyName) const;

private:
    /// Gives every level record outside the prologue whose best is `from` the best `to`, then
    /// saves the campaign and announces `propertyName`.
    void RewriteCampaign(int from, int to, std::string propertyName);

    int m_WorldPanSpeed = defaultWorldPanSpeed;
    int m_RegionPanSpeed = defaultRegionPanSpeed;
    int m_BlitzRaidSchedule = static_cast<int>(engine::DeviceClock::Now().DayOfWeek());
};
