/*
 * Reads a catalogue of labelled files from the backend and fetches the files it names, chunk by
 * chunk, into the downloads folder. Initialize fills the shared catalogue first; until it is
 * ready, size queries and downloads finish without success. A download collects its missing files
 * in a Job, then alternates between Next, which asks for a chunk, and Received, which appends it
 * to the ".part" file. What is on disk decides progress: MissingBytes tells both the size query
 * and Next what remains, so an interrupted file resumes from its part. Operations finish inside
 * backend callbacks, never within the call that returns them.
 */
#include "game/shell/content_downloader.h"

#include "engine/assets/json.h"
#include "engine/assets/local_files.h"
#include "engine/device/preferences.h"
#include "engine/scene/statics.h"
#include "engine/text/encoding.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"

#include <boost/json.hpp>
#include <fstream>
#include <map>
#include <set>
#include <spdlog/spdlog.h>

namespace CDN {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using Answer = tavorin::protocol::Answer;
namespace calls = tavorin::protocol::calls;

// One file as the catalogue lists it; an empty digest means that only its size can be checked.
struct Entry {
    std::string path;
    std::int64_t size = 0;
    std::string digest;
};

struct Catalogue {
    bool ready = false;
    std::map<std::string, std::vector<Entry>> labels;
    /// Files whose bytes were found to match their digest this run, so each is read once.
    std::set<std::string> verified;
};

// A file is downloaded again this many times when its bytes do not match the catalogue's digest.
constexpr int attemptsPerFile = 3;

engine::Static<Catalogue> catalogue;

// Gives -1 for a file that is absent or cannot be measured, which keeps it apart from an empty
// file of size 0.
std::int64_t FileSize(const fs::path& path)
{
    std::error_code failure;
    auto size = fs::file_size(path, failure);
    return failure ? -1 : static_cast<std::int64_t>(size);
}

fs::path PartPath(const fs::path& path)
{
    return fs::path(path.string() + ".part");
}

// A path from the backend is kept only when it stays inside the downloads folder.
bool SafePath(const std::string& path)
{
    // Joining an absolute path to the downloads folder would replace the folder, so such paths are
    // refused. Dot parts are refused wherever they stand: "maps/../a.bin" is dropped although it
    // would resolve inside the folder.
    fs::path relative(path);
    if (path.empty() || relative.is_absolute())
        return false;
    for (const auto& part : relative)
        if (part == ".." || part == ".")
            return false;
    return true;
}

} // namespace

// State of one download call. The pending backend callbacks hold it by shared pointer, so it lives
// on even when the caller drops its operation.
struct ContentDownloader::Job {
    std::shared_ptr<ContentOperation> operation;
    std::vector<File> files;
    std::size_t index = 0;
    std::int64_t total = 0;
    std::int64_t fetched = 0;
    /// Downloads of the current file that did not match its digest.
    int attempts = 0;
};

fs::path ContentDownloader::LocalPath(const std::string& path)
{
    return engine::DataPath() / "downloads" / fs::path(path);
}

bool ContentDownloader::Initialized()
{
    return catalogue->ready;
}

std::shared_ptr<ContentOperation> ContentDownloader::Initialize()
{
    auto operation = std::make_shared<ContentOperation>();
    auto answered = [operation](const calls::GetContentManifestResult& answer) {
        operation->done = true;
        Catalogue read;
        for (const auto& [label, files] : answer.Labels) {
            auto& list = read.labels[label];
            for (const auto& file : files) {
                // Refusing negative sizes also keeps FileSize's -1 for an absent file from ever
                // equaling a listed size.
                if (SafePath(file.Path) && file.Size >= 0)
                    list.push_back({file.Path, file.Size, file.Digest.value_or("")});
                else
                    spdlog::warn("the content catalogue names an unusable file \"{}\"", file.Path);
            }
        }
        // The new catalogue is built aside and replaces the shared one in one step, ready flag
        // included, so a half-filled one is never seen.
        read.ready = true;
        *catalogue = std::move(read);
        operation->succeeded = true;
        operation->percent = 1;
    };
    auto failed = [operation](const backend::BackendError& error) {
        operation->done = true;
        Brelvik::Social::NetworkMethods::CheckNetworkError(error);
    };
    // The answer's content is ignored here; it serves only to finish the operation through a
    // callback, as a real request would.
    if (catalogue->ready)
        backend::BackendClient::AnswerLocally(Answer(json::value(json::object{{"Labels", json::object{}}})),
                                              [operation](Answer) {
                                                  operation->done = operation->succeeded = true;
                                                  operation->percent = 1;
                                              });
    else
        backend::Call<calls::GetContentManifest>({}, answered, failed);
    return operation;
}

std::vector<std::string> ContentDownloader::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [label, files] : catalogue->labels)
        keys.push_back(label);
    // A file listed under two labels appears twice here; FilesOf drops such repeats when the keys
    // are handed back.
    for (const auto& [label, files] : catalogue->labels)
        for (const auto& file : files)
            keys.push_back(file.path);
    return keys;
}

// Resolves keys to files, each path once and in order of first mention. A key that names a label
// is taken as the label and not also tried as a path; a key that matches neither adds nothing.
std::vector<ContentDownloader::File> ContentDownloader::FilesOf(const std::vector<std::string>& keys)
{
    std::vector<File> files;
    std::set<std::string> seen;
    auto add = [&](const Entry& entry) {
        if (seen.insert(entry.path).second)
            files.push_back({entry.path, entry.size, entry.digest});
    };
    for (const auto& key : keys) {
        if (auto label = catalogue->labels.find(key); label != catalogue->labels.end()) {
            for (const auto& entry : label->second)
                add(entry);
            continue;
        }
        for (const auto& [label, list] : catalogue->labels)
            for (const auto& entry : list)
                if (entry.path == key)
                    add(entry);
    }
    return files;
}

bool ContentDownloader::Whole(const File& file, const fs::path& local)
{
    // Without a digest the matching size has to be enough. Paths already verified skip the read,
    // which matters because Next asks about the same files repeatedly.
    if (file.digest.empty() || catalogue->verified.contains(file.path))
        return true;
    if (engine::assets::FileDigest(local) != file.digest)
        return false;
    catalogue->verified.insert(file.path);
    return true;
}

// Not a pure query: a full-sized file with the wrong digest is deleted here, even when only the
// download size was asked for.
std::int64_t ContentDownloader::MissingBytes(const File& file)
{
    auto local = LocalPath(file.path);
    if (FileSize(local) == file.size) {
        if (Whole(file, local))
            return 0;
        // Damaged in place: removed, and fetched again from the first byte.
        spdlog::warn("{} does not match the content server's digest; it is downloaded again", local.string());
        std::error_code failure;
        fs::remove(local, failure);
        // The part has to go too, or the next download would resume from it instead of the first
        // byte.
        fs::remove(PartPath(local), failure);
        return file.size;
    }
    // A part as long as the file was never kept: its bytes are not trusted, it starts over.
    auto part = FileSize(PartPath(local));
    // For a 40000-byte file, a part of 16384 bytes leaves 23616 to fetch, while no part, or one of
    // 40000 bytes, leaves all 40000.
    return part >= 0 && part < file.size ? file.size - part : file.size;
}

std::shared_ptr<ContentOperation> ContentDownloader::GetDownloadSizeAsync(const std::vector<std::string>& keys)
{
    auto operation = std::make_shared<ContentOperation>();
    // Before the catalogue is ready no file is found and the result is 0, so callers must check
    // Succeeded before reading 0 as "nothing to fetch".
    bool ready = catalogue->ready;
    std::int64_t missing = 0;
    for (const auto& file : FilesOf(keys))
        missing += MissingBytes(file);
    // Measured now, reported on a later frame like every answer.
    backend::BackendClient::AnswerLocally(Answer(json::value(missing)), [operation, ready, missing](Answer) {
        operation->done = true;
        operation->succeeded = ready;
        operation->result = missing;
        operation->percent = 1;
    });
    return operation;
}

std::shared_ptr<ContentOperation> ContentDownloader::DownloadDependenciesAsync(const std::string& key)
{
    auto job = std::make_shared<Job>();
    job->operation = std::make_shared<ContentOperation>();
    job->operation->percent = 0.5f;
    for (auto& file : FilesOf({key}))
        if (auto missing = MissingBytes(file); missing > 0) {
            job->total += missing;
            job->files.push_back(std::move(file));
        }
    if (!catalogue->ready) {
        Fail(job);
        return job->operation;
    }
    Next(job);
    return job->operation;
}

// Finishes through a callback, so the caller already holds the operation when it turns done;
// `succeeded` keeps its initial false.
void ContentDownloader::Fail(const std::shared_ptr<Job>& job)
{
    backend::BackendClient::AnswerLocally(Answer(json::value(nullptr)), [job](Answer) { job->operation->done = true; });
}

void ContentDownloader::Next(std::shared_ptr<Job> job)
{
    // This loop is the only place that moves on to another file. Received leaves the index alone:
    // a file it has just renamed now counts 0 missing bytes and is passed here, with a fresh
    // attempt count for the next one.
    while (job->index < job->files.size() && MissingBytes(job->files[job->index]) == 0) {
        ++job->index;
        job->attempts = 0;
    }
    if (job->index >= job->files.size()) {
        backend::BackendClient::AnswerLocally(Answer(json::value(nullptr)), [job](Answer) {
            job->operation->done = job->operation->succeeded = true;
            job->operation->percent = 1;
        });
        return;
    }
    const File& file = job->files[job->index];
    auto local = LocalPath(file.path);
    std::error_code failure;
    // A failure is not handled here; the write in Received then fails and ends the job.
    fs::create_directories(local.parent_path(), failure);
    // An absent part measures -1 and becomes offset 0.
    auto offset = std::max<std::int64_t>(FileSize(PartPath(local)), 0);
    if (offset >= file.size) {
        fs::remove(PartPath(local), failure);
        offset = 0;
    }
    backend::Call<calls::GetContentChunk>(
        {file.path, offset, chunkBytes},
        [job, offset](const calls::GetContentChunkResult& answer) { Received(job, offset, answer); },
        [job](const backend::BackendError& error) {
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            job->operation->done = true;
        });
}

void ContentDownloader::Received(const std::shared_ptr<Job>& job, std::int64_t offset,
                                 const calls::GetContentChunkResult& answer)
{
    const File& current = job->files[job->index];
    auto bytes = engine::Base64Decode(answer.Data);
    // The chunk must fit the catalogue's size: in a 40000-byte file, one at offset 32768 may bring
    // at most 7232 bytes. This is checked before writing, so a refused chunk leaves the part as it
    // was.
    if (!bytes || answer.Size != current.size || offset + static_cast<std::int64_t>(bytes->size()) > current.size) {
        spdlog::error("the content server answered {} with a damaged chunk", current.path);
        job->operation->done = true;
        return;
    }
    auto local = LocalPath(current.path);
    {
        // The block closes the stream before the part is measured below; bytes still in its buffer
        // would be missing from the size.
        std::ofstream out(PartPath(local), std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) {
            spdlog::error("cannot write {}", PartPath(local).string());
            job->operation->done = true;
            return;
        }
    }
    if (FileSize(PartPath(local)) == current.size) {
        if (!current.digest.empty() && engine::assets::FileDigest(PartPath(local)) != current.digest) {
            // A damaged chunk or a part left by another run: start the file over, a few times at most.
            std::error_code removed;
            fs::remove(PartPath(local), removed);
            // The count covers downloads in all, not repeats: mismatches one and two start over,
            // the third ends the job.
            if (++job->attempts >= attemptsPerFile) {
                spdlog::error("{} does not match the content server's digest after {} downloads", current.path,
                              job->attempts);
                job->operation->done = true;
                return;
            }
            spdlog::warn("{} does not match the content server's digest; downloading it again", current.path);
            Next(job);
            return;
        }
        // Recorded so that MissingBytes, called next from Next, does not read the whole file
        // again.
        catalogue->verified.insert(current.path);
        std::error_code renamed;
        // The final name is given only after the size and any listed digest have matched.
        fs::rename(PartPath(local), local, renamed);
        if (renamed) {
            spdlog::error("cannot keep {}: {}", local.string(), renamed.message());
            job->operation->done = true;
            return;
        }
    }
    // Bytes of a part that was thrown away stay counted and are counted again when refetched, so
    // the sum can pass the total; the cap at 1.0 below absorbs that. With 16384 of 40000 bytes in,
    // the percentage is 0.5 + 0.5 * 0.4096, about 0.705.
    job->fetched += static_cast<std::int64_t>(bytes->size());
    if (job->total > 0)
        job->operation->percent = 0.5f + 0.5f * static_cast<float>(std::min(1.0, static_cast<double>(job->fetched) /
                                                                                     static_cast<double>(job->total)));
    Next(job);
}

} // namespace CDN
