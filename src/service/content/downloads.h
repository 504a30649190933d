#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tavorin::service {

/// One file the game may download: its path under the content folder, as the game keeps it, and its size.
struct DownloadFile {
    std::string path;
    std::int64_t size = 0;
    /// SHA-256 of the bytes, lower-case hex.
    std::string digest;
};

/// The downloadable content: labels ("lbl..."), each naming the files it brings. Read from
/// title/downloads.json, whose labels list folders or files of the content folder.
struct Downloads {
    std::filesystem::path root;
    std::map<std::string, std::vector<DownloadFile>> labels;

    /// Reads `titleFolder`/downloads.json (none: no downloads); throws ContentFault for a bad file, a label
    /// that does not start with "lbl", or an entry that is missing or outside the content folder.
    static Downloads Load(const std::filesystem::path& titleFolder);
    /// The file of that path in any label, or nullptr: nothing outside the labels is ever served.
    const DownloadFile* Find(const std::string& path) const;
};

} // namespace tavorin::service
