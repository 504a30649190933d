#pragma once

#include <string>
#include <string_view>

/// The whole-account JSON text kept on this device: under the preference "saveDataKey", and for
/// development in the file "QVD_A_SAV.txt" in "SaveData" under the data folder.
class SaveLoadManager {
public:
    static constexpr const char* folderName = "SaveData";
    static constexpr const char* saveDataFilename = "QVD_A_SAV.txt";
    static constexpr const char* playerPrefKey = "saveDataKey";

    /// The data folder immediately followed by "SaveData" and a separator; the data folder ends in
    /// a separator, so the two join into one path.
    static std::string saveDataPath();
    static std::string saveDataFullPath();

    static bool doesSaveDataExist();
    static void SaveData(std::string_view fullJSONString);
    /// The stored text; empty when there is none.
    static std::string LoadData();
    /// Writes the text to the save file, creating its folder. False (with an error log) when the
    /// file cannot be written.
    static bool SaveData_ToDisk(std::string_view fullJSONString);
};
