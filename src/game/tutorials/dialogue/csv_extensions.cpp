/*
 * Splits a text file into rows of fields and hands each row to a callback as soon as it is read,
 * keeping nothing beyond the current line. The short overloads only fill in a comma, join a folder
 * and file name, or use one callback for both roles; they all end in the four-argument ProcessCsv,
 * which passes lines to ProcessRow.
 */
#include "game/tutorials/dialogue/csv_extensions.h"

#include <fstream>
#include <stdexcept>

namespace HalvernCore::Dialogue {

void CsvExtensions::ProcessCsv(const std::filesystem::path& filepath, char delimiter, const Row& onReadFirstLine,
                               const Row& onReadLine)
{
    std::ifstream file(filepath);
    if (!file)
        throw std::runtime_error("cannot read " + filepath.string());
    std::string line;
    bool first = true;
    while (std::getline(file, line)) {
        // getline removes only the newline, so a file with CRLF endings would otherwise leave a
        // carriage return in the last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const Row& target = first ? onReadFirstLine : onReadLine;
        first = false;
        // Calling an empty std::function throws, so a missing callback skips its line instead.
        if (target)
            ProcessRow(line, delimiter, target);
    }
}

void CsvExtensions::ProcessCsv(const std::filesystem::path& filepath, const Row& onReadLine)
{
    ProcessCsv(filepath, ',', onReadLine, onReadLine);
}

void CsvExtensions::ProcessCsv(const std::filesystem::path& filepath, char delimiter, const Row& onReadLine)
{
    ProcessCsv(filepath, delimiter, onReadLine, onReadLine);
}

void CsvExtensions::ProcessCsv(const std::filesystem::path& filepath, const Row& onReadFirstLine, const Row& onReadLine)
{
    ProcessCsv(filepath, ',', onReadFirstLine, onReadLine);
}

void CsvExtensions::ProcessCsv(const std::filesystem::path& folderPath, std::string_view fileName,
                               const Row& onReadLine)
{
    ProcessCsv(folderPath / fileName, onReadLine);
}

void CsvExtensions::ProcessRow(std::string_view line, char delimiter, const Row& onReadRow)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(delimiter, start);
        // The piece after the last delimiter is added too, even when empty: "a,,b" gives "a", ""
        // and "b", and "a," gives "a" and "".
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    onReadRow(fields);
}

} // namespace HalvernCore::Dialogue
