#pragma once

#include "protocol/calls/content.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CDN {

/// A download or query in progress. Completes on a later frame, through the backend's answers.
class ContentOperation {
public:
    bool IsDone() const { return done; }
    bool Succeeded() const { return done && succeeded; }
    /// A download reports 0.5 once it starts and 1 when every byte is in; its byte progress fills the upper half.
    float PercentComplete() const { return percent; }
    std::int64_t Result() const { return result; }

private:
    friend class ContentDownloader;
    bool done = false;
    bool succeeded = false;
    float percent = 0;
    std::int64_t result = 0;
};

/// The remote content: a catalogue of labels read from the backend, each naming files that are fetched in
/// chunks and kept under the data folder ("downloads/"). A file in progress is kept as ".part" beside its
/// final name, so a download that stops (a lost connection, a closed game) goes on from its last byte. Each file
/// is checked against the digest the catalogue lists: a file whose bytes do not match is fetched again.
class ContentDownloader {
public:
    /// Reads the catalogue from the backend; a second call after success is answered at once.
    static std::shared_ptr<ContentOperation> Initialize();
    static bool Initialized();
    /// The catalogue's keys: the labels, then every file path.
    static std::vector<std::string> Keys();
    /// Bytes still missing on this device for the labels or files named.
    static std::shared_ptr<ContentOperation> GetDownloadSizeAsync(const std::vector<std::string>& keys);
    /// Fetches every missing file of the label or file `key`. Fails on the first failed request, whose error
    /// is routed (so a lost connection shows the network popup); what came in is kept.
    static std::shared_ptr<ContentOperation> DownloadDependenciesAsync(const std::string& key);
    /// Where a downloaded file is kept.
    static std::filesystem::path LocalPath(const std::string& path);
    /// Bytes asked for in one request.
    static constexpr std::int64_t chunkBytes = 16 * 1024;

private:
    struct File {
        std::string path;
        std::int64_t size = 0;
        /// SHA-256 in lower-case hex; empty when the server lists none.
        std::string digest;
    };
    struct Job;
    static std::vector<File> FilesOf(const std::vector<std::string>& keys);
    /// Whether a complete local file has the catalogue's bytes; each file is read once a run.
    static bool Whole(const File& file, const std::filesystem::path& local);
    /// Bytes still to fetch; a complete file whose bytes do not match is removed and counts whole.
    static std::int64_t MissingBytes(const File& file);
    static void Next(std::shared_ptr<Job> job);
    /// Appends a chunk to its file's part and asks for the next one.
    static void Received(const std::shared_ptr<Job>& job, std::int64_t offset,
                         const tavorin::protocol::calls::GetContentChunkResult& answer);
    static void Fail(const std::shared_ptr<Job>& job);
};

} // namespace CDN
