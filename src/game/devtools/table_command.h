#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Brelvik::Tavorin::PlayfabTools {

/// The tables the command converts, by the names it takes: "bundles", "campaign-tallies", "daily-rewards", ...
const std::vector<std::string>& TableNames();

/// Converts the sheet `input` as the table `table` and writes its records as `jsonFileName`.json under the data
/// folder's generated folder (the table's name when `jsonFileName` is empty). Prints the written file to `out`,
/// a problem to `err`; returns the process's exit code.
int ConvertTable(const std::string& table, const std::filesystem::path& input, const std::filesystem::path& dataDir,
                 std::string jsonFileName, bool prettyPrint, std::ostream& out, std::ostream& err);

} // namespace Brelvik::Tavorin::PlayfabTools
