/*
 * Moves the whole account as one JSON text between memory and SaveLoadManager, and hands the
 * account to RPGGameData at start.
 */
#include "game/data/save/account_data_editor.h"

#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/save_load_manager.h"

#include <spdlog/spdlog.h>

void AccountDataEditor::TryToLoadSaveData()
{
    std::string message = "SaveDataExist";
    if (!SaveLoadManager::doesSaveDataExist()) {
        GenerateSaveData();
        message = "[SAVE DATA] Generated New Save Data!";
    }
    // Comes after the generation step, so that a first start also has had its save written before
    // the read.
    [[maybe_unused]] const auto stored = SaveLoadManager::LoadData();
    spdlog::info("{}", message);
    RPGGameData::Instance().SetAccountData(*accountData);
}

void AccountDataEditor::GenerateSaveData()
{
    SaveLoadManager::SaveData(accountData->ToJSONString());
    spdlog::info("[AccountDataEditor] Save Created @ ] {}", SaveLoadManager::saveDataFullPath());
}

bool AccountDataEditor::GenerateMyJSONData()
{
    if (!SaveLoadManager::SaveData_ToDisk(accountData->ToJSONString()))
        return false;
    spdlog::info("[GenerateMyJSONData] Process Complete {}", SaveLoadManager::saveDataFullPath());
    return true;
}

void AccountDataEditor::LoadCustomJSONData(std::string_view jsonData)
{
    // Fills the existing object, so everyone who shares the accountData pointer sees the loaded
    // values.
    accountData->InitFromJSON(jsonData);
    spdlog::info("[LoadCustomJSONData] Process Complete");
}
