#include "game/devtools/debug_panel_options.h"

#include "engine/scene/statics.h"
#include "game/backend/cloud_data_utility.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"

using HalvernCore::CloudDataUtility::CloudDataUtility;

DebugPanelOptions& DebugPanelOptions::Current()
{
    static engine::Static<DebugPanelOptions> current;
    return *current;
}

void DebugPanelOptions::OnPropertyChanged(std::string_view propertyName) const
{
    if (PropertyChanged.HasListeners())
        PropertyChanged.Raise(*this, propertyName);
}

void DebugPanelOptions::SetWorldPanSpeed(int value)
{
    m_WorldPanSpeed = value;
    OnPropertyChanged("WorldPanSpeed");
}

void DebugPanelOptions::SetRegionPanSpeed(int value)
{
    m_RegionPanSpeed = value;
    OnPropertyChanged("RegionPanSpeed");
}

void DebugPanelOptions::UnlockAllCampaign()
{
    RewriteCampaign(-1, unlockedTurnCount, "UnlockAllCampaign");
}

void DebugPanelOptions::ResetCampaignToOriginal()
{
    RewriteCampaign(unlockedTurnCount, -1, "ResetCampaignToOriginal");
}

void DebugPanelOptions::RewriteCampaign(int from, int to, std::string propertyName)
{
    ::AccountData& account = RPGGameData::Instance().AccountData();
    for (const auto& region : account.campaignData.regionSaveDataList) {
        if (!region || region->regionID == prologueRegionId)
            continue;
        for (const auto& level : region->levelSaveDataList)
            if (level && level->lowestTurnCount == from)
                level->lowestTurnCount = to;
    }
    // The shared instance outlives every screen, so the answer may always reach it.
    CloudDataUtility::SaveCloud(account.campaignData.ToJSONString(), AccountData::campaignDataKey,
                                [name = std::move(propertyName)] { Current().OnPropertyChanged(name); }, {});
}
