/*
 * Keeps the account text in the device preferences under one key, and can also write it to a file
 * under the data folder. LoadData reads the preference alone, so text written by SaveData_ToDisk
 * does not come back through it.
 */
#include "game/data/save/save_load_manager.h"

#include "engine/device/preferences.h"

#include <filesystem>
#include <fstream>
#include <spdlog/spdlog.h>
#include <system_error>

std::string SaveLoadManager::saveDataPath()
{
    // Joined without a separator in between, so the data folder's own text must end in one.
    auto folder = engine::DataPath().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder + folderName + "/";
}

std::string SaveLoadManager::saveDataFullPath()
{
    return (std::filesystem::path(saveDataPath()) / saveDataFilename).string();
}

bool SaveLoadManager::doesSaveDataExist()
{
    return engine::Prefs().Has(playerPrefKey);
}

void SaveLoadManager::SaveData(std::string_view fullJSONString)
{
    engine::Prefs().SetString(playerPrefKey, fullJSONString);
}

std::string SaveLoadManager::LoadData()
{
    return engine::Prefs().GetString(playerPrefKey);
}

bool SaveLoadManager::SaveData_ToDisk(std::string_view fullJSONString)
{
    spdlog::info("SaveToDisk {}", fullJSONString);
    std::error_code error;
    // A failure here is not reported on its own: the file then cannot be opened, and the check
    // after close catches it.
    std::filesystem::create_directories(saveDataPath(), error);
    std::ofstream file(saveDataFullPath(), std::ios::binary | std::ios::trunc);
    file.write(fullJSONString.data(), static_cast<std::streamsize>(fullJSONString.size()));
    // Closing flushes the buffer, so the check below also sees errors from the final write.
    file.close();
    if (!file) {
        spdlog::error("[SaveLoadManager] cannot write {}", saveDataFullPath());
        return false;
    }
    return true;
}
