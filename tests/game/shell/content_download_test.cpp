/*
 * Downloads labelled content from an in-process service into a separate device folder and checks
 * sizes, resuming, digests and refusals. Each test logs in through the fixture, then runs
 * downloader operations by pumping the backend until they are done. Missing tells how many bytes
 * are still to be fetched, so tests put files or parts on disk and compare that number before and
 * after a download. The last test stands apart and checks how byte counts are written as text.
 */
#include "../backend/backend_fixture.h"
#include "engine/device/preferences.h"
#include "game/shell/content_downloader.h"
#include "game/shell/int64_extension.h"
#include "test_content_dir.h"

#include <boost/json.hpp>
#include <fstream>
#include <stdexcept>

namespace {

using CDN::ContentDownloader;
using CDN::ContentOperation;
namespace fs = std::filesystem;

struct ContentDownload : BackendFixture {
    void SetUp() override
    {
        BackendFixture::SetUp();
        // Downloads go to their own subfolder, apart from the folder the service is given for its
        // data.
        engine::SetDataPath(dir / "device");
        // The service's clock gets its own copy of the handle, so it does not reach through the
        // fixture.
        auto clock = now;
        service = std::make_shared<tavorin::service::Service>(
            tavorin::service::Service::Options{dir, TAVORIN_CONTENT_DIR, [clock] { return clock->load(); }, signInKey});
        auto online = this->online;
        auto backendService = service;
        backend::BackendClient::SetTransport(std::make_shared<tavorin::protocol::InProcessTransport>(
            [backendService, online](const tavorin::protocol::Request& request) -> tavorin::protocol::Answer {
                // Switching the flag off makes each later call answer with a connection error, as
                // if the network had gone, while the service itself keeps running.
                if (!*online)
                    return tavorin::protocol::Error::Make(tavorin::protocol::ErrorCode::ConnectionError, "offline");
                return backendService->Call(request);
            }));
        bool in = false;
        backend::BackendClient::Send("LoginWithCustomId",
                                     boost::json::object{{"CustomId", "downloader"}, {"CreateAccount", true}},
                                     [&](const tavorin::protocol::Answer& answer) { in = answer.Ok(); });
        // Pumping runs the callback; the flag then tells an accepted login from a refused one.
        ASSERT_TRUE(Pump() && in);
    }

    std::shared_ptr<tavorin::service::Service> service;
    std::shared_ptr<std::atomic<bool>> online = std::make_shared<std::atomic<bool>>(true);

    bool Wait(const std::shared_ptr<ContentOperation>& operation)
    {
        return Pump([&] { return operation->IsDone(); });
    }
    std::int64_t Missing()
    {
        auto size = ContentDownloader::GetDownloadSizeAsync({"lblDefault"});
        // An EXPECT is used because the function returns a value, which the fatal ASSERT macros do
        // not allow.
        EXPECT_TRUE(Wait(size) && size->Succeeded());
        return size->Result();
    }
};

TEST_F(ContentDownload, TheLabelIsFetchedIntoTheDataFolderAndAnInterruptedFileResumes)
{
    auto init = ContentDownloader::Initialize();
    ASSERT_TRUE(Wait(init) && init->Succeeded());
    auto keys = ContentDownloader::Keys();
    ASSERT_FALSE(keys.empty());
    // The label comes first and file paths follow, which is why the tests take their files from
    // the end of the list.
    EXPECT_EQ(keys.front(), "lblDefault");
    const std::int64_t total = Missing();
    ASSERT_GT(total, 10);

    // A file cut short on an earlier run: only its rest is missing, and the download appends to it.
    const std::string path = keys.back();
    const auto source = fs::path(TAVORIN_CONTENT_DIR) / path;
    const auto size = static_cast<std::int64_t>(fs::file_size(source));
    // The file must be longer than the 10 bytes written below, or nothing would be left to resume.
    ASSERT_GT(size, 10);
    // A file stream does not create folders, and the write below would fail without a word if the
    // folder were not there.
    fs::create_directories(ContentDownloader::LocalPath(path).parent_path());
    {
        std::ifstream in(source, std::ios::binary);
        std::string head(10, '\0');
        in.read(head.data(), 10);
        // The unnamed stream closes at the end of the statement, so the ten bytes are on disk
        // before the size is asked for.
        std::ofstream(ContentDownloader::LocalPath(path).string() + ".part", std::ios::binary) << head;
    }
    EXPECT_EQ(Missing(), total - 10);

    auto download = ContentDownloader::DownloadDependenciesAsync("lblDefault");
    // Progress stands at one half before any file has come in. The next test relies on this when
    // it takes a value above 0.6 as proof that some content has arrived.
    EXPECT_EQ(download->PercentComplete(), 0.5f);
    ASSERT_TRUE(Wait(download) && download->Succeeded());
    EXPECT_EQ(download->PercentComplete(), 1.0f);
    EXPECT_EQ(Missing(), 0);
    std::ifstream original(source, std::ios::binary), kept(ContentDownloader::LocalPath(path), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}),
              std::string(std::istreambuf_iterator<char>(kept), {}));
    // The partial file must not stay behind once the whole one is in place.
    EXPECT_FALSE(fs::exists(ContentDownloader::LocalPath(path).string() + ".part"));
}

TEST_F(ContentDownload, ALostConnectionStopsTheDownloadAndKeepsWhatCameIn)
{
    auto init = ContentDownloader::Initialize();
    ASSERT_TRUE(Wait(init) && init->Succeeded());
    const std::int64_t total = Missing();
    auto download = ContentDownloader::DownloadDependenciesAsync("lblDefault");
    // A few files, then the connection is lost.
    ASSERT_TRUE(Pump([&] { return download->PercentComplete() > 0.6f; }));
    *online = false;
    ASSERT_TRUE(Wait(download));
    EXPECT_FALSE(download->Succeeded());
    // The connection is still off here, so the size has to be found without a successful answer
    // from the service.
    const std::int64_t left = Missing();
    EXPECT_LT(left, total);
    // Both bounds are needed: less than the total shows that finished work was kept, more than
    // zero that the download really was interrupted.
    EXPECT_GT(left, 0);
}

// Size alone does not make a file whole: a same-size file of other bytes, or a part of other bytes left by an
// earlier run, is found by the digest the manifest lists and fetched again.
TEST_F(ContentDownload, AFileThatDoesNotMatchItsDigestIsFetchedAgain)
{
    auto init = ContentDownloader::Initialize();
    ASSERT_TRUE(Wait(init) && init->Succeeded());
    const std::int64_t total = Missing();
    const auto keys = ContentDownloader::Keys();
    // Two different files are needed, one to be replaced whole and one to be left as a part.
    const std::string kept = keys.back(), parted = keys[keys.size() - 2];
    auto contents = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto keptSize = fs::file_size(fs::path(TAVORIN_CONTENT_DIR) / kept);
    // Half the file, rounded down, leaves a rest to fetch, so the wrong bytes would end up at the
    // front of a file of the right length.
    const auto partSize = fs::file_size(fs::path(TAVORIN_CONTENT_DIR) / parted) / 2;
    fs::create_directories(ContentDownloader::LocalPath(kept).parent_path());
    std::ofstream(ContentDownloader::LocalPath(kept), std::ios::binary) << std::string(keptSize, 'x');
    std::ofstream(ContentDownloader::LocalPath(parted).string() + ".part", std::ios::binary)
        << std::string(partSize, 'y');
    // For a parted file of 1000 bytes the number drops by 500. The other file is not counted as
    // missing at all, although its bytes are wrong.
    EXPECT_EQ(Missing(), total - static_cast<std::int64_t>(partSize)) << "the same-size file counts whole";

    auto download = ContentDownloader::DownloadDependenciesAsync("lblDefault");
    // The download has to replace the whole file too, even though the size above did not include
    // it.
    ASSERT_TRUE(Wait(download) && download->Succeeded());
    EXPECT_EQ(download->PercentComplete(), 1.0f);
    EXPECT_EQ(Missing(), 0);
    for (const auto& path : {kept, parted})
        EXPECT_EQ(contents(ContentDownloader::LocalPath(path)), contents(fs::path(TAVORIN_CONTENT_DIR) / path)) << path;
}

TEST_F(ContentDownload, OnlyFilesOfALabelAreServed)
{
    for (const char* path : {"title/settings.json", "../tavorin.db", "art/heroes/../../title/catalog.json"}) {
        // Starts as false, so a request that gets no answer fails the test as well. The paths are
        // a file by its plain name, one outside the content folder, and one that begins in an art
        // folder but leads back to the title folder.
        bool refused = false;
        backend::BackendClient::Send("GetContentChunk", boost::json::object{{"Path", path}, {"Offset", 0}},
                                     [&](const tavorin::protocol::Answer& answer) { refused = !answer.Ok(); });
        ASSERT_TRUE(Pump());
        EXPECT_TRUE(refused) << path;
    }
}

TEST(SizeText, BinaryStepsWithFixedDecimals)
{
    // Units step by 1024, so 1536 is 1.5 KB, but the unit changes once the rounded number would
    // reach 1000. 1023487 bytes are 999.499 KB and show as 999.5 KB, while 1023949 bytes are
    // 999.95 KB, would round to 1000.0 and become 1.0 MB. INT64_MIN is the edge case for the sign:
    // its positive counterpart does not fit in 64 bits, yet it must give minus eight times 2^60.
    struct Case {
        std::int64_t value;
        int decimals;
        const char* text;
    } cases[] = {{0, 1, "0.0 B"},        {1536, 1, "1.5 KB"},   {1048576, 1, "1.0 MB"}, {1023487, 1, "999.5 KB"},
                 {1023949, 1, "1.0 MB"}, {-2048, 3, "-2.0 KB"}, {512, 0, "512 B"},      {INT64_MIN, 1, "-8.0 EB"}};
    for (const auto& c : cases)
        EXPECT_EQ(Int64Extension::ToSizeString(c.value, c.decimals), c.text) << c.value;
    // A negative number of decimals is rejected with an exception and not treated as zero.
    EXPECT_THROW(Int64Extension::ToSizeString(1, -1), std::out_of_range);
}

} // namespace
