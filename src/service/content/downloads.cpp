/*
 * Builds the list of downloadable files from the labels in downloads.json and finds files in it by
 * path. Load checks the labels and hands their entries to Collect, which expands folders into
 * files and records path, size and digest. Sizes and digests are taken once during loading, so a
 * file changed on disk afterwards no longer matches its entry until the next Load. Any bad entry
 * throws and ends the whole load.
 */
#include "service/content/downloads.h"

#include "service/content/content_fault.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <fstream>
#include <sodium.h>
#include <sstream>

namespace tavorin::service {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// The file named in the message is downloads.json, where the faulty entry stands, even when the
// trouble lies with a file it lists.
[[noreturn]] void Fail(const fs::path& file, const std::string& key, const std::string& what)
{
    throw ContentFault(fmt::format("{}: {}: {}", file.string(), key, what));
}

// The SHA-256 of a file's bytes in lower-case hex.
std::string Digest(const fs::path& path, const fs::path& file, const std::string& key)
{
    std::ifstream in(path, std::ios::binary);
    // sodium_init may be called repeatedly; it returns a negative number just on failure.
    if (!in || sodium_init() < 0)
        Fail(file, key, fmt::format("\"{}\" cannot be read", path.string()));
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    char buffer[64 * 1024];
    // The last block is usually short: read then fails, but gcount still tells how many bytes
    // arrived. A file of 100000 bytes gives 65536, then 34464, then 0, which ends the loop.
    // Testing read alone would drop the tail from the digest.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(buffer),
                                  static_cast<unsigned long long>(in.gcount()));
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

// Every regular file under `entry` (or the file itself), sorted, as paths relative to `root`.
void Collect(const fs::path& root, const std::string& entry, const fs::path& file, const std::string& key,
             std::vector<DownloadFile>& out)
{
    fs::path relative(entry);
    // Joining an absolute path to root would discard root, and ".." could climb out of it. The
    // test looks at the path's parts, so "a/../b" is refused too, although it would stay inside.
    if (entry.empty() || relative.is_absolute() ||
        std::ranges::any_of(relative, [](const fs::path& part) { return part == ".."; }))
        Fail(file, key, fmt::format("\"{}\" is not a path inside the content folder", entry));
    fs::path full = root / relative;
    std::error_code failure;
    std::vector<fs::path> found;
    if (fs::is_regular_file(full, failure)) {
        found.push_back(full);
    } else if (fs::is_directory(full, failure)) {
        for (const auto& item : fs::recursive_directory_iterator(full, failure))
            if (item.is_regular_file())
                found.push_back(item.path());
    } else {
        Fail(file, key, fmt::format("\"{}\" does not exist", entry));
    }
    // Sorting applies within one entry; the entries themselves keep their order from
    // downloads.json.
    std::ranges::sort(found);
    // Paths are stored with forward slashes on every platform, so a file under the entry "maps"
    // becomes "maps/a.bin".
    for (const auto& path : found)
        out.push_back({fs::relative(path, root).generic_string(), static_cast<std::int64_t>(fs::file_size(path)),
                       Digest(path, file, key)});
}

} // namespace

Downloads Downloads::Load(const fs::path& titleFolder)
{
    Downloads downloads;
    // Entries are relative to the folder above the title folder: for "content/title" the root is
    // "content".
    downloads.root = titleFolder.parent_path();
    fs::path file = titleFolder / "downloads.json";
    std::error_code failure;
    // Without the file the result still has its root but no labels, so Find returns nullptr for
    // any path.
    if (!fs::exists(file, failure))
        return downloads;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    json::value root = json::parse(text.str(), failure);
    if (failure || !root.is_object())
        Fail(file, "(top)", "must be a JSON object of labels");
    for (const auto& [label, entries] : root.get_object()) {
        std::string key(label);
        if (!key.starts_with("lbl"))
            Fail(file, key, "a label starts with \"lbl\"");
        if (!entries.is_array())
            Fail(file, key, "must be a list of folders or files");
        // The label is created before its entries are read, so an empty list leaves a label with
        // no files.
        auto& files = downloads.labels[key];
        for (const auto& entry : entries.get_array()) {
            if (!entry.is_string())
                Fail(file, key, "entries are paths");
            Collect(downloads.root, std::string(entry.get_string()), file, key, files);
        }
    }
    return downloads;
}

const DownloadFile* Downloads::Find(const std::string& path) const
{
    // The path must equal a stored one character for character; it is not normalised and the disk
    // is not consulted. A file under several labels is found in the first by label order. The
    // pointer stays good as long as the labels are unchanged.
    for (const auto& [label, files] : labels)
        for (const auto& file : files)
            if (file.path == path)
                return &file;
    return nullptr;
}

} // namespace tavorin::service
