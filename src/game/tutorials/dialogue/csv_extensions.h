#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace HalvernCore::Dialogue {

/// Reads plain comma-separated text line by line, for the tools that turn dialogue sheets into files. A
/// field is whatever lies between two delimiters: there is no quoting or escaping.
class CsvExtensions {
public:
    using Row = std::function<void(const std::vector<std::string>&)>;

    /// The first line goes to `onReadFirstLine` (skipped when it is empty), every further line to
    /// `onReadLine`. A file that cannot be read throws.
    static void ProcessCsv(const std::filesystem::path& filepath, char delimiter, const Row& onReadFirstLine,
                           const Row& onReadLine);
    /// Every line, the first included, goes to `onReadLine`.
    static void ProcessCsv(const std::filesystem::path& filepath, const Row& onReadLine);
    static void ProcessCsv(const std::filesystem::path& filepath, char delimiter, const Row& onReadLine);
    static void ProcessCsv(const std::filesystem::path& filepath, const Row& onReadFirstLine, const Row& onReadLine);
    static void ProcessCsv(const std::filesystem::path& folderPath, std::string_view fileName, const Row& onReadLine);
    /// The fields of one line; an empty line is one empty field.
    static void ProcessRow(std::string_view line, char delimiter, const Row& onReadRow);
};

} // namespace HalvernCore::Dialogue
