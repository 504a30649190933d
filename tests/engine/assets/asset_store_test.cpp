/*
 * Exercises the asset store of a world: loading by key, holds, release, the catalogue and download
 * sizes. A load goes in as a list of keys with an owner and a callback; known assets become
 * readable on a later frame, when the callback receives the status. Each load of a known key adds
 * a hold and each release takes one away, and at zero the asset reads as none again, while the
 * definitions stay in their set.
 */
#include "engine/assets/asset_store.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine::assets {
namespace {

struct SceneDef : DataAsset {
    std::string displayName;
};
// Lists the base and fields for Boost.Describe, so they can be read by name in code; a new field
// must be added here too.
BOOST_DESCRIBE_STRUCT(SceneDef, (DataAsset), (displayName))

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFaultCount();
        DefinitionLoader loader(definitions);
        loader.Register<SceneDef>("Scene");
        loader.LoadText("scenes.json", R"([{"type": "Scene", "id": "home"}, {"type": "Scene", "id": "shop"}])");
        // References can only be resolved once the text is loaded, and the store receives the
        // definitions after that.
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok());
        Assets().AddDefinitions(definitions);
        Assets().AddFile("art/logo.png", "art/logo.png");
    }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    void Frame() { world.Tick(1.0f / 60); }

    // Declared first: the world (and its store) goes before the definitions it points into.
    DefinitionSet definitions;
    World world;
    Trackable owner;
    std::vector<LoadStatus> calls;
    Multicast<void(LoadStatus)>::Function Record()
    {
        return [this](LoadStatus s) { calls.push_back(s); };
    }
};

using Keys = std::vector<std::optional<std::string>>;

TEST_F(AssetStoreTest, CompletionComesOnALaterFrameAndAssetsReadAsNoneUntilLoadedAndAfterRelease)
{
    const DataAsset* home = definitions.Find("home");
    const AssetReference reference = AssetReference::To(*home);
    EXPECT_EQ(reference.Asset(), nullptr);

    // The null key is skipped and the whole list gets one callback, not one per key.
    Assets().Load(Keys{"home", std::nullopt, "art/logo.png"}, &owner, Record());
    EXPECT_TRUE(calls.empty()); // never inside the call
    EXPECT_EQ(reference.Asset(), nullptr);
    Frame();
    EXPECT_EQ(calls, (std::vector<LoadStatus>{LoadStatus::Succeeded}));
    EXPECT_EQ(reference.Asset(), home);
    EXPECT_EQ(Assets().LoadedFile("art/logo.png"), std::filesystem::path("art/logo.png"));

    // A second load of a loaded key still waits for the next frame and counts as a second hold.
    Assets().Load(Keys{"home"}, &owner, Record());
    EXPECT_EQ(calls.size(), 1u);
    Frame();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Assets().HoldCount("home"), 2);
    Assets().Release("home");
    EXPECT_EQ(reference.Asset(), home);
    Assets().Release("home");
    EXPECT_EQ(reference.Asset(), nullptr);
    EXPECT_EQ(definitions.Find("home"), home); // definitions stay resident
    Assets().Release("home");                  // one release too many is ignored
    EXPECT_EQ(Assets().HoldCount("home"), 0);
    // Retain only adds to something already loaded; it does not start a load.
    EXPECT_FALSE(Assets().Retain("home"));
}

TEST_F(AssetStoreTest, NullUnknownAndEmptyRequestsAndOwnersThatAreGone)
{
    Assets().Load(Keys{std::nullopt, std::nullopt}, &owner, Record());
    EXPECT_EQ(calls.size(), 1u); // all null: at once
    Assets().Load(Keys{"no-such-key"}, &owner, Record());
    EXPECT_EQ(calls.size(), 2u); // unknown: at once, with nothing loaded
    EXPECT_FALSE(Assets().IsLoaded("no-such-key"));
    Assets().Load(Keys{}, &owner, Record());
    Frame();
    Frame();
    EXPECT_EQ(calls.size(), 2u); // empty: never

    {
        Trackable shortLived;
        Assets().Load(Keys{"shop"}, &shortLived, Record());
    }
    // The owner is gone before the frame, so its callback is dropped, but the load itself still
    // completes.
    Frame();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(Assets().IsLoaded("shop"));

    // A load released before it completes leaves nothing loaded.
    Assets().Load(Keys{"home"}, &owner, Record());
    Assets().Release("home");
    Frame();
    // The callback still comes although its key was released.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(Assets().IsLoaded("home"));
}

TEST_F(AssetStoreTest, CatalogKeysAndDownloadSize)
{
    EXPECT_EQ(Assets().Keys(), (std::vector<std::string>{"home", "shop", "art/logo.png"}));
    const std::vector<std::string> keys{"home", "art/logo.png", "nothing"};
    // Definitions, files added without a size and unknown keys all count as 0.
    EXPECT_EQ(Assets().DownloadSize(keys), 0u);
    Assets().AddFile("remote/pack.bin", "pack.bin", 1234);
    const std::vector<std::string> remote{"remote/pack.bin", "home"};
    EXPECT_EQ(Assets().DownloadSize(remote), 1234u);

    // A content folder: its files are keyed by relative path, definitions and texts are not assets.
    const auto root = std::filesystem::temp_directory_path() / ("tavorin-catalog-" + std::to_string(::getpid()));
    // The process id in the folder name keeps runs at the same time out of each other's files.
    std::filesystem::create_directories(root / "art" / "heroes");
    std::filesystem::create_directories(root / "definitions");
    std::filesystem::create_directories(root / "text");
    std::ofstream(root / "art" / "heroes" / "ayla.png") << "png";
    // Shares its path with the picture once the extension is dropped, and adds no second key.
    std::ofstream(root / "art" / "heroes" / "ayla.json") << R"({"border": [1, 1, 1, 1]})";
    std::ofstream(root / "audio.wav") << "wav";
    std::ofstream(root / "definitions" / "heroes.json") << "[]";
    std::ofstream(root / "text" / "en.json") << "{}";
    // A store of its own, so Keys lists only what this folder adds.
    AssetStore store;
    store.AddContentFiles(root);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"art/heroes/ayla", "audio"}));
    // Adding a file to the catalogue does not load it.
    EXPECT_EQ(store.LoadedFile("art/heroes/ayla"), std::nullopt);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace engine::assets
