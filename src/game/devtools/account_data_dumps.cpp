/*
 * Builds the console buttons that write account data to files and report the result. Each button
 * calls a writer on the account or its editor and passes the optional path it gets to ReportDump,
 * where an empty one means failure. The stamina dump takes a longer way: it loads the regions'
 * references first and writes from the completion callback.
 */
#include "game/devtools/account_data_dumps.h"

#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/account_data_editor.h"
#include "game/data/save/save_load_manager.h"

#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr const char* category = "Save data";

// The name shown on success comes from the written path; `file` is used only in the failure
// message.
void ReportDump(const std::optional<std::filesystem::path>& written, const char* file)
{
    DebugConsole::Report(written ? "Wrote " + written->filename().string()
                                 : std::string("Could not write ") + file + "; the log tells why");
}

/// Keeps the region load of a stamina dump from outliving the run.
engine::Trackable& DumpOwner()
{
    static engine::Static<engine::Trackable> owner;
    return *owner;
}

/// The costs are read from the levels' definitions, which are held loaded for the dump only.
void PrintStaminaCost()
{
    // Without a region list there is nothing to load, so the dump is written at once.
    const RegionDataMasterList* regions = RPGGameData::Instance().regionDataMasterList;
    if (!regions) {
        ReportDump(RPGGameData::Instance().AccountData().PrintStaminaCost(), "stamina_cost.json");
        return;
    }
    // The dump has to run inside the callback, when the references are loaded, and the unload has
    // to follow it, since the costs are read from those definitions.
    regions->LoadAllAddressableReferences(&DumpOwner(), [regions] {
        ReportDump(RPGGameData::Instance().AccountData().PrintStaminaCost(), "stamina_cost.json");
        regions->UnloadAllAddressableReferences();
    });
}

} // namespace

DebugOptionObject AccountDataDumpOptions()
{
    return {
        "AccountData",
        {DebugOption::Button(
             "PrintCampaignSaveData", category,
             [] { ReportDump(RPGGameData::Instance().AccountData().PrintCampaignSaveData(), "campaign_sav.json"); }),
         DebugOption::Button(
             "PrintBlitzRaidSaveData", category,
             [] { ReportDump(RPGGameData::Instance().AccountData().PrintBlitzRaidSaveData(), "blitzraid_sav.json"); }),
         DebugOption::Button("PrintStaminaCost", category, PrintStaminaCost),
         DebugOption::Button("WriteSaveFile", category, [] {
             // GenerateMyJSONData is only tested for success here, so the path for the report is
             // taken separately and wrapped to fit ReportDump.
             const std::filesystem::path file = SaveLoadManager::saveDataFullPath();
             ReportDump(RPGGameData::Instance().accountDataEditor().GenerateMyJSONData()
                            ? std::optional<std::filesystem::path>(file)
                            : std::nullopt,
                        SaveLoadManager::saveDataFilename);
         })}};
}
